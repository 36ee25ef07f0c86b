#pragma once
// Factories: IFactory<> is the marker every factory is, IFactory<V> makes a V
// from nothing, IFactory<P, V> a V from one P. FuncFactory and FuncFactoryOf
// call their function on every Create.

#include <functional>
#include <utility>

namespace Quillet::Synchronization {

template <class... Ts>
class IFactory;

template <>
class IFactory<> {
public:
    virtual ~IFactory() = default;
};

template <class TValue>
class IFactory<TValue> : public virtual IFactory<> {
public:
    virtual TValue Create() = 0;
};

template <class TParam1, class TValue>
class IFactory<TParam1, TValue> : public virtual IFactory<> {
public:
    virtual TValue Create(const TParam1& param) = 0;
};

template <class T>
class FuncFactory final : public IFactory<T> {
public:
    explicit FuncFactory(std::function<T()> func_) : func(std::move(func_)) {}
    T Create() override { return func(); }

private:
    std::function<T()> func;
};

// The same for factories of one parameter.
template <class TParam1, class TValue>
class FuncFactoryOf final : public IFactory<TParam1, TValue> {
public:
    explicit FuncFactoryOf(std::function<TValue(const TParam1&)> func_) : func(std::move(func_)) {}
    TValue Create(const TParam1& param) override { return func(param); }

private:
    std::function<TValue(const TParam1&)> func;
};

} // namespace Quillet::Synchronization
