/*
 * Demonstrates a proof that needs a quadrilateral and two markers, as a chain of hand animations
 * stepped by Update_LL() and drawn by OnGUI(). The Start methods set the state together with its
 * animation, and the state tells both which hand field to use. The tap on the head is left out
 * when the player already has the quadrilateral selected. FillMarkerFields() also serves the
 * parallelogram tutorial, which follows the same scheme.
 */
#include "game/tutorials/TutoCreateTrapeze.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"
#include "game/levels/play/LevelController.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

using Levels::LevelController;
using Platform::Core::Time;

namespace {
constexpr float HeadMove = 0.2f;
constexpr float MacMove = 0.333f;
constexpr float WaitBeforeFadeOut = 0.5f;
} // namespace

// Walks the fields for each marker and stops at its own or at the first empty one. With fields {A,
// empty} and a graph listing B, A, marker B passes A's field and takes the second, then A stops at
// the first. Markers beyond the number of fields are dropped, and a missing graph changes nothing.
void FillMarkerFields(std::initializer_list<std::shared_ptr<Elements::ElementMacaron>*> fields)
{
    const auto* graph = LevelController::GetGraphMgr();
    if (graph == nullptr) {
        return;
    }
    for (const auto& marker : graph->GetElementFromType<Elements::ElementMacaron>()) {
        for (auto* field : fields) {
            // Without this test a second call would put a marker already held into the next empty
            // field as well.
            if (*field == marker) {
                break;
            }
            if (!*field) {
                *field = marker;
                break;
            }
        }
    }
}

void TutoCreateTrapeze::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    const auto* graph = LevelController::GetGraphMgr();
    const auto quads = graph != nullptr ? graph->GetElementFromType<Elements::ElementShapeQuadBase>()
                                        : std::vector<std::shared_ptr<Elements::ElementShapeQuadBase>>{};
    m_Head = quads.empty() ? nullptr : quads.front();
}

bool TutoCreateTrapeze::FindTargetForAction()
{
    const auto* graph = LevelController::GetGraphMgr();
    // The fields are filled only after these tests pass: with one marker or three, or a trapezium
    // already present, they stay as they were.
    if (graph == nullptr || !TutoControl::FindTargetForAction() || !GoalsShown() ||
        graph->GetElementFromType<Elements::ElementShapeQuadBase>().empty() ||
        !graph->GetElementFromType<Elements::ElementShapeQuadTrapeze>().empty() ||
        graph->GetElementFromType<Elements::ElementMacaron>().size() != 2) {
        return false;
    }
    FillMarkerFields({&m_Mac1, &m_Mac2});
    return m_Mac1 && m_Mac2;
}

Vector2 TutoCreateTrapeze::GetHeadPos() const
{
    return m_Head ? StdPos(m_Head->m_Middle) : Vector2{0.0f, 0.0f};
}
Vector2 TutoCreateTrapeze::GetMacPos1() const
{
    return m_Mac1 ? StdPos(m_Mac1->m_Pnt) : Vector2{0.0f, 0.0f};
}
Vector2 TutoCreateTrapeze::GetMacPos2() const
{
    return m_Mac2 ? StdPos(m_Mac2->m_Pnt) : Vector2{0.0f, 0.0f};
}

bool TutoCreateTrapeze::IsQuadSelected() const
{
    // The m_Head test matters: a null element asks ContextHolds() whether anything at all is held,
    // as TutoCreateParallelogram does. While m_CanBeInterrupted is false the answer is false, so
    // the blocked demonstration taps the head.
    return m_CanBeInterrupted && m_Head && ContextHolds(m_Head);
}

void TutoCreateTrapeze::StartFadeIn()
{
    m_State = State::FadeIn;
    StartFadeHand(*this, false, IsQuadSelected() ? GetMacPos1() : GetHeadPos(), 0.0f);
}

void TutoCreateTrapeze::StartMoveToHead()
{
    m_State = State::MoveToHead;
    StartPointingHand(*this, GetHeadPos(), GetHeadPos(), HeadMove);
}

void TutoCreateTrapeze::StartClickHead()
{
    m_State = State::ClickHead;
    StartTapHand(*this, GetHeadPos());
    // The context is set as the tap starts, and only while the board is blocked; in a replay the
    // selection is left to the player.
    if (!m_CanBeInterrupted) {
        SelectAsContext(m_Head);
    }
}

void TutoCreateTrapeze::StartMoveToMac1()
{
    m_State = State::MoveToMac1;
    // After the tap in the blocked demonstration IsQuadSelected() is still false, so the hand
    // travels from the head; in a replay with the head selected it rests on the marker.
    StartPointingHand(*this, IsQuadSelected() ? GetMacPos1() : GetHeadPos(), GetMacPos1(), MacMove);
}

void TutoCreateTrapeze::StartClickPoint1()
{
    m_State = State::Click1;
    StartTapHand(*this, GetMacPos1());
}

void TutoCreateTrapeze::StartMoveToMac2()
{
    m_State = State::MoveToMac2;
    StartPointingHand(*this, GetMacPos1(), GetMacPos2(), MacMove);
}

void TutoCreateTrapeze::StartClickPoint2()
{
    m_State = State::Click2;
    StartTapHand(*this, GetMacPos2());
}

void TutoCreateTrapeze::StartFadeOut()
{
    m_State = State::FadeOut;
    StartFadeHand(*this, true, GetMacPos2(), WaitBeforeFadeOut);
}

bool TutoCreateTrapeze::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    const float now = Time::time();
    switch (m_State) {
    case State::Intro:
        if (now > m_StartTime + m_DelayIntro) {
            m_CanDoAction = ComputeCanDoAction();
            // A failed check keeps the state at Intro and is repeated on the next update; the flag
            // lets AbortAll() hand over meanwhile.
            m_NothingToShow = !m_CanDoAction;
            if (m_CanDoAction) {
                StartFadeIn();
            }
        }
        break;
    case State::FadeIn:
        // StepDone() also answers true for an empty field, so a step without a hand passes on
        // rather than hanging.
        if (StepDone(m_TutoFadeHand)) {
            if (IsQuadSelected()) {
                StartMoveToMac1();
            } else {
                StartMoveToHead();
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
            StartMoveToMac1();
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

bool TutoCreateTrapeze::OnGUI()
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
        Draw(m_TutoMoveHand);
        break;
    case State::ClickHead:
    case State::Click1:
    case State::Click2:
        Draw(m_TutoClickHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoCreateTrapeze::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoCreateTrapeze::AbortAll()
{
    if (m_State != State::Intro || m_NothingToShow) {
        // The base method calls the virtual SetInGameMode(), so this class's own hand-over runs
        // here too.
        TutoControl::AbortAll();
        m_State = State::InGame;
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
