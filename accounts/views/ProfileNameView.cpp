#include "accounts/views/ProfileNameView.h"

#include "platform/ui/Label.h"

namespace Mirabon::AccountServices::Profiles {

void ProfileNameView::SetProfile(const ProfileViewData& profile)
{
    m_Profile = profile;
    Refresh();
}

void ProfileNameView::Refresh()
{
    if (text) {
        text->SetText(m_Profile.name);
    }
}

void ProfileNameView::Start()
{
    View::Start();
    Refresh();
}

} // namespace Mirabon::AccountServices::Profiles
