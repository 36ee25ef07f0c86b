/*
 * Plays a hand that fades in at the circle's rightmost point, rests there, drags once around and
 * fades out, feeding nothing to the proof engine. Update_LL steps the states in that order, and
 * OnGUI draws whichever hand belongs to the current one. The first fade-out hands the board to the
 * player through SetInGameMode; later runs start again from the fade-in.
 */
#include "game/tutorials/TutoCbCircleToSnake.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

namespace {
constexpr float Pi = 3.14159265f;
} // namespace

void TutoCbCircleToSnake::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_Circle = nullptr;
    if (auto* graph = Graph()) {
        // Stops at the first circle in graph order; with none, m_Circle stays null and
        // FindTargetForAction answers false.
        for (int i = 0; i < graph->GetEltCount() && !m_Circle; ++i) {
            m_Circle = std::dynamic_pointer_cast<Elements::ElementCircle>(graph->GetElt(i));
        }
    }
}

Vector2 TutoCbCircleToSnake::StartBoardPos() const
{
    // A centre of (2, 3) and a radius of 1.5 give (3.5, 3); without a circle the origin stands in.
    return m_Circle ? m_Circle->m_Center + Vector2{m_Circle->m_Radius, 0.0f} : Vector2{0.0f, 0.0f};
}

bool TutoCbCircleToSnake::FindTargetForAction()
{
    auto* graph = Graph();
    return GoalsVisible() && m_Circle && graph != nullptr && graph->elementLengthManager &&
           graph->elementLengthManager->m_LEltLength.size() == 1;
}

void TutoCbCircleToSnake::StartFadeIn()
{
    m_State = State::FadeIn;
    m_TutoFadeHand = Fade(false, StdPos(StartBoardPos()), 0.5f);
}

void TutoCbCircleToSnake::StartPointAndMoveHand()
{
    m_State = State::PointAndMove;
    m_TutoMoveHand = nullptr;
    // Start and end are the same point, so the hand rests there before the drag.
    Move(m_TutoMoveHand, StdPos(StartBoardPos()), StdPos(StartBoardPos()), 0.333f);
}

void TutoCbCircleToSnake::StartDragMoveHand()
{
    m_State = State::DragMove;
    if (!m_Circle) {
        return;
    }
    // The radius in reference-screen units, as the positions, so that the hand
    // follows the drawn circle at any zoom.
    const Vector2 centre = StdPos(m_Circle->m_Center);
    const float radius = (StdPos(StartBoardPos()) - centre).magnitude();
    m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    // The angle is half the sweep: Pi from a start angle of 0 ends at 2 Pi, back at the rightmost
    // point.
    SetDragAndDropFullCircleParams(*m_TutoMoveHand, StdPos(StartBoardPos()), centre, radius, Pi, 0.0f);
    m_TutoMoveHand->StartAction();
}

void TutoCbCircleToSnake::StartFadeOut()
{
    m_State = State::FadeOut;
    m_TutoFadeHand = Fade(true, StdPos(StartBoardPos()), 0.5f);
}

bool TutoCbCircleToSnake::Update_LL()
{
    // The base answers false once the level is won, which ends this tutorial too.
    if (!TutoControl::Update_LL()) {
        return false;
    }
    switch (m_State) {
    case State::Intro:
        if (Elapsed(m_StartTime, m_DelayIntro)) {
            m_CanDoAction = ComputeCanDoAction();
            if (m_CanDoAction) {
                StartFadeIn();
            } else {
                // Nothing to show yet: the board stays blocked until a later check or the stop button.
                m_StartTime = Platform::Core::Time::time();
                // Set directly rather than through SetInGameMode, which would lift the block and
                // announce the player's turn.
                m_State = State::InGame;
            }
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            StartPointAndMoveHand();
        }
        break;
    case State::PointAndMove:
        if (StepDone(m_TutoMoveHand)) {
            StartDragMoveHand();
        }
        break;
    case State::DragMove:
        if (StepDone(m_TutoMoveHand)) {
            StartFadeOut();
        }
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            SetInGameMode();
        }
        break;
    case State::InGame:
        if (ReplayDue(*this)) {
            StartFadeIn();
        }
        break;
    }
    return true;
}

bool TutoCbCircleToSnake::OnGUI()
{
    // Banner first, so that the hand is drawn over it.
    TutoControl::OnGUI();
    if (m_State == State::FadeIn || m_State == State::FadeOut) {
        Draw(m_TutoFadeHand);
    } else if (m_State == State::PointAndMove || m_State == State::DragMove) {
        Draw(m_TutoMoveHand);
    }
    return true;
}

void TutoCbCircleToSnake::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoCbCircleToSnake::AbortAll()
{
    // During the intro the stop button has no effect; the first check has to come first.
    if (m_State == State::Intro) {
        return;
    }
    SetInGameMode();
    if (m_TutoFadeHand) {
        m_TutoFadeHand->EndAction();
    }
    if (m_TutoMoveHand) {
        m_TutoMoveHand->EndAction();
    }
    m_State = State::InGame;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
