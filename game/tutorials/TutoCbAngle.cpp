/*
 * Runs a scripted hand demonstration over two angles of the board as a state machine. StartAction
 * picks the angles, Update_LL waits for the current hand animation to finish and then calls the
 * Start method of the next step, and OnGUI draws the hand that belongs to the current state. Each
 * Start method sets the state and builds a fresh animation together, so the two stay in step.
 * After the fade-out the state rests in InGame, from where a replay starts again at the fade-in
 * with the same angles.
 */
#include "game/tutorials/TutoCbAngle.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Levels::LevelController;
using Platform::Core::Time;

namespace {
constexpr float MoveDuration = 0.333f;
constexpr float WaitBeforeFade = 0.5f;
} // namespace

// Takes the first two non-null angles in the graph's order, so a list of null, A, B, C gives A and
// B. Both pointers are cleared first, so a restart on a board with fewer angles cannot keep old
// ones.
void TutoCbAngle::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_Angle1 = m_Angle2 = nullptr;
    auto* board = LevelController::instance;
    if (board == nullptr || !board->elementGraphManager) {
        return;
    }
    for (const auto& angle : board->elementGraphManager->GetLAngle()) {
        if (!angle) {
            continue;
        }
        if (!m_Angle1) {
            m_Angle1 = angle;
        } else {
            m_Angle2 = angle;
            break;
        }
    }
}

// Needs visible goals as well as both angles; a board with a single angle has nothing to
// demonstrate.
bool TutoCbAngle::FindTargetForAction()
{
    auto* board = LevelController::instance;
    const auto* goals = board != nullptr && board->comboManager ? board->comboManager->goalManager.get() : nullptr;
    return goals != nullptr && goals->AreGoalsVisible() && m_Angle1 && m_Angle2;
}

// Any value but 1 means the second angle. The position is worked out when a step starts and handed
// to its animation. A missing angle gives the origin.
Vector2 TutoCbAngle::AnglePos(int which) const
{
    const auto& angle = which == 1 ? m_Angle1 : m_Angle2;
    return angle ? Utilities::GUIUtility::AdaptRealToStd(angle->GetMidPos()) : Vector2{0.0f, 0.0f};
}

void TutoCbAngle::StartFadeIn()
{
    m_State = State::FadeIn;
    m_TutoFadeHand = std::make_shared<TutoFadePointingAnim>(false);
    m_TutoFadeHand->m_StartPos = AnglePos(1);
    m_TutoFadeHand->m_WaitBeforeFadeDuration = WaitBeforeFade;
    m_TutoFadeHand->StartAction();
}

// Start and end are both angle 1, so the hand rests there for one move's duration before it taps.
void TutoCbAngle::StartMoveToAngle1()
{
    m_State = State::MoveToAngle1;
    m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    SetMoveToCardParams(*m_TutoMoveHand, AnglePos(1), AnglePos(1), MoveDuration);
    m_TutoMoveHand->StartAction();
}

void TutoCbAngle::StartClick1()
{
    m_State = State::Click1;
    m_TutoClickHand = std::make_shared<TutoClickHandAnim>();
    SetSimpleTapParams(*m_TutoClickHand, AnglePos(1));
    m_TutoClickHand->StartAction();
}

void TutoCbAngle::StartMoveToAngle2()
{
    m_State = State::MoveToAngle2;
    m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    SetMoveToCardParams(*m_TutoMoveHand, AnglePos(1), AnglePos(2), MoveDuration);
    m_TutoMoveHand->StartAction();
}

void TutoCbAngle::StartClick2()
{
    m_State = State::Click2;
    m_TutoClickHand = std::make_shared<TutoClickHandAnim>();
    SetSimpleTapParams(*m_TutoClickHand, AnglePos(2));
    m_TutoClickHand->StartAction();
}

void TutoCbAngle::StartFadeOut()
{
    m_State = State::FadeOut;
    m_TutoFadeHand = std::make_shared<TutoFadePointingAnim>(true);
    m_TutoFadeHand->m_StartPos = AnglePos(2);
    m_TutoFadeHand->m_WaitBeforeFadeDuration = WaitBeforeFade;
    m_TutoFadeHand->StartAction();
}

// Makes at most one transition per call. The intro test is strict: with a start time of 10 and a
// delay of 2, nothing happens at 12 exactly, only on a later update.
bool TutoCbAngle::Update_LL()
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
                StartFadeIn();
            } else {
                // Nothing to show: the board stays blocked until the stop button.
                m_StartTime = now;
                // Sets the state directly instead of calling SetInGameMode, which would also run
                // the base class's hand-over.
                m_State = State::InGame;
            }
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            StartMoveToAngle1();
        }
        break;
    case State::MoveToAngle1:
        if (StepDone(m_TutoMoveHand)) {
            StartClick1();
        }
        break;
    case State::Click1:
        if (StepDone(m_TutoClickHand)) {
            StartMoveToAngle2();
        }
        break;
    case State::MoveToAngle2:
        if (StepDone(m_TutoMoveHand)) {
            StartClick2();
        }
        break;
    case State::Click2:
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
        if (TutoSteps::ReplayDue(*this)) {
            StartFadeIn();
        }
        break;
    }
    return true;
}

// Finished animations stay in their pointers, so the state, not a null test, decides which hand is
// drawn. Intro and InGame draw none.
bool TutoCbAngle::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        if (m_TutoFadeHand) {
            m_TutoFadeHand->OnGUI();
        }
        break;
    case State::MoveToAngle1:
    case State::MoveToAngle2:
        if (m_TutoMoveHand) {
            m_TutoMoveHand->OnGUI();
        }
        break;
    case State::Click1:
    case State::Click2:
        if (m_TutoClickHand) {
            m_TutoClickHand->OnGUI();
        }
        break;
    default:
        break;
    }
    return true;
}

void TutoCbAngle::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

// Ignored during the intro, so the demonstration can still begin after its delay. From any later
// state it goes straight to InGame, without the fade-out.
void TutoCbAngle::AbortAll()
{
    if (m_State != State::Intro) {
        SetInGameMode();
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
