#pragma once
// The family shell as the game's host layer: the profile that plays is the one of
// the shell's current session; the shell has its own settings button, guards its
// parent area itself, shows its rating dialog and sets the game's language.

#include "game/scenes/IAppContextServiceLayer.h"

#include "family/core/QuilletFamilyManager.h"

#include "platform/di/DiContainer.h"

#include <memory>

namespace Mirabon::Zovudedu::App {

class QuilletFamilyServiceLayer : public Scenes::IAppContextServiceLayer {
public:
    using Interfaces = Platform::Di::Interfaces<Scenes::IAppContextServiceLayer>;
    using Inject = Platform::Di::Inject<Quillet::Family::QuilletFamilyManager>;

    explicit QuilletFamilyServiceLayer(std::shared_ptr<Quillet::Family::QuilletFamilyManager> quillet);

    const std::shared_ptr<Quillet::Family::QuilletFamilyManager>& Quillet() const { return m_Quillet; }

    // None while no session of the shell plays.
    std::shared_ptr<::Quillet::Profiles::IProfile> SelectedProfile() const override;
    bool IsRequestRateAppEnabled() const override { return true; }
    bool HasExternalServiceOptionButton() const override { return true; }
    bool UsesExternalParentGate() const override { return true; }
    bool ShowParentZoneButton() const override { return true; }
    Scenes::ServiceLayer Type() const override { return Scenes::ServiceLayer::Quillet; }
    // The shell's profile menu.
    void GoToParentArea() override;
    // The shell's rating dialog, as one of its modal screens over the game. Ends
    // when the dialog answers; a failure is logged, never passed on.
    Platform::Async::Task<> RequestRateApp() override;
    // Follows the shell's language: the device's when the shell uses the device's
    // or a locale the game has no translation for.
    std::shared_ptr<Platform::Di::IDisposable> SetupLanguage(std::function<void(Language)> action) override;

private:
    const std::shared_ptr<Quillet::Family::QuilletFamilyManager> m_Quillet;
};

} // namespace Mirabon::Zovudedu::App
