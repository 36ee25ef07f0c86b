/*
 * Decides whether a control takes input, from its own switch and state and from the canvas groups
 * above it.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform::Ui {

bool Selectable::IsInteractable() const
{
    if (!m_Interactable || !isActiveAndEnabled()) {
        return false;
    }
    // Starts at the control's own object, so a group there counts too, and goes up to the root:
    // one enabled group that refuses input is enough.
    for (const Engine::Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Platform::Ui
