#pragma once
// The host layers as the game sees them: the offline one with its single local
// profile "auto", the helper that hands the active one to code the container
// does not make, and the container service that publishes it there.

#include "game/scenes/IAppContextServiceLayer.h"

#include "platform/di/DiContainer.h"

#include <memory>
#include <string_view>

namespace Mirabon::Zovudedu::App {

class DefaultServiceLayer : public Scenes::IAppContextServiceLayer {
public:
    using Interfaces = Platform::Di::Interfaces<Scenes::IAppContextServiceLayer>;

    static constexpr const char* ProfileId = "auto";

    DefaultServiceLayer();

    std::shared_ptr<Quillet::Profiles::IProfile> SelectedProfile() const override { return m_Profile; }
    bool IsRequestRateAppEnabled() const override { return false; }
    bool HasExternalServiceOptionButton() const override { return false; }
    bool UsesExternalParentGate() const override { return false; }
    bool ShowParentZoneButton() const override { return true; }
    Scenes::ServiceLayer Type() const override { return Scenes::ServiceLayer::Default; }
    // There is no parent area and no rating dialog offline: both throw.
    void GoToParentArea() override;
    Platform::Async::Task<> RequestRateApp() override;
    // The device's language, once.
    std::shared_ptr<Platform::Di::IDisposable> SetupLanguage(std::function<void(Language)> action) override;

private:
    const std::shared_ptr<Quillet::Profiles::IProfile> m_Profile;
};

// Calls the action once with the device's language; the subscription has
// nothing to stop.
std::shared_ptr<Platform::Di::IDisposable>
SetupSystemLanguage(const std::function<void(Scenes::IAppContextServiceLayer::Language)>& action);

// The game language for a host's locale state: the device's default when the host
// follows the device or names a locale the game has no translation for.
Scenes::IAppContextServiceLayer::Language LanguageForHostLocale(bool usesDeviceDefault, std::string_view locale);

class AppContextServiceLayerLifecycle : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    using Inject = Platform::Di::Inject<Scenes::IAppContextServiceLayer>;

    explicit AppContextServiceLayerLifecycle(std::shared_ptr<Scenes::IAppContextServiceLayer> layer)
        : m_Layer(std::move(layer))
    {
    }
    void Initialize() override { AppContextLayerHelper::implementation = m_Layer; }
    void Dispose() override { AppContextLayerHelper::implementation.reset(); }

private:
    const std::shared_ptr<Scenes::IAppContextServiceLayer> m_Layer;
};

} // namespace Mirabon::Zovudedu::App
