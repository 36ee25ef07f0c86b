/*
 * Keeps one synchroniser per profile in the map and covers creation and the endings that leave a
 * save alone. Create picks a factory, stores the result and then initialises it;
 * DisposeKeepingStates and RemoveKeepingState take entries out of the map before disposing them
 * through one shared helper.
 */
#include "accounts/profiles/sync/ProfileSynchronizerManager.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/sync/ProfileStateCloudSynchronizer.h"

#include "profiles/profiles/ProfileException.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"

namespace Mirabon::AccountServices::Profiles::Sync {

ProfileSynchronizerManager::ProfileSynchronizerManager(std::shared_ptr<MemberFactory> factory_)
    : factory(std::move(factory_)),
      factoryStub(std::make_shared<Quillet::Profiles::Synchronization::ProfileSynchronizerFactoryStub>())
{
}

std::shared_ptr<Quillet::Profiles::Synchronization::ProfileSynchronizer>
ProfileSynchronizerManager::Create(const std::shared_ptr<Quillet::Profiles::IProfile>& profile)
{
    // Checked before a factory runs, so a refused call creates nothing and leaves the present
    // entry as it was.
    if (Quillet::Synchronization::SynchronizerManagerExtensions::Contains<std::shared_ptr<Quillet::Profiles::IProfile>>(
            *this, profile)) {
        throw Quillet::Profiles::ProfileException("{0} synchronizer already created", profile.get());
    }
    auto synchronizer = ProfileExtensions::IsOnline(*profile) ? factory->Create(profile) : factoryStub->Create(profile);
    // Stored before Initialize, so a lookup made during initialisation finds the synchroniser.
    map[profile] = synchronizer;
    if (auto initializable = std::dynamic_pointer_cast<Platform::Di::IInitializable>(synchronizer)) {
        initializable->Initialize();
    }
    return synchronizer;
}

namespace {

using Synchronizer = Quillet::Profiles::Synchronization::ProfileSynchronizer;

// Disposes the synchroniser and its members, the state member without resetting the save.
void DisposeKeepingState(const std::shared_ptr<Synchronizer>& synchronizer)
{
    using Composite = Quillet::Synchronization::CompositeSynchronizer<std::shared_ptr<Quillet::Profiles::IProfile>>;
    using State = Quillet::Profiles::Synchronization::State::ProfileStateCloudSynchronizer;
    // The state type is tested first, since the general branch would call plain Dispose on it; a
    // member of neither type is left alone.
    const auto end = [](const auto& member) {
        if (const auto state = std::dynamic_pointer_cast<State>(member)) {
            state->DisposeKeepingState();
        } else if (const auto disposable = std::dynamic_pointer_cast<Quillet::Synchronization::IDisposable>(member)) {
            disposable->Dispose();
        }
    };
    // A composite passes its members to end; a synchroniser that is not one goes to end itself.
    if (const auto composite = std::dynamic_pointer_cast<Composite>(synchronizer)) {
        composite->DisposeWith(end);
    } else {
        end(synchronizer);
    }
}

} // namespace

void ProfileSynchronizerManager::DisposeKeepingStates()
{
    // The map is emptied first, so a disposal that calls back into the manager cannot upset this
    // loop; clear settles the moved-from map, whose content the standard leaves open.
    auto synchronizers = std::move(map);
    map.clear();
    for (const auto& [profile, synchronizer] : synchronizers) {
        DisposeKeepingState(synchronizer);
    }
}

bool ProfileSynchronizerManager::RemoveKeepingState(const std::shared_ptr<Quillet::Profiles::IProfile>& profile)
{
    const auto it = map.find(profile);
    if (it == map.end() || !it->second) {
        return false;
    }
    // A copy of the shared pointer, so the synchroniser outlives the erase.
    const auto synchronizer = it->second;
    map.erase(it);
    DisposeKeepingState(synchronizer);
    return true;
}

} // namespace Mirabon::AccountServices::Profiles::Sync
