/*
 * The profile refreshers share one pattern: Initialize subscribes through Follow, shows what is
 * already there, and later events reach the views through Show, which converts the profile once
 * and hands the same record to each view. The subclasses differ in the event they follow and in
 * which profiles they let through. The user refresher repeats the pattern on login access, with a
 * record that holds only an id and a name.
 */
#include "accounts/screens/ProfileViewRefreshers.h"

#include "accounts/screens/ProfileViewDataConversion.h"

#include <algorithm>

namespace Mirabon::AccountServices::Profiles {

using Quillet::Profiles::IProfile;

ProfileDataViewRefresher::ProfileDataViewRefresher(std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager,
                                                   std::shared_ptr<ProfileAvatarBundle> avatarBundle,
                                                   ProfileViews views)
    : m_Manager(std::move(profileManager)), m_Bundle(std::move(avatarBundle)), m_Views(std::move(views))
{
}

ProfileDataViewRefresher::~ProfileDataViewRefresher()
{
    // The handlers capture this, so they must be gone before the object is. m_Manager is still
    // held while this body runs.
    Dispose();
}

void ProfileDataViewRefresher::Dispose()
{
    // A null m_Event means nothing is followed, so repeated calls do nothing.
    if (m_Event) {
        m_Event->Remove(m_Token);
        m_Event = nullptr;
    }
}

void ProfileDataViewRefresher::Follow(Quillet::Profiles::ProfileEvent& event,
                                      std::function<void(const std::shared_ptr<IProfile>&)> handler)
{
    // One token is kept, so an earlier subscription has to be removed before it is overwritten.
    // This lets Initialize run twice without doubling the handler.
    Dispose();
    m_Event = &event;
    m_Token = event.Add(std::move(handler));
}

void ProfileDataViewRefresher::Show(IProfile& profile, const std::vector<std::shared_ptr<IProfileView>>& views) const
{
    const auto data = ToViewData(profile, m_Bundle.get(), false);
    for (const auto& view : views) {
        if (view) {
            view->SetProfile(data);
        }
    }
}

void CurrentProfileSelectedViewRefresher::Initialize()
{
    Follow(m_Manager->onSelected(), [this](const std::shared_ptr<IProfile>& profile) {
        if (profile) {
            Show(*profile);
        }
    });
    // The views are filled at once instead of waiting for the first selection.
    if (const auto current = m_Manager->Current()) {
        Show(*current);
    }
}

void CurrentProfileViewRefresher::Initialize()
{
    Follow(m_Manager->onUpdated(), [this](const std::shared_ptr<IProfile>& profile) {
        if (profile) {
            Show(*profile);
        }
    });
    // Only the first showing is tied to the current profile; the handler above takes any updated
    // one.
    if (const auto current = m_Manager->Current()) {
        Show(*current);
    }
}

ProfileViewRefresher::ProfileViewRefresher(std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager,
                                           std::shared_ptr<IProfile> profile,
                                           std::shared_ptr<ProfileAvatarBundle> avatarBundle, ProfileViews views)
    : ProfileDataViewRefresher(std::move(profileManager), std::move(avatarBundle), std::move(views)),
      m_Profile(std::move(profile))
{
}

void ProfileViewRefresher::Initialize()
{
    Follow(m_Manager->onUpdated(), [this](const std::shared_ptr<IProfile>& profile) { OnUpdated(profile); });
    // A copy: a view may change the collection while it is shown.
    const auto held = m_Manager->Profiles();
    // Held profiles pass through the same id filter as updates, so the views get the manager's
    // object rather than m_Profile.
    for (const auto& profile : held) {
        OnUpdated(profile);
    }
}

void ProfileViewRefresher::OnUpdated(const std::shared_ptr<IProfile>& profile)
{
    // Ids are compared, not pointers: when following id "a", an update of "b" is dropped and a new
    // object with id "a" is shown. A null m_Profile matches nothing.
    if (profile && m_Profile && profile->Id() == m_Profile->Id()) {
        Show(*profile);
    }
}

void ProfileViewRefresher::Add(const std::shared_ptr<IProfileView>& profileView)
{
    m_Views.push_back(profileView);
    if (m_Profile) {
        // Only the new view is drawn, and from m_Profile itself; the others keep their content.
        Show(*m_Profile, {profileView});
    }
}

void ProfileViewRefresher::Remove(const std::shared_ptr<IProfileView>& profileView)
{
    // Every entry for this view goes, even if it was added twice; an unknown view changes nothing.
    std::erase(m_Views, profileView);
}

ProfileUserViewRefresher::ProfileUserViewRefresher(
    std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> loginAccess, ProfileViews views)
    : m_Login(std::move(loginAccess)), m_Views(std::move(views))
{
}

ProfileUserViewRefresher::~ProfileUserViewRefresher()
{
    Dispose();
}

void ProfileUserViewRefresher::Initialize()
{
    Dispose();
    m_Token = m_Login->OnCurrentUserChanged().Add([this](const HLDN::LoginAccess::UserPtr& user) { Show(user); });
    m_Following = true;
    Show(m_Login->CurrentUser());
}

void ProfileUserViewRefresher::Dispose()
{
    // The flag, not the token's value, tells whether there is a subscription to remove.
    if (m_Following) {
        m_Login->OnCurrentUserChanged().Remove(m_Token);
        m_Following = false;
    }
}

ProfileViewData ProfileUserViewRefresher::UserData(const HLDN::LoginAccess::UserPtr& user)
{
    ProfileViewData data;
    if (user) {
        data.id = user->Id();
        data.name = user->UserName();
    }
    data.interactable = false;
    return data;
}

void ProfileUserViewRefresher::Show(const HLDN::LoginAccess::UserPtr& user) const
{
    const auto data = UserData(user);
    for (const auto& view : m_Views) {
        if (view) {
            view->SetProfile(data);
        }
    }
}

} // namespace Mirabon::AccountServices::Profiles
