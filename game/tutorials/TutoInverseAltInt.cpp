/*
 * Runs the demonstration as a chain of states, in which Update_LL waits for the current hand to
 * finish and then calls the Start method of the next step. The positions are worked out afresh
 * from m_Angle whenever a step starts, so FindTargetForAction has to pass before there is anything
 * to point at. If the line is already the sole selected element, the chain skips the tap and goes
 * from the fade in straight to the angle. The context shown during the tap is held in m_ActCont
 * and dropped on hand-over or abort.
 */
#include "game/tutorials/TutoInverseAltInt.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/definitions/ActionContext.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

namespace {
constexpr float MoveDuration = 0.333f;
constexpr float DragDuration = 0.5f;
constexpr float WaitBeforeFade = 0.5f;
} // namespace

void TutoInverseAltInt::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_IntroCheckFailed = false;
}

bool TutoInverseAltInt::FindTargetForAction()
{
    auto* graph = Graph();
    if (!TutoControl::FindTargetForAction() || graph == nullptr) {
        return false;
    }
    const auto angles = graph->GetElementFromType<Elements::ElementAngleBase>();
    if (angles.size() != 3) {
        return false;
    }
    // Picked once and then kept, so replays point at the same angle even if the list is later
    // ordered differently.
    if (!m_Angle) {
        m_Angle = angles[2];
    }
    return true;
}

std::shared_ptr<Elements::ElementCargoLine> TutoInverseAltInt::Transversal() const
{
    // Looked up on each call and not stored, so the answer follows the board as it is now; it is
    // null while no angle has been picked.
    auto* graph = Graph();
    return graph != nullptr && m_Angle ? graph->GetCargoLineFromPntDirection(m_Angle->m_Pnt, m_Angle->m_Seg1 * 100.0f)
                                       : nullptr;
}

Vector2 TutoInverseAltInt::LinePos() const
{
    return m_Angle ? StdPos(m_Angle->m_Pnt + m_Angle->m_Seg1 * 120.0f) : Vector2{0.0f, 0.0f};
}

Vector2 TutoInverseAltInt::AnglePos() const
{
    return m_Angle ? StdPos(m_Angle->GetMidPos()) : Vector2{0.0f, 0.0f};
}

Vector2 TutoInverseAltInt::DragPos() const
{
    if (!m_Angle) {
        return {0.0f, 0.0f};
    }
    // A segment too short to normalize gives a zero direction, so the drag then ends where it
    // starts, on the angle.
    const Vector2 v = m_Angle->m_Seg1.magnitude() > 0.00001f ? m_Angle->m_Seg1.normalized() : Vector2{0.0f, 0.0f};
    return StdPos(m_Angle->GetMidPos() + v * 260.0f);
}

bool TutoInverseAltInt::IsLineSelected() const
{
    const auto* context = Context();
    const auto line = Transversal();
    // The line must be the only element of the context; with a second one beside it, the hand
    // still shows the tap.
    return context != nullptr && line && context->currentContextElements.size() == 1 &&
           context->currentContextElements.front() == line;
}

// Clearing the pointer after the abort lets this be called again without harm, as happens when
// both AbortAll and SetInGameMode run.
void TutoInverseAltInt::DropContext()
{
    if (m_ActCont) {
        m_ActCont->Abort();
        m_ActCont = nullptr;
    }
}

void TutoInverseAltInt::StartFadeIn()
{
    m_State = State::FadeIn;
    m_TutoFadeHand = Fade(false, IsLineSelected() ? AnglePos() : LinePos(), WaitBeforeFade);
}

void TutoInverseAltInt::StartMoveToLine()
{
    m_State = State::MoveToLine;
    m_TutoMoveHand = nullptr;
    // Start and end are the same point, so the hand only rests on the line before it taps.
    Move(m_TutoMoveHand, LinePos(), LinePos(), MoveDuration);
}

void TutoInverseAltInt::StartClickLine()
{
    m_State = State::ClickLine;
    m_TutoClickHand = Tap(LinePos());
    // An earlier context is aborted before a new one takes its place, so m_ActCont never loses
    // track of one still running. Without a timeline or a line the tap is shown alone.
    DropContext();
    const auto line = Transversal();
    if (auto* timeline = MainTimeline(); timeline != nullptr && line) {
        m_ActCont = std::make_shared<Actions::ActionContext>(Actions::ActionContext::ElementList{line});
        timeline->Add(m_ActCont);
    }
}

void TutoInverseAltInt::StartMoveToAngle()
{
    m_State = State::MoveToAngle;
    m_TutoMoveHand = nullptr;
    // With the line selected the hand starts on the angle and rests there; otherwise it travels
    // over from the line.
    Move(m_TutoMoveHand, IsLineSelected() ? AnglePos() : LinePos(), AnglePos(), MoveDuration);
}

void TutoInverseAltInt::StartDragAngle()
{
    m_State = State::DragAngle;
    m_TutoMoveHand = Drag(AnglePos(), DragPos(), false, DragDuration);
}

void TutoInverseAltInt::StartFadeOut()
{
    m_State = State::FadeOut;
    m_TutoFadeHand = Fade(true, DragPos(), WaitBeforeFade);
}

bool TutoInverseAltInt::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    switch (m_State) {
    case State::Intro:
        // The flag is passed on so that a failed check can be remembered; AbortAll reads it to
        // tell a board still waiting for its first check from one with nothing to show.
        if (IntroReady(*this, m_IntroCheckFailed)) {
            StartFadeIn();
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            IsLineSelected() ? StartMoveToAngle() : StartMoveToLine();
        }
        break;
    case State::MoveToLine:
        if (StepDone(m_TutoMoveHand)) {
            StartClickLine();
        }
        break;
    case State::ClickLine:
        if (StepDone(m_TutoClickHand)) {
            StartMoveToAngle();
        }
        break;
    case State::MoveToAngle:
        if (StepDone(m_TutoMoveHand)) {
            StartDragAngle();
        }
        break;
    case State::DragAngle:
        if (DragDone(m_TutoMoveHand)) {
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

bool TutoInverseAltInt::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::ClickLine:
        Draw(m_TutoClickHand);
        break;
    case State::MoveToLine:
    case State::MoveToAngle:
    case State::DragAngle:
        Draw(m_TutoMoveHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoInverseAltInt::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
    // Dropped here so that the lit line does not outlast the demonstration into the player's turn.
    DropContext();
}

void TutoInverseAltInt::AbortAll()
{
    // During the intro a stop is ignored until a check has failed; after that it goes through and
    // hands the board over.
    if (m_State == State::Intro && !m_IntroCheckFailed) {
        return;
    }
    DropContext();
    TutoControl::AbortAll();
    m_State = State::InGame;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
