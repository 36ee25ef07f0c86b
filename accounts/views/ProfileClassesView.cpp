/*
 * Rebuilds the class rows from the stored record: Refresh removes the old rows, sizes the content,
 * sets the scroll bar's steps and creates a row per group. SetProfile before Start only stores the
 * record, and Start then does the first build.
 */
#include "accounts/views/ProfileClassesView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <cmath>

namespace Mirabon::AccountServices::Profiles {

void ProfileClassesView::SetProfile(const ProfileViewData& profile)
{
    m_Profile = profile;
    if (m_IsAvailable) {
        Refresh();
    }
}

void ProfileClassesView::Start()
{
    View::Start();
    m_IsAvailable = true;
    Refresh();
}

void ProfileClassesView::Refresh()
{
    if (!content) {
        return;
    }
    // Walks a copy of the child list, so destroying a child cannot disturb the loop.
    for (Platform::Engine::Transform* child : std::vector(content->transform().children())) {
        Platform::Engine::World::Destroy(child->gameObject());
    }
    const float n = static_cast<float>(m_Profile.groups.size());
    const float h = classRowTemplate.height;
    const float s = layout ? layout->spacing() : 0.0f;
    const float p = layout ? layout->padding().vertical() : 0.0f;
    const Platform::Core::Vector2 size = content->sizeDelta();
    // The size delta is the height beyond the anchors' span. Three rows of 40 with spacing 10 and
    // padding 20 need 170; anchors spanning a parent 100 high leave a delta of 70.
    content->SetSizeDelta({size.x, (h + s) * n + p -
                                       (content->anchorMax().y - content->anchorMin().y) *
                                           (content->ParentRect() ? content->ParentRect()->rect().height : 0.0f)});
    if (scrollbar && viewport) {
        // The spacing counts twice here, once more than in the content's height.
        const float steps = n - (viewport->rect().height - p) / (h + 2.0f * s);
        scrollbar->SetNumberOfSteps(static_cast<int>(std::nearbyint(steps)));
    }
    for (const auto& group : m_Profile.groups) {
        if (auto row = classRowTemplate.Instantiate(content->transform())) {
            row->gameObject()->SetActive(true);
            row->Refresh(group);
        }
    }
}

} // namespace Mirabon::AccountServices::Profiles
