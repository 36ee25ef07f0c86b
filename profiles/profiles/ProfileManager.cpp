#include "profiles/profiles/ProfileManager.h"

#include "profiles/profiles/ProfileException.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Quillet::Profiles {

ProfileManager::Unsubscriber::Unsubscriber(std::weak_ptr<ObserverList> observers_, std::shared_ptr<Observer> observer_)
    : observers(std::move(observers_)), observer(std::move(observer_))
{
}

void ProfileManager::Unsubscriber::Dispose()
{
    if (const auto list = observers.lock()) {
        const auto it = std::find(list->begin(), list->end(), observer);
        if (it != list->end()) {
            list->erase(it);
        }
    }
}

ProfileManager::ProfileManager() = default;

ProfileManager::ProfileManager(int capacity_) : capacity(std::max(capacity_, 0))
{
    profiles.reserve(static_cast<std::size_t>(capacity));
}

ProfileManager::ProfileManager(const ProfileList& initial)
{
    for (const auto& profile : initial) {
        Append(profile);
    }
}

void ProfileManager::Append(std::shared_ptr<IProfile> profile)
{
    if (Count() == capacity) {
        capacity = capacity == 0 ? 4 : capacity * 2;
        profiles.reserve(static_cast<std::size_t>(capacity));
    }
    profiles.push_back(std::move(profile));
}

ProfileList::const_iterator ProfileManager::Find(const IProfile* profile) const
{
    return std::find_if(profiles.begin(), profiles.end(),
                        [profile](const auto& held) { return held && held->Equals(profile); });
}

std::shared_ptr<IProfile> ProfileManager::Current() const
{
    return Get(current);
}

std::shared_ptr<IProfile> ProfileManager::Get(const std::string& id) const
{
    const auto it =
        std::find_if(profiles.begin(), profiles.end(), [&id](const auto& held) { return held && held->Id() == id; });
    return it == profiles.end() ? nullptr : *it;
}

void ProfileManager::SetCurrent(const std::shared_ptr<IProfile>& profile)
{
    if (Find(profile.get()) == profiles.end()) {
        throw ProfileException("{0} not added", profile.get());
    }
    const bool changed = profile->Id() != current;
    current = profile->Id();
    if (changed) {
        m_OnSelected.Invoke(profile);
        Notify();
    }
}

void ProfileManager::Update(const std::shared_ptr<IProfile>& profile)
{
    if (Find(profile.get()) == profiles.end()) {
        throw ProfileException("{0} not added", profile.get());
    }
    m_OnUpdated.Invoke(profile);
    Notify();
}

void ProfileManager::Add(const std::shared_ptr<IProfile>& profile)
{
    // A list that holds none could not name its profiles any more.
    if (!profile) {
        throw std::invalid_argument("profile");
    }
    // The capacity comes first: a full manager reports it even for a held profile.
    if (Count() == capacity) {
        throw ProfileException("{0} would provoke an excess of capacity", profile.get());
    }
    if (Find(profile.get()) != profiles.end()) {
        throw ProfileException("{0} has already been added", profile.get());
    }
    profiles.push_back(profile);
    m_OnAdded.Invoke(profile);
    Notify();
}

void ProfileManager::Clear()
{
    profiles.clear();
    current.clear();
    Notify();
}

bool ProfileManager::Contains(const std::shared_ptr<IProfile>& profile) const
{
    return Find(profile.get()) != profiles.end();
}

void ProfileManager::CopyTo(std::span<std::shared_ptr<IProfile>> array, int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) + profiles.size() > array.size()) {
        throw std::out_of_range("The array has no room for the profiles from that index");
    }
    std::copy(profiles.begin(), profiles.end(), array.begin() + index);
}

bool ProfileManager::Remove(const std::shared_ptr<IProfile>& profile)
{
    const auto it = Find(profile.get());
    if (it == profiles.end()) {
        throw ProfileException("{0} has not been added", profile.get());
    }
    // The current id stays, also when it named the removed profile.
    profiles.erase(it);
    m_OnRemoved.Invoke(profile);
    Notify();
    return true;
}

void ProfileManager::SetState(const ProfileManagerStatePtr& state)
{
    if (!state) {
        throw std::invalid_argument("state");
    }
    profiles.clear();
    for (const auto& profile : state->profiles) {
        // Only a damaged record holds none: the list could not name it. Nor does
        // anything write an id twice; a second record of one would stop every
        // session from starting, so the first is kept.
        if (!profile) {
            continue;
        }
        if (Find(profile.get()) != profiles.end()) {
            Platform::Core::LogWarning("The stored profile list names one profile twice; its later record is left out");
            continue;
        }
        Append(profile);
    }
    current = state->current;
}

ProfileManagerStatePtr ProfileManager::GetState() const
{
    auto state = std::make_shared<Storage::ProfileManagerState>();
    state->profiles.reserve(profiles.size());
    for (const auto& held : profiles) {
        state->profiles.push_back(std::make_shared<Profile>(held->Id(), held->Nickname(), held->Metadata()));
    }
    state->current = current;
    return state;
}

std::shared_ptr<Platform::Rx::IDisposable> ProfileManager::Subscribe(const std::shared_ptr<Observer>& observer)
{
    if (!observer) {
        throw std::invalid_argument("observer");
    }
    if (std::find(observers->begin(), observers->end(), observer) == observers->end()) {
        observers->push_back(observer);
        observer->OnNext(GetState());
    }
    return std::make_shared<Unsubscriber>(observers, observer);
}

void ProfileManager::Notify() const
{
    if (observers->empty()) {
        return;
    }
    const ProfileManagerStatePtr state = GetState();
    // A copy of the list is walked, so that an observer subscribing or leaving in
    // its call neither breaks the walk nor makes it skip one that stays; one that
    // has left before its turn is not called.
    const ObserverList walk = *observers;
    const auto live = observers;
    for (const auto& observer : walk) {
        if (std::find(live->begin(), live->end(), observer) != live->end()) {
            observer->OnNext(state);
        }
    }
}

void AddAndSelect(IProfileManager& manager, const std::shared_ptr<IProfile>& profile)
{
    manager.Add(profile);
    manager.SetCurrent(profile);
}

} // namespace Quillet::Profiles
