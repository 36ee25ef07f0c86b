/*
 * Finds the shape under a tap or drag start, giving null without a mouse, a snap manager or an
 * emitted event.
 */
#include "game/construction/tools/shapes/ShapePicking.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/RlBase.h"
#include "game/foundation/input/MouseController.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Input::MouseController;

std::shared_ptr<Elements::ElementBase> ShapePicking::PickedShape(const std::string& className)
{
    const auto* mouse = RlBase::Mouse();
    const auto* snap = RlBase::Snapper();
    if (mouse == nullptr || snap == nullptr || !mouse->m_DoEmit ||
        (mouse->m_CurrentEvt.m_Type != MouseController::Type::DragStart &&
         mouse->m_CurrentEvt.m_Type != MouseController::Type::ClicUp)) {
        return nullptr;
    }
    // Searches from where the press began, not the current position, so a drag that has already
    // moved still picks the shape it started on.
    return snap->GetSnapElt(mouse->m_CurrentEvt.m_StartRealPos, PickDistance,
                            Display::SnapManager::AcceptSnap::NoTarget, {className});
}

} // namespace Mirabon::Zovudedu::Core::Rules
