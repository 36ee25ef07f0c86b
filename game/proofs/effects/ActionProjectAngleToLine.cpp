/*
 * Takes over the angle copy, makes it visible, and raises a done flag when the drag ends.
 */
#include "game/proofs/effects/ActionProjectAngleToLine.h"

#include "game/elements/angles/ElementAngleBase.h"

namespace Mirabon::Zovudedu::Actions {

ActionProjectAngleToLine::ActionProjectAngleToLine(std::shared_ptr<Core::Elements::ElementAngleBase> copy)
    : m_Angle(std::move(copy))
{
    // A null copy is accepted and leaves the action without an angle.
    if (m_Angle) {
        m_Angle->m_DrawElt = true;
        m_Angle->m_DrawCollision = false;
    }
}

bool ActionProjectAngleToLine::DragUpdate(const Input::MouseController::Evt&) { return false; }

void ActionProjectAngleToLine::DragEnd(const Input::MouseController::Evt&) { done = true; }

} // namespace Mirabon::Zovudedu::Actions
