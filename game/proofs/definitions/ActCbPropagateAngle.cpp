/*
 * Moves a cloned angle marker by elapsed time and hands over to the real destination marker when
 * it lands. The constructor clones the start, hides the destination and fixes the direction, the
 * distance and the start time; Update_LL then places the copy at each step. EndAction turns the
 * destination's drawing flags back on and drops the copy, also when one of the two angles was
 * null. m_EndActionDone lets it act once per StartAction.
 */
#include "game/proofs/definitions/ActCbPropagateAngle.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/core/Time.h"
#include "platform/engine/Transform.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Platform::Core::Vector3;

namespace {

// Returned by value, so the list kept at the start stays as it was while the context changes.
// Without a combo manager the context counts as empty.
Core::Elements::ElementBase::ElementList CurrentContext()
{
    auto* combo = Core::Proofs::ComboManager::instance;
    if (combo == nullptr || !combo->contextManager) {
        return {};
    }
    return combo->contextManager->currentContextElements;
}

void RaiseCollision()
{
    auto* level = Core::Levels::LevelController::instance;
    if (level != nullptr && level->elementGraphManager && level->elementGraphManager->elementColorCollisionManager) {
        level->elementGraphManager->elementColorCollisionManager->m_ComputeCollision += 1;
    }
}

} // namespace

ActCbPropagateAngle::ActCbPropagateAngle(const AnglePtr& start, AnglePtr destination, bool flip)
    : m_DestAngle(std::move(destination)), m_DoScaleMinusOne(flip), m_StartAngle(start)
{
    if (start) {
        m_MovingAngle = std::static_pointer_cast<Core::Elements::ElementAngleBase>(start->Clone());
        m_MovingAngle->m_DrawElt = true;
    }
    if (m_MovingAngle && m_DestAngle) {
        const Vector2 d = m_DestAngle->m_Pnt - m_MovingAngle->m_Pnt;
        m_MoveLength = d.magnitude();
        // Two vertices closer than 1e-5 give a zero direction instead of a division by almost
        // nothing, and the copy then stays in place.
        m_MoveDir = m_MoveLength > 1e-5f ? d / m_MoveLength : Vector2{0.0f, 0.0f};
        m_StartTransformPos = {m_MovingAngle->m_Pnt.x, m_MovingAngle->m_Pnt.y, 0.0f};
    }
    m_StartTime = Time::time();
    if (m_DestAngle) {
        m_DestAngle->m_DrawElt = false;
        m_DestAngle->m_DrawCollision = false;
    }
    if (m_MovingAngle) {
        m_MovingAngle->Draw();
    }
}

void ActCbPropagateAngle::StartAction()
{
    // The flight keeps the time of its construction.
    const float made = m_StartTime;
    // The base sets m_StartTime to the current time, hence the save and restore around it: started
    // 0.1 s after construction, the flight is already 0.1 s in.
    ActCbSelectBase::StartAction();
    m_StartTime = made;
    m_LEltStartContext = CurrentContext();
    m_EndActionDone = false;
}

// Does nothing while the destination has no mesh. Update_LL calls it at each step, so a mesh that
// appears during the flight is scaled to zero too.
void ActCbPropagateAngle::ScaleDestinationMesh(float scale)
{
    if (!m_DestAngle || !m_DestAngle->m_SkinBase) {
        return;
    }
    if (const auto mesh = m_DestAngle->m_SkinBase->GetMeshBehaviour(); mesh && mesh->gameObject() != nullptr) {
        mesh->transform().SetLocalScale({scale, scale, scale});
    }
}

void ActCbPropagateAngle::DropCopy()
{
    if (m_MovingAngle) {
        m_MovingAngle->KillMesh();
        m_MovingAngle.reset();
    }
}

bool ActCbPropagateAngle::Update_LL()
{
    if (!m_MovingAngle || !m_DestAngle) {
        EndAction();
        return false;
    }
    m_MovingAngle->m_DrawCollision = false;
    m_DestAngle->m_DrawElt = true;
    // Only the copy shows until it lands.
    ScaleDestinationMesh(0.0f);
    float t = Time::time() - m_StartTime;
    if (t > FlightTime) {
        // Landing takes two updates. The first one past the flight time, say at 0.70 s, is cut
        // back to 0.666 s so that the copy is shown exactly on the destination; the next one ends
        // the action.
        if (m_FirstStepEnded) {
            ScaleDestinationMesh(1.0f);
            DropCopy();
            EndAction();
            return false;
        }
        m_FirstStepEnded = true;
        t = FlightTime;
    }
    using Eq = Utilities::InterpolationUtility::Equations;
    m_CrtMoveLength = Utilities::InterpolationUtility::Interpol(Eq::QuadEaseInOut, t, 0.0f, m_MoveLength, FlightTime);
    if (m_DoScaleMinusOne && m_MoveLength > 0.0f) {
        // Runs from 1 to -1 along the path: for a distance of 200 it is 0.5 at 50, 0 at 100 and
        // -0.5 at 150. A zero distance would divide by zero, so it skips the flip.
        m_CrtFlipScale = 1.0f - 2.0f * m_CrtMoveLength / m_MoveLength;
        m_MovingAngle->SetLocalScale({m_CrtFlipScale, 1.0f, 1.0f}, {m_MoveDir.x, m_MoveDir.y, 0.0f});
    }
    m_MovingAngle->SetLocalPosition(m_StartTransformPos + Vector3{m_MoveDir.x, m_MoveDir.y, 0.0f} * m_CrtMoveLength);
    return true;
}

void ActCbPropagateAngle::EndAction()
{
    if (m_EndActionDone) {
        return;
    }
    m_EndActionDone = true;
    RaiseCollision();
    if (m_DestAngle) {
        m_DestAngle->m_DrawCollision = true;
        m_DestAngle->m_DrawElt = true;
        ScaleDestinationMesh(1.0f);
    }
    DropCopy();
    // The state is set anew only when the context no longer matches the list taken in StartAction.
    if (m_DestAngle && !Core::Elements::ElementBase::EltListComparaison(true, CurrentContext(), m_LEltStartContext)) {
        m_DestAngle->SetState(Core::Elements::ElementBase::State::Constructed, true);
    }
}

bool ActCbPropagateAngle::OnGUI()
{
    if (m_MovingAngle) {
        m_MovingAngle->Draw();
    }
    if (m_DestAngle) {
        m_DestAngle->Draw();
    }
    return ActCbSelectBase::OnGUI();
}

ActCbPropagateAngle::Vector2 ActCbPropagateAngle::GetMovingAnglePos() const
{
    if (m_MovingAngle) {
        return m_MovingAngle->m_Pnt;
    }
    if (m_DestAngle) {
        return m_DestAngle->m_Pnt;
    }
    return {-1.0f, -1.0f};
}

} // namespace Mirabon::Zovudedu::Actions
