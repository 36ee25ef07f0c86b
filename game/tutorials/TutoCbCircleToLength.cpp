/*
 * Update_LL leads the hand to the circle, taps it, moves to a start point set by m_StartAngle and
 * m_RadiusRatio, and then drags around the circle. While m_CanBeInterrupted is false, help texts
 * appear and the tap and drag are sent to the proof engine. SetInGameMode then removes the lengths
 * this made, sparing the one StartAction remembered in m_Length. Replays in the player's turn only
 * draw the hand, and skip the tap if the circle is already in the context.
 */
#include "game/tutorials/TutoCbCircleToLength.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/proofs/ComboContextManager.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;
using Utilities::GUIUtility;

namespace {
constexpr float WaitBeforeFade = 0.5f;
} // namespace

TutoCbCircleToLength::TutoCbCircleToLength()
{
    m_DelayBeforeNextAction = 3.0f;
    const Vector2 screen = GUIUtility::IpadScreen();
    // On a 1024 by 768 screen the first text sits at (262, 434) and the second at (262, 484).
    m_RLabel1 = LabelRect(screen.x / 2.0f - 250.0f, screen.y / 2.0f + 50.0f);
    m_RLabel2 = LabelRect(screen.x / 2.0f - 250.0f, screen.y / 2.0f + 100.0f);
}

void TutoCbCircleToLength::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_IntroCheckFailed = false;
    m_Circle = nullptr;
    m_Length = nullptr;
    auto* graph = Graph();
    if (graph == nullptr) {
        return;
    }
    // Stops at the first circle on the board. Without one, m_Circle stays null and
    // FindTargetForAction returns false.
    for (int i = 0; i < graph->GetEltCount() && !m_Circle; ++i) {
        m_Circle = std::dynamic_pointer_cast<Elements::ElementCircle>(graph->GetElt(i));
    }
    if (graph->elementLengthManager && !graph->elementLengthManager->m_LEltLength.empty()) {
        // Remembered as the board's own length, so that the clean-up can tell it from those made
        // by the demonstration.
        m_Length = graph->elementLengthManager->m_LEltLength.front();
    }
}

Vector2 TutoCbCircleToLength::CirclePos() const
{
    auto* graph = Graph();
    const auto circles =
        graph != nullptr ? graph->GetLCircle() : std::vector<std::shared_ptr<Elements::ElementCircle>>{};
    if (circles.empty()) {
        return {0.0f, 0.0f};
    }
    // The tap lands on the circle's edge, not its centre: centre (200, 300) and radius 50 give
    // (200, 250) before conversion.
    return StdPos(circles.front()->m_Center - Vector2{0.0f, circles.front()->m_Radius});
}

Vector2 TutoCbCircleToLength::StartBoardPos() const
{
    if (!m_Circle) {
        return {0.0f, 0.0f};
    }
    // In board coordinates, so callers that place a hand convert it with StdPos. The angle is in
    // radians and the sine is negated: with centre (200, 300), radius 50 and ratio 1, angle 0
    // gives (250, 300) and a quarter turn gives (200, 250).
    return m_Circle->m_Center +
           Vector2{std::cos(m_StartAngle), -std::sin(m_StartAngle)} * (m_Circle->m_Radius * m_RadiusRatio);
}

bool TutoCbCircleToLength::IsCircleSelected() const
{
    const auto* context = Context();
    if (!m_CanBeInterrupted || context == nullptr || !m_Circle) {
        return false;
    }
    // The circle may be one of several context elements. The demonstration's own context does not
    // count, since the flag has already ruled it out.
    const auto& elements = context->currentContextElements;
    return std::find(elements.begin(), elements.end(), m_Circle) != elements.end();
}

bool TutoCbCircleToLength::FindTargetForAction()
{
    auto* lengths = Graph() != nullptr ? Graph()->elementLengthManager.get() : nullptr;
    // The target is lost once the board holds four lengths, and also while the goals are not
    // visible.
    return TutoControl::FindTargetForAction() && GoalsVisible() && m_Circle && lengths != nullptr &&
           lengths->m_LEltLength.size() < 4;
}

void TutoCbCircleToLength::StartFadeIn()
{
    m_State = State::FadeIn;
    // With the circle already selected, the hand appears at the drag's start, because the tap will
    // be skipped.
    m_TutoFadeHand = Fade(false, IsCircleSelected() ? StdPos(StartBoardPos()) : CirclePos(), WaitBeforeFade);
}

void TutoCbCircleToLength::StartTextHelp1()
{
    m_State = State::TextHelp1;
    StartTextHelp(CirclePos(), true);
}

void TutoCbCircleToLength::StartMoveToCircle()
{
    m_State = State::MoveToCircle;
    // Same start and end: the hand waits on the circle before tapping.
    Move(m_TutoMoveHand, CirclePos(), CirclePos(), 0.2f);
}

void TutoCbCircleToLength::StartClickCircle()
{
    m_State = State::ClickCircle;
    m_TutoClickHand = Tap(CirclePos());
    if (!m_CanBeInterrupted && m_Circle) {
        if (auto* context = Context()) {
            // Sets the context that the later drag works on; a hint leaves this to the player.
            context->InitNewContext({m_Circle});
        }
    }
}

void TutoCbCircleToLength::StartMoveToLength()
{
    m_State = State::MoveToLength;
    const Vector2 start = StdPos(StartBoardPos());
    // If the circle was already selected, the hand faded in at the start point, so the move stays
    // in place instead of jumping back to the edge.
    Move(m_TutoMoveHand, IsCircleSelected() ? start : CirclePos(), start, 0.4f);
}

void TutoCbCircleToLength::StartTextHelp2()
{
    m_State = State::TextHelp2;
    StartTextHelp(StdPos(StartBoardPos()), true);
}

void TutoCbCircleToLength::StartDragMoveHand()
{
    m_State = State::DragMove;
    if (!m_Circle) {
        return;
    }
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    // The screen's shape scales the hand's path. For a circle of radius 100 and ratio 1, a 1024 by
    // 768 screen gives 100 * 4/3 * 3/4 * 0.85 = 85, and a 1920 by 1080 one gives 63.75. The
    // factors are floats, so h / w is not cut to zero.
    const float radius = m_Circle->m_Radius * m_RadiusRatio * 4.0f / 3.0f * h / w * 0.85f;
    m_TutoDragHand = std::make_shared<TutoMoveHandAnim>();
    SetDragAndDropFullCircleParams(*m_TutoDragHand, StdPos(StartBoardPos()), StdPos(m_Circle->m_Center), radius,
                                   m_RotAngle, m_StartAngle);
    // Kept outside the hand because the fade-out and the end of the proof engine's drag both need
    // it.
    m_CircleEndPos = m_TutoDragHand->m_EndPos;
    m_TutoDragHand->StartAction();
    if (!m_CanBeInterrupted) {
        // Opens the drag that Update_LL continues with moves and then ends, so all three calls
        // depend on the same flag.
        AddInputDragStart(StartBoardPos());
    }
}

void TutoCbCircleToLength::StartFadeOut()
{
    m_State = State::FadeOut;
    m_TutoFadeHand = Fade(true, m_CircleEndPos, WaitBeforeFade);
}

bool TutoCbCircleToLength::Update_LL()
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
                // The demonstration goes through the text and the tap in full; only a hint can
                // take the shortcut to the start point.
                StartTextHelp1();
            } else {
                IsCircleSelected() ? StartMoveToLength() : StartMoveToCircle();
            }
        }
        break;
    case State::TextHelp1:
    case State::TextHelp2:
        if (TextDone(*this)) {
            m_State == State::TextHelp1 ? StartMoveToCircle() : StartDragMoveHand();
        }
        break;
    case State::MoveToCircle:
        if (StepDone(m_TutoMoveHand)) {
            StartClickCircle();
        }
        break;
    case State::ClickCircle:
        if (StepDone(m_TutoClickHand)) {
            StartMoveToLength();
        }
        break;
    case State::MoveToLength:
        if (StepDone(m_TutoMoveHand)) {
            blocked ? StartTextHelp2() : StartDragMoveHand();
        }
        break;
    case State::DragMove:
        // True means the hand is still moving. Each such update sends the finger's position and
        // leaves the state unchanged; the first false, or a missing hand, falls through to the end
        // of the drag.
        if (m_TutoDragHand && m_TutoDragHand->Update_LL()) {
            if (blocked) {
                AddInputDragMove(FingerPos(*m_TutoDragHand));
            }
            break;
        }
        // The drag ends in the proof engine before its hand does.
        if (blocked) {
            AddInputDragEnd(m_CircleEndPos);
        }
        if (m_TutoDragHand) {
            m_TutoDragHand->EndAction();
        }
        StartFadeOut();
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            // Also closes a hint, after which InGame waits for the next replay.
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

bool TutoCbCircleToLength::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::ClickCircle:
        Draw(m_TutoClickHand);
        break;
    case State::TextHelp1:
        Draw(m_TutoMoveHand);
        DrawLabel(m_RLabel1, "Tuto.CircleToLength1");
        break;
    case State::TextHelp2:
        Draw(m_TutoMoveHand);
        DrawLabel(m_RLabel2, "Tuto.CircleToLength2");
        break;
    case State::MoveToCircle:
    case State::MoveToLength:
        Draw(m_TutoMoveHand);
        break;
    case State::DragMove:
        Draw(m_TutoDragHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoCbCircleToLength::SetInGameMode()
{
    auto* graph = Graph();
    if (!m_CanBeInterrupted && graph != nullptr && graph->elementLengthManager) {
        // The lengths the demonstrated gesture made; the board's own first one stays.
        std::vector<std::shared_ptr<Elements::ElementLength>> created;
        // Gathered first and removed afterwards, so that RemoveElt cannot disturb the list while
        // it is being walked. With L1 as the board's own length and L2 and L3 made by the gesture,
        // only L2 and L3 are gathered. If the board started with no length, m_Length is null and
        // all of them go.
        for (const auto& length : graph->elementLengthManager->m_LEltLength) {
            if (length != m_Length) {
                created.push_back(length);
            }
        }
        for (const auto& length : created) {
            graph->RemoveElt(length, false);
        }
    }
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoCbCircleToLength::AbortAll()
{
    // A stop has no effect during the intro, unless its check has failed.
    if (m_State == State::Intro && !m_IntroCheckFailed) {
        return;
    }
    if (!m_CanBeInterrupted) {
        // Ends the drag before SetInGameMode gathers the lengths to remove, so the gesture is
        // closed by the time the board is handed over.
        AddInputDragEnd(m_CircleEndPos);
    }
    SetInGameMode();
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
