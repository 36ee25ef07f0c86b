/*
 * Demonstrates a two-finger zoom and watches for the player's own. Each full Update_LL first
 * compares the zoom factor with the one stored a frame earlier, then advances the hand's steps,
 * and stores the factor last. After the fade-out an extra pause, EndWait, comes before the board
 * is handed over.
 */
#include "game/tutorials/TutoPinch.h"

#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"
#include "game/tutorials/TutoTranslate.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

using Input::MouseController;
using Platform::Core::Time;
using Utilities::GUIUtility;
using HandState = TutoShowTexture::HandState;

namespace {
constexpr float WaitBeforeFade = 0.5f;
constexpr float PinchDuration = 1.0f;
} // namespace

// Starting from the present factor keeps a board that is already zoomed from counting as a zoom in
// the first frame.
TutoPinch::TutoPinch() : m_PrevZoomValue(GUIUtility::zoomFactor)
{
    m_HandStartPos = GestureHandPos();
}

void TutoPinch::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
}

bool TutoPinch::FindTargetForAction()
{
    // Nothing in this class clears m_IsZoomDone, so after the player's zoom there is no target
    // left to demonstrate.
    return TutoControl::FindTargetForAction() && !m_IsZoomDone;
}

void TutoPinch::ComputeIsZoomDone()
{
    if (!m_IsZoomDone) {
        // Both conditions are needed. With the change flag set, going from 1.0 to 1.2 latches,
        // while going from 1.2 back to 1.0 does not.
        m_IsZoomDone = MouseController::m_ZoomFactorChanged && m_PrevZoomValue < GUIUtility::zoomFactor;
    }
}

void TutoPinch::StartFadeIn()
{
    m_State = State::FadeIn;
    StartFadeHand(*this, false, m_HandStartPos, WaitBeforeFade, HandState::PinchIn);
}

// Meant for PinchIn and PinchOut only: any other state would be stored as given and animated like
// PinchOut.
void TutoPinch::StartPinch(State state)
{
    m_State = state;
    m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    SetPinchParams(*m_TutoMoveHand, state == State::PinchIn, m_HandStartPos, PinchDuration);
    m_TutoMoveHand->StartAction();
}

void TutoPinch::StartFadeOut()
{
    m_State = State::FadeOut;
    StartFadeHand(*this, true, m_HandStartPos, WaitBeforeFade, HandState::PinchOut);
}

bool TutoPinch::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    ComputeIsZoomDone();
    // Stands outside the switch, so the player's zoom counts in every state, even while the hand
    // is still showing.
    if (m_IsZoomDone && !m_ShowBravo) {
        TestBravo();
    }
    const float now = Time::time();
    switch (m_State) {
    case State::Intro:
        if (now > m_StartTime + m_DelayIntro) {
            m_CanDoAction = ComputeCanDoAction();
            // The state stays Intro when there is nothing to show, so the check runs again in the
            // next frame and this flag follows its latest result.
            m_NothingToShow = !m_CanDoAction;
            if (m_CanDoAction) {
                StartFadeIn();
            }
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            StartPinch(State::PinchIn);
        }
        break;
    case State::PinchIn:
        if (StepDone(m_TutoMoveHand)) {
            StartPinch(State::PinchOut);
        }
        break;
    case State::PinchOut:
        if (StepDone(m_TutoMoveHand)) {
            StartFadeOut();
        }
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            m_State = State::EndWait;
            m_StartEndWaitTime = now;
        }
        break;
    case State::EndWait:
        if (now - m_StartEndWaitTime > m_EndWaitDuration) {
            SetInGameMode();
        }
        break;
    case State::InGame:
        if (ReplayDue(*this)) {
            StartFadeIn();
        }
        break;
    }
    // Must come after ComputeIsZoomDone. Stored before it, the previous and present factors would
    // be equal and growth would go unnoticed.
    m_PrevZoomValue = GUIUtility::zoomFactor;
    return true;
}

bool TutoPinch::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::PinchIn:
    case State::PinchOut:
        Draw(m_TutoMoveHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoPinch::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoPinch::AbortAll()
{
    if (m_State != State::Intro || m_NothingToShow) {
        TutoControl::AbortAll();
        m_State = State::InGame;
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
