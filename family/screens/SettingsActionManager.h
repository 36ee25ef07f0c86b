#pragma once
// The shell's settings actions, as far as its language goes: whether the shell
// follows the device's language, and the locale it selected otherwise.

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <string>

namespace Quillet::Family {

struct LocaleState {
    bool usesDeviceDefault = true;
    // An identifier code such as "pt-BR"; empty while the device's is used.
    std::string locale;
};

class SettingsActionManager {
public:
    // Starts with the current state and emits on each change, until disposed.
    std::shared_ptr<Platform::Rx::IObservable<LocaleState>> LocaleStateObservable();

    // The language chosen in the shell's settings.
    void SelectLocale(LocaleState state);
    const LocaleState& CurrentLocaleState() const { return *m_State; }

private:
    std::shared_ptr<LocaleState> m_State = std::make_shared<LocaleState>();
    std::shared_ptr<Platform::Core::Event<const LocaleState&>> m_Changed =
        std::make_shared<Platform::Core::Event<const LocaleState&>>();
};

} // namespace Quillet::Family
