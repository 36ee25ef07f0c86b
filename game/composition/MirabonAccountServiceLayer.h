#pragma once
// The school account services as the game's host layer: the profile that plays
// is the one of the services' current play session; the services show no
// settings button, parent area or rating dialog of their own.

#include "game/scenes/IAppContextServiceLayer.h"

#include "profiles/profiles/session/ProfileSessionManager.h"

#include "platform/di/DiContainer.h"

#include <memory>

namespace Mirabon::Zovudedu::App {

class MirabonAccountServiceLayer : public Scenes::IAppContextServiceLayer {
public:
    using Interfaces = Platform::Di::Interfaces<Scenes::IAppContextServiceLayer>;
    using Inject = Platform::Di::Inject<Quillet::Profiles::Session::IProfileSessionManager>;

    explicit MirabonAccountServiceLayer(std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> sessions);

    // None while no session plays.
    std::shared_ptr<Quillet::Profiles::IProfile> SelectedProfile() const override;
    bool IsRequestRateAppEnabled() const override { return false; }
    bool HasExternalServiceOptionButton() const override { return false; }
    bool UsesExternalParentGate() const override { return false; }
    bool ShowParentZoneButton() const override { return false; }
    Scenes::ServiceLayer Type() const override { return Scenes::ServiceLayer::Mirabon; }
    // The services have no parent area and no rating dialog: both throw.
    void GoToParentArea() override;
    Platform::Async::Task<> RequestRateApp() override;
    // The device's language, once.
    std::shared_ptr<Platform::Di::IDisposable> SetupLanguage(std::function<void(Language)> action) override;

private:
    const std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> m_Sessions;
};

} // namespace Mirabon::Zovudedu::App
