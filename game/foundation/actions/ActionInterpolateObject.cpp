/*
 * Links an eased 0-to-1 value to the virtual Apply and steps the group that holds it until the
 * group reports done. Subclasses decide what the number changes and what the rest pose is. The
 * group stays in m_LongestSerie, so Update_LL can step it whether or not a manager runs it.
 */
#include "game/foundation/actions/ActionInterpolateObject.h"

#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionParallel.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Actions {

ActionInterpolateObject::ActionInterpolateObject(ActionManager* manager,
                                                 std::shared_ptr<Platform::Engine::GameObject> go, float duration,
                                                 Equations equation)
    : m_GO(std::move(go)), m_duration(duration), m_Equation(equation)
{
    if (manager) {
        mActionManager = manager->ref();
    }
}

ActionInterpolateObject::~ActionInterpolateObject() = default;

void ActionInterpolateObject::StartAction()
{
    ActionBase::StartAction();
    auto group = std::make_shared<ActionParallel>();
    auto eased = std::make_shared<ActionInterpolate>(m_Equation, 0.0f, 1.0f, m_duration);
    // The eased action owns this callback, so capturing it by shared_ptr would make a cycle; the
    // raw pointer lives as long as the callback does.
    eased->updateValueCallback.Add([self = weak_from_this(), value = eased.get()] {
        if (const auto tween = self.lock()) {
            // Overshooting equations are cut off at the ends.
            static_cast<ActionInterpolateObject&>(*tween).Apply(std::clamp(value->GetValue(), 0.0f, 1.0f));
        }
    });
    group->AddAction(eased);
    m_LongestSerie = group;
    if (ActionManager* manager = ActionManager::Resolve(mActionManager)) {
        manager->Add(group);
    } else {
        group->StartAction();
    }
}

bool ActionInterpolateObject::Update_LL()
{
    const auto group = m_LongestSerie;
    m_DoAction = group && group->Update_LL();
    if (m_DoAction) {
        return true;
    }
    // The final value callback applies the end value, so the pose goes back only after the group
    // has finished.
    PutBackRestPose();
    EndAction();
    return false;
}

} // namespace Mirabon::Zovudedu::Actions
