#pragma once
// Several synchronisers of one entity presented as one. The composite keeps no
// state of its own: its state (the lowest of its children's), fault (the first
// child's that has one) and busy flag are read from the children each time.
// It owns its children and its triggers, which it binds to itself; the lists
// are fixed at construction and must hold at least one child, since an
// aggregate of nothing has no state.
//
// A composite is owned by a shared pointer: a running request and a state
// stream hold it through one.

#include "profiles/sync/ISynchronizer.h"
#include "profiles/sync/SynchronizationTrigger.h"
#include "profiles/sync/SynchronizerExtensions.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/TaskLoop.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::Synchronization {

namespace detail {

// Ends when every task has ended, or with the first error (a cancellation
// included) as soon as it arrives; the others run on and their outcomes are
// dropped.
Platform::Async::Task<> WhenAllOrFirstError(std::vector<Platform::Async::Task<SynchronizationState>> tasks);

} // namespace detail

template <class T>
class CompositeSynchronizer : public ISynchronizerOf<T>,
                              public IInitializable,
                              public IDisposable,
                              public std::enable_shared_from_this<CompositeSynchronizer<T>> {
public:
    using Child = std::shared_ptr<ISynchronizerOf<T>>;
    using Children = std::vector<Child>;
    using Triggers = std::vector<std::shared_ptr<ISynchronizationTrigger>>;

    CompositeSynchronizer(T entity, Children synchronizers_, Triggers triggers_)
        : synchronizers(std::move(synchronizers_)), triggers(std::move(triggers_)), m_Entity(std::move(entity))
    {
        if (synchronizers.empty()) {
            throw HLDN::Persistence::ArgumentException(
                "A composite synchronizer needs at least one child synchronizer");
        }
    }

    // Children first, then the triggers, each bound to this composite.
    void Initialize() override
    {
        for (const auto& child : synchronizers) {
            if (auto initializable = std::dynamic_pointer_cast<IInitializable>(child)) {
                initializable->Initialize();
            }
        }
        for (const auto& trigger : triggers) {
            trigger->Initialize(static_cast<ISynchronizer*>(this));
        }
    }

    // Children first, then the triggers.
    void Dispose() override
    {
        DisposeWith([](const Child& child) {
            if (auto disposable = std::dynamic_pointer_cast<IDisposable>(child)) {
                disposable->Dispose();
            }
        });
    }

    // The same, with each child ended by `end`: a teardown that must keep what a
    // child's own disposal would reset.
    template <class End>
    void DisposeWith(End&& end)
    {
        for (const auto& child : synchronizers) {
            end(child);
        }
        for (const auto& trigger : triggers) {
            trigger->Dispose();
        }
    }

    const T& Entity() const override { return m_Entity; }
    const Children& Synchronizers() const { return synchronizers; }

    bool IsSynchronizing() const override
    {
        return std::any_of(synchronizers.begin(), synchronizers.end(),
                           [](const Child& child) { return child->IsSynchronizing(); });
    }

    SynchronizationState State() const override
    {
        auto lowest = SynchronizationState::Synchronized;
        for (const auto& child : synchronizers) {
            lowest = std::min(lowest, child->State());
        }
        return lowest;
    }

    std::shared_ptr<SynchronizationException> Fault() const override
    {
        for (const auto& child : synchronizers) {
            if (auto fault = child->Fault()) {
                return fault;
            }
        }
        return nullptr;
    }

    // Each enumeration polls the aggregate once per update and sends each change
    // it sees; the state at the start is not sent. The wait is not tied to the
    // token: a cancelled enumeration ends after the next change it sends.
    Platform::Async::AsyncSequence<SynchronizationState> StateStream() const override
    {
        const std::weak_ptr<const CompositeSynchronizer> weak = this->weak_from_this();
        return Platform::Async::AsyncSequence<SynchronizationState>(
            [weak](Platform::Async::AsyncWriter<SynchronizationState> writer,
                   Platform::Async::CancellationToken token) -> Platform::Async::Task<> {
                SynchronizationState last{};
                if (const auto self = weak.lock()) {
                    last = self->State();
                } else {
                    co_return;
                }
                while (!token.IsCancellationRequested()) {
                    Platform::Async::Task<> changed = Platform::Async::PollUntil([weak, &last] {
                        const auto self = weak.lock();
                        return !self || self->State() != last;
                    });
                    co_await changed;
                    const auto self = weak.lock();
                    if (!self) {
                        co_return;
                    }
                    last = self->State();
                    Platform::Async::Task<> written = writer.YieldAsync(last);
                    co_await written;
                }
            });
    }

    // Starts every child from its own state, all together with the same token;
    // fromState only names the request in the log. Yields the aggregate once
    // every child has ended; the first child that fails with an error fails the
    // composite at once, the others running on.
    Platform::Async::Task<SynchronizationState> Synchronize(SynchronizationState fromState,
                                                            Platform::Async::CancellationToken token) override
    {
        const auto keep = this->weak_from_this().lock();
        SynchronizerExtensions::DebugMessage(
            *this, "CompositeSynchronizer",
            "Start Synchronization (With: " + std::to_string(synchronizers.size()) +
                " child-synchronizers) From State: " + std::string(SynchronizationStateName(fromState)));
        std::vector<Platform::Async::Task<SynchronizationState>> running;
        running.reserve(synchronizers.size());
        for (const auto& child : synchronizers) {
            running.push_back(SynchronizerExtensions::Synchronize(*child, token));
        }
        Platform::Async::Task<> all = detail::WhenAllOrFirstError(std::move(running));
        co_await all;
        const SynchronizationState state = State();
        SynchronizerExtensions::DebugMessage(*this, "CompositeSynchronizer",
                                             "Completed with state: " + std::string(SynchronizationStateName(state)));
        co_return state;
    }

    // The registered class name of the composite (or of a derived class).
    std::string ToString() const override
    {
        const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::OfObject(*this);
        return type ? type->Name() : std::string("CompositeSynchronizer");
    }

private:
    Children synchronizers;
    Triggers triggers;
    T m_Entity;
};

} // namespace Quillet::Synchronization
