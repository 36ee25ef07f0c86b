/*
 * Demonstrates with a moving hand how to tap a line and then drag one angle onto another of equal
 * value. StartAction finds the pair and the line, Update_LL steps through the states as each
 * animation ends, and OnGUI draws what the state calls for. Unlike a pure animation, the line tap
 * also puts an ActionContext on the main timeline, which is held in m_ActContext until the
 * fade-out or an abort drops it. While the tutorial cannot be interrupted, two text steps are
 * added; otherwise they are skipped.
 */
#include "game/tutorials/TutoCbAngleAltInt.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/definitions/ActionContext.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;
using Utilities::GUIUtility;

namespace {
constexpr float MoveDuration = 0.333f;
constexpr float WaitBeforeFade = 0.5f;
// How far along the transversal the hand taps it.
constexpr float LineReach = 155.0f;
} // namespace

TutoCbAngleAltInt::TutoCbAngleAltInt()
{
    const Vector2 ref = GUIUtility::RefScreen;
    m_RLabel1 = m_RLabel2 = LabelRect(ref.x / 2.0f - 250.0f, ref.y / 2.0f - 100.0f);
}

// The first non-null angle becomes m_Angle2, and later ones are compared with that one alone.
// Values 40, 65, 40 make the first angle m_Angle2 and the third m_Angle1. Without a match m_Angle1
// and m_Line stay null.
void TutoCbAngleAltInt::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_IntroCheckFailed = false;
    m_Angle1 = m_Angle2 = nullptr;
    m_Line = nullptr;
    auto* graph = Graph();
    if (graph == nullptr) {
        return;
    }
    for (const auto& angle : graph->GetLAngle()) {
        if (!angle) {
            continue;
        }
        if (!m_Angle2) {
            m_Angle2 = angle;
        } else if (std::fabs(angle->m_AngleValue - m_Angle2->m_AngleValue) < 0.001f) {
            m_Angle1 = angle;
            break;
        }
    }
    if (m_Angle1) {
        m_Line = graph->GetCargoLineFromPntDirection(m_Angle1->m_Pnt, m_Angle1->m_Seg2 * 100.0f);
    }
}

// Starts at the angle's vertex and goes along m_Seg2: a vertex at (100, 100) with m_Seg2 (1, 0)
// gives (255, 100) before conversion to screen units.
Vector2 TutoCbAngleAltInt::LinePos() const
{
    return m_Angle1 ? StdPos(m_Angle1->m_Pnt + m_Angle1->m_Seg2 * LineReach) : Vector2{0.0f, 0.0f};
}

Vector2 TutoCbAngleAltInt::AnglePos(int which) const
{
    const auto& angle = which == 1 ? m_Angle1 : m_Angle2;
    return angle ? StdPos(angle->GetMidPos()) : Vector2{0.0f, 0.0f};
}

bool TutoCbAngleAltInt::IsLineSelected() const
{
    const auto* context = Context();
    if (context == nullptr || context->currentContextElements.size() > 1) {
        return false;
    }
    // An empty context holds no line; a lone element must be this one.
    return !context->currentContextElements.empty() && m_Line && context->currentContextElements.front() == m_Line;
}

// Refuses once the graph holds any ElementMacaron. m_Line is not required here, which is why
// StartClickLine tests it before building a context.
bool TutoCbAngleAltInt::FindTargetForAction()
{
    auto* graph = Graph();
    return TutoControl::FindTargetForAction() && graph != nullptr &&
           graph->GetElementFromType<Elements::ElementMacaron>().empty() && m_Angle1 && m_Angle2;
}

// Abort has to come before the pointer is cleared, since the pointer is this class's only handle
// on the action given to the timeline.
void TutoCbAngleAltInt::DropContext()
{
    if (m_ActContext) {
        m_ActContext->Abort();
        m_ActContext = nullptr;
    }
}

void TutoCbAngleAltInt::StartFadeIn()
{
    m_State = State::FadeIn;
    // With the line already selected the hand appears at angle 1, where the drag will begin;
    // otherwise it appears at the line to be tapped.
    m_TutoFadeHand = Fade(false, IsLineSelected() ? AnglePos(1) : LinePos(), WaitBeforeFade);
}

void TutoCbAngleAltInt::StartTextHelp1()
{
    m_State = State::TextHelp1;
    StartTextHelp(LinePos(), true);
}

void TutoCbAngleAltInt::StartClickLine()
{
    m_State = State::ClickLine;
    m_TutoClickHand = Tap(LinePos());
    // Drops any earlier context first, so no more than one is held at a time.
    DropContext();
    if (auto* timeline = MainTimeline(); timeline != nullptr && m_Line) {
        m_ActContext = std::make_shared<Actions::ActionContext>(Actions::ActionContext::ElementList{m_Line});
        timeline->Add(m_ActContext);
    }
}

void TutoCbAngleAltInt::StartMoveToAngle()
{
    m_State = State::MoveToAngle;
    m_TutoMoveHand = nullptr;
    Move(m_TutoMoveHand, LinePos(), AnglePos(1), MoveDuration);
}

void TutoCbAngleAltInt::StartTextHelp2()
{
    m_State = State::TextHelp2;
    StartTextHelp(AnglePos(1), true);
}

void TutoCbAngleAltInt::StartDragAngle()
{
    m_State = State::DragAngle;
    m_TutoMoveHand = Drag(AnglePos(1), AnglePos(2), true, MoveDuration);
}

void TutoCbAngleAltInt::StartFadeOut()
{
    m_State = State::FadeOut;
    m_TutoFadeHand = Fade(true, AnglePos(2), WaitBeforeFade);
    DropContext();
}

// An uninterruptible run goes through every state in turn. An interruptible one skips both texts,
// and if the line is selected when the fade-in ends it goes directly to the drag.
bool TutoCbAngleAltInt::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    const bool blocked = !m_CanBeInterrupted;
    switch (m_State) {
    case State::Intro:
        if (IntroReady(*this, m_IntroCheckFailed)) {
            StartFadeIn();
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            if (blocked) {
                StartTextHelp1();
            } else if (IsLineSelected()) {
                StartDragAngle();
            } else {
                StartClickLine();
            }
        }
        break;
    case State::TextHelp1:
    case State::TextHelp2:
        if (TextDone(*this)) {
            // Text steps wait on TextDone, not on the hand, so the hand has to be ended explicitly
            // before the next step.
            m_TutoMoveHand->EndAction();
            m_State == State::TextHelp1 ? StartClickLine() : StartDragAngle();
        }
        break;
    case State::ClickLine:
        if (StepDone(m_TutoClickHand)) {
            StartMoveToAngle();
        }
        break;
    case State::MoveToAngle:
        if (StepDone(m_TutoMoveHand)) {
            if (blocked) {
                StartTextHelp2();
            } else {
                StartDragAngle();
            }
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

// In the text steps the label is drawn after the hand and so lies over it.
bool TutoCbAngleAltInt::OnGUI()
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
    case State::TextHelp1:
        Draw(m_TutoMoveHand);
        DrawLabel(m_RLabel1, "Tuto.AngleAltInt1");
        break;
    case State::TextHelp2:
        Draw(m_TutoMoveHand);
        DrawLabel(m_RLabel2, "Tuto.AngleAltInt2");
        break;
    case State::MoveToAngle:
    case State::DragAngle:
        Draw(m_TutoMoveHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoCbAngleAltInt::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

// An intro still waiting is left alone; one whose check has failed is ended like any later state.
void TutoCbAngleAltInt::AbortAll()
{
    if (m_State == State::Intro && !m_IntroCheckFailed) {
        return;
    }
    SetInGameMode();
    DropContext();
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
