#pragma once
// The profile layer's installer asset: the avatar bundle (unless the container
// offers one), the import and management screens' settings and the profile
// settings patcher, then the profile manager and the session manager of the
// variant. The online and offline profile-manager installers derive from it.

#include "accounts/screens/ProfileManagementController.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileImportSettings.h"

#include "platform/di/Installer.h"

#include <functional>
#include <memory>
#include <string>

namespace Mirabon::AccountServices::Profiles {

class ProfileManagerScriptableInstaller : public Platform::Di::ScriptableObjectInstaller {
public:
    std::shared_ptr<ProfileAvatarBundle> profileAvatarBundle;
    std::shared_ptr<ProfileImportSettings> profileImportSettings =
        Platform::Engine::ScriptableObject::Create<ProfileImportSettings>("ProfileImportSettings");
    std::shared_ptr<ProfileManagementController::Settings> profileManagementControllerSettings =
        std::make_shared<ProfileManagementController::Settings>();
    // The culture name the patcher gives a profile without one; none leaves it.
    std::function<std::string()> defaultCulture;

    // The bundle, the import settings, the patcher, the management settings,
    // then InstallProfileManager and InstallProfileSessionManager. The patcher
    // starts after the profile manager's own start steps, so that it patches the
    // restored collection.
    void InstallBindings() final;

protected:
    virtual void InstallProfileManager() = 0;
    virtual void InstallProfileSessionManager() = 0;
};

} // namespace Mirabon::AccountServices::Profiles
