/*
 * Drives the double-tap script through m_State, from the intro through the hand's fade-in, rest,
 * double tap and fade-out to the player's turn. Subclasses supply the shape, its position, and the
 * counting and removal of what the tap reveals. In the blocked run, DoDoubleClicInput counts those
 * elements before sending the tap, and SetInGameMode counts again and has the difference removed.
 * m_DoubleTapSent links the two, so a run that sent no tap removes nothing.
 */
#include "game/tutorials/TutoDbleClickBase.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

using Input::MouseController;
using Levels::LevelController;
using Platform::Core::Time;
using Utilities::GUIUtility;

namespace {
constexpr float MoveDuration = 0.333f;
constexpr float WaitBeforeFade = 0.5f;

Proofs::ComboManager* Combo()
{
    auto* board = LevelController::instance;
    return board != nullptr ? board->comboManager.get() : nullptr;
}
} // namespace

void TutoDbleClickBase::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_DoubleTapSent = false;
    // Looked up anew on each start; the kept shape is the one the later steps point at and tap.
    m_Shape = FindShape();
}

std::shared_ptr<Elements::ElementShapeTriBase> TutoDbleClickBase::FirstTriangle()
{
    if (const auto* graph = LevelController::GetGraphMgr()) {
        for (const auto& triangle : graph->GetElementFromType<Elements::ElementShapeTriBase>()) {
            if (triangle) {
                return triangle;
            }
        }
    }
    return nullptr;
}

Vector2 TutoDbleClickBase::ShapePos() const
{
    return m_Shape ? GUIUtility::AdaptRealToStd(ShapeBoardPos()) : Vector2{0.0f, 0.0f};
}

bool TutoDbleClickBase::IntroReady()
{
    // The result is stored as well as returned because AbortAll reads m_CanDoAction to decide
    // whether a stop may leave the intro.
    m_CanDoAction = ComputeCanDoAction();
    return m_CanDoAction;
}

void TutoDbleClickBase::StartFadeIn()
{
    m_State = State::FadeIn;
    m_TutoFadeHand = Fade(false, ShapePos(), WaitBeforeFade);
}

void TutoDbleClickBase::StartMoveToShape()
{
    m_State = State::MoveToShape;
    // Start and end are the same point, so the hand rests on the shape for MoveDuration before
    // tapping.
    m_TutoMoveHand = Pointing(ShapePos(), ShapePos(), MoveDuration);
}

void TutoDbleClickBase::StartDbleClick()
{
    m_State = State::DoubleClick;
    // The context is set when the hand starts tapping, well before the input goes out at the end
    // of the animation, so the double tap finds the shape already selected.
    if (!m_CanBeInterrupted && SetsContext()) {
        if (auto* combo = Combo(); combo != nullptr && combo->contextManager) {
            combo->contextManager->InitNewContext({m_Shape});
        }
    }
    m_TutoClickHand = std::make_shared<TutoClickHandAnim>();
    SetDoubleTapParams(*m_TutoClickHand, ShapePos());
    m_TutoClickHand->StartAction();
}

void TutoDbleClickBase::StartFadeOut()
{
    m_State = State::FadeOut;
    m_TutoFadeHand = Fade(true, ShapePos(), WaitBeforeFade);
}

void TutoDbleClickBase::StartEndWait()
{
    m_State = State::EndWait;
    m_StartEndWaitTime = Time::time();
}

void TutoDbleClickBase::DoDoubleClicInput()
{
    auto* combo = Combo();
    if (combo == nullptr || !combo->inputManager || !m_Shape) {
        return;
    }
    // Has to come before ComputeDoubleClick: counted afterwards, the new elements would be part of
    // the base count and the hand-over would leave them on the board.
    m_CountBeforeTap = CountShown();
    MouseController::Evt evt;
    evt.m_Type = MouseController::Type::ClicDown;
    evt.m_DragStartTime = Time::time();
    // Start and current positions are equal in both unit systems, so the event describes a press
    // without any drag.
    evt.m_RealPos = evt.m_StartRealPos = ShapeBoardPos();
    evt.m_MousePos = evt.m_MouseStartPos = GUIUtility::AdaptRealToScreen(ShapeBoardPos());
    combo->inputManager->ComputeDoubleClick(evt);
    m_DoubleTapSent = true;
}

bool TutoDbleClickBase::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    const float now = Time::time();
    switch (m_State) {
    case State::Intro:
        // IntroReady is not called before the delay has passed, and is then called on each update
        // until it returns true.
        if (now > m_StartTime + m_DelayIntro && IntroReady()) {
            StartFirstStep();
        }
        break;
    case State::TextHelp:
        // The default StepTextHelp returns false, so a subclass that enters TextHelp must override
        // it or the script stays in this state.
        if (StepTextHelp()) {
            StartFadeIn();
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            StartMoveToShape();
        }
        break;
    case State::MoveToShape:
        if (StepDone(m_TutoMoveHand)) {
            StartDbleClick();
        }
        break;
    case State::DoubleClick:
        // A missing hand counts as finished, so the script moves on instead of getting stuck.
        if (!m_TutoClickHand || !m_TutoClickHand->Update_LL()) {
            // The board reacts once the hand has tapped twice, on the blocked run only.
            if (!m_CanBeInterrupted) {
                DoDoubleClicInput();
            }
            if (m_TutoClickHand) {
                m_TutoClickHand->EndAction();
                m_TutoClickHand = nullptr;
            }
            StartFadeOut();
        }
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            StartEndWait();
        }
        break;
    case State::EndWait:
        if (now - m_StartEndWaitTime > m_EndWaitDuration) {
            SetInGameMode();
        }
        break;
    case State::InGame:
        // Replays begin at the fade-in, not at StartFirstStep, so a help text is shown on the
        // first run only.
        if (ReplayDue(*this)) {
            StartFadeIn();
        }
        break;
    }
    return true;
}

bool TutoDbleClickBase::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::TextHelp:
        DrawTextHelp();
        break;
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::MoveToShape:
        Draw(m_TutoMoveHand);
        break;
    case State::DoubleClick:
        Draw(m_TutoClickHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoDbleClickBase::SetInGameMode()
{
    if (!m_CanBeInterrupted && m_DoubleTapSent) {
        const std::size_t now = CountShown();
        // The counts are unsigned, so the comparison prevents a wrap-around: 4 now and 1 before
        // gives 3 to remove, while 2 now and 3 before gives 0.
        RemoveShownProperties(now > m_CountBeforeTap ? now - m_CountBeforeTap : 0);
    }
    // Cleared so that a second hand-over does not remove elements again for the same tap.
    m_DoubleTapSent = false;
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoDbleClickBase::AbortAll()
{
    if (m_State == State::Intro) {
        // Once the intro's check has found nothing to show, the stop button hands over.
        if (!m_CanBeInterrupted && !m_CanDoAction && Time::time() > m_StartTime + m_DelayIntro) {
            SetInGameMode();
        }
        return;
    }
    TutoControl::AbortAll();
    m_State = State::InGame;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
