#include "accounts/profiles/ProfileManagerInstaller.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/ProfileManagerStorer.h"

#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/service/ProfileServiceStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"

#include "platform/di/DiContainer.h"

namespace Mirabon::AccountServices::Profiles {

namespace QP = Quillet::Profiles;

ProfileManagerInstaller::ProfileManagerInstaller(Settings settings_, std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage_)
    : settings(settings_), storage(std::move(storage_))
{
}

void ProfileManagerInstaller::InstallBindings()
{
    Platform::Di::DiContainer& container = Container();
    RegisterProfileMetadataTypes();
    auto manager = std::make_shared<QP::ProfileManager>(settings.capacity);
    container.Bind<QP::ProfileManager, QP::IProfileManager>().FromInstance(manager);
    if (settings.storageEnabled && storage) {
        container.BindInterfacesAndSelfTo<ProfileManagerStorer>().FromInstance(
            std::make_shared<ProfileManagerStorer>(manager, storage));
    }
}

void ProfileOfflineManagerInstaller::InstallBindings()
{
    ProfileManagerInstaller::InstallBindings();
    Platform::Di::DiContainer& container = Container();
    const auto manager = container.Resolve<QP::ProfileManager>();
    auto synchronizers = std::make_shared<QP::Synchronization::ProfileSynchronizerManager>(
        std::make_shared<QP::Synchronization::ProfileSynchronizerFactoryStub>());
    auto service = std::make_shared<QP::Service::ProfileServiceStub>(std::vector<std::shared_ptr<QP::Profile>>{}, 0.0f);
    container.Bind<QP::Synchronization::ISyncProfileManager>().FromInstance(
        std::make_shared<QP::Synchronization::SyncProfileManager>(manager, service, synchronizers));
}

} // namespace Mirabon::AccountServices::Profiles
