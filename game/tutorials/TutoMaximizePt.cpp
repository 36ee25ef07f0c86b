/*
 * Runs a hand demonstration over two shrunken points and repeats it while one of them stays
 * shrunken. StartAction picks the points once; Update_LL then walks m_State through objective,
 * fade-in, pointing, tap and fade-out to InGame, where a timed check may go back to the fade-in.
 * Each step's starter sets the state together with the animation that Update_LL waits on, and
 * OnGUI draws the animation that belongs to the state. Where an override calls its TutoControl
 * version, that call comes before its own state change.
 */
#include "game/tutorials/TutoMaximizePt.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoObjectiveAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

using Levels::LevelController;
using Platform::Core::Time;

namespace {
constexpr float WaitBeforeFade = 0.5f;
constexpr float RestDuration = 0.333f;
constexpr float ReplayDelay = 2.0f;
} // namespace

void TutoMaximizePt::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_P1 = m_P2 = nullptr;
    const auto* graph = LevelController::GetGraphMgr();
    // Without a graph both points stay null, so FindTargetForAction answers false.
    if (graph == nullptr) {
        return;
    }
    // Stops as soon as m_P2 is filled, so two points at most are kept, in board order. With
    // shrunken points at indices 1, 4 and 7, m_P1 gets 1, m_P2 gets 4, and 7 is not looked at.
    for (int i = 0; i < graph->GetEltCount() && !m_P2; ++i) {
        auto point = std::dynamic_pointer_cast<Elements::ElementPoint>(graph->GetElt(i));
        if (!point || !point->IsMinimized()) {
            continue;
        }
        (m_P1 ? m_P2 : m_P1) = point;
    }
}

bool TutoMaximizePt::FindTargetForAction()
{
    // Both points must have been found, so a board with a single shrunken point is no target.
    // After that, one still shrunken is enough.
    return m_P1 && m_P2 && (m_P1->IsMinimized() || m_P2->IsMinimized());
}

// Read afresh by each step that starts: if m_P1 becomes full-size between the fade-in and the tap,
// the later steps aim at m_P2. With no point stored the answer is the origin.
Vector2 TutoMaximizePt::GetClickPos() const
{
    const auto& point = m_P1 && m_P1->IsMinimized() ? m_P1 : m_P2;
    return point ? Utilities::GUIUtility::AdaptRealToStd(point->m_Pos) : Vector2{0.0f, 0.0f};
}

void TutoMaximizePt::StartShowObjective()
{
    m_State = State::ShowObjective;
    m_TutoObjective = std::make_shared<TutoObjectiveAnim>("Restore\n the Life Line!", Vector2{0.55f, 0.4f});
    // Duration and position go in before StartAction, because that call lays out the bubble from
    // them.
    m_TutoObjective->m_DisplayDuration = 4.0f;
    m_TutoObjective->m_StartPos = m_ObjectivePos;
    m_TutoObjective->StartAction();
}

void TutoMaximizePt::StartFadeIn()
{
    m_State = State::FadeIn;
    StartFadeHand(*this, false, GetClickPos(), WaitBeforeFade);
}

void TutoMaximizePt::StartPointAndMoveHand()
{
    m_State = State::PointAndMove;
    StartPointingHand(*this, GetClickPos(), GetClickPos(), RestDuration);
}

void TutoMaximizePt::StartClickPoint()
{
    m_State = State::Click;
    StartTapHand(*this, GetClickPos());
}

void TutoMaximizePt::StartFadeOut()
{
    m_State = State::FadeOut;
    StartFadeHand(*this, true, GetClickPos(), WaitBeforeFade);
}

bool TutoMaximizePt::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    const float now = Time::time();
    switch (m_State) {
    case State::Intro:
        if (now > m_StartTime + m_DelayIntro) {
            m_CanDoAction = ComputeCanDoAction();
            if (m_CanDoAction) {
                StartShowObjective();
            } else {
                // Nothing to show: the board stays blocked until the stop button.
                m_StartTime = now;
                // Set directly and not through SetInGameMode, so the base's hand-over does not
                // run; AbortAll depends on that difference.
                m_State = State::InGame;
            }
        }
        break;
    case State::ShowObjective:
        if (StepDone(m_TutoObjective)) {
            StartFadeIn();
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            StartPointAndMoveHand();
        }
        break;
    case State::PointAndMove:
        if (StepDone(m_TutoMoveHand)) {
            StartClickPoint();
        }
        break;
    case State::Click:
        if (StepDone(m_TutoClickHand)) {
            StartFadeOut();
        }
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            SetInGameMode();
        }
        break;
    case State::InGame:
        if (now > m_StartTime + m_DelayBeforeNextAction) {
            // Restarted even when no target is found, so an unsuccessful check is repeated after
            // about 2 seconds and not in every frame.
            m_StartTime = now;
            m_CanDoAction = ComputeCanDoAction();
            m_DelayBeforeNextAction = ReplayDelay;
            if (m_CanDoAction) {
                StartFadeIn();
            }
        }
        break;
    }
    return true;
}

bool TutoMaximizePt::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::PointAndMove:
        Draw(m_TutoMoveHand);
        break;
    case State::Click:
        Draw(m_TutoClickHand);
        break;
    case State::ShowObjective:
        Draw(m_TutoObjective);
        break;
    default:
        break;
    }
    return true;
}

void TutoMaximizePt::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoMaximizePt::AbortAll()
{
    // Still blocked in InGame means the first check found nothing: the stop button hands over.
    if (m_State == State::Intro || (m_State == State::InGame && m_CanBeInterrupted)) {
        return;
    }
    TutoControl::AbortAll();
    // Each hand is tested on its own, since a stop during the first fade-in comes before the
    // pointing and tapping hands have been created.
    if (m_TutoFadeHand) {
        m_TutoFadeHand->EndAction();
    }
    if (m_TutoMoveHand) {
        m_TutoMoveHand->EndAction();
    }
    if (m_TutoClickHand) {
        m_TutoClickHand->EndAction();
    }
    m_State = State::InGame;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
