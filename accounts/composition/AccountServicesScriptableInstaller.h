#pragma once
// The school account services in the app container, as far as profiles go: the
// shared session settings with the host's start, reload and quit commands (no
// tear-down, transition on), the profile-manager installer asset (the profile
// collection over the services' shared store, the sessions made by
// ProfileSessionCommandManager, the patcher and the profile screens' settings),
// the host's state-manager installer, its reset-progression command and the
// user type.
// Offline, profiles never reach the cloud or the user backend; with online
// settings the user backend, the login and the online collection are bound,
// whose online profiles keep in step with the cloud store and the backend.
// Failures of tasks that nobody awaits are logged by the services' handler.

#include "accounts/composition/OnlineServicesInstaller.h"
#include "accounts/installers/ProfileManagerScriptableInstaller.h"
#include "accounts/profiles/IUserTypeManager.h"
#include "accounts/profiles/ProfileSessionCommands.h"

#include "libs/persistence/IFullDataStorage.h"
#include "platform/di/Installer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Mirabon::AccountServices {

class AccountServicesScriptableInstaller : public Platform::Di::ScriptableObjectInstaller {
public:
    std::shared_ptr<Commands::ICommand> start;
    std::shared_ptr<Commands::ICommand> reload;
    std::shared_ptr<Commands::ICommand> quit;
    std::shared_ptr<Profiles::ResetProgressionCommand> resetProgressionCommand;
    std::shared_ptr<Platform::Di::IInstaller> profileStateManagerInstaller;
    // The services' shared store: the profile collection is one of its records.
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage;
    // Offline only: online, the signed-in user's type is bound.
    std::shared_ptr<Login::Controllers::IUserTypeManager> userTypeManager;
    // None keeps the services offline.
    std::optional<OnlineServicesSettings> online;
    // The profile-manager installer asset; none makes the variant that fits
    // `online`, over `storage` with `capacity`, `defaultCulture` and the asset's
    // default settings.
    std::shared_ptr<Profiles::ProfileManagerScriptableInstaller> profileManagerInstaller;
    // The culture name a profile without one gets at start.
    std::function<std::string()> defaultCulture;
    int capacity = 20;

    void InstallBindings() override;
    // The asset that InstallBindings runs.
    std::shared_ptr<Profiles::ProfileManagerScriptableInstaller> ProfileManager() const;
};

} // namespace Mirabon::AccountServices
