/*
 * Turns a scene object by composing a blended rotation onto the local rotation it had at
 * construction, and writes that rest rotation back on request.
 */
#include "game/foundation/actions/ActionInterpolateRotation.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Quaternion;
using Platform::Core::Vector3;

ActionInterpolateRotation::ActionInterpolateRotation(ActionManager* manager,
                                                     std::shared_ptr<Platform::Engine::GameObject> go,
                                                     Vector3 fromDegrees, Vector3 toDegrees, float duration,
                                                     Equations equation)
    : ActionInterpolateObject(manager, std::move(go), duration, equation), From(Quaternion::Euler(fromDegrees)),
      To(Quaternion::Euler(toDegrees))
{
    if (m_GO) {
        q = m_GO->transform().localRotation();
    }
}

void ActionInterpolateRotation::Apply(float a)
{
    if (HasObject()) {
        // With q on the left the blend acts in the rest pose's own axes; swapping the factors
        // would turn the object about its parent's axes instead.
        m_GO->transform().SetLocalRotation(q * Quaternion::Lerp(From, To, a));
    }
}

void ActionInterpolateRotation::PutBackRestPose()
{
    if (HasObject()) {
        m_GO->transform().SetLocalRotation(q);
    }
}

} // namespace Mirabon::Zovudedu::Actions
