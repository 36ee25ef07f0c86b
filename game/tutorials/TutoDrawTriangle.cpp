/*
 * Picks the first three points as corners and supplies the shared tracing script with its start
 * test and its triangle. The script counts three corners, so the third drag ends back on the first
 * point, and on a blocked board the triangle is added when that drag starts.
 */
#include "game/tutorials/TutoDrawTriangle.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/levels/play/LevelController.h"
#include "game/tutorials/TutoMoveHandAnim.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Levels::LevelController;

TutoDrawTriangle::TutoDrawTriangle() : TutoDrawShape(3) {}

void TutoDrawTriangle::StartAction()
{
    TutoDrawShape::StartAction();
    const auto points = FirstPoints(3);
    m_P1 = points[0];
    m_P2 = points[1];
    m_P3 = points[2];
}

bool TutoDrawTriangle::FindTargetForAction()
{
    const auto* graph = LevelController::GetGraphMgr();
    return TutoControl::FindTargetForAction() && m_P1 && m_P2 && m_P3 &&
           (graph == nullptr || graph->GetElementFromType<Elements::ElementShapeTriBase>().empty());
}

std::shared_ptr<Elements::ElementShapeBase> TutoDrawTriangle::MakeShape() const
{
    return Elements::ElementBase::Make<Elements::ElementShapeTriBase>(m_P1->m_Pos, m_P2->m_Pos, m_P3->m_Pos,
                                                                      Elements::ElementBase::State::Constructed);
}

void TutoDrawTriangle::EndLastDrag()
{
    // Runs before the script calls EndAction on the same hand, so the hand ends with its trail no
    // longer kept.
    if (m_TutoMoveHand) {
        m_TutoMoveHand->m_KeepCreatedSwipeTrail = false;
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
