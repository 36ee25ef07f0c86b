/*
 * Skips redraws by comparing each incoming group with the kept one; Refresh itself draws
 * unconditionally.
 */
#include "accounts/views/GroupView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Mirabon::AccountServices::Profiles {

void GroupView::Refresh(const ProfileViewData::Group& group)
{
    m_Group = group;
    ++m_Redraws;
    if (label) {
        label->SetText(group.name);
    }
}

void GroupView::SetGroupViewData(const ProfileViewData::Group& group)
{
    // Before the first group m_Group is empty, so that group is always drawn.
    if (m_Group && *m_Group == group) {
        return;
    }
    Refresh(group);
}

Platform::Ui::RectTransform* GroupView::RectTransform()
{
    auto rect = m_Rect.lock();
    // The weak pointer does not keep the component alive; if it has expired, the lookup is
    // repeated.
    if (!rect) {
        rect = GetComponent<Platform::Ui::RectTransform>();
        m_Rect = rect;
    }
    return rect.get();
}

} // namespace Mirabon::AccountServices::Profiles
