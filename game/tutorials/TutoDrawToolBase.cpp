/*
 * Advances a scripted hand lesson from Update_LL, one animation at a time: each Start function for
 * a step sets the state and creates the animation that OnGUI draws, and the update waits for it to
 * finish before choosing the next. Subclasses supply the points, positions and further moves
 * through virtual methods. After the lesson SetInGameMode gives the player the turn, and the board
 * is then checked at intervals, which can replay the hand from its fade in, without the objective
 * bubble.
 */
#include "game/tutorials/TutoDrawToolBase.h"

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

using Elements::ElementBase;
using Levels::LevelController;
using Platform::Core::Time;

namespace {
constexpr float MoveDuration = 0.333f;
constexpr float ObjectiveDisplay = 4.0f;
} // namespace

Vector2 TutoDrawToolBase::Std(Vector2 boardPos)
{
    return Utilities::GUIUtility::AdaptRealToStd(boardPos);
}

Vector2 TutoDrawToolBase::Std(const PointPtr& p)
{
    // An empty point gives the origin, so together with PointAt a board with too few points still
    // yields a position.
    return p ? Std(p->m_Pos) : Vector2{0.0f, 0.0f};
}

std::vector<TutoDrawToolBase::PointPtr> TutoDrawToolBase::PointsInOrder(bool withTargets)
{
    std::vector<PointPtr> points;
    const auto* graph = LevelController::GetGraphMgr();
    if (graph == nullptr) {
        return points;
    }
    for (int i = 0; i < graph->GetEltCount(); ++i) {
        auto p = std::dynamic_pointer_cast<Elements::ElementPoint>(graph->GetElt(i));
        // With A, target T and B on the board, false gives A, B and true gives A, T, B.
        if (p && (withTargets || !p->IsTarget())) {
            points.push_back(std::move(p));
        }
    }
    return points;
}

TutoDrawToolBase::PointPtr TutoDrawToolBase::PointAt(const std::vector<PointPtr>& points, std::size_t i)
{
    // With two points, index 2 gives null, so callers can ask for points the board may not have.
    return i < points.size() ? points[i] : nullptr;
}

// Takes the member by reference, so the hand is both ended and released, and a second abort finds
// it empty and does not end it twice.
template <typename Anim>
void TutoDrawToolBase::EndHand(std::shared_ptr<Anim>& hand)
{
    if (hand) {
        hand->EndAction();
        hand = nullptr;
    }
}

bool TutoDrawToolBase::NoTargetComplete()
{
    const auto* graph = LevelController::GetGraphMgr();
    // Without a graph nothing can be complete, so the answer is true.
    return graph == nullptr || graph->GetElementsForState({ElementBase::State::TargetComplete}).empty();
}

void TutoDrawToolBase::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    ChoosePoints();
}

void TutoDrawToolBase::StartShowObjective()
{
    m_State = State::ShowObjective;
    m_TutoObjective = std::make_shared<TutoObjectiveAnim>(ObjectiveText(), ObjectiveRatio());
    m_TutoObjective->m_StartPos = m_ObjectivePos;
    m_TutoObjective->m_DisplayDuration = ObjectiveDisplay;
    m_TutoObjective->StartAction();
}

void TutoDrawToolBase::StartFadeIn()
{
    m_State = State::FadeIn;
    m_TutoFadeHand = Fade(false, GetDragPosStart(), FadeWait());
}

void TutoDrawToolBase::StartPointAndMoveHand()
{
    m_State = State::PointAndMove;
    // Both ends are the start point, so the hand rests for 0.333 s before its stroke or tap.
    m_TutoMoveHand = Pointing(GetDragPosStart(), GetDragPosStart(), MoveDuration);
}

void TutoDrawToolBase::StartClickPoint()
{
    m_State = State::Click;
    m_TutoClickHand = std::make_shared<TutoClickHandAnim>();
    SetSimpleTapParams(*m_TutoClickHand, GetClickPos());
    m_TutoClickHand->StartAction();
}

void TutoDrawToolBase::StartDragMoveHand()
{
    m_State = State::DragMove;
    m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    SetDragAndDropParams(*m_TutoMoveHand, GetDragPosStart(), GetDragPosEnd(), true, MoveDuration, nullptr);
    m_TutoMoveHand->StartAction();
}

void TutoDrawToolBase::StartFadeOut(Vector2 pos)
{
    m_State = State::FadeOut;
    m_TutoFadeHand = Fade(true, pos, FadeWait());
}

bool TutoDrawToolBase::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        // A stroke that wins the level ends the tutorial before its next check.
        TestBravo();
        return false;
    }
    BeforeStep();
    const float now = Time::time();
    switch (m_State) {
    case State::Intro:
        if (now > m_StartTime + m_DelayIntro) {
            m_CanDoAction = ComputeCanDoAction();
            if (!m_CanDoAction) {
                // Nothing to show: the board stays blocked until the stop button.
                m_StartTime = now;
                // The state is set without SetInGameMode, so no hand-over has run; AbortAll
                // recognises this case by m_CanBeInterrupted. Later checks can still start the
                // lesson.
                m_State = State::InGame;
            } else if (ObjectiveText().empty()) {
                StartFadeIn();
            } else {
                StartShowObjective();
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
            if (ClicksNext()) {
                StartClickPoint();
            } else {
                StartDragMoveHand();
            }
        }
        break;
    case State::Click:
        if (StepDone(m_TutoClickHand)) {
            StartFadeOut(GetClickPos());
        }
        break;
    case State::DragMove:
        if (StepDone(m_TutoMoveHand)) {
            // NextMove must have moved on before the drag starts, because StartDragMoveHand asks
            // for the positions of the current move. A lesson with one move keeps the default
            // false and fades out after its first drag.
            if (NextMove()) {
                StartDragMoveHand();
            } else {
                FinishMoves();
            }
        }
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            SetInGameMode();
        }
        break;
    case State::InGame:
        // The first wait is the delay already set, later ones come from ReplayInterval: with the
        // default 2 s, a check at 10 s allows the next after 12 s.
        if (now > m_StartTime + m_DelayBeforeNextAction) {
            m_StartTime = now;
            m_CanDoAction = ComputeCanDoAction();
            m_DelayBeforeNextAction = ReplayInterval();
            AfterCheck();
            // The drawing tools report no rule to the hint system, so the
            // success test also runs here and when the level is won.
            TestBravo();
            // The replay starts last because it leaves InGame: AfterCheck and the success test
            // still run in the player's turn.
            if (m_CanDoAction) {
                StartFadeIn();
            }
        }
        break;
    }
    return true;
}

bool TutoDrawToolBase::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::ShowObjective:
        Draw(m_TutoObjective);
        break;
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::PointAndMove:
    case State::DragMove:
        Draw(m_TutoMoveHand);
        break;
    case State::Click:
        Draw(m_TutoClickHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoDrawToolBase::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

// What a stop does depends on the state: the intro ignores it, the player's turn acts on it only
// while still blocked, and a running lesson is cut short with its hands released.
void TutoDrawToolBase::AbortAll()
{
    if (m_State == State::Intro) {
        return;
    }
    if (m_State == State::InGame) {
        // Still blocked after a check found nothing to show: the stop button hands over.
        if (!m_CanBeInterrupted) {
            SetInGameMode();
        }
        return;
    }
    TutoControl::AbortAll();
    EndHand(m_TutoFadeHand);
    EndHand(m_TutoMoveHand);
    EndHand(m_TutoClickHand);
    m_State = State::InGame;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
