#pragma once
// The push side of streams: an observer receives values, then at most one end
// (an error or completion); an observable hands out a subscription whose
// disposal stops the values. A subscription is the injection container's
// IDisposable, so that one disposal interface serves both.

#include "platform/di/IInitializable.h"

#include <exception>
#include <memory>

namespace Platform::Rx {

using Platform::Di::IDisposable;

template <typename T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(const std::exception_ptr& error) = 0;
    virtual void OnCompleted() = 0;
};

template <typename T>
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual std::shared_ptr<IDisposable> Subscribe(const std::shared_ptr<IObserver<T>>& observer) = 0;
};

} // namespace Platform::Rx
