/*
 * Turns a click on one row button into onProfileListItemAction, passing the view itself so that a
 * listener can read its action name. Button and icon may both be missing, so each use checks
 * first.
 */
#include "accounts/views/ProfileListItemActionView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Mirabon::AccountServices::Profiles {

std::shared_ptr<Platform::Render::Texture> ProfileListItemActionView::Icon() const
{
    return icon ? icon->sprite() : nullptr;
}

void ProfileListItemActionView::SetIcon(std::shared_ptr<Platform::Render::Texture> picture)
{
    if (icon) {
        icon->SetSprite(std::move(picture));
    }
}

void ProfileListItemActionView::Start()
{
    View::Start();
    if (button) {
        m_ClickToken = button->onClick().Add([this] { onProfileListItemAction.Invoke(*this); });
    }
}

void ProfileListItemActionView::OnEnable()
{
    if (button) {
        button->SetInteractable(true);
    }
}

void ProfileListItemActionView::OnDisable()
{
    if (button) {
        button->SetInteractable(false);
    }
}

void ProfileListItemActionView::OnDestroy()
{
    // The click handler captures this, and the shared button can outlive the view.
    if (button) {
        button->onClick().Remove(m_ClickToken);
    }
}

} // namespace Mirabon::AccountServices::Profiles
