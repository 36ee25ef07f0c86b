#pragma once
// The local profile manager. Its capacity is the size of its list's storage, as
// a growable list has it: Add never grows it, only restoring a larger state
// does (doubling from 4). Observers receive one state per change, built once
// and shared; none is built while nobody observes.

#include "profiles/profiles/IProfileManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillet::Profiles {

class ProfileManager final : public IProfileManager {
public:
    using Observer = Platform::Rx::IObserver<ProfileManagerStatePtr>;
    using ObserverList = std::vector<std::shared_ptr<Observer>>;

    // The subscription handed out by Subscribe: removes its observer when it is
    // still in the list.
    class Unsubscriber final : public Platform::Rx::IDisposable {
    public:
        Unsubscriber(std::weak_ptr<ObserverList> observers, std::shared_ptr<Observer> observer);
        void Dispose() override;

    private:
        std::weak_ptr<ObserverList> observers;
        std::shared_ptr<Observer> observer;
    };

    // Capacity 0: every Add is refused until a state is restored.
    ProfileManager();
    explicit ProfileManager(int capacity);
    explicit ProfileManager(const ProfileList& initial);

    ProfileEvent& onAdded() override { return m_OnAdded; }
    ProfileEvent& onRemoved() override { return m_OnRemoved; }
    ProfileEvent& onUpdated() override { return m_OnUpdated; }
    ProfileEvent& onSelected() override { return m_OnSelected; }

    int Capacity() const override { return capacity; }
    std::shared_ptr<IProfile> Current() const override;
    void SetCurrent(const std::shared_ptr<IProfile>& profile) override;
    void Update(const std::shared_ptr<IProfile>& profile) override;
    std::shared_ptr<IProfile> Get(const std::string& id) const override;

    int Count() const override { return static_cast<int>(profiles.size()); }
    bool IsReadOnly() const override { return false; }
    void Add(const std::shared_ptr<IProfile>& profile) override;
    void Clear() override;
    bool Contains(const std::shared_ptr<IProfile>& profile) const override;
    void CopyTo(std::span<std::shared_ptr<IProfile>> array, int index) const override;
    bool Remove(const std::shared_ptr<IProfile>& profile) override;
    const ProfileList& Profiles() const override { return profiles; }

    // Takes the state's profiles themselves, without events, notifications or
    // tests of capacity and duplicates.
    void SetState(const ProfileManagerStatePtr& state) override;
    ProfileManagerStatePtr GetState() const override;
    // Sends the current state at once to an observer not yet subscribed.
    std::shared_ptr<Platform::Rx::IDisposable> Subscribe(const std::shared_ptr<Observer>& observer) override;

private:
    ProfileList::const_iterator Find(const IProfile* profile) const;
    void Append(std::shared_ptr<IProfile> profile);
    void Notify() const;

    ProfileList profiles;
    int capacity = 0;
    std::string current;
    ProfileEvent m_OnAdded;
    ProfileEvent m_OnRemoved;
    ProfileEvent m_OnUpdated;
    ProfileEvent m_OnSelected;
    std::shared_ptr<ObserverList> observers = std::make_shared<ObserverList>();
};

} // namespace Quillet::Profiles
