/*
 * Update_LL steps through states that play two passes. The first fades the hand in, taps the angle
 * and fades out; after a hidden rest, the second fades in again and drags. m_IsAngleSelected tells
 * the passes apart and turns true when the first fade-out ends. While m_CanBeInterrupted is false,
 * this is the demonstration: help texts appear and the proof context, hourglass and drag are
 * driven for real. Otherwise the same steps are a replayed hint that only draws hands, and
 * StartAction must have found m_Angle for it to have a target.
 */
#include "game/tutorials/TutoCbAngleOpposite.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/effects/zones/ActionSablier.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;
using Utilities::GUIUtility;

namespace {
constexpr float MoveDuration = 0.333f;
} // namespace

TutoCbAngleOpposite::TutoCbAngleOpposite()
{
    const Vector2 ref = GUIUtility::RefScreen;
    // Both texts share one rectangle, placed left of and before the centre: a 2000 by 1500
    // reference screen gives (580, 600).
    m_RLabel1 = m_RLabel2 = LabelRect(ref.x / 2.0f - 420.0f, ref.y / 2.0f - 150.0f);
}

void TutoCbAngleOpposite::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_IntroCheckFailed = false;
    m_IsAngleSelected = false;
    m_Angle = nullptr;
    if (auto* graph = Graph()) {
        const auto angles = graph->GetLAngle();
        // The third angle in the graph's list is the one shown. With two or fewer, m_Angle stays
        // null and FindTargetForAction returns false.
        if (angles.size() > 2) {
            m_Angle = angles[2];
        }
    }
}

Vector2 TutoCbAngleOpposite::AnglePos() const
{
    return m_Angle ? StdPos(m_Angle->GetMidPos()) : Vector2{0.0f, 0.0f};
}

Vector2 TutoCbAngleOpposite::DragPos() const
{
    if (!m_Angle) {
        return {0.0f, 0.0f};
    }
    // With sides (1, 0) and (0, 1), u is about (0.707, 0.707), so a drag length of 100 ends about
    // 70.7 below the middle point on each axis. Sides that point exactly opposite ways sum to
    // zero; u is then zero and the drag ends where it began, with no division by zero.
    const Vector2 sum = m_Angle->m_Seg1 + m_Angle->m_Seg2;
    const Vector2 u = sum.magnitude() > 0.00001f ? sum.normalized() : Vector2{0.0f, 0.0f};
    // Back along the bisector, through the vertex, into the opposite angle.
    return StdPos(m_Angle->GetMidPos() - u * m_DragLength);
}

bool TutoCbAngleOpposite::IsIntersectSelected() const
{
    // Answers false throughout the demonstration, so there the choice of pass rests on
    // m_IsAngleSelected alone. In the player's turn, m_Angle must be the sole filtered element.
    if (!m_CanBeInterrupted || !m_Angle) {
        return false;
    }
    const auto* context = Context();
    return context != nullptr && context->filteredElements.size() == 1 && context->filteredElements.front() == m_Angle;
}

bool TutoCbAngleOpposite::FindTargetForAction()
{
    auto* graph = Graph();
    // The base check runs first and short-circuits the rest. A fourth angle on the board takes the
    // target away, even if m_Angle is still set.
    return TutoControl::FindTargetForAction() && graph != nullptr &&
           graph->GetElementFromType<Elements::ElementAngleBase>().size() <= 3 && m_Angle;
}

void TutoCbAngleOpposite::StartFadeIn()
{
    m_State = State::FadeIn;
    m_TutoFadeHand = Fade(false, AnglePos(), 0.5f);
}

void TutoCbAngleOpposite::StartTextHelp1()
{
    m_State = State::TextHelp1;
    StartTextHelp(AnglePos(), true);
}

void TutoCbAngleOpposite::StartSelectIntersect()
{
    m_State = State::SelectIntersect;
    m_TutoClickHand = Tap(AnglePos());
    // A hint stops here: its tap is only drawn, so the player's context stays as it was.
    if (m_CanBeInterrupted || !m_Angle) {
        return;
    }
    auto* graph = Graph();
    auto* context = Context();
    if (graph != nullptr && context != nullptr) {
        // Looks up the line through the vertex along each side of the angle; these two lines
        // become the context.
        context->InitNewContext({graph->GetCargoLineFromPntDirection(m_Angle->m_Pnt, m_Angle->m_Seg1),
                                 graph->GetCargoLineFromPntDirection(m_Angle->m_Pnt, m_Angle->m_Seg2)});
    }
    if (auto* timeline = MainTimeline()) {
        // Kept in a member so that SetInGameMode can abort it, since the forced display has to end
        // with the demonstration.
        m_ActSablier = std::make_shared<Actions::ActionSablier>(m_Angle);
        m_ActSablier->m_ForceDisplay = true;
        timeline->Add(m_ActSablier);
    }
}

void TutoCbAngleOpposite::StartHidden()
{
    m_State = State::Hidden;
    m_HiddenStartTime = Platform::Core::Time::time();
}

void TutoCbAngleOpposite::StartTextHelp2()
{
    m_State = State::TextHelp2;
    StartTextHelp(AnglePos(), true);
}

void TutoCbAngleOpposite::StartDragAngle()
{
    m_State = State::DragAngle;
    m_TutoDragHand = Drag(AnglePos(), DragPos(), true, MoveDuration);
}

void TutoCbAngleOpposite::StartFadeOut()
{
    m_State = State::FadeOut;
    // The tap's fade is short; the drag's rests at the drag point.
    if (!IsIntersectSelected() && !m_IsAngleSelected) {
        // m_IsAngleSelected is still false when the tap's own fade starts, which is what leads to
        // this branch.
        m_TutoFadeHand = Fade(true, AnglePos(), 0.25f, 0.25f);
    } else {
        m_TutoFadeHand = Fade(true, DragPos(), 0.5f, 0.5f);
    }
}

bool TutoCbAngleOpposite::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    // An uninterrupted demonstration runs FadeIn, TextHelp1, SelectIntersect, FadeOut, Hidden,
    // FadeIn, TextHelp2, DragAngle, FadeOut, InGame. A hint skips both texts.
    const bool blocked = !m_CanBeInterrupted;
    switch (m_State) {
    case State::Intro:
        if (Elapsed(m_StartTime, m_DelayIntro)) {
            m_IsAngleSelected = false;
        }
        if (IntroReady(*this, m_IntroCheckFailed)) {
            StartFadeIn();
        }
        break;
    case State::FadeIn:
        if (StepDone(m_TutoFadeHand)) {
            if (IsIntersectSelected() || m_IsAngleSelected) {
                blocked ? StartTextHelp2() : StartDragAngle();
            } else {
                blocked ? StartTextHelp1() : StartSelectIntersect();
            }
        }
        break;
    case State::TextHelp1:
    case State::TextHelp2:
        if (TextDone(*this)) {
            m_TutoMoveHand->EndAction();
            m_State == State::TextHelp1 ? StartSelectIntersect() : StartDragAngle();
        }
        break;
    case State::SelectIntersect:
        if (StepDone(m_TutoClickHand)) {
            StartFadeOut();
        }
        break;
    case State::DragAngle:
        if (DragDone(m_TutoDragHand)) {
            StartFadeOut();
        } else if (blocked) {
            // The demonstration passes on the finger's position at each update of the running
            // drag, so the proof engine follows the drawn hand.
            AddInputDragMove(FingerPos(*m_TutoDragHand));
        }
        break;
    case State::FadeOut:
        if (StepDone(m_TutoFadeHand)) {
            if (m_IsAngleSelected) {
                SetInGameMode();
            } else {
                // Must be set before the rest ends, because the next FadeIn reads it to choose the
                // drag instead of a second tap.
                m_IsAngleSelected = true;
                StartHidden();
            }
        }
        break;
    case State::Hidden:
        if (Elapsed(m_HiddenStartTime, m_HiddenDuration)) {
            StartFadeIn();
        }
        break;
    case State::InGame:
        if (ReplayDue(*this)) {
            // SetInGameMode has cleared m_IsAngleSelected, so a replay starts again from the first
            // pass unless the player has already selected the angle.
            StartFadeIn();
        }
        break;
    }
    return true;
}

bool TutoCbAngleOpposite::OnGUI()
{
    TutoControl::OnGUI();
    switch (m_State) {
    case State::FadeIn:
    case State::FadeOut:
        Draw(m_TutoFadeHand);
        break;
    case State::SelectIntersect:
        Draw(m_TutoClickHand);
        break;
    case State::TextHelp1:
        Draw(m_TutoMoveHand);
        DrawLabel(m_RLabel1, "Tuto.AngleOpp1");
        break;
    case State::TextHelp2:
        Draw(m_TutoMoveHand);
        DrawLabel(m_RLabel2, "Tuto.AngleOpp2");
        break;
    case State::DragAngle:
        Draw(m_TutoDragHand);
        break;
    default:
        break;
    }
    return true;
}

void TutoCbAngleOpposite::SetInGameMode()
{
    // Undoes only what the demonstration set up. When a hint ends, the context belongs to the
    // player and is left alone.
    if (!m_CanBeInterrupted) {
        if (m_ActSablier) {
            m_ActSablier->Abort();
            m_ActSablier = nullptr;
        }
        if (auto* context = Context()) {
            context->CancelCurrentContext();
        }
    }
    TutoControl::SetInGameMode();
    m_State = State::InGame;
    m_IsAngleSelected = false;
}

void TutoCbAngleOpposite::AbortAll()
{
    // An intro whose check has not failed is left to run on; after a failure, the stop goes
    // through and hands the board over.
    if (m_State == State::Intro && !m_IntroCheckFailed) {
        return;
    }
    SetInGameMode();
    AbortHandTrail();
    // The hands have different pointer types, so each is cast to the shared base to fit one list.
    // A hand whose step was never reached may be null and is skipped.
    for (TutoShowTexture* hand :
         {static_cast<TutoShowTexture*>(m_TutoFadeHand.get()), static_cast<TutoShowTexture*>(m_TutoDragHand.get()),
          static_cast<TutoShowTexture*>(m_TutoMoveHand.get()), static_cast<TutoShowTexture*>(m_TutoClickHand.get())}) {
        if (hand != nullptr) {
            hand->EndAction();
        }
    }
    m_State = State::InGame;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
