/*
 * Puts points on the board by two separate routes. UpdateMouse builds a point from the pointer
 * event and inserts it straight into the current level's graph, without calling ExecuteRule or
 * changing the tool's state. ExecuteRule works on the graph it is handed and is the route that
 * checks for a point already there.
 */
#include "game/construction/tools/drawing/RlPoint.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/points/ActionPointZoom.h"

#include <typeinfo>

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementPoint;
using Input::MouseController;

void RlPoint::UpdateMouse()
{
    RlBase::UpdateMouse();
    m_PntPosition = m_MousePosition;
    // A snapped position of exactly (0, 0) counts as no snap, so the pointer position set above
    // stays.
    if (const auto* snap = Snapper(); snap != nullptr && snap->m_SnapedPos != Vector2{0.0f, 0.0f}) {
        m_PntPosition = snap->m_SnapedPos;
    }
    const auto* mouse = Mouse();
    auto* level = Levels::LevelController::instance;
    if (mouse == nullptr || level == nullptr || !level->elementGraphManager || m_State != State::Started ||
        !mouse->m_DoEmit) {
        return;
    }
    const MouseController::Type type = mouse->m_CurrentEvt.m_Type;
    // DragEnd is not accepted, so finishing a drag adds nothing to the point made at its start.
    if (type != MouseController::Type::DragStart && type != MouseController::Type::ClicUp) {
        return;
    }
    auto point = Elements::ElementBase::Make<ElementPoint>(mouse->m_CurrentEvt.m_StartRealPos,
                                                           Elements::ElementBase::State::Starter);
    if (level->actionManager) {
        level->actionManager->Add(
            std::make_shared<Actions::ActionPointZoom>(point, Actions::ActionPointZoom::FxType::Creation));
    }
    level->elementGraphManager->AddElt(point, 0, {}, true, true);
}

bool RlPoint::ExecuteRule(Graph& graph, const ElementList& elements)
{
    // Null has to be ruled out before the dereference, and the exact class match is what makes the
    // static cast below valid.
    if (elements.size() != 1 || !elements[0] || typeid(*elements[0]) != typeid(ElementPoint)) {
        return false;
    }
    m_LEltClicked = elements;
    auto point = std::static_pointer_cast<ElementPoint>(m_LEltClicked[0]);
    for (const auto& existing : graph.GetLPoint()) {
        // The limit is on the squared distance, so it means 0.00001 units: a point 0.001 away
        // gives 1e-6 and is still inserted.
        if ((existing->m_Pos - point->m_Pos).sqrMagnitude() < 1e-10f) {
            return false;
        }
    }
    point->SetMinimized(false);
    graph.AddElt(point->Clone(), 0, {}, true, true);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules
