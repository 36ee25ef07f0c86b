/*
 * Two subscriptions made in Start drive the carousel until OnDestroy: a user change rebuilds the
 * list, and a choice in the view goes to the manager by id. A rebuild sorts a copy of the
 * manager's profiles, settles the current one, then refills the view from that copy.
 */
#include "accounts/screens/ProfileSelectorController.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/screens/TextOrder.h"

#include <algorithm>

namespace Mirabon::AccountServices::Profiles {

using Quillet::Profiles::IProfile;

void ProfileSelectorController::Start()
{
    // Login access is optional; without it no user change triggers a rebuild.
    if (loginAccess) {
        m_UserToken =
            loginAccess->OnCurrentUserChanged().Add([this](const HLDN::LoginAccess::UserPtr&) { RefreshCarousel(); });
    }
    m_SelectedToken =
        profileSelectorView->onProfileSelected.Add([this](const std::string& id) { OnProfileSelected(id); });
    m_Listening = true;
    RefreshCarousel();
}

void ProfileSelectorController::OnDestroy()
{
    // Without a completed Start the tokens are still 0 and must not be removed; the flag also
    // makes a second call harmless.
    if (!m_Listening) {
        return;
    }
    m_Listening = false;
    if (loginAccess) {
        loginAccess->OnCurrentUserChanged().Remove(m_UserToken);
    }
    if (profileSelectorView) {
        profileSelectorView->onProfileSelected.Remove(m_SelectedToken);
    }
}

void ProfileSelectorController::RefreshCarousel()
{
    auto ordered = profileManager->Profiles();
    // Profiles whose nicknames compare equal keep the manager's order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const std::shared_ptr<IProfile>& a, const std::shared_ptr<IProfile>& b) {
                         return TextLess(a->Nickname(), b->Nickname());
                     });
    // Matching is by id, so another object with the same id counts as held, while a null current
    // does not.
    const auto current = profileManager->Current();
    const bool holdsCurrent =
        current && std::any_of(ordered.begin(), ordered.end(),
                               [&](const std::shared_ptr<IProfile>& p) { return p->Id() == current->Id(); });
    // This must come before the view is filled, because the selection below reads Current again.
    // An empty list leaves the manager's current profile alone.
    if (!ordered.empty() && !holdsCurrent) {
        profileManager->SetCurrent(ordered.front());
    }
    profileSelectorView->RemoveAllProfiles();
    if (!ordered.empty()) {
        std::vector<ProfileViewData> entries;
        entries.reserve(ordered.size());
        for (const auto& profile : ordered) {
            ProfileViewData entry;
            entry.id = profile->Id();
            entry.name = profile->Nickname();
            entry.avatar =
                profileAvatarBundle ? profileAvatarBundle->GetAvatar(ProfileExtensions::GetAvatar(*profile)) : nullptr;
            entry.selected = false;
            entry.interactable = false;
            entries.push_back(std::move(entry));
        }
        profileSelectorView->Populate(entries);
        if (const auto now = profileManager->Current()) {
            profileSelectorView->SelectProfile(now->Id());
        }
    }
    profileSelectorView->Refresh();
}

void ProfileSelectorController::OnProfileSelected(const std::string& id)
{
    // An id for which the manager returns nothing leaves the current profile unchanged.
    if (const auto profile = profileManager->Get(id)) {
        profileManager->SetCurrent(profile);
    }
}

} // namespace Mirabon::AccountServices::Profiles
