/*
 * Picks the children a layout places and pins each by its upper left corner, at offsets the
 * derived layouts work out.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform::Ui {

std::vector<RectTransform*> LayoutGroup::RectChildren() const
{
    std::vector<RectTransform*> out;
    if (!gameObject()) {
        return out;
    }
    for (const Engine::Transform* child : transform().children()) {
        const Engine::GameObject* go = child->gameObject();
        // A skipped child takes no slot, so those after it close the gap.
        if (!go->activeSelf() || go->IsDestroyed()) {
            continue;
        }
        if (auto rect = go->GetComponent<RectTransform>()) {
            out.push_back(rect.get());
        }
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height)
{
    // Place counts y downwards and the rect transform upwards, hence the sign: 10 below the top
    // becomes -10.
    child.Set({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {width, height}, {0.0f, 1.0f});
}

} // namespace Platform::Ui
