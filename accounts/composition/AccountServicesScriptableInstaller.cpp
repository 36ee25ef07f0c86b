/*
 * Composes the account bindings for one container. InstallBindings puts in the session settings
 * first, then the online services when `online` is set, then the profile-manager asset that
 * ProfileManager picks, and last the host's optional parts. The `online` setting steers three
 * choices together: which asset variant is made, whether OnlineServicesInstaller runs, and where
 * the user type comes from.
 */
#include "accounts/composition/AccountServicesScriptableInstaller.h"

#include "accounts/installers/UnobservedTaskExceptionHandler.h"
#include "accounts/profiles/ProfileManagerInstaller.h"
#include "accounts/profiles/ProfileSessionCommandManager.h"

#include "platform/di/DiContainer.h"

namespace Mirabon::AccountServices {

std::shared_ptr<Profiles::ProfileManagerScriptableInstaller> AccountServicesScriptableInstaller::ProfileManager() const
{
    // A configured asset is returned untouched: `online`, `storage`, `capacity` and
    // `defaultCulture` are not applied to it here. Without one, each call makes a new asset, so
    // two calls give two distinct objects.
    if (profileManagerInstaller) {
        return profileManagerInstaller;
    }
    using Profiles::ProfileManagerInstaller;
    std::shared_ptr<Profiles::ProfileManagerScriptableInstaller> made;
    if (online) {
        Profiles::ProfileOnlineManagerInstaller::OnlineSettings cloud;
        cloud.cloudStorageEndpoint = online->cloudStorage;
        made = std::make_shared<Profiles::ProfileOnlineManagerInstaller>(
            ProfileManagerInstaller::Settings{true, capacity}, storage, cloud);
    } else {
        made = std::make_shared<Profiles::ProfileOfflineManagerInstaller>(
            ProfileManagerInstaller::Settings{true, capacity}, storage);
    }
    made->defaultCulture = defaultCulture;
    return made;
}

void AccountServicesScriptableInstaller::InstallBindings()
{
    Platform::Di::DiContainer& container = Container();
    using Session = Profiles::ProfileSessionCommandManager::Session;
    auto settings = std::make_shared<Session::Settings>();
    settings->start = start;
    settings->reload = reload;
    settings->quit = quit;
    settings->transitionEnabled = true;
    container.Bind<Session::Settings>().FromInstance(settings);

    if (online) {
        container.Install<OnlineServicesInstaller>(*online);
    }
    container.Install(*ProfileManager());
    if (profileStateManagerInstaller) {
        container.Install(*profileStateManagerInstaller);
    }
    if (resetProgressionCommand) {
        container.Bind<Profiles::ResetProgressionCommand, Profiles::IResetProgressionCommand>().FromInstance(
            resetProgressionCommand);
    }
    // With `online` set, OnlineServicesInstaller has already bound IUserTypeManager, so the host's
    // one is left out to keep a single binding of that interface.
    if (userTypeManager && !online) {
        container.Bind<Login::Controllers::IUserTypeManager>().FromInstance(userTypeManager);
    }
    // Failures of tasks nobody awaits are logged by the services' own rules while they run.
    container.BindInterfacesAndSelfTo<Profiles::UnobservedTaskExceptionHandler>().AsSingle().NonLazy();
}

} // namespace Mirabon::AccountServices
