#pragma once
// The base of every synchroniser: it numbers requests from 0, cancels the
// running request when a new one starts (without waiting for it), records
// faults with their recovery count and writes debug lines when its debug
// setting is on. Derived classes do the work in SynchronizeState and report a
// failed attempt by throwing SynchronizationException, which never reaches the
// caller: the synchroniser turns Faulted instead. Cancellations and other
// errors reach the caller and leave State and Fault as they were.
//
// Synchronisers are owned by shared pointers: a running request and a state
// stream hold their synchroniser through them.

#include "profiles/sync/ISynchronizer.h"
#include "profiles/sync/SynchronizationTrigger.h"

#include "platform/core/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillet::Synchronization {

class SynchronizerBase : public virtual ISynchronizer,
                         public IInitializable,
                         public IDisposable,
                         public std::enable_shared_from_this<SynchronizerBase> {
public:
    struct DebugSettings {
        bool enabled = false;
        Platform::Core::Color color{1, 1, 1, 1};
    };

    using Triggers = std::vector<std::shared_ptr<ISynchronizationTrigger>>;

    SynchronizerBase(Triggers triggers, DebugSettings debugSettings);

    // The class name without namespace, as registered in the type registry.
    std::string ToString() const override;
    bool IsSynchronizing() const override { return RequestCancellationSource != nullptr; }
    SynchronizationState State() const final { return m_State; }
    std::shared_ptr<SynchronizationException> Fault() const final { return m_Fault; }
    // Each consumer polls the state once per update and sees each change that
    // lasts until its test; the state at the start is not sent.
    Platform::Async::AsyncSequence<SynchronizationState> StateStream() const final;

    // Binds the triggers in order.
    void Initialize() override;
    Platform::Async::Task<SynchronizationState> Synchronize(SynchronizationState fromState,
                                                            Platform::Async::CancellationToken token) override;
    // Cancels the running request and disposes the triggers; a later Synchronize
    // fails with "Synchronizing after dispose".
    void Dispose() override;

protected:
    virtual Platform::Async::Task<SynchronizationState> SynchronizeState(SynchronizationState state, int requestId,
                                                                         Platform::Async::CancellationToken token) = 0;
    // Written only when the debug setting is on.
    virtual void DebugMessage(const std::string& method, const std::string& message, int requestToken) const;
    virtual void DebugMessage(const std::string& method, const std::string& message) const;

    // For derived classes whose policy records a fault or a state mid-request.
    void SetState(SynchronizationState state) { m_State = state; }
    void SetFault(std::shared_ptr<SynchronizationException> fault) { m_Fault = std::move(fault); }

    DebugSettings debugSettings;
    Triggers synchronizationTriggers;
    bool isDisposed = false;
    std::shared_ptr<Platform::Async::CancellationTokenSource> RequestCancellationSource;
    int requestTokenCounter = 0;

private:
    SynchronizationState m_State = SynchronizationState::None;
    std::shared_ptr<SynchronizationException> m_Fault;
};

template <class T>
class SynchronizerBaseOf : public SynchronizerBase, public ISynchronizerOf<T> {
public:
    SynchronizerBaseOf(T entity, Triggers triggers, DebugSettings debugSettings)
        : SynchronizerBase(std::move(triggers), debugSettings), m_Entity(std::move(entity))
    {
    }

    const T& Entity() const override { return m_Entity; }

private:
    T m_Entity;
};

} // namespace Quillet::Synchronization
