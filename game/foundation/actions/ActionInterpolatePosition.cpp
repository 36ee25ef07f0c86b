/*
 * Moves an object between two positions, either in world space with absolute ends or locally with
 * ends given as offsets from the rest position. That position is read once, at construction, so a
 * restarted tween still returns to it. Moving and putting back do nothing when the object is null
 * or destroyed.
 */
#include "game/foundation/actions/ActionInterpolatePosition.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Vector3;

ActionInterpolatePosition::ActionInterpolatePosition(ActionManager* manager,
                                                     std::shared_ptr<Platform::Engine::GameObject> go, Vector3 from,
                                                     Vector3 to, float duration, Equations equation, bool worldPosition)
    : ActionInterpolateObject(manager, std::move(go), duration, equation), From(from), To(to),
      useGlobalPos(worldPosition)
{
    if (m_GO) {
        q = useGlobalPos ? m_GO->transform().position() : m_GO->transform().localPosition();
    }
}

void ActionInterpolatePosition::Apply(float a)
{
    if (!HasObject()) {
        return;
    }
    const Vector3 p = From + (To - From) * a;
    if (useGlobalPos) {
        m_GO->transform().SetPosition(p);
    } else {
        // With a rest y of 2, ends at 0 and -0.5 and a at 0.5, this gives 1.75.
        m_GO->transform().SetLocalPosition(q + p);
    }
}

void ActionInterpolatePosition::PutBackRestPose()
{
    if (!HasObject()) {
        return;
    }
    if (useGlobalPos) {
        m_GO->transform().SetPosition(q);
    } else {
        m_GO->transform().SetLocalPosition(q);
    }
}

} // namespace Mirabon::Zovudedu::Actions
