/*
 * Holds the current locale state and pushes changes to subscribers through one event. Each
 * LocaleStateObservable() call wraps the same shared state and event, so observers from separate
 * calls all see what SelectLocale stores.
 */
#include "family/screens/SettingsActionManager.h"

namespace Quillet::Family {

namespace {

class Subscription final : public Platform::Rx::IDisposable {
public:
    Subscription(std::weak_ptr<Platform::Core::Event<const LocaleState&>> event, Platform::Core::EventToken token)
        : m_Event(std::move(event)), m_Token(token)
    {
    }
    void Dispose() override
    {
        if (auto event = m_Event.lock()) {
            event->Remove(m_Token);
        }
        // Clearing the pointer makes a second Dispose do nothing.
        m_Event.reset();
    }

private:
    // Weak, so a subscription that is kept around doesn't keep the event alive.
    std::weak_ptr<Platform::Core::Event<const LocaleState&>> m_Event;
    Platform::Core::EventToken m_Token;
};

class LocaleStates final : public Platform::Rx::IObservable<LocaleState> {
public:
    LocaleStates(std::shared_ptr<LocaleState> state, std::shared_ptr<Platform::Core::Event<const LocaleState&>> changed)
        : m_State(std::move(state)), m_Changed(std::move(changed))
    {
    }
    std::shared_ptr<Platform::Rx::IDisposable>
    Subscribe(const std::shared_ptr<Platform::Rx::IObserver<LocaleState>>& observer) override
    {
        // The handler is added before the current state is sent, and its lambda shares ownership
        // of the observer.
        const auto token = m_Changed->Add([observer](const LocaleState& state) { observer->OnNext(state); });
        auto subscription = std::make_shared<Subscription>(m_Changed, token);
        observer->OnNext(*m_State);
        return subscription;
    }

private:
    std::shared_ptr<LocaleState> m_State;
    std::shared_ptr<Platform::Core::Event<const LocaleState&>> m_Changed;
};

} // namespace

std::shared_ptr<Platform::Rx::IObservable<LocaleState>> SettingsActionManager::LocaleStateObservable()
{
    return std::make_shared<LocaleStates>(m_State, m_Changed);
}

void SettingsActionManager::SelectLocale(LocaleState state)
{
    *m_State = std::move(state);
    // The state is stored first, so a handler reading CurrentLocaleState() gets the new value.
    // Selecting the same locale again still emits.
    m_Changed->Invoke(*m_State);
}

} // namespace Quillet::Family
