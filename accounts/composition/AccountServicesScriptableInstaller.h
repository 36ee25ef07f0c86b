#pragma once
// The school account services in the app container, as far as profiles go: the
// shared session settings with the host's start, reload and quit commands (no
// tear-down, transition on), the profile collection over the services' shared
// store, the sessions made by ProfileSessionCommandManager, the host's
// state-manager installer, its reset-progression command and the user type.
// Only the offline collection exists yet: its profiles never reach the cloud or
// the user backend.

#include "accounts/profiles/IUserTypeManager.h"
#include "accounts/profiles/ProfileSessionCommands.h"

#include "libs/persistence/IFullDataStorage.h"
#include "platform/di/Installer.h"

#include <functional>
#include <memory>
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
    std::shared_ptr<Login::Controllers::IUserTypeManager> userTypeManager;
    // The culture name a profile without one gets at start.
    std::function<std::string()> defaultCulture;
    int capacity = 20;

    void InstallBindings() override;
};

} // namespace Mirabon::AccountServices
