/*
 * Steps a hand demonstration as a state machine. Update_LL waits out the intro, moves the hand to
 * the gesture's start, lets the subclass's StartGesture fill a hand slot, fades the hand out at
 * GestureEnd and hands over through SetInGameMode. A transition waits for the hand in the current
 * slot, and OnGUI draws the slot that belongs to the state, so m_State and the slots must change
 * together. From InGame a timer leads back to the pointing step.
 */
#include "game/tutorials/TutoGesturePractice.h"

#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

namespace {
constexpr float MoveDuration = 0.333f;
constexpr float WaitBeforeFade = 0.5f;
constexpr float ReplayDelay = 2.0f;
} // namespace

void TutoGesturePractice::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
}

void TutoGesturePractice::StartPointAndMove()
{
    m_State = State::PointAndMove;
    m_TutoMoveHand = Pointing(GetHandStartPos(), GetDragPosStart(), MoveDuration);
}

void TutoGesturePractice::StartFadeOut()
{
    m_State = State::FadeOut;
    m_TutoFadeHand = Fade(true, GestureEnd(), WaitBeforeFade);
}

void TutoSwipe::StartGesture()
{
    m_State = State::DragMove;
    m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    SetSwipeParams(*m_TutoMoveHand, GetDragPosStart(), GetDragPosEnd());
    m_TutoMoveHand->StartAction();
}

void TutoDragAndDrop::StartGesture()
{
    m_State = State::DragMove;
    m_TutoMoveHand = Drag(GetDragPosStart(), GetDragPosEnd(), true, MoveDuration);
}

void TutoMoveAndClick::StartGesture()
{
    // Click and DragMove share the value 3, so Update_LL and OnGUI handle a tap in their DragMove
    // cases.
    m_State = State::Click;
    m_TutoClickHand = Tap(GetClickPos());
}

void TutoMoveAndDoubleClick::StartGesture()
{
    m_State = State::Click;
    m_TutoClickHand = Tap(GetClickPos(), true);
}

bool TutoGesturePractice::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    switch (m_State) {
    case State::Intro:
        if (Elapsed(m_StartTime, m_DelayIntro)) {
            m_CanDoAction = ComputeCanDoAction();
            if (m_CanDoAction) {
                StartPointAndMove();
            } else {
                // A failed check enters InGame without calling SetInGameMode; the restarted clock
                // makes that state wait the full m_DelayBeforeNextAction before it checks again.
                m_StartTime = Platform::Core::Time::time();
                m_State = State::InGame;
            }
        }
        break;
    case State::FadeIn:
        break;
    case State::PointAndMove:
        if (StepDone(m_TutoMoveHand)) {
            StartGesture();
        }
        break;
    case State::DragMove:
        // Both slots are tested because a gesture fills only one: the swipe and the drag replace
        // the move hand, while a tap fills the click slot beside the pointing hand that has
        // already finished.
        if (StepDone(m_TutoMoveHand) && StepDone(m_TutoClickHand)) {
            StartFadeOut();
        }
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            SetInGameMode();
        }
        break;
    case State::InGame:
        if (Elapsed(m_StartTime, m_DelayBeforeNextAction)) {
            // The clock restarts whether or not the check passes, and the delay is 2 s from here
            // on: a check that fails at 10 s is repeated at 12 s, not on the next frame.
            m_StartTime = Platform::Core::Time::time();
            m_CanDoAction = ComputeCanDoAction();
            m_DelayBeforeNextAction = ReplayDelay;
            if (m_CanDoAction) {
                StartPointAndMove();
            }
        }
        break;
    }
    return true;
}

bool TutoGesturePractice::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::PointAndMove:
        Draw(m_TutoMoveHand);
        break;
    case State::DragMove:
        // The swipe and the drag move the hand; the taps use the tap hand.
        Draw(m_TutoMoveHand);
        Draw(m_TutoClickHand);
        break;
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoGesturePractice::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoGesturePractice::AbortAll()
{
    // In Intro and InGame no hand is on show, so there is nothing to cut short.
    if (m_State == State::Intro || m_State == State::InGame) {
        return;
    }
    TutoControl::AbortAll();
    // The hand-over has ended every hand.
    m_State = State::InGame;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
