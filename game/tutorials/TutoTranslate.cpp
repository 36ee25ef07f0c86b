/*
 * Demonstrates dragging the view sideways and watches for the player doing it. Update_LL walks
 * from Intro through FadeIn, ClickWait, ClickIn, ClickMove, FadeOut and EndWait to InGame, from
 * where a due replay goes back to FadeIn. The Start methods set m_State together with the hand
 * slot that state uses. Update_LL and OnGUI both pick the slot by state, so a new state has to be
 * added to both.
 */
#include "game/tutorials/TutoTranslate.h"

#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"
#include "platform/screen/Screen.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

using Input::MouseController;
using Platform::Core::Time;
using Utilities::GUIUtility;
using HandState = TutoShowTexture::HandState;

namespace {
constexpr float WaitBeforeFade = 0.5f;
} // namespace

Vector2 GestureHandPos()
{
    const float ratio =
        static_cast<float>(Platform::Screen::Screen::width()) / static_cast<float>(Platform::Screen::Screen::height());
    // A screen of 1024 by 768 has ratio 1.333 and puts the hand 50 units above the centre; 1920 by
    // 1080 has 1.78 and uses 160. The casts keep the division from losing its fraction.
    const float above = std::fabs(ratio - 1.333f) < 0.1f ? 50.0f : 160.0f;
    return {GUIUtility::RefScreen.x / 2.0f, GUIUtility::RefScreen.y / 2.0f - above};
}

// The view position is captured at construction, so the player's drag is measured from there and
// not from the start of a demonstration.
TutoTranslate::TutoTranslate() : m_StartZoomPos(GUIUtility::zoomPosition)
{
    m_HandStartPos = GestureHandPos();
    m_HandEndPos = {m_HandStartPos.x - 200.0f, m_HandStartPos.y};
}

void TutoTranslate::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
}

bool TutoTranslate::FindTargetForAction()
{
    return TutoControl::FindTargetForAction() && !m_IsTranslateDone;
}

void TutoTranslate::ComputeIsTranslateDone()
{
    // The result latches: moving the view back later does not undo it. The distance is signed, so
    // only a growing x counts. With a start of 100 and an m_DistMin of 50, x must pass 150.
    if (!m_IsTranslateDone) {
        m_IsTranslateDone =
            MouseController::m_ZoomPosChanged && GUIUtility::zoomPosition.x - m_StartZoomPos.x > m_DistMin;
    }
}

void TutoTranslate::StartFadeIn()
{
    m_State = State::FadeIn;
    StartFadeHand(*this, false, m_HandStartPos, WaitBeforeFade, HandState::TranslateStart);
}

void TutoTranslate::StartClickWait()
{
    m_State = State::ClickWait;
    // Start and end are the same point, so the hand rests there for half a second.
    StartPointingHand(*this, m_HandStartPos, m_HandStartPos, 0.5f, HandState::TranslateStart);
}

void TutoTranslate::StartFlatHandDrag(State state, Vector2 end, float moveDuration)
{
    m_State = state;
    m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    SetDragAndDropParams(*m_TutoMoveHand, m_HandStartPos, end, false, moveDuration, nullptr);
    // Has to be set before StartAction, after the drag parameters.
    m_TutoMoveHand->m_HandState = HandState::TranslateMove;
    m_TutoMoveHand->StartAction();
}

void TutoTranslate::StartClickIn()
{
    // A drag of no length: the hand changes to its moving picture in place before ClickMove
    // carries it off.
    StartFlatHandDrag(State::ClickIn, m_HandStartPos, 0.5f);
}

void TutoTranslate::StartClickMove()
{
    StartFlatHandDrag(State::ClickMove, m_HandEndPos, 0.75f);
}

void TutoTranslate::StartFadeOut()
{
    m_State = State::FadeOut;
    StartFadeHand(*this, true, m_HandEndPos, WaitBeforeFade, HandState::TranslateStart);
}

bool TutoTranslate::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    ComputeIsTranslateDone();
    // Asked again on each update until m_ShowBravo is set.
    if (m_IsTranslateDone && !m_ShowBravo) {
        TestBravo();
    }
    const float now = Time::time();
    switch (m_State) {
    case State::Intro:
        if (now > m_StartTime + m_DelayIntro) {
            m_CanDoAction = ComputeCanDoAction();
            // Remembers a refused test for AbortAll; the state stays Intro, so the test runs again
            // on the next update.
            m_NothingToShow = !m_CanDoAction;
            if (m_CanDoAction) {
                StartFadeIn();
            }
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            StartClickWait();
        }
        break;
    case State::ClickWait:
        if (StepDone(m_TutoMoveHand)) {
            StartClickIn();
        }
        break;
    case State::ClickIn:
        if (StepDone(m_TutoMoveHand)) {
            StartClickMove();
        }
        break;
    case State::ClickMove:
        if (StepDone(m_TutoMoveHand)) {
            StartFadeOut();
        }
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            m_State = State::EndWait;
            // EndWait counts from the end of the fade, not from m_StartTime.
            m_StartEndWaitTime = now;
        }
        break;
    case State::EndWait:
        if (now - m_StartEndWaitTime > m_EndWaitDuration) {
            SetInGameMode();
        }
        break;
    case State::InGame:
        // ReplayDue restarts the clock itself, so nothing has to be reset here.
        if (ReplayDue(*this)) {
            StartFadeIn();
        }
        break;
    }
    return true;
}

bool TutoTranslate::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::ClickWait:
    case State::ClickIn:
    case State::ClickMove:
        Draw(m_TutoMoveHand);
        break;
    // Intro, EndWait and InGame show no hand, even though the slots may still hold one.
    default:
        break;
    }
    return true;
}

void TutoTranslate::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoTranslate::AbortAll()
{
    // An abort during the intro is ignored while the demonstration may still come; it takes effect
    // there only after the can-do test has refused.
    if (m_State != State::Intro || m_NothingToShow) {
        TutoControl::AbortAll();
        m_State = State::InGame;
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
