#pragma once
// Services that keep every profile view of a container showing one source: the
// profile just made current, the profile just updated, one given profile, or
// the signed-in user. Following runs from Initialize to Dispose; the views keep
// what they show afterwards.

#include "accounts/views/IProfileView.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "libs/loginaccess/ILoginAccessController.h"
#include "platform/core/Event.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"
#include "profiles/profiles/IProfileManager.h"

#include <memory>
#include <vector>

namespace Mirabon::AccountServices::Profiles {

using ProfileViews = std::vector<std::shared_ptr<IProfileView>>;

// What the profile refreshers share: the manager, the bundle and the views.
class ProfileDataViewRefresher : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    ProfileDataViewRefresher(std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager,
                             std::shared_ptr<ProfileAvatarBundle> avatarBundle, ProfileViews views);
    ~ProfileDataViewRefresher() override;
    ProfileDataViewRefresher(const ProfileDataViewRefresher&) = delete;
    ProfileDataViewRefresher& operator=(const ProfileDataViewRefresher&) = delete;

    void Initialize() override = 0;
    void Dispose() final;
    const ProfileViews& Views() const { return m_Views; }

protected:
    // Follows one of the manager's events until Dispose.
    void Follow(Quillet::Profiles::ProfileEvent& event,
                std::function<void(const std::shared_ptr<Quillet::Profiles::IProfile>&)> handler);
    void Show(Quillet::Profiles::IProfile& profile, const std::vector<std::shared_ptr<IProfileView>>& views) const;
    void Show(Quillet::Profiles::IProfile& profile) const { Show(profile, m_Views); }

    std::shared_ptr<Quillet::Profiles::IProfileManager> m_Manager;
    std::shared_ptr<ProfileAvatarBundle> m_Bundle;
    ProfileViews m_Views;

private:
    Quillet::Profiles::ProfileEvent* m_Event = nullptr;
    Platform::Core::EventToken m_Token = 0;
};

class CurrentProfileSelectedViewRefresher final : public ProfileDataViewRefresher {
public:
    using ProfileDataViewRefresher::ProfileDataViewRefresher;
    void Initialize() override;
};

// Shows whichever profile was updated last, current or not.
class CurrentProfileViewRefresher final : public ProfileDataViewRefresher {
public:
    using ProfileDataViewRefresher::ProfileDataViewRefresher;
    void Initialize() override;
};

class ProfileViewRefresher final : public ProfileDataViewRefresher {
public:
    ProfileViewRefresher(std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager,
                         std::shared_ptr<Quillet::Profiles::IProfile> profile,
                         std::shared_ptr<ProfileAvatarBundle> avatarBundle, ProfileViews views);
    // Updates of profiles with another id are ignored; a profile the manager does
    // not hold leaves the views as they are until Add or an update of its id.
    void Initialize() override;
    void Add(const std::shared_ptr<IProfileView>& profileView);
    void Remove(const std::shared_ptr<IProfileView>& profileView);

private:
    void OnUpdated(const std::shared_ptr<Quillet::Profiles::IProfile>& profile);
    std::shared_ptr<Quillet::Profiles::IProfile> m_Profile;
};

// The signed-in user's id and user name; two empty texts when nobody is signed in.
class ProfileUserViewRefresher final : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    ProfileUserViewRefresher(std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> loginAccess,
                             ProfileViews views);
    ~ProfileUserViewRefresher() override;
    ProfileUserViewRefresher(const ProfileUserViewRefresher&) = delete;
    ProfileUserViewRefresher& operator=(const ProfileUserViewRefresher&) = delete;

    void Initialize() override;
    void Dispose() override;
    static ProfileViewData UserData(const HLDN::LoginAccess::UserPtr& user);

private:
    void Show(const HLDN::LoginAccess::UserPtr& user) const;

    std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> m_Login;
    ProfileViews m_Views;
    Platform::Core::EventToken m_Token = 0;
    bool m_Following = false;
};

} // namespace Mirabon::AccountServices::Profiles
