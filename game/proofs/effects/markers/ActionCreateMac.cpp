/*
 * Lets a marker fly from a given point to its own place while it grows from zero to its own zoom.
 * The start remembers the marker's place and zoom, resets both, and runs two tweens side by side
 * whose callbacks write into the marker. Ending closes the pair and raises the board's collision
 * counter once per start.
 */
#include "game/proofs/effects/markers/ActionCreateMac.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/foundation/actions/ActionInterpolateVec.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Actions {

using Equations = Utilities::InterpolationUtility::Equations;

ActionCreateMac::ActionCreateMac(Vector2 point, std::shared_ptr<Core::Elements::ElementMacaron> marker)
    : m_Mac(std::move(marker)), m_Point(point), board(Core::Levels::LevelController::instance)
{
}

void ActionCreateMac::StartAction()
{
    ActionBase::StartAction();
    m_EndActionDone = false;
    if (!m_Mac) {
        m_DoAction = false;
        return;
    }
    // Both goals must be read before the marker is overwritten below, as they are stored nowhere
    // else.
    const Vector2 place = m_Mac->m_Pnt;
    const Vector2 zoom = m_Mac->m_FxZoom;
    // The flight starts at the point itself, which may lie off the marker's
    // line: a move along the line alone would start at the point's foot.
    m_Mac->m_Pnt = m_Point;
    m_Mac->m_FxZoom = Vector2{};
    auto mac = m_Mac;
    m_ActVecPos = std::make_shared<ActionInterpolateVec>(Equations::BounceEaseInOut, m_Point, place, Seconds);
    m_ActVecZoom = std::make_shared<ActionInterpolateVec>(Equations::BounceEaseInOut, Vector2{}, zoom, Seconds);
    // Each callback is stored inside its own tween, so a shared pointer to that tween would make
    // it own itself and never be freed.
    std::weak_ptr<ActionInterpolateVec> pos = m_ActVecPos;
    std::weak_ptr<ActionInterpolateVec> grow = m_ActVecZoom;
    m_ActVecPos->m_UpdateValue.Add([mac, pos] {
        if (const auto tween = pos.lock()) {
            mac->m_Pnt = tween->GetValue();
        }
    });
    m_ActVecZoom->m_UpdateValue.Add([mac, grow] {
        if (const auto tween = grow.lock()) {
            mac->m_FxZoom = tween->GetValue();
        }
    });
    m_ActP = std::make_shared<ActionParallel>();
    m_ActP->AddAction(m_ActVecPos);
    m_ActP->AddAction(m_ActVecZoom);
    m_ActP->StartAction();
    m_DoAction = true;
}

bool ActionCreateMac::Update_LL()
{
    if (!m_DoAction || !m_ActP) {
        return false;
    }
    m_DoAction = m_ActP->Update();
    // The group's fresh answer is returned, so this action stops in the same step as its tweens.
    return m_DoAction;
}

void ActionCreateMac::EndAction()
{
    // A repeated call must not raise the collision counter again; StartAction clears the flag.
    if (m_EndActionDone) {
        return;
    }
    m_EndActionDone = true;
    m_DoAction = false;
    if (m_ActP) {
        m_ActP->EndAction();
    }
    if (board != nullptr && board->elementGraphManager && board->elementGraphManager->elementColorCollisionManager) {
        ++board->elementGraphManager->elementColorCollisionManager->m_ComputeCollision;
    }
}

} // namespace Mirabon::Zovudedu::Actions
