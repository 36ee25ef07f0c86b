/*
 * Wires the profile collection, its storage, sessions and synchronisers into a dependency
 * container. Both variants install the local collection first and then put an ISyncProfileManager
 * over that same ProfileManager instance. The offline variant builds everything at once from
 * stubs, while the online one registers factories that run per profile and look up their services
 * only then. Those factories share the cloud storage factory, the settings objects and, in stub
 * mode, one in-memory store. They hold the container by plain pointer, so it must outlive whatever
 * they make.
 */
#include "accounts/profiles/ProfileManagerInstaller.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/ProfileManagerStorer.h"
#include "accounts/profiles/ProfileSessionCommandManager.h"
#include "accounts/profiles/sync/ProfileCloudStorageService.h"
#include "accounts/profiles/sync/ProfileMetadataCloudSynchronizer.h"
#include "accounts/profiles/sync/ProfileStateCloudSynchronizer.h"
#include "accounts/profiles/sync/ProfileSyncStorageOnStateChanged.h"
#include "accounts/profiles/sync/ProfileSynchronizerManager.h"
#include "accounts/profiles/sync/ProfileUserBackendSynchronizer.h"
#include "accounts/profiles/sync/ProfileUserService.h"
#include "accounts/profiles/sync/SyncTypes.h"

#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyWithAuthTokenService.h"
#include "profiles/cloudstorage/sasprovider/BlobStorageService.h"
#include "profiles/cloudstorage/stubs/CloudStorageStub.h"
#include "profiles/cloudstorage/stubs/NetworkStub.h"

#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/service/ProfileServiceStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"

#include "libs/transitions/ITransitionerManager.h"
#include "platform/di/DiContainer.h"

namespace Mirabon::AccountServices::Profiles {

namespace QP = Quillet::Profiles;

namespace {

using Transitions::ITransitionerManager;

// The transition manager of the container, looked up at each transition: the
// host may bind it after the services.
class ContainerTransitions final : public ITransitionerManager {
public:
    explicit ContainerTransitions(Platform::Di::DiContainer& container) : container(&container) {}

    TransitionState State() const override
    {
        // Asking for the state tolerates an unbound manager and reports NONE, whereas both
        // Transition overloads go through Get and need the binding to exist by then.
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
    // The result is not cached, so a manager bound after this object was built is still found at
    // the next transition.
    std::shared_ptr<ITransitionerManager> Get() const { return container->Resolve<ITransitionerManager>(); }
    Platform::Di::DiContainer* container;
};

} // namespace

ProfileManagerInstaller::ProfileManagerInstaller(Settings settings_,
                                                 std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage_)
    : settings(settings_), storage(std::move(storage_))
{
}

void ProfileManagerInstaller::BindSessionManager()
{
    using Session = ProfileSessionCommandManager::Session;
    Platform::Di::DiContainer& container = Container();
    auto* c = &container;
    container.Bind<QP::Session::IProfileSessionManager>()
        .FromMethod([c](Platform::Di::DiContainer&) {
            // One forwarding object serves every session this manager makes. The session settings
            // are likewise resolved once, when the manager is built, so both must be bound before
            // the first resolve of IProfileSessionManager.
            auto transitions = std::make_shared<ContainerTransitions>(*c);
            auto sessionSettings = c->Resolve<Session::Settings>();
            return std::make_shared<ProfileSessionCommandManager>(
                c->Resolve<QP::ProfileManager>(),
                [transitions, sessionSettings](const std::shared_ptr<QP::IProfile>& profile) {
                    // Runs once per session, combining the profile with the shared transitions and
                    // settings held by the capture.
                    return std::make_shared<Session>(profile, transitions, sessionSettings);
                });
        })
        .AsSingle();
}

void ProfileManagerInstaller::InstallLocalCollection()
{
    Platform::Di::DiContainer& container = Container();
    // The entry types must be registered before the storer restores anything, because stored
    // entries are matched to their types by registered name.
    RegisterProfileMetadataTypes();
    auto manager = std::make_shared<QP::ProfileManager>(settings.capacity);
    // One instance answers to both types, so code that asks for the interface sees the same
    // profiles as code that asks for the class.
    container.Bind<QP::ProfileManager, QP::IProfileManager>().FromInstance(manager);
    // Storage needs both the flag and a store: with storageEnabled true but a null storage, the
    // collection simply lives in memory.
    if (settings.storageEnabled && storage) {
        // Binding the interfaces as well as the class lets the container find the storer as
        // IInitializable, which triggers the restore, and as IDisposable.
        container.BindInterfacesAndSelfTo<ProfileManagerStorer>().FromInstance(
            std::make_shared<ProfileManagerStorer>(manager, storage));
    }
}

void ProfileOfflineManagerInstaller::InstallProfileManager()
{
    // Must come first: the resolve of ProfileManager just below relies on the binding made here.
    InstallLocalCollection();
    Platform::Di::DiContainer& container = Container();
    const auto manager = container.Resolve<QP::ProfileManager>();
    auto synchronizers = std::make_shared<QP::Synchronization::ProfileSynchronizerManager>(
        std::make_shared<QP::Synchronization::ProfileSynchronizerFactoryStub>());
    // The stub service is given an empty profile list, so the profiles of the offline variant come
    // from the local manager and its storer.
    auto service = std::make_shared<QP::Service::ProfileServiceStub>(std::vector<std::shared_ptr<QP::Profile>>{}, 0.0f);
    container.Bind<QP::Synchronization::ISyncProfileManager>().FromInstance(
        std::make_shared<QP::Synchronization::SyncProfileManager>(manager, service, synchronizers));
}

} // namespace Mirabon::AccountServices::Profiles

namespace Mirabon::AccountServices::Profiles {

namespace {

using ProfilePtr = std::shared_ptr<QP::IProfile>;
using Member = std::shared_ptr<QP::Synchronization::ProfileSynchronizer>;
using Quillet::Synchronization::FuncFactoryOf;

// Picks the cloud store client for one profile. Stub mode is tested first and wins over
// backendVersion, so stubMode with Sas still gives the in-memory store. Without it, Sas gives the
// provider and blob pair, and any other version value falls through to the front-end proxy.
std::shared_ptr<Sync::IAuthenticableCloudStorageService>
MakeFlavour(const ProfileOnlineManagerInstaller::OnlineSettings& online, const ProfilePtr& profile,
            const std::shared_ptr<Quillet::CloudStorage::Stubs::ICloudStorageStub>& stubStore)
{
    namespace CS = Quillet::CloudStorage;
    // The profile id is the client's own key here, and stubStore is passed in rather than made, so
    // the clients of all profiles work on one store.
    if (online.stubMode) {
        // The in-memory store keeps owners apart by the client's own key.
        return std::make_shared<Sync::AuthenticableCloudStorageServiceStub>(
            profile->Id(), std::make_shared<CS::Stubs::NetworkStub>(0.1f), stubStore);
    }
    if (online.backendVersion == BackendVersion::Sas) {
        // The same limit applies to both halves of this flavour, the provider service and the blob
        // service.
        constexpr int ProviderTimeout = 20;
        auto provider =
            std::make_shared<Sync::AuthenticableSasProviderService>(online.cloudStorageEndpoint, ProviderTimeout);
        return std::make_shared<Sync::AuthenticableCloudStorageSasService>(
            provider, std::make_shared<CS::SasProvider::BlobStorageService>(ProviderTimeout));
    }
    return std::make_shared<Sync::AuthenticableCloudStorageFrontEndProxyService>(
        online.cloudStorageEndpoint, CS::FrontEndProxy::CloudStorageFrontEndProxyWithAuthTokenService::Timeout);
}

} // namespace

ProfileOnlineManagerInstaller::ProfileOnlineManagerInstaller(
    Settings settings_, std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage_, OnlineSettings online_)
    : ProfileManagerInstaller(settings_, std::move(storage_)), online(std::move(online_))
{
}

void ProfileOnlineManagerInstaller::InstallProfileSessionManager()
{
    // A session manager that the host bound earlier is kept, so a host that wants its own has to
    // bind it before this runs.
    if (!Container().HasBinding<QP::Session::IProfileSessionManager>()) {
        BindSessionManager();
    }
}

// Builds the online stack from the bottom up: local collection, path provider, cloud storage
// factory, three member factories, the composite synchroniser and finally ISyncProfileManager.
// Little is resolved here; the lambdas resolve their peers when they run, so those may be bound
// after this method returns.
void ProfileOnlineManagerInstaller::InstallProfileManager()
{
    InstallLocalCollection();
    Platform::Di::DiContainer& container = Container();
    Sync::RegisterSyncTypes();
    auto* c = &container;
    const auto manager = container.Resolve<QP::ProfileManager>();
    // A local copy lets the lambdas capture the settings by value instead of capturing this, so
    // they can run after the installer is gone.
    const OnlineSettings settings_ = online;

    // The default path provider is only a fallback. A host binding has to be in place before this
    // check to take effect.
    if (!container.HasBinding<Sync::IProfileCloudResourcePathProvider>()) {
        container.Bind<Sync::IProfileCloudResourcePathProvider>().FromInstance(
            std::make_shared<Sync::ApplicationBundleIdentifierCloudResourcePathProvider>());
    }
    // Shared by the state and metadata synchronisers; the captured pointer keeps the settings
    // alive for as long as their factories exist.
    auto cloudSettings = std::make_shared<Quillet::Synchronization::CloudStorageSynchronizer::Settings>();
    cloudSettings->tooManyRequestsPauseDuration = 5000;
    cloudSettings->backendIssuePauseDuration = 15000;

    // Stays null outside stub mode, and the cloud storage factory reads that null as the signal to
    // resolve the container's token service.
    std::shared_ptr<HLDN::Backend::UserBackend::IExternalAuthorizationProviderService> tokenStub;
    if (settings_.stubMode) {
        auto stub = std::make_shared<Sync::ExternalAuthorizationProviderStub>();
        stub->SetEntries(settings_.stubTokens);
        tokenStub = stub;
    }
    // Created once, outside the factory, so that in stub mode a cloud service made later for a
    // profile still finds what an earlier one stored. The other flavours ignore it.
    const auto stubStore = std::make_shared<Quillet::CloudStorage::Stubs::CloudStorageStub>();
    auto cloudStorage = std::make_shared<FuncFactoryOf<ProfilePtr, Sync::CloudServicePtr>>(
        [c, settings_, tokenStub, stubStore](const ProfilePtr& profile) -> Sync::CloudServicePtr {
            auto provider =
                tokenStub ? tokenStub : c->Resolve<HLDN::Backend::UserBackend::IExternalAuthorizationProviderService>();
            // The authenticator is optional and is passed as null when the container has none,
            // while outside stub mode the token service is required.
            return Sync::ProfileCloudStorageService::Make(profile, MakeFlavour(settings_, profile, stubStore),
                                                          c->TryResolve<HLDN::Backend::Authenticator::IAuthenticator>(),
                                                          std::move(provider));
        });
    // Bound as well as captured, so other services can obtain a profile's cloud service through
    // the same factory.
    container.Bind<Sync::ProfileCloudStorageFactory>().FromInstance(cloudStorage);

    // Both resume settings are copied to the heap, which lets the debug branch alter them although
    // the installer's own settings are const.
    const auto resumeSettings =
        std::make_shared<Sync::SynchronizeOnResumeTrigger::Settings>(settings_.synchronizeOnResume);
    const auto storageResumeSettings =
        std::make_shared<Sync::ProfileSyncStorageOnResume::Settings>(settings_.storageOnResume);
    // Debug mode overrides whatever was configured: a threshold of 300 becomes 5, and so does a
    // threshold of 2.
    if (settings_.debugMode) {
        resumeSettings->intervalThreshold = 5;
        storageResumeSettings->inactivityTimeBeforeTrigger = 5;
    }
    // Each call makes a new trigger, so the metadata and user backend synchronisers of a profile
    // do not share one, though all of these triggers read the same settings.
    auto onResume = [c, resumeSettings]() -> Sync::Triggers {
        return {std::make_shared<Sync::SynchronizeOnResumeTrigger>(
            c->Resolve<ApplicationEvents::IApplicationEventManager>(), resumeSettings)};
    };

    Sync::MemberFactories members;
    members.push_back(std::make_shared<FuncFactoryOf<ProfilePtr, Member>>(
        [c, cloudStorage, cloudSettings, storageResumeSettings](const ProfilePtr& profile) -> Member {
            // Resolved when the synchroniser is made, not at installation, since the session
            // manager may be bound after this method. The two triggers and the synchroniser must
            // watch the same session manager, hence the single lookup.
            const auto sessions = c->Resolve<QP::Session::IProfileSessionManager>();
            // Unlike the other two members, the state synchroniser has its own pair of triggers,
            // one for session state changes and one for resuming. The spinner view is optional and
            // may be null.
            Sync::Triggers triggers{std::make_shared<Sync::ProfileSyncStorageOnStateChanged>(sessions),
                                    std::make_shared<Sync::ProfileSyncStorageOnResume>(
                                        c->Resolve<ApplicationEvents::IApplicationEventManager>(),
                                        c->TryResolve<Views::Spinners::SpinnerView>(), storageResumeSettings,
                                        sessions)};
            return std::make_shared<Sync::ProfileStateCloudSynchronizer>(
                *c->Resolve<Sync::IProfileCloudResourcePathProvider>(), profile, *sessions,
                *c->Resolve<Sync::SessionStateManagerFactory>(), *cloudStorage, std::move(triggers), *cloudSettings);
        }));
    members.push_back(std::make_shared<FuncFactoryOf<ProfilePtr, Member>>(
        [c, manager, cloudStorage, cloudSettings, onResume](const ProfilePtr& profile) -> Member {
            // Takes the local manager rather than ISyncProfileManager, which sits above these
            // synchronisers and is built from them.
            return std::make_shared<Sync::ProfileMetadataCloudSynchronizer>(
                manager, *c->Resolve<Sync::IProfileCloudResourcePathProvider>(), profile, *cloudStorage, onResume(),
                *cloudSettings);
        }));
    members.push_back(std::make_shared<FuncFactoryOf<ProfilePtr, Member>>([c, manager, onResume](
                                                                              const ProfilePtr& profile) -> Member {
        // The login access controller is the one optional peer here; the user type manager and the
        // student and group services have to be bound.
        return std::make_shared<Sync::ProfileUserBackendSynchronizer>(
            profile, manager, c->TryResolve<HLDN::LoginAccess::ILoginAccessController>(),
            c->Resolve<Login::Controllers::IUserTypeManager>(), c->Resolve<::UserBackend::Student::IStudentService>(),
            c->Resolve<HLDN::Backend::UserBackend::IGroupService>(), onResume());
    }));
    // Wraps the three members into one synchroniser per profile. The member list is copied into
    // the lambda because the local vector ends with this method. The wrapper gets no triggers of
    // its own, since the members already bring theirs.
    auto synchronizers = std::make_shared<Sync::ProfileSynchronizerManager>(
        std::make_shared<FuncFactoryOf<ProfilePtr, Member>>([members](const ProfilePtr& profile) -> Member {
            return std::make_shared<Sync::ProfileSynchronizer>(profile, members, Sync::Triggers{});
        }));
    container.Bind<Sync::ProfileSynchronizerManager>().FromInstance(synchronizers);

    // Built on first resolve, unlike the offline variant's ready instance, because the user
    // service needs the student service, which may not be bound yet.
    container.Bind<QP::Synchronization::ISyncProfileManager>()
        .FromMethod([c, manager, synchronizers](Platform::Di::DiContainer&) {
            auto service =
                std::make_shared<Sync::ProfileUserService>(c->Resolve<::UserBackend::Student::IStudentService>());
            return std::make_shared<QP::Synchronization::SyncProfileManager>(manager, service, synchronizers);
        })
        .AsSingle();
}

} // namespace Mirabon::AccountServices::Profiles
