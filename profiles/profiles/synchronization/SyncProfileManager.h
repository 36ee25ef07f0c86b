#pragma once
// The profile manager of the host layers when profiles are synchronised: it
// forwards everything to a local manager, creates, deletes and lists profiles
// through the remote profile service, and synchronises each profile through its
// synchroniser from the synchroniser manager. The three collaborators are not
// owned: nothing here disposes them.
//
// Removing a profile always removes and disposes its synchroniser first, also
// when the local manager then refuses the removal.

#include "profiles/profiles/service/IProfileService.h"
#include "profiles/profiles/synchronization/ISyncProfileManager.h"
#include "profiles/sync/SynchronizerManager.h"

#include <memory>
#include <string>

namespace Quillet::Profiles::Synchronization {

using ProfileSynchronizer = Quillet::Synchronization::ISynchronizerOf<std::shared_ptr<IProfile>>;
using IProfileSynchronizerManager = Quillet::Synchronization::ISynchronizerManager<std::shared_ptr<IProfile>>;

class SyncProfileManager : public ISyncProfileManager {
public:
    SyncProfileManager(std::shared_ptr<IProfileManager> manager, std::shared_ptr<Service::IProfileService> service,
                       std::shared_ptr<IProfileSynchronizerManager> synchronizerManager);

    // The profile need not be held yet: its synchroniser is made when it has none.
    Platform::Async::Task<std::shared_ptr<IProfile>> Synchronize(std::shared_ptr<IProfile> profile,
                                                                 Platform::Async::CancellationToken token) override;
    // Local profiles that the service no longer lists are synchronised and
    // removed, listed profiles missing here are added, then every local profile
    // is synchronised; operations of one step run together. Per step, the first
    // failure that the filter does not tolerate ends the whole (later ones are
    // not looked at); what was done stays done.
    Platform::Async::Task<ProfileList> Synchronize(Platform::Async::CancellationToken token,
                                                   CatchException catchException = {}) override;
    // Created remotely, then added locally without synchronisation.
    Platform::Async::Task<std::shared_ptr<IProfile>>
    SynchronizedCreate(std::string nickname, Platform::Async::CancellationToken token) override;
    // Refuses an unknown profile before any remote call; deleted remotely, then
    // removed locally, without synchronisation.
    Platform::Async::Task<std::shared_ptr<IProfile>>
    SynchronizedDelete(std::shared_ptr<IProfile> profile, Platform::Async::CancellationToken token) override;

    ProfileEvent& onAdded() override { return manager->onAdded(); }
    ProfileEvent& onRemoved() override { return manager->onRemoved(); }
    ProfileEvent& onUpdated() override { return manager->onUpdated(); }
    ProfileEvent& onSelected() override { return manager->onSelected(); }
    int Capacity() const override { return manager->Capacity(); }
    std::shared_ptr<IProfile> Current() const override { return manager->Current(); }
    void SetCurrent(const std::shared_ptr<IProfile>& profile) override { manager->SetCurrent(profile); }
    void Update(const std::shared_ptr<IProfile>& profile) override { manager->Update(profile); }
    std::shared_ptr<IProfile> Get(const std::string& id) const override { return manager->Get(id); }
    int Count() const override { return manager->Count(); }
    bool IsReadOnly() const override { return manager->IsReadOnly(); }
    // Does not synchronise and makes no synchroniser. A refused add lets go of
    // the synchroniser a synchronisation made for that very object, keeping its save.
    void Add(const std::shared_ptr<IProfile>& profile) override;
    // Removes (and so disposes) every profile's synchroniser, then clears.
    void Clear() override;
    bool Contains(const std::shared_ptr<IProfile>& profile) const override { return manager->Contains(profile); }
    void CopyTo(std::span<std::shared_ptr<IProfile>> array, int index) const override { manager->CopyTo(array, index); }
    bool Remove(const std::shared_ptr<IProfile>& profile) override;
    const ProfileList& Profiles() const override { return manager->Profiles(); }
    void SetState(const ProfileManagerStatePtr& state) override { manager->SetState(state); }
    ProfileManagerStatePtr GetState() const override { return manager->GetState(); }
    std::shared_ptr<Platform::Rx::IDisposable>
    Subscribe(const std::shared_ptr<Platform::Rx::IObserver<ProfileManagerStatePtr>>& observer) override
    {
        return manager->Subscribe(observer);
    }

protected:
    // Removes, keeping the save on the device, the synchroniser of a profile object
    // the manager does not hold.
    void LetGoOfUnheldSynchronizer(const std::shared_ptr<IProfile>& profile);

    std::shared_ptr<IProfileManager> manager;
    std::shared_ptr<Service::IProfileService> service;
    std::shared_ptr<IProfileSynchronizerManager> synchronizerManager;
};

} // namespace Quillet::Profiles::Synchronization
