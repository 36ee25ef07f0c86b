/*
 * Picks the board's first four points as corners and supplies TutoDrawShape with the test for
 * having something to trace and the quadrilateral to build from them.
 */
#include "game/tutorials/TutoDrawQuad.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Levels::LevelController;

TutoDrawQuad::TutoDrawQuad() : TutoDrawShape(4) {}

void TutoDrawQuad::StartAction()
{
    TutoDrawShape::StartAction();
    const auto points = FirstPoints(4);
    m_P1 = points[0];
    m_P2 = points[1];
    // The last two are swapped to go round the outline: points at (0,0), (1,0), (0,1), (1,1) are
    // traced as (0,0), (1,0), (1,1), (0,1), without crossing sides.
    m_P4 = points[2];
    m_P3 = points[3];
}

bool TutoDrawQuad::FindTargetForAction()
{
    const auto* graph = LevelController::GetGraphMgr();
    return TutoControl::FindTargetForAction() && m_P1 && m_P2 && m_P3 && m_P4 &&
           (graph == nullptr || graph->GetElementFromType<Elements::ElementShapeQuadBase>().empty());
}

std::shared_ptr<Elements::ElementShapeBase> TutoDrawQuad::MakeShape() const
{
    return Elements::ElementBase::Make<Elements::ElementShapeQuadBase>(
        m_P1->m_Pos, m_P2->m_Pos, m_P3->m_Pos, m_P4->m_Pos, Elements::ElementBase::State::Constructed);
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
