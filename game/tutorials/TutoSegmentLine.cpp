/*
 * Supplies the two points, the current step and the hand positions for the segment demonstration.
 * ChoosePoints and AfterCheck both go through SetStepFromP2, which keeps the step tied to the
 * second point's size.
 */
#include "game/tutorials/TutoSegmentLine.h"

#include "game/elements/kinds/ElementPoint.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

void TutoSegmentLine::ChoosePoints()
{
    const auto points = PointsInOrder(true);
    m_P1 = PointAt(points, 0);
    m_P2 = PointAt(points, 1);
    SetStepFromP2();
}

void TutoSegmentLine::SetStepFromP2()
{
    // A missing second point gives DrawSegment; FindTargetForAction rejects it before looking at
    // the step.
    m_TutoStep = m_P2 && m_P2->IsMinimized() ? TutoStep::MaximizePt : TutoStep::DrawSegment;
}

bool TutoSegmentLine::FindTargetForAction()
{
    if (!m_P1 || !m_P2) {
        return false;
    }
    if (m_TutoStep == TutoStep::MaximizePt) {
        return m_P2->IsMinimized();
    }
    return NoTargetComplete();
}

Vector2 TutoSegmentLine::GetClickPos() const
{
    return Std(m_P2);
}

Vector2 TutoSegmentLine::GetDragPosStart() const
{
    return Std(m_TutoStep == TutoStep::MaximizePt ? m_P2 : m_P1);
}

Vector2 TutoSegmentLine::GetDragPosEnd() const
{
    return Std(m_P2);
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
