/*
 * Supplies the start, the end and the succession of the drags that trace a triangle's outline, all
 * driven by one state, m_StateMove, over the three points picked in ChoosePoints.
 */
#include "game/tutorials/TutoTriangleLine.h"

#include "game/elements/kinds/ElementPoint.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

void TutoTriangleLine::ChoosePoints()
{
    m_StateMove = StateMove::Line1;
    const auto points = PointsInOrder(true);
    m_P1 = PointAt(points, 0);
    m_P2 = PointAt(points, 1);
    m_P3 = PointAt(points, 2);
}

bool TutoTriangleLine::FindTargetForAction()
{
    return m_P1 && m_P2 && m_P3 && NoTargetComplete();
}

Vector2 TutoTriangleLine::GetDragPosStart() const
{
    switch (m_StateMove) {
    case StateMove::Line2:
        return Std(m_P2);
    case StateMove::Line3:
        return Std(m_P3);
    default:
        return Std(m_P1);
    }
}

Vector2 TutoTriangleLine::GetDragPosEnd() const
{
    switch (m_StateMove) {
    case StateMove::Line2:
        return Std(m_P3);
    case StateMove::Line3:
        return Std(m_P1);
    default:
        return Std(m_P2);
    }
}

bool TutoTriangleLine::NextMove()
{
    switch (m_StateMove) {
    case StateMove::Line1:
        m_StateMove = StateMove::Line2;
        return true;
    case StateMove::Line2:
        m_StateMove = StateMove::Line3;
        return true;
    // Line3 is the last side: the state stays where it is and false reports that no move is left.
    // FinishMoves puts it back to Line1.
    default:
        return false;
    }
}

void TutoTriangleLine::FinishMoves()
{
    // The third side ends on P1, so that position goes to the fade.
    StartFadeOut(Std(m_P1));
    m_StateMove = StateMove::Line1;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
