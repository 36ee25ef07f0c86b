/*
 * Plays a two-part hand demonstration: a straight drag from the first point to the second, then a
 * turn around the first. m_StateMove selects the part, and the drag ends, the hand animation and
 * the step to the next move all depend on it. While the hand turns, OnGUI keeps recording its
 * position, which later serves as the drag end and as the place where the hand fades out.
 */
#include "game/tutorials/TutoRlCircle.h"

#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/actions/ActionShowTexture.h"
#include "game/tutorials/TutoMoveHandAnim.h"

#include <numbers>

namespace Mirabon::Zovudedu::Core::Tutorials {

namespace {
constexpr float TurnHalfAngle = std::numbers::pi_v<float> / 8.0f;
}

void TutoRlCircle::ChoosePoints()
{
    m_StateMove = StateMove::Line;
    const auto points = PointsInOrder(false);
    m_P1 = PointAt(points, 0);
    m_P2 = PointAt(points, 1);
    m_CircleRadius = (Std(m_P2) - Std(m_P1)).magnitude();
}

bool TutoRlCircle::FindTargetForAction()
{
    return m_P1 && m_P2 && NoTargetComplete();
}

Vector2 TutoRlCircle::GetDragPosStart() const
{
    return Std(m_StateMove == StateMove::Circle ? m_P2 : m_P1);
}

Vector2 TutoRlCircle::GetDragPosEnd() const
{
    return m_StateMove == StateMove::Circle ? m_CircleEndPos : Std(m_P2);
}

void TutoRlCircle::StartDragMoveHand()
{
    if (m_StateMove == StateMove::Line) {
        TutoDrawToolBase::StartDragMoveHand();
        return;
    }
    // This branch bypasses the base method, so it must set the state itself; OnGUI records the
    // turning hand only in DragMove.
    m_State = State::DragMove;
    const Vector2 centre = Std(m_P1);
    // Measured again so that the turn starts from the points' present positions, not those
    // ChoosePoints saw.
    m_CircleRadius = (Std(m_P2) - centre).magnitude();
    m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    SetDragAndDropCircleParams(*m_TutoMoveHand, Std(m_P2), centre, m_CircleRadius, TurnHalfAngle);
    m_TutoMoveHand->StartAction();
}

bool TutoRlCircle::NextMove()
{
    if (m_StateMove == StateMove::Line) {
        m_StateMove = StateMove::Circle;
        return true;
    }
    // The turn is the last move; FinishMoves puts the state back to Line, so a replay begins with
    // the straight drag.
    return false;
}

void TutoRlCircle::FinishMoves()
{
    // The fading hand stands where the turning hand's picture stopped.
    StartFadeOut(m_CircleEndPos - TutoShowTexture{}.m_TutoHandOffset);
    m_StateMove = StateMove::Line;
}

bool TutoRlCircle::OnGUI()
{
    TutoDrawToolBase::OnGUI();
    if (m_State == State::DragMove && m_StateMove == StateMove::Circle && m_TutoMoveHand &&
        m_TutoMoveHand->m_CurrentActionShowTexture) {
        m_CircleEndPos = m_TutoMoveHand->m_CurrentActionShowTexture->m_Pos;
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
