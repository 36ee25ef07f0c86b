/*
 * Demonstrates a proof on a quadrilateral as a chain of hand animations, one for each state
 * between the intro and the hand-over. Update_LL() steps the animation of the current state and,
 * once StepDone() has cleared it, calls the Start method of the next; OnGUI() draws the same
 * animation. The route depends on whether the proof context already holds something, which skips
 * the tap on the head, and on whether m_Trapeze is set, which cuts the walk to one marker pair. It
 * ends in SetInGameMode(), and replays come back in at the fade-in.
 */
#include "game/tutorials/TutoCreateParallelogram.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/shapes/ElementShapeQuadParallelogram.h"
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"
#include "game/levels/play/LevelController.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoCreateTrapeze.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

using Levels::LevelController;
using Platform::Core::Time;

namespace {
constexpr float ShortMove = 0.2f;
constexpr float MacMove = 0.333f;
constexpr float PauseMove = 0.4f;
constexpr float WaitBeforeFadeOut = 0.5f;

Vector2 MacPos(const std::shared_ptr<Elements::ElementMacaron>& mac)
{
    return mac ? StdPos(mac->m_Pnt) : Vector2{0.0f, 0.0f};
}
} // namespace

void TutoCreateParallelogram::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    const auto* graph = LevelController::GetGraphMgr();
    const auto quads = graph != nullptr ? graph->GetElementFromType<Elements::ElementShapeQuadBase>()
                                        : std::vector<std::shared_ptr<Elements::ElementShapeQuadBase>>{};
    m_Head = quads.empty() ? nullptr : quads.front();
}

bool TutoCreateParallelogram::FindTargetForAction()
{
    const auto* graph = LevelController::GetGraphMgr();
    // The null test has to come first, as the later tests read the graph. A parallelogram already
    // on the board, or any marker count but four, means nothing to show, and the marker fields are
    // then left alone.
    if (graph == nullptr || !TutoControl::FindTargetForAction() || !GoalsShown() ||
        graph->GetElementFromType<Elements::ElementShapeQuadBase>().empty() ||
        !graph->GetElementFromType<Elements::ElementShapeQuadParallelogram>().empty() ||
        graph->GetElementFromType<Elements::ElementMacaron>().size() != 4) {
        return false;
    }
    FillMarkerFields({&m_Mac1, &m_Mac2, &m_Mac3, &m_Mac4});
    // m_Trapeze is set here and not cleared when none is found, so the route changes only when
    // this method runs again after a trapezium has appeared.
    if (const auto trapezia = graph->GetElementFromType<Elements::ElementShapeQuadTrapeze>(); !trapezia.empty()) {
        m_Trapeze = trapezia.front();
    }
    return m_Mac1 && m_Mac2 && m_Mac3 && m_Mac4;
}

Vector2 TutoCreateParallelogram::GetHeadPos() const
{
    return m_Head ? StdPos(m_Head->m_Middle) : Vector2{0.0f, 0.0f};
}
Vector2 TutoCreateParallelogram::GetMacPos1() const
{
    return MacPos(m_Mac1);
}
Vector2 TutoCreateParallelogram::GetMacPos2() const
{
    return MacPos(m_Mac2);
}
Vector2 TutoCreateParallelogram::GetMacPos3() const
{
    return MacPos(m_Mac3);
}
Vector2 TutoCreateParallelogram::GetMacPos4() const
{
    return MacPos(m_Mac4);
}

bool TutoCreateParallelogram::IsQuadSelected() const
{
    // False through the whole blocked demonstration, even after StartClickHead() has set the
    // context: the hand then still leaves from the head it has just tapped. In the player's turn
    // anything in the context counts, not just m_Head.
    return m_CanBeInterrupted && ContextHolds(nullptr);
}

bool TutoCreateParallelogram::UsesFirstPair() const
{
    // Without a trapezium this only says where the walk begins, as Click2 then goes on to the
    // second pair; with one it picks the single pair to be shown.
    return !m_Trapeze || m_Trapeze->ParaIsFirstPair();
}

void TutoCreateParallelogram::StartFadeIn()
{
    m_State = State::FadeIn;
    // The hand must appear where the next step begins, or it would jump: over the head if that is
    // tapped first, else over the first marker of the pair.
    const Vector2 at = !IsQuadSelected() ? GetHeadPos() : UsesFirstPair() ? GetMacPos1() : GetMacPos3();
    StartFadeHand(*this, false, at, 0.0f);
}

void TutoCreateParallelogram::StartMoveToHead()
{
    m_State = State::MoveToHead;
    StartPointingHand(*this, GetHeadPos(), GetHeadPos(), ShortMove);
}

void TutoCreateParallelogram::StartClickHead()
{
    m_State = State::ClickHead;
    StartTapHand(*this, GetHeadPos());
    // Only the blocked demonstration selects for the player. In a replay the tap is just shown,
    // and the player has to make it.
    if (!m_CanBeInterrupted) {
        SelectAsContext(m_Head);
    }
}

void TutoCreateParallelogram::StartMoveToMac1()
{
    m_State = State::MoveToMac1;
    const Vector2 from = !IsQuadSelected() ? GetHeadPos() : UsesFirstPair() ? GetMacPos1() : GetMacPos3();
    StartPointingHand(*this, from, GetMacPos1(), MacMove);
}

void TutoCreateParallelogram::StartClickPoint1()
{
    m_State = State::Click1;
    StartTapHand(*this, GetMacPos1());
}

void TutoCreateParallelogram::StartMoveToMac2()
{
    m_State = State::MoveToMac2;
    StartPointingHand(*this, GetMacPos1(), GetMacPos2(), ShortMove);
}

void TutoCreateParallelogram::StartClickPoint2()
{
    m_State = State::Click2;
    StartTapHand(*this, GetMacPos2());
}

void TutoCreateParallelogram::StartPauseOnMac2()
{
    m_State = State::PauseOnMac2;
    // Made here rather than by StartPointingHand(), since m_MvtPhase2Duration has to be replaced
    // between setting the parameters and starting.
    m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    SetMoveToCardParams(*m_TutoMoveHand, GetMacPos2(), GetMacPos2(), MacMove);
    // A longer rest, on the end time of the shorter one.
    m_TutoMoveHand->m_MvtPhase2Duration = PauseMove;
    m_TutoMoveHand->StartAction();
}

void TutoCreateParallelogram::StartMoveToMac3()
{
    m_State = State::MoveToMac3;
    // After the first pair the hand comes from m_Mac2. With a trapezium it comes from the head or,
    // when the context is already filled, rests on m_Mac3.
    const Vector2 from = !m_Trapeze ? GetMacPos2() : IsQuadSelected() ? GetMacPos3() : GetHeadPos();
    StartPointingHand(*this, from, GetMacPos3(), MacMove);
}

void TutoCreateParallelogram::StartClickPoint3()
{
    m_State = State::Click3;
    StartTapHand(*this, GetMacPos3());
}

void TutoCreateParallelogram::StartMoveToMac4()
{
    m_State = State::MoveToMac4;
    StartPointingHand(*this, GetMacPos3(), GetMacPos4(), ShortMove);
}

void TutoCreateParallelogram::StartClickPoint4()
{
    m_State = State::Click4;
    StartTapHand(*this, GetMacPos4());
}

void TutoCreateParallelogram::StartFadeOut()
{
    m_State = State::FadeOut;
    // UsesFirstPair() would not do here: it is also true with no trapezium, where both pairs were
    // tapped and the hand must fade at m_Mac4, not m_Mac2.
    const bool firstPair = m_Trapeze && m_Trapeze->ParaIsFirstPair();
    StartFadeHand(*this, true, firstPair ? GetMacPos2() : GetMacPos4(), WaitBeforeFadeOut);
}

bool TutoCreateParallelogram::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    const float now = Time::time();
    switch (m_State) {
    case State::Intro:
        // With the default delay of 2.5 and a start time of 10, the first check comes after 12.5.
        // If it finds nothing, the state stays Intro and the check is made again on the next
        // update.
        if (now > m_StartTime + m_DelayIntro) {
            m_CanDoAction = ComputeCanDoAction();
            m_NothingToShow = !m_CanDoAction;
            if (m_CanDoAction) {
                StartFadeIn();
            }
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            // The context is asked again, not remembered from StartFadeIn(), so a selection made
            // during the fade changes the route.
            if (!IsQuadSelected()) {
                StartMoveToHead();
            } else if (UsesFirstPair()) {
                StartMoveToMac1();
            } else {
                StartMoveToMac3();
            }
        }
        break;
    case State::MoveToHead:
        if (StepDone(m_TutoMoveHand)) {
            StartClickHead();
        }
        break;
    case State::ClickHead:
        if (StepDone(m_TutoClickHand)) {
            if (UsesFirstPair()) {
                StartMoveToMac1();
            } else {
                StartMoveToMac3();
            }
        }
        break;
    case State::MoveToMac1:
        if (StepDone(m_TutoMoveHand)) {
            StartClickPoint1();
        }
        break;
    case State::Click1:
        if (StepDone(m_TutoClickHand)) {
            StartMoveToMac2();
        }
        break;
    case State::MoveToMac2:
        if (StepDone(m_TutoMoveHand)) {
            StartClickPoint2();
        }
        break;
    case State::Click2:
        if (StepDone(m_TutoClickHand)) {
            if (m_Trapeze) {
                StartFadeOut();
            } else {
                StartPauseOnMac2();
            }
        }
        break;
    case State::PauseOnMac2:
        if (StepDone(m_TutoMoveHand)) {
            StartMoveToMac3();
        }
        break;
    case State::MoveToMac3:
        if (StepDone(m_TutoMoveHand)) {
            StartClickPoint3();
        }
        break;
    case State::Click3:
        if (StepDone(m_TutoClickHand)) {
            StartMoveToMac4();
        }
        break;
    case State::MoveToMac4:
        if (StepDone(m_TutoMoveHand)) {
            StartClickPoint4();
        }
        break;
    case State::Click4:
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
        if (ReplayDue(*this)) {
            StartFadeIn();
        }
        break;
    }
    return true;
}

bool TutoCreateParallelogram::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::MoveToHead:
    case State::MoveToMac1:
    case State::MoveToMac2:
    case State::PauseOnMac2:
    case State::MoveToMac3:
    case State::MoveToMac4:
        Draw(m_TutoMoveHand);
        break;
    case State::ClickHead:
    case State::Click1:
    case State::Click2:
    case State::Click3:
    case State::Click4:
        Draw(m_TutoClickHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoCreateParallelogram::SetInGameMode()
{
    TutoControl::SetInGameMode();
    // Whatever step was running is left where it is: in InGame no hand is stepped or drawn here,
    // so a demonstration cut short vanishes at once.
    m_State = State::InGame;
}

void TutoCreateParallelogram::AbortAll()
{
    // During the intro an abort is ignored until a check has failed; later it hands over from any
    // state.
    if (m_State != State::Intro || m_NothingToShow) {
        SetInGameMode();
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
