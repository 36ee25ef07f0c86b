#include "accounts/profiles/sync/ProfileSynchronizerManager.h"

#include "accounts/profiles/ProfileExtensions.h"

#include "profiles/profiles/ProfileException.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"

namespace Mirabon::AccountServices::Profiles::Sync {

ProfileSynchronizerManager::ProfileSynchronizerManager(std::shared_ptr<MemberFactory> factory_)
    : factory(std::move(factory_)),
      factoryStub(std::make_shared<Quillet::Profiles::Synchronization::ProfileSynchronizerFactoryStub>())
{
}

std::shared_ptr<Quillet::Profiles::Synchronization::ProfileSynchronizer> ProfileSynchronizerManager::Create(
    const std::shared_ptr<Quillet::Profiles::IProfile>& profile)
{
    if (Quillet::Synchronization::SynchronizerManagerExtensions::Contains<std::shared_ptr<Quillet::Profiles::IProfile>>(
            *this, profile)) {
        throw Quillet::Profiles::ProfileException("{0} synchronizer already created", profile.get());
    }
    auto synchronizer = ProfileExtensions::IsOnline(*profile) ? factory->Create(profile) : factoryStub->Create(profile);
    map[profile] = synchronizer;
    if (auto initializable = std::dynamic_pointer_cast<Platform::Di::IInitializable>(synchronizer)) {
        initializable->Initialize();
    }
    return synchronizer;
}

} // namespace Mirabon::AccountServices::Profiles::Sync
