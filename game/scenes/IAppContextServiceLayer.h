#pragma once
// The game's view of the host layer it runs in: the profile that plays, what the
// host shows or guards itself, going to its parent area, asking the player to
// rate the app and the game language the host wants.

#include "game/foundation/text/TextManager.h"

#include "platform/async/Task.h"
#include "platform/di/IInitializable.h"

#include <functional>
#include <memory>

namespace Quillet::Profiles {
class IProfile;
}

namespace Mirabon::Zovudedu::Scenes {

// The host layers; the values are those stored in settings.
enum class ServiceLayer { Mirabon = 0, Quillet = 1, Default = 2 };

class IAppContextServiceLayer {
public:
    using Language = Localization::TextManager::Language;

    virtual ~IAppContextServiceLayer() = default;
    virtual std::shared_ptr<Quillet::Profiles::IProfile> SelectedProfile() const = 0;
    virtual bool IsRequestRateAppEnabled() const = 0;
    // The host shows its own settings button; the game's hides itself.
    virtual bool HasExternalServiceOptionButton() const = 0;
    // The host guards its parent area itself: the game shows no age gate before it.
    virtual bool UsesExternalParentGate() const = 0;
    virtual bool ShowParentZoneButton() const = 0;
    virtual ServiceLayer Type() const = 0;
    virtual void GoToParentArea() = 0;
    // Ends once, when the host has answered, or fails.
    virtual Platform::Async::Task<> RequestRateApp() = 0;
    // Calls the action with the language to use, now and whenever the host's
    // language changes, until the subscription is disposed.
    virtual std::shared_ptr<Platform::Di::IDisposable> SetupLanguage(std::function<void(Language)> action) = 0;
};

} // namespace Mirabon::Zovudedu::Scenes

namespace Mirabon::Zovudedu::App {

// Declared beside the interface so that the scenes read the host layer without
// the composition root, which sets it for the app container's life.
class AppContextLayerHelper {
public:
    // The active host layer; none outside the app container's life.
    static const std::shared_ptr<Scenes::IAppContextServiceLayer>& API() { return implementation; }

    static inline std::shared_ptr<Scenes::IAppContextServiceLayer> implementation;
};

} // namespace Mirabon::Zovudedu::App
