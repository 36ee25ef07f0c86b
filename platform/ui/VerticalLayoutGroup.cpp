/*
 * Places the children one below another, y being the running offset of the next child's top edge.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform::Ui {

void VerticalLayoutGroup::Rebuild()
{
    const auto self = GetComponent<RectTransform>();
    if (!self) {
        return;
    }
    const float inner = self->rect().width - padding().horizontal();
    float y = padding().top;
    for (RectTransform* child : RectChildren()) {
        const Core::Rect r = child->rect();
        Place(*child, padding().left, y, m_ChildControlWidth ? inner : r.width, r.height);
        // With top padding 5, spacing 2 and heights 10 and 20, the children start at 5 and 17.
        y += r.height + m_Spacing;
    }
}

} // namespace Platform::Ui
