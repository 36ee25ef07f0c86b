/*
 * Scales a scene object relative to the local scale captured at construction, which is also the
 * scale that gets restored.
 */
#include "game/foundation/actions/ActionInterpolateScale.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Vector3;

ActionInterpolateScale::ActionInterpolateScale(ActionManager* manager, std::shared_ptr<Platform::Engine::GameObject> go,
                                               Vector3 from, Vector3 to, float duration, Equations equation)
    : ActionInterpolateObject(manager, std::move(go), duration, equation), From(from), To(to)
{
    if (m_GO) {
        q = m_GO->transform().localScale();
    }
}

void ActionInterpolateScale::Apply(float a)
{
    if (HasObject()) {
        // From and To are factors, not absolute scales: with q.x 2, From.x 1, To.x 3 and a 0.5,
        // the factor is 2 and x becomes 4.
        m_GO->transform().SetLocalScale(Vector3::Scale(q, From + (To - From) * a));
    }
}

void ActionInterpolateScale::PutBackRestPose()
{
    if (HasObject()) {
        m_GO->transform().SetLocalScale(q);
    }
}

} // namespace Mirabon::Zovudedu::Actions
