#pragma once
// The registry of one synchroniser per entity, with the aggregate state of its
// synchronisers: the lowest of their states, Synchronized when it holds none.
// Entities are keys by their own equality: a shared pointer to a class with
// GetHashCode() and Equals(const X*) (a profile) by those, anything else by
// std::hash and ==.

#include "profiles/sync/IFactory.h"
#include "profiles/sync/ISynchronizer.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/async/TaskLoop.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>

namespace Quillet::Synchronization {

template <class T>
struct EntityHash {
    std::size_t operator()(const T& entity) const { return std::hash<T>{}(entity); }
};

template <class T>
struct EntityEqual {
    bool operator()(const T& a, const T& b) const { return a == b; }
};

template <class X>
concept EquatableEntity = requires(const X& x)
{
    {
        x.GetHashCode()
        } -> std::convertible_to<std::size_t>;
    {
        x.Equals(&x)
        } -> std::convertible_to<bool>;
};

template <EquatableEntity X>
struct EntityHash<std::shared_ptr<X>> {
    std::size_t operator()(const std::shared_ptr<X>& entity) const { return entity ? entity->GetHashCode() : 0; }
};

template <EquatableEntity X>
struct EntityEqual<std::shared_ptr<X>> {
    bool operator()(const std::shared_ptr<X>& a, const std::shared_ptr<X>& b) const
    {
        return a ? a->Equals(b.get()) : !b;
    }
};

template <class T>
using SynchronizerMap = std::unordered_map<T, std::shared_ptr<ISynchronizerOf<T>>, EntityHash<T>, EntityEqual<T>>;

// A live view of a manager's synchronisers.
template <class T>
class SynchronizerView {
public:
    class Iterator {
    public:
        explicit Iterator(typename SynchronizerMap<T>::const_iterator it) : m_It(it) {}
        const std::shared_ptr<ISynchronizerOf<T>>& operator*() const { return m_It->second; }
        Iterator& operator++()
        {
            ++m_It;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        typename SynchronizerMap<T>::const_iterator m_It;
    };

    explicit SynchronizerView(const SynchronizerMap<T>& map) : m_Map(&map) {}
    Iterator begin() const { return Iterator(m_Map->begin()); }
    Iterator end() const { return Iterator(m_Map->end()); }
    std::size_t size() const { return m_Map->size(); }
    bool empty() const { return m_Map->empty(); }

private:
    const SynchronizerMap<T>* m_Map;
};

template <class T>
class ISynchronizerManager : public IFactory<T, std::shared_ptr<ISynchronizerOf<T>>> {
public:
    // True only when a synchroniser that is not none is stored for the entity.
    virtual bool TryGet(const T& entity, std::shared_ptr<ISynchronizerOf<T>>& synchronizer) const = 0;
    // The stored synchroniser; an entity without one is KeyNotFoundException.
    virtual std::shared_ptr<ISynchronizerOf<T>> Get(const T& entity) const = 0;
    virtual SynchronizerView<T> Synchronizers() const = 0;
    // Removes and disposes the entity's synchroniser; false when there is none.
    virtual bool Remove(const T& entity) = 0;
    // As Remove, but what the synchroniser keeps on the device for the entity
    // stays there, where a disposal may reset it (a profile's save).
    virtual bool RemoveKeepingState(const T& entity) { return Remove(entity); }
};

template <class T>
class SynchronizerManager : public ISynchronizerManager<T> {
public:
    bool TryGet(const T& entity, std::shared_ptr<ISynchronizerOf<T>>& synchronizer) const override
    {
        const auto it = map.find(entity);
        synchronizer = it == map.end() ? nullptr : it->second;
        return synchronizer != nullptr;
    }

    std::shared_ptr<ISynchronizerOf<T>> Get(const T& entity) const override
    {
        const auto it = map.find(entity);
        if (it == map.end()) {
            throw HLDN::Persistence::KeyNotFoundException("entity");
        }
        return it->second;
    }

    SynchronizerView<T> Synchronizers() const override { return SynchronizerView<T>(map); }

    bool Remove(const T& entity) override
    {
        std::shared_ptr<ISynchronizerOf<T>> synchronizer;
        if (!TryGet(entity, synchronizer)) {
            return false;
        }
        map.erase(entity);
        if (auto disposable = std::dynamic_pointer_cast<IDisposable>(synchronizer)) {
            disposable->Dispose();
        }
        return true;
    }

protected:
    // Derived managers make the entity's synchroniser in Create and store it here.
    SynchronizerMap<T> map;
};

namespace SynchronizerManagerExtensions {

template <class T>
bool Contains(const ISynchronizerManager<T>& manager, const T& entity)
{
    std::shared_ptr<ISynchronizerOf<T>> found;
    return manager.TryGet(entity, found);
}

// The stored synchroniser, else manager.Create(entity); stores nothing itself.
template <class T>
std::shared_ptr<ISynchronizerOf<T>> GetOrCreate(ISynchronizerManager<T>& manager, const T& entity)
{
    std::shared_ptr<ISynchronizerOf<T>> found;
    if (manager.TryGet(entity, found)) {
        return found;
    }
    return manager.Create(entity);
}

template <class T>
SynchronizationState GetState(const ISynchronizerManager<T>& manager)
{
    auto lowest = SynchronizationState::Synchronized;
    for (const auto& synchronizer : manager.Synchronizers()) {
        lowest = std::min(lowest, synchronizer->State());
    }
    return lowest;
}

// Each consumer polls the aggregate state once per update; its token ends the
// wait at once. The state at the start is not sent.
template <class T>
Platform::Async::AsyncSequence<SynchronizationState>
GetStateStream(const std::shared_ptr<const ISynchronizerManager<T>>& manager)
{
    const std::weak_ptr<const ISynchronizerManager<T>> weak = manager;
    return Platform::Async::AsyncSequence<SynchronizationState>(
        [weak](Platform::Async::AsyncWriter<SynchronizationState> writer,
               Platform::Async::CancellationToken token) -> Platform::Async::Task<> {
            SynchronizationState last = SynchronizationState::Synchronized;
            if (const auto start = weak.lock()) {
                last = GetState(*start);
            } else {
                co_return;
            }
            while (!token.IsCancellationRequested()) {
                Platform::Async::Task<> changed = Platform::Async::PollUntil(
                    [weak, &last] {
                        const auto self = weak.lock();
                        return !self || GetState(*self) != last;
                    },
                    token);
                co_await changed;
                const auto self = weak.lock();
                if (!self) {
                    co_return;
                }
                last = GetState(*self);
                Platform::Async::Task<> written = writer.YieldAsync(last);
                co_await written;
            }
        });
}

} // namespace SynchronizerManagerExtensions

} // namespace Quillet::Synchronization
