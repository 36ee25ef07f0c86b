/*
 * Runs a hand demonstration of tracing a shape as a state machine advanced by Update_LL: intro,
 * fade in, rest, one drag per side, fade out, a short wait, then the player's turn, from which a
 * replay goes back to the fade in. m_StateMove is both the current side and the index of its start
 * corner, so the drag positions, the pulsing point and the choice of the next side follow from it.
 * While m_CanBeInterrupted is false the demonstration also changes the board, and SetInGameMode
 * puts back the point looks and target states.
 */
#include "game/tutorials/TutoDrawShape.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/points/ActionPntIsStoned.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

using Levels::LevelController;
using Platform::Core::Time;

namespace {
constexpr float RestDuration = 0.333f;
constexpr float DragDuration = 0.5f;
constexpr float WaitBeforeFadeOut = 0.5f;

Vector2 StdPos(const std::shared_ptr<Elements::ElementPoint>& point)
{
    return point ? Utilities::GUIUtility::AdaptRealToStd(point->m_Pos) : Vector2{0.0f, 0.0f};
}
} // namespace

// The count must be from 1 to 4: GetDragPosEnd divides by it, and Corners() and StateMove have
// four entries.
TutoDrawShape::TutoDrawShape(int corners) : m_Corners(corners)
{
    m_DelayBeforeNextAction = 3.0f;
}

void TutoDrawShape::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_StateMove = StateMove::Line1;
}

std::array<std::shared_ptr<Elements::ElementPoint>, 4> TutoDrawShape::FirstPoints(int count)
{
    std::array<std::shared_ptr<Elements::ElementPoint>, 4> out;
    const auto* graph = LevelController::GetGraphMgr();
    int found = 0;
    // Elements that are no points fail the cast and are passed over: a segment, A and B with a
    // count of 3 give A, B and two empty slots. The count must not exceed the array's four slots.
    // Without a graph all four are empty.
    for (int i = 0; graph != nullptr && i < graph->GetEltCount() && found < count; ++i) {
        if (auto point = std::dynamic_pointer_cast<Elements::ElementPoint>(graph->GetElt(i))) {
            out[static_cast<std::size_t>(found++)] = std::move(point);
        }
    }
    return out;
}

Vector2 TutoDrawShape::GetDragPosStart() const
{
    return StdPos(Corners()[static_cast<std::size_t>(m_StateMove)]);
}

Vector2 TutoDrawShape::GetDragPosEnd() const
{
    // The remainder closes the outline: on a triangle's Line3, (2 + 1) % 3 = 0, so the drag ends
    // on the first corner.
    return StdPos(Corners()[static_cast<std::size_t>((static_cast<int>(m_StateMove) + 1) % m_Corners)]);
}

void TutoDrawShape::DisableStonedPoint()
{
    // A triangle leaves the fourth corner empty, hence the null test.
    for (const auto& point : Corners()) {
        if (auto skin = point ? point->GetSkinPnt() : nullptr) {
            skin->SetIsStoned(false);
        }
    }
}

void TutoDrawShape::StartFadeIn()
{
    m_State = State::FadeIn;
    m_StateMove = StateMove::Line1;
    StartFadeHand(*this, false, StdPos(m_P1), FadeInWait());
}

void TutoDrawShape::StartPointAndMoveHand()
{
    m_State = State::PointAndMove;
    if (!m_TutoMoveHand) {
        m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    }
    // Start and end are the same, so the hand stays still for this step.
    SetMoveToCardParams(*m_TutoMoveHand, StdPos(m_P1), StdPos(m_P1), RestDuration);
    m_TutoMoveHand->StartAction();
}

// The number counts sides from 1, m_StateMove from 0, and m_StateMove must already name the new
// side, since both ends are read from it.
void TutoDrawShape::StartDragMoveHand(int number)
{
    m_State = State::DragMove;
    if (!m_TutoMoveHand) {
        m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    }
    SetDragAndDropParams(*m_TutoMoveHand, GetDragPosStart(), GetDragPosEnd(), false, DragDuration, nullptr);
    m_TutoMoveHand->m_KeepCreatedSwipeTrail = true;
    m_TutoMoveHand->StartAction();
    const bool blocked = !m_CanBeInterrupted;
    if (blocked) {
        const auto start = Corners()[static_cast<std::size_t>(m_StateMove)];
        if (auto skin = start ? start->GetSkinPnt() : nullptr) {
            skin->SetIsStoned(true);
            if (auto* board = LevelController::instance; board != nullptr && board->actionManager) {
                board->actionManager->Add(std::make_shared<Actions::ActionPntIsStoned>(start));
            }
        }
    }
    StartSelectedPointFx(number, blocked);
    if (blocked && ShapeAtDragStart(number)) {
        AddDemonstratedShape();
    }
}

void TutoDrawShape::AddDemonstratedShape()
{
    auto* board = LevelController::instance;
    auto* graph = LevelController::GetGraphMgr();
    if (board == nullptr || graph == nullptr) {
        return;
    }
    // The context marks the shape's sides selectable, and sides that are the
    // level's targets would then count as done and win the level: they keep their
    // state, now and after the hand-over's context cancel.
    using EltState = Elements::ElementBase::State;
    m_TargetStates.clear();
    for (const auto& target : graph->GetElementsForState({EltState::Target, EltState::Target2})) {
        m_TargetStates.emplace_back(target, target->GetState());
    }
    m_CreatedShape = MakeShape();
    if (board->comboManager && board->comboManager->contextManager) {
        board->comboManager->contextManager->InitNewContext({m_CreatedShape});
    }
    graph->AddElt(m_CreatedShape, 0, {}, true, true);
    // The demonstration's shape is no move of the player's, nor a step to undo.
    board->elementsAddedSinceMove = false;
    RestoreTargets();
}

// Sets only the states that have changed, so a repeated call is harmless. The list is kept for the
// call at the hand-over, which then clears it.
void TutoDrawShape::RestoreTargets()
{
    for (const auto& [target, state] : m_TargetStates) {
        if (target->GetState() != state) {
            target->SetState(state, true);
        }
    }
}

void TutoDrawShape::StartFadeOut()
{
    m_State = State::FadeOut;
    // The last side ended on the first corner, so the hand fades out there.
    StartFadeHand(*this, true, StdPos(m_P1), WaitBeforeFadeOut);
    m_StateMove = StateMove::Line1;
}

bool TutoDrawShape::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    const float now = Time::time();
    switch (m_State) {
    case State::Intro:
        if (now > m_StartTime + m_DelayIntro) {
            // A failed check leaves the state at Intro and the start time as it was, so it is made
            // again on later updates and the demonstration can still begin. Meanwhile
            // m_NothingToShow lets AbortAll through.
            m_CanDoAction = ComputeCanDoAction();
            m_NothingToShow = !m_CanDoAction;
            if (m_CanDoAction) {
                StartFadeIn();
            }
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            StartPointAndMoveHand();
        }
        break;
    case State::PointAndMove:
        // The hand stays for the drags.
        if (m_TutoMoveHand && !m_TutoMoveHand->Update_LL()) {
            StartDragMoveHand(1);
        }
        break;
    case State::DragMove:
        // Updated directly, without StepDone, as this one hand object is restarted for every side
        // and ended after the last.
        if (m_TutoMoveHand && !m_TutoMoveHand->Update_LL()) {
            const int next = static_cast<int>(m_StateMove) + 1;
            // After Line1 next is 1: the side becomes Line2 and the drag gets number 2. After a
            // triangle's third side next is 3, which ends the drags.
            if (next < m_Corners) {
                m_StateMove = static_cast<StateMove>(next);
                StartDragMoveHand(next + 1);
            } else {
                // The quadrilateral answers false for its last drag and gets its shape here; the
                // triangle had it as the third drag started.
                if (!m_CanBeInterrupted && !ShapeAtDragStart(m_Corners)) {
                    AddDemonstratedShape();
                }
                // Called before EndAction, so that a subclass can still change how the hand ends.
                EndLastDrag();
                m_TutoMoveHand->EndAction();
                StartFadeOut();
            }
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
    return true;
}

bool TutoDrawShape::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::PointAndMove:
    case State::DragMove:
        Draw(m_TutoMoveHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoDrawShape::SetInGameMode()
{
    // Read before the base call so that both halves act on the same answer, even if the hand-over
    // changes the flag.
    const bool blocked = !m_CanBeInterrupted;
    if (blocked) {
        DisableStonedPoint();
    }
    TutoControl::SetInGameMode();
    if (blocked) {
        RestoreTargets();
        m_TargetStates.clear();
    }
    m_State = State::InGame;
}

void TutoDrawShape::AbortAll()
{
    if (m_State == State::Intro && !m_NothingToShow) {
        return;
    }
    if (!m_CanBeInterrupted) {
        DisableStonedPoint();
    }
    TutoControl::AbortAll();
    m_State = State::InGame;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
