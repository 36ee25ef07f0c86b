#pragma once
// Anything kept in step with a remote copy: its state, its last fault, a stream
// of its state changes and one asynchronous operation, Synchronize. The typed
// form adds the entity it keeps in step.

#include "profiles/sync/SynchronizationException.h"
#include "profiles/sync/SynchronizationState.h"

#include "platform/async/AsyncSequence.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/IInitializable.h"

#include <memory>
#include <string>

namespace Quillet::Synchronization {

using Platform::Di::IDisposable;
using Platform::Di::IInitializable;

class ISynchronizer {
public:
    virtual ~ISynchronizer() = default;

    virtual bool IsSynchronizing() const = 0;
    virtual SynchronizationState State() const = 0;
    virtual std::shared_ptr<SynchronizationException> Fault() const = 0;
    virtual Platform::Async::AsyncSequence<SynchronizationState> StateStream() const = 0;
    // The state after the attempt.
    virtual Platform::Async::Task<SynchronizationState> Synchronize(SynchronizationState fromState,
                                                                    Platform::Async::CancellationToken token) = 0;
    virtual std::string ToString() const = 0;
};

template <class T>
class ISynchronizerOf : public virtual ISynchronizer {
public:
    virtual const T& Entity() const = 0;
};

} // namespace Quillet::Synchronization
