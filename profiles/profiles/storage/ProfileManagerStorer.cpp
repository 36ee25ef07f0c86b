/*
 * Restores the profile manager's state from storage and then stores each state the observable
 * emits, under the same key. Initialize loads before it subscribes, so setting the restored state
 * doesn't come back through this subscription as a write.
 */
#include "profiles/profiles/storage/ProfileManagerStorer.h"

#include <stdexcept>
#include <utility>

namespace Quillet::Profiles::Storage {

ProfileManagerStorer::ProfileManagerStorer(
    std::shared_ptr<HLDN::Core::IStateable<ProfileManagerStatePtr>> stateable_,
    std::shared_ptr<Platform::Rx::IObservable<ProfileManagerStatePtr>> observable_,
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> storage_, std::optional<Settings> settings_)
    : stateable(std::move(stateable_)), observable(std::move(observable_)), storage(std::move(storage_)),
      settings(settings_.value_or(Settings{}))
{
}

void ProfileManagerStorer::Initialize()
{
    Load();
    // shared_from_this needs a shared_ptr that already owns the storer, so this can't move into
    // the constructor.
    subscription = observable->Subscribe(shared_from_this());
}

void ProfileManagerStorer::Load()
{
    if (storage->HasKey(StorageKey())) {
        stateable->SetState(storage->Get<ProfileManagerState>(StorageKey()));
    } else {
        // With nothing stored, an empty state is set: no profiles and no current one.
        stateable->SetState(std::make_shared<ProfileManagerState>());
    }
}

void ProfileManagerStorer::OnNext(const ProfileManagerStatePtr& state)
{
    storage->Set(StorageKey(), state);
}

void ProfileManagerStorer::OnError(const std::exception_ptr&)
{
    throw std::logic_error("ProfileManagerStorer.OnError is not implemented");
}

void ProfileManagerStorer::OnCompleted()
{
    throw std::logic_error("ProfileManagerStorer.OnCompleted is not implemented");
}

void ProfileManagerStorer::Dispose()
{
    // The member is emptied before the subscription is disposed, so a repeated call finds nothing
    // to do.
    if (const auto taken = std::exchange(subscription, nullptr)) {
        taken->Dispose();
    }
}

} // namespace Quillet::Profiles::Storage
