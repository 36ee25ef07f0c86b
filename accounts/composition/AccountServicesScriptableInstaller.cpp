#include "accounts/composition/AccountServicesScriptableInstaller.h"

#include "accounts/installers/UnobservedTaskExceptionHandler.h"
#include "accounts/profiles/ProfileManagerInstaller.h"
#include "accounts/profiles/ProfileSessionCommandManager.h"
#include "accounts/profiles/ProfileSettingsPatcher.h"

#include "libs/transitions/ITransitionerManager.h"
#include "platform/di/DiContainer.h"
#include "profiles/profiles/ProfileManager.h"

namespace Mirabon::AccountServices {

namespace {

namespace QP = Quillet::Profiles;
using Transitions::ITransitionerManager;

// The transition manager of the container, looked up at each transition: the
// host may bind it after the services.
class ContainerTransitions final : public ITransitionerManager {
public:
    explicit ContainerTransitions(Platform::Di::DiContainer& container) : container(&container) {}

    TransitionState State() const override
    {
        const auto manager = container->TryResolve<ITransitionerManager>();
        return manager ? manager->State() : TransitionState::NONE;
    }
    Platform::Async::Task<> Transition(TransitionTask task, Platform::Async::CancellationToken token, bool intro,
                                       bool outro) override
    {
        return Get()->Transition(std::move(task), std::move(token), intro, outro);
    }
    Platform::Async::Task<> Transition(std::shared_ptr<Transitions::ITransitioner> transitioner, TransitionTask task,
                                       Platform::Async::CancellationToken token, bool intro, bool outro) override
    {
        return Get()->Transition(std::move(transitioner), std::move(task), std::move(token), intro, outro);
    }

private:
    std::shared_ptr<ITransitionerManager> Get() const { return container->Resolve<ITransitionerManager>(); }
    Platform::Di::DiContainer* container;
};

} // namespace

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
        Profiles::ProfileOnlineManagerInstaller::OnlineSettings cloud;
        cloud.cloudStorageEndpoint = online->cloudStorage;
        container.Install<Profiles::ProfileOnlineManagerInstaller>(
            Profiles::ProfileManagerInstaller::Settings{true, capacity}, storage, cloud);
    } else {
        container.Install<Profiles::ProfileOfflineManagerInstaller>(
            Profiles::ProfileManagerInstaller::Settings{true, capacity}, storage);
    }
    const auto profiles = container.Resolve<QP::ProfileManager>();
    auto transitions = std::make_shared<ContainerTransitions>(container);
    container.Bind<QP::Session::IProfileSessionManager>()
        .FromMethod([profiles, transitions, settings](Platform::Di::DiContainer&) {
            return std::make_shared<Profiles::ProfileSessionCommandManager>(
                profiles, [transitions, settings](const std::shared_ptr<QP::IProfile>& profile) {
                    return std::make_shared<Session>(profile, transitions, settings);
                });
        })
        .AsSingle();
    auto* c = &container;
    container.BindInterfacesTo<Profiles::ProfileSettingsPatcher>().FromMethod(
        [c, culture = defaultCulture](Platform::Di::DiContainer&) {
            return std::make_shared<Profiles::ProfileSettingsPatcher>(
                c->Resolve<QP::Synchronization::ISyncProfileManager>(), nullptr, culture);
        })
        .AsSingle();
    if (profileStateManagerInstaller) {
        container.Install(*profileStateManagerInstaller);
    }
    if (resetProgressionCommand) {
        container.Bind<Profiles::ResetProgressionCommand, Profiles::IResetProgressionCommand>().FromInstance(
            resetProgressionCommand);
    }
    if (userTypeManager && !online) {
        container.Bind<Login::Controllers::IUserTypeManager>().FromInstance(userTypeManager);
    }
    // Failures of tasks nobody awaits are logged by the services' own rules while they run.
    container.BindInterfacesAndSelfTo<Profiles::UnobservedTaskExceptionHandler>().AsSingle().NonLazy();
}

} // namespace Mirabon::AccountServices
