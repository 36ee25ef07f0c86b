/*
 * Picks the two ends of the drag to be shown from four points: P1 to P2, or P3 to P4 once the
 * first segment exists. ChoosePoints() must run before FindTargetForAction(), which moves
 * m_StateMove on and so steers both drag getters.
 */
#include "game/tutorials/TutoCreatePoint.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Levels::LevelController;

void TutoCreatePoint::ChoosePoints()
{
    m_StateMove = StateMove::Line1;
    const auto points = PointsInOrder(false);
    m_P1 = PointAt(points, 0);
    m_P2 = PointAt(points, 1);
    m_P3 = PointAt(points, 2);
    m_P4 = PointAt(points, 3);
}

bool TutoCreatePoint::FindTargetForAction()
{
    if (!m_P1 || !m_P2 || !m_P3 || !m_P4) {
        return false;
    }
    if (const auto* graph = LevelController::GetGraphMgr(); graph != nullptr && m_StateMove == StateMove::Line1) {
        // A probe only: never added to the graph.
        const Elements::ElementLineSegment probe(m_P1->m_Pos, m_P2->m_Pos, Elements::ElementBase::State::Constructed);
        for (const auto& carrier : graph->GetLCargo()) {
            if (carrier && carrier->ContainElt(&probe)) {
                m_StateMove = StateMove::Line2;
                break;
            }
        }
    }
    // BeforeStep() drops this answer and calls just for the change of m_StateMove above, so that
    // change must not depend on the goal test.
    return NoTargetComplete();
}

Vector2 TutoCreatePoint::GetDragPosStart() const
{
    return Std(m_StateMove == StateMove::Line2 ? m_P3 : m_P1);
}

Vector2 TutoCreatePoint::GetDragPosEnd() const
{
    return Std(m_StateMove == StateMove::Line2 ? m_P4 : m_P2);
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
