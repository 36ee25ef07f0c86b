/*
 * StartAction collects the board's first three points and angles, then Update_LL moves the hand
 * from the triangle's middle to each angle in turn, with a tap at each stop. While
 * m_CanBeInterrupted is false, the taps also reach the proof engine: the first sets the triangle
 * as context, the next three send the angles. SetInGameMode then calls UndoProof to give the
 * player a plain triangle. Later replays only draw the hand and skip the triangle's tap when a
 * context is already selected.
 */
#include "game/tutorials/TutoCbAngleToEquil.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;
using Elements::ElementBase;

namespace {
constexpr float MoveDuration = 0.333f;
constexpr float HeadMoveDuration = 0.2f;
constexpr float WaitBeforeFade = 0.5f;
} // namespace

void TutoCbAngleToEquil::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_IntroCheckFailed = false;
    // Cleared before the graph is checked, so without a graph no element from an earlier run
    // remains and FindTargetForAction returns false.
    m_P1 = m_P2 = m_P3 = nullptr;
    m_Angle1 = m_Angle2 = m_Angle3 = nullptr;
    m_Head = nullptr;
    auto* graph = Graph();
    if (graph == nullptr) {
        return;
    }
    // Pointers to the members let one loop fill them in board order, with found as the next free
    // slot. A board of point A, a circle and point B fills m_P1 and m_P2 and leaves m_P3 null.
    std::shared_ptr<Elements::ElementPoint>* points[] = {&m_P1, &m_P2, &m_P3};
    std::size_t found = 0;
    for (int i = 0; i < graph->GetEltCount() && found < 3; ++i) {
        if (auto point = std::dynamic_pointer_cast<Elements::ElementPoint>(graph->GetElt(i))) {
            *points[found++] = std::move(point);
        }
    }
    std::shared_ptr<Elements::ElementAngleBase>* angles[] = {&m_Angle1, &m_Angle2, &m_Angle3};
    found = 0;
    for (const auto& angle : graph->GetLAngle()) {
        // Null entries are skipped without using up a slot, and angles after the third are
        // ignored.
        if (angle && found < 3) {
            *angles[found++] = angle;
        }
    }
}

Vector2 TutoCbAngleToEquil::HeadPos()
{
    // Searched afresh on each call, because the proof can replace the triangle's object. Calling
    // this therefore also changes m_Head, which becomes null when the board has no triangle.
    m_Head = nullptr;
    if (auto* graph = Graph()) {
        const auto triangles = graph->GetElementFromType<Elements::ElementShapeTriBase>();
        if (!triangles.empty()) {
            m_Head = triangles.front();
        }
    }
    return m_Head ? StdPos(m_Head->m_Middle) : Vector2{0.0f, 0.0f};
}

Vector2 TutoCbAngleToEquil::AnglePos(int which) const
{
    // Any number other than 1 or 2 means the third angle.
    const auto& angle = which == 1 ? m_Angle1 : which == 2 ? m_Angle2 : m_Angle3;
    return angle ? StdPos(angle->GetMidPos()) : Vector2{0.0f, 0.0f};
}

bool TutoCbAngleToEquil::IsTriangleSelected() const
{
    const auto* context = Context();
    // Any element in the context counts, not just the triangle. During the demonstration the
    // answer is false, even after StartClickHead has set the context.
    return m_CanBeInterrupted && context != nullptr && !context->currentContextElements.empty();
}

bool TutoCbAngleToEquil::FindTargetForAction()
{
    auto* graph = Graph();
    // All three points and angles must have been found by StartAction. Once an equilateral
    // triangle is on the board, there is nothing left to show.
    return TutoControl::FindTargetForAction() && graph != nullptr && m_P1 && m_P2 && m_P3 && m_Angle1 && m_Angle2 &&
           m_Angle3 && graph->GetElementFromType<Elements::ElementShapeTriEquil>().empty();
}

void TutoCbAngleToEquil::StartFadeIn()
{
    m_State = State::FadeIn;
    // Fades in where the next step begins: at the first angle if the triangle's tap is to be
    // skipped, else at the triangle's middle.
    m_TutoFadeHand = Fade(false, IsTriangleSelected() ? AnglePos(1) : HeadPos(), WaitBeforeFade);
}

void TutoCbAngleToEquil::StartMoveToHead()
{
    m_State = State::MoveToHead;
    const Vector2 head = HeadPos();
    // Start and end are the same, so the hand pauses on the triangle before it taps.
    Move(m_TutoMoveHand, head, head, HeadMoveDuration);
}

void TutoCbAngleToEquil::StartClickHead()
{
    m_State = State::ClickHead;
    // HeadPos refreshes m_Head, so it has to run before the context below is built from it.
    m_TutoClickHand = Tap(HeadPos());
    if (!m_CanBeInterrupted && m_Head) {
        if (auto* context = Context()) {
            context->InitNewContext({m_Head});
        }
    }
}

void TutoCbAngleToEquil::StartMoveToAngle(int which)
{
    m_State = which == 1 ? State::MoveToAngle1 : which == 2 ? State::MoveToAngle2 : State::MoveToAngle3;
    // Each move starts where the last one stopped: the move to angle 3 leaves from angle 2. The
    // move to angle 1 leaves from the triangle's middle, or stays on angle 1 when the triangle was
    // already selected.
    const Vector2 from = which > 1 ? AnglePos(which - 1) : IsTriangleSelected() ? AnglePos(1) : HeadPos();
    m_TutoMoveHand = nullptr;
    Move(m_TutoMoveHand, from, AnglePos(which), MoveDuration);
}

void TutoCbAngleToEquil::StartClick(int which)
{
    m_State = which == 1 ? State::Click1 : which == 2 ? State::Click2 : State::Click3;
    m_TutoClickHand = Tap(AnglePos(which));
    const auto& angle = which == 1 ? m_Angle1 : which == 2 ? m_Angle2 : m_Angle3;
    // A hint draws the tap but sends no event, so it never proves anything for the player.
    if (!m_CanBeInterrupted && angle) {
        AddInputEvent(angle);
    }
}

void TutoCbAngleToEquil::StartFadeOut()
{
    m_State = State::FadeOut;
    m_TutoFadeHand = Fade(true, AnglePos(3), WaitBeforeFade);
}

bool TutoCbAngleToEquil::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    switch (m_State) {
    case State::Intro:
        if (IntroReady(*this, m_IntroCheckFailed)) {
            StartFadeIn();
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            // A triangle already selected by the player needs no tap, so the hand goes straight to
            // the angles.
            IsTriangleSelected() ? StartMoveToAngle(1) : StartMoveToHead();
        }
        break;
    case State::MoveToHead:
        if (StepDone(m_TutoMoveHand)) {
            StartClickHead();
        }
        break;
    case State::ClickHead:
        if (StepDone(m_TutoClickHand)) {
            StartMoveToAngle(1);
        }
        break;
    case State::MoveToAngle1:
    case State::MoveToAngle2:
    case State::MoveToAngle3:
        if (StepDone(m_TutoMoveHand)) {
            // The three move states share this case, and the state itself gives the angle's
            // number: MoveToAngle2 leads to StartClick(2).
            StartClick(m_State == State::MoveToAngle1 ? 1 : m_State == State::MoveToAngle2 ? 2 : 3);
        }
        break;
    case State::Click1:
    case State::Click2:
        if (StepDone(m_TutoClickHand)) {
            StartMoveToAngle(m_State == State::Click1 ? 2 : 3);
        }
        break;
    case State::Click3:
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

bool TutoCbAngleToEquil::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::MoveToHead:
    case State::MoveToAngle1:
    case State::MoveToAngle2:
    case State::MoveToAngle3:
        Draw(m_TutoMoveHand);
        break;
    case State::ClickHead:
    case State::Click1:
    case State::Click2:
    case State::Click3:
        Draw(m_TutoClickHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoCbAngleToEquil::UndoProof()
{
    auto* graph = Graph();
    if (graph == nullptr) {
        return;
    }
    // A morph under way would swap the shapes after the hand-over: it ends first.
    Proofs::ComboDefinitionBank::AbortAllMorphAction(false);
    // Stopped early, the proof may have got only as far as isosceles, or have only
    // hidden the triangle it morphs: like the equilateral one, that becomes a plain
    // triangle on its corners again, else the player has no triangle left to prove.
    for (const auto& triangle : graph->GetElementFromType<Elements::ElementShapeTriBase>()) {
        const bool proven = triangle->IsExactly<Elements::ElementShapeTriEquil>() ||
                            triangle->IsExactly<Elements::ElementShapeTriIso>();
        // IsExactly keeps derived shapes out of this test. A plain triangle that is still drawn is
        // neither proven nor hidden, so it stays as it is.
        const bool hidden = triangle->IsExactly<Elements::ElementShapeTriBase>() && !triangle->m_DrawElt;
        if (!proven && !hidden) {
            continue;
        }
        // The old shape goes before its replacement is added on the same corners. For example, an
        // equilateral triangle on A, B and C is replaced by a plain Starter triangle on A, B and
        // C.
        graph->RemoveElt(triangle, true);
        if (triangle->m_LPnt.size() >= 3) {
            graph->AddElt(std::make_shared<Elements::ElementShapeTriBase>(
                triangle->m_LPnt[0], triangle->m_LPnt[1], triangle->m_LPnt[2], ElementBase::State::Starter));
        }
    }
    AbortThunderAngleAction();
    if (auto* context = Context()) {
        // The context was set to m_Head, which may be among the triangles just replaced, so it is
        // dropped too.
        context->CancelCurrentContext();
    }
}

void TutoCbAngleToEquil::SetInGameMode()
{
    // A finished hint skips this, which keeps whatever the player has proved so far.
    if (!m_CanBeInterrupted) {
        UndoProof();
    }
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoCbAngleToEquil::AbortAll()
{
    // During an intro whose check has not failed, a stop does nothing; in other states it undoes
    // the demonstration through SetInGameMode.
    if (m_State != State::Intro || m_IntroCheckFailed) {
        SetInGameMode();
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
