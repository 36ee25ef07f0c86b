/*
 * Runs a scripted hand demonstration on the board's first triangle and two of its lengths.
 * StartAction looks up the elements and records their states, then Update_LL walks m_State
 * forward: when a hand animation finishes, the next Start method sets the new state and creates
 * the next hand, which OnGUI draws. While m_CanBeInterrupted is false, the taps also go to the
 * proof code, so SetInGameMode has to undo their result before the player takes over. Later
 * replays run through the same states from FadeIn, but with m_CanBeInterrupted set they move the
 * hand without sending input.
 */
#include "game/tutorials/TutoCreateTriangleIso.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoDrawShape.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

using Elements::ElementShapeTriBase;
using Elements::ElementShapeTriIso;
using Levels::LevelController;
using Platform::Core::Time;

namespace {
// Durations handed to the hand animations. HeadMove is spent resting on the triangle, since that
// move starts and ends at the same position.
constexpr float HeadMove = 0.2f;
constexpr float LengthMove = 0.333f;
constexpr float BetweenLengths = 0.2f;
constexpr float WaitBeforeFadeOut = 0.5f;
} // namespace

TutoCreateTriangleIso::TutoCreateTriangleIso()
{
    m_DelayBeforeNextAction = 3.0f;
}

void TutoCreateTriangleIso::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    // The three entries are indexed without a size check, so FirstPoints(3) has to return at least
    // three. A missing point may be null: FindTargetForAction tests for that.
    const auto points = TutoDrawShape::FirstPoints(3);
    m_P1 = points[0];
    m_P2 = points[1];
    m_P3 = points[2];
    m_L1 = m_L2 = nullptr;
    if (const auto* lengths = LevelController::GetEltLengthMgr()) {
        // The first non-null length goes to m_L1 and each later one overwrites m_L2, so m_L2 ends
        // up as the last in the list. With lengths A, B, C the hand taps A and C; with A alone,
        // m_L2 stays null and its tap sends nothing.
        for (const auto& length : lengths->m_LEltLength) {
            if (!length) {
                continue;
            }
            (m_L1 ? m_L2 : m_L1) = length;
        }
    }
    const auto* graph = LevelController::GetGraphMgr();
    const auto triangles = graph != nullptr ? graph->GetElementFromType<ElementShapeTriBase>()
                                            : std::vector<std::shared_ptr<ElementShapeTriBase>>{};
    m_Head = triangles.empty() ? nullptr : triangles.front();
    // A copy, not a reference: the proof can replace m_Head on the board, and
    // UndoDemonstratedProof needs these corners in their first order to rebuild it.
    m_HeadCorners = m_Head ? m_Head->m_LPnt : std::vector<Vector2>{};
    m_StatesBefore.clear();
    if (graph != nullptr) {
        // Taken before any tap is sent, so the list holds the states from before the
        // demonstration. The shared pointers also keep the elements alive until SetInGameMode has
        // gone through them.
        for (const auto& element : graph->GetFullElements(true)) {
            m_StatesBefore.emplace_back(element, element->GetState());
        }
    }
}

bool TutoCreateTriangleIso::FindTargetForAction()
{
    if (!TutoControl::FindTargetForAction() || !m_P1 || !m_P2 || !m_P3) {
        return false;
    }
    const auto* graph = LevelController::GetGraphMgr();
    // An isosceles triangle on the board rules the target out only in the player's turn. The
    // blocked run ignores it, because its own proof creates one.
    return !m_CanBeInterrupted || graph == nullptr || graph->GetElementFromType<ElementShapeTriIso>().empty();
}

Vector2 TutoCreateTriangleIso::GetHeadPos() const
{
    return m_Head ? StdPos(m_Head->m_Middle) : Vector2{0.0f, 0.0f};
}
Vector2 TutoCreateTriangleIso::GetLengthPos1() const
{
    return m_L1 ? StdPos(m_L1->GetMidPos()) : Vector2{0.0f, 0.0f};
}
Vector2 TutoCreateTriangleIso::GetLengthPos2() const
{
    return m_L2 ? StdPos(m_L2->GetMidPos()) : Vector2{0.0f, 0.0f};
}

bool TutoCreateTriangleIso::IsTriangleSelected() const
{
    // False throughout the blocked run, even after StartClickHead has put the triangle in the
    // context, so the demonstration takes the full path starting with the triangle.
    return m_CanBeInterrupted && m_Head && ContextHolds(m_Head);
}

bool TutoCreateTriangleIso::HeadIsProven() const
{
    // True if a morph action is reported for the triangle or if it already is exactly an
    // ElementShapeTriIso. Without a triangle the result is false and the bank is not asked.
    return m_Head &&
           (Proofs::ComboDefinitionBank::CreateNewMorphAction(m_Head) || m_Head->IsExactly<ElementShapeTriIso>());
}

void TutoCreateTriangleIso::StartFadeIn()
{
    m_State = State::FadeIn;
    // If the player has already selected the triangle, the hand appears on the first length, as
    // the tap on the triangle is no longer needed. Update_LL asks again when the fade ends, so a
    // selection made meanwhile still counts.
    StartFadeHand(*this, false, IsTriangleSelected() ? GetLengthPos1() : GetHeadPos(), 0.0f);
}

void TutoCreateTriangleIso::StartMoveToHead()
{
    m_State = State::MoveToHead;
    StartPointingHand(*this, GetHeadPos(), GetHeadPos(), HeadMove);
}

void TutoCreateTriangleIso::StartClickHead()
{
    m_State = State::ClickHead;
    StartTapHand(*this, GetHeadPos());
    // The blocked run selects the triangle as soon as the tap animation starts. This has to
    // precede the two length inputs, which are meant to act on that context.
    if (!m_CanBeInterrupted) {
        SelectAsContext(m_Head);
    }
}

void TutoCreateTriangleIso::StartMoveToLength1()
{
    m_State = State::MoveToLength1;
    // With the triangle selected, start and end are the same point and the hand just rests on the
    // first length; otherwise it travels there from the triangle.
    StartPointingHand(*this, IsTriangleSelected() ? GetLengthPos1() : GetHeadPos(), GetLengthPos1(), LengthMove);
}

void TutoCreateTriangleIso::StartClickLength1()
{
    m_State = State::ClickLength1;
    StartTapHand(*this, GetLengthPos1());
    if (!m_CanBeInterrupted && m_L1) {
        AddInputEvent(m_L1);
    }
}

void TutoCreateTriangleIso::StartMoveToLength2()
{
    m_State = State::MoveToLength2;
    StartPointingHand(*this, GetLengthPos1(), GetLengthPos2(), BetweenLengths);
}

void TutoCreateTriangleIso::StartClickLength2()
{
    m_State = State::ClickLength2;
    StartTapHand(*this, GetLengthPos2());
    if (!m_CanBeInterrupted && m_L2) {
        AddInputEvent(m_L2);
    }
}

void TutoCreateTriangleIso::StartFadeOut()
{
    m_State = State::FadeOut;
    StartFadeHand(*this, true, GetLengthPos2(), WaitBeforeFadeOut);
}

bool TutoCreateTriangleIso::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    // Ends the action once the player has proven the triangle. The m_CanBeInterrupted test is
    // needed because the demonstration proves it too, and would otherwise stop itself before its
    // fade-out and undo.
    if (m_CanBeInterrupted && HeadIsProven()) {
        return false;
    }
    const float now = Time::time();
    switch (m_State) {
    case State::Intro:
        // After the delay the check is repeated on every update until it succeeds, with the state
        // staying at Intro. m_NothingToShow records a failed check, which is what lets AbortAll
        // leave the intro.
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
            if (IsTriangleSelected()) {
                StartMoveToLength1();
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
            StartMoveToLength1();
        }
        break;
    case State::MoveToLength1:
        if (StepDone(m_TutoMoveHand)) {
            StartClickLength1();
        }
        break;
    case State::ClickLength1:
        if (StepDone(m_TutoClickHand)) {
            StartMoveToLength2();
        }
        break;
    case State::MoveToLength2:
        if (StepDone(m_TutoMoveHand)) {
            StartClickLength2();
        }
        break;
    case State::ClickLength2:
        if (StepDone(m_TutoClickHand)) {
            StartFadeOut();
        }
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            m_State = State::EndWait;
            m_StartEndWaitTime = now;
        }
        break;
    case State::EndWait:
        // With the default wait of 2.0, a wait begun at time 10.0 hands over on the first update
        // after 12.0.
        if (now - m_StartEndWaitTime > m_EndWaitDuration) {
            SetInGameMode();
        }
        break;
    case State::InGame:
        // A replay skips the intro and its check and starts directly with the fade-in.
        if (ReplayDue(*this)) {
            StartFadeIn();
        }
        break;
    }
    return true;
}

bool TutoCreateTriangleIso::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::MoveToHead:
    case State::MoveToLength1:
    case State::MoveToLength2:
        Draw(m_TutoMoveHand);
        break;
    case State::ClickHead:
    case State::ClickLength1:
    case State::ClickLength2:
        Draw(m_TutoClickHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoCreateTriangleIso::UndoDemonstratedProof()
{
    auto* graph = LevelController::GetGraphMgr();
    if (graph == nullptr) {
        return;
    }
    // A morph still under way would swap the shapes later: it ends here, its
    // source put back.
    Proofs::ComboDefinitionBank::AbortAllMorphAction(true);
    // The list is a local copy that shares ownership, so iso and its corners can still be read
    // after RemoveElt.
    if (const auto isos = graph->GetElementFromType<ElementShapeTriIso>(); !isos.empty()) {
        const auto& iso = isos.front();
        graph->RemoveElt(iso, false);
        // The corners in the order of the triangle the proof replaced, so that it is back as it was.
        const auto& corners = m_HeadCorners.size() >= 3 ? m_HeadCorners : iso->m_LPnt;
        if (corners.size() >= 3) {
            // The new triangle is not in m_StatesBefore, so it gets its Starter state here instead
            // of from the loop in SetInGameMode.
            auto plain = Elements::ElementBase::Make<ElementShapeTriBase>(corners[0], corners[1], corners[2],
                                                                          Elements::ElementBase::State::Starter);
            graph->AddElt(plain, 0, {}, true, true);
            // Later steps and replays read the hand position and the context test from m_Head, so
            // it must point at the triangle now on the board.
            m_Head = plain;
        }
    }
    AbortThunderLengthAction();
}

void TutoCreateTriangleIso::SetInGameMode()
{
    // Read before the base call, so that the undo before it and the restoring after it depend on
    // the same value, whatever the base does to m_CanBeInterrupted.
    const bool blocked = !m_CanBeInterrupted;
    if (blocked) {
        UndoDemonstratedProof();
    }
    TutoControl::SetInGameMode();
    if (blocked) {
        if (m_Head) {
            m_Head->m_DrawElt = m_Head->m_DrawCharacter = true;
        }
        // The proof and the hand-over's context cancel leave the triangle, its sides
        // and the tapped lengths as constructed: the board is put back as it was.
        for (const auto& [element, state] : m_StatesBefore) {
            if (element->GetState() != state) {
                element->SetState(state, true);
            }
        }
    }
    m_State = State::InGame;
}

void TutoCreateTriangleIso::AbortAll()
{
    // During the intro a stop is ignored until a check has failed. From then on, and in every
    // later state, it goes straight to InGame.
    if (m_State == State::Intro && !m_NothingToShow) {
        return;
    }
    TutoControl::AbortAll();
    m_State = State::InGame;
    if (m_Head) {
        m_Head->m_DrawElt = m_Head->m_DrawCharacter = true;
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
