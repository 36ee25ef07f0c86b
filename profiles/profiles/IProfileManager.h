#pragma once
// The observable local collection of profiles: a capacity, a current profile,
// events for additions, removals, updates and selection, and its whole state as
// a ProfileManagerState for observers and stores.

#include "profiles/profiles/IProfile.h"
#include "profiles/profiles/storage/ProfileManagerState.h"

#include "libs/persistence/IStateable.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quillet::Profiles {

using ProfileList = std::vector<std::shared_ptr<IProfile>>;
using ProfileManagerStatePtr = std::shared_ptr<Storage::ProfileManagerState>;

class IProfileManager : public HLDN::Core::IStateable<ProfileManagerStatePtr>,
                        public Platform::Rx::IObservable<ProfileManagerStatePtr> {
public:
    virtual ProfileEvent& onAdded() = 0;
    virtual ProfileEvent& onRemoved() = 0;
    virtual ProfileEvent& onUpdated() = 0;
    virtual ProfileEvent& onSelected() = 0;

    virtual int Capacity() const = 0;
    // The held profile whose id is the current id, or none.
    virtual std::shared_ptr<IProfile> Current() const = 0;
    virtual void SetCurrent(const std::shared_ptr<IProfile>& profile) = 0;
    // Announces that a held profile, changed in place, has changed.
    virtual void Update(const std::shared_ptr<IProfile>& profile) = 0;
    // The first held profile with the id, or none.
    virtual std::shared_ptr<IProfile> Get(const std::string& id) const = 0;

    // The ordered collection; every test of membership compares ids.
    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual void Add(const std::shared_ptr<IProfile>& profile) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const std::shared_ptr<IProfile>& profile) const = 0;
    // Copies the held profiles in order into the array from the index.
    virtual void CopyTo(std::span<std::shared_ptr<IProfile>> array, int index) const = 0;
    virtual bool Remove(const std::shared_ptr<IProfile>& profile) = 0;
    // The held profiles in order.
    virtual const ProfileList& Profiles() const = 0;

    ProfileList::const_iterator begin() const { return Profiles().begin(); }
    ProfileList::const_iterator end() const { return Profiles().end(); }
};

// Add, then make the profile current; the events and notifications of both
// steps follow in that order.
void AddAndSelect(IProfileManager& manager, const std::shared_ptr<IProfile>& profile);

} // namespace Quillet::Profiles
