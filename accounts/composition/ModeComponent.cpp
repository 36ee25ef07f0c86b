/*
 * Works out an object's active state from the mode components on it and applies it with SetActive.
 */
#include "accounts/composition/ModeComponent.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Mirabon::AccountServices {

void ModeComponent::Refresh()
{
    auto& object = *gameObject();
    const auto components = object.GetComponents<ModeComponent>();
    // A lone component's flag plays no part. With conditions true and false, a refresh from a
    // component whose flag is on hides the object, and from one whose flag is off shows it.
    if (components.size() <= 1) {
        object.SetActive(ShouldBeActive());
        return;
    }
    const auto holds = [](const auto& component) { return component->ShouldBeActive(); };
    object.SetActive(shouldFulfillAllConditions ? std::all_of(components.begin(), components.end(), holds)
                                                : std::any_of(components.begin(), components.end(), holds));
}

} // namespace Mirabon::AccountServices
