/*
 * Keeps two nested subscriptions: the view's visibility is followed from Start to OnDestroy, and
 * its confirmation only while it is visible. Confirming hides the panel, and the visibility event
 * then drops the inner subscription. The two flags record which tokens are in use, which makes the
 * stopping code harmless when it runs twice.
 */
#include "accounts/screens/ProfileEditorController.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "platform/render/Texture.h"
#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"

namespace Mirabon::AccountServices::Profiles {

// The view must be assigned before this runs, as it is used without a check.
void ProfileEditorController::Start()
{
    m_VisibleToken = view->OnVisibleChange().Add([this](hldn::ViewSystem::IView& v) { OnVisibleChange(v.Visible()); });
    m_ListeningVisible = true;
}

void ProfileEditorController::OnDestroy()
{
    StopValidate();
    if (m_ListeningVisible && view) {
        view->OnVisibleChange().Remove(m_VisibleToken);
    }
    m_ListeningVisible = false;
}

void ProfileEditorController::OnVisibleChange(bool visible)
{
    if (visible) {
        // A repeated visible event must not subscribe again: the first token would be lost and one
        // confirmation handled twice.
        if (!m_ListeningValidate) {
            m_ValidateToken = view->onValidate.Add([this](IProfileView& panel) { OnValidate(panel); });
            m_ListeningValidate = true;
        }
    } else {
        StopValidate();
    }
}

void ProfileEditorController::StopValidate()
{
    if (m_ListeningValidate && view) {
        view->onValidate.Remove(m_ValidateToken);
    }
    m_ListeningValidate = false;
}

void ProfileEditorController::OnValidate(IProfileView& panel)
{
    const auto record = panel.Profile();
    // An id the manager does not hold changes nothing, yet the panel still closes. Name and avatar
    // are written to the held profile before the update starts, so the update covers both.
    if (const auto profile = profileManager->Get(record.id)) {
        profile->SetNickname(record.name);
        // A record without a picture (a key this bundle does not know) keeps the profile's avatar.
        if (record.avatar) {
            ProfileExtensions::SetAvatar(*profile, record.avatar->name());
        }
        // Not awaited: the outcome shows through the manager's update event.
        Quillet::Profiles::Synchronization::ISyncProfileManagerExtensions::SynchronizedUpdate(*profileManager, profile)
            .Forget();
    }
    panel.SetVisible(false);
}

} // namespace Mirabon::AccountServices::Profiles
