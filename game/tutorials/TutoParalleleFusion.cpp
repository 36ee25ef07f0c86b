/*
 * Shows a hand dragging one direction marker onto another and repeats it while the two are
 * unmerged. FindTargetForAction stores the pair, and the step starters read it through MacPos,
 * which answers the origin for a marker not yet picked. Update_LL leads from the intro through the
 * hand's steps to InGame, from where a due replay starts again at the fade-in.
 */
#include "game/tutorials/TutoParalleleFusion.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;

void TutoParalleleFusion::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_IntroCheckFailed = false;
}

bool TutoParalleleFusion::FindTargetForAction()
{
    auto* graph = Graph();
    if (!TutoControl::FindTargetForAction() || graph == nullptr) {
        return false;
    }
    const auto markers = graph->GetElementFromType<Elements::ElementMacaron>();
    // Keeps the indices 5 and 3 below in range. With any other count the function returns before
    // the assignments, so m_Mac1 and m_Mac2 keep their earlier values.
    if (markers.size() != 6) {
        return false;
    }
    m_Mac1 = markers[5];
    m_Mac2 = markers[3];
    // Lying on the same place is not enough: two such markers with different group ids still count
    // as unmerged and remain a target.
    m_AreMacaronFused = m_Mac1->IsSamePlace(m_Mac2.get()) && m_Mac1->m_GroupID == m_Mac2->m_GroupID;
    return !m_AreMacaronFused;
}

Vector2 TutoParalleleFusion::MacPos(int which) const
{
    const auto& mac = which == 1 ? m_Mac1 : m_Mac2;
    return mac ? StdPos(mac->m_Pnt) : Vector2{0.0f, 0.0f};
}

void TutoParalleleFusion::StartFadeIn()
{
    m_State = State::FadeIn;
    m_TutoFadeHand = Fade(false, MacPos(1), 0.5f);
}

void TutoParalleleFusion::StartMoveToMacaron()
{
    m_State = State::MoveToMac;
    m_TutoMoveHand = nullptr;
    // The same place is given twice, so the hand rests on the marker before the drag begins.
    Move(m_TutoMoveHand, MacPos(1), MacPos(1), 0.333f);
}

void TutoParalleleFusion::StartDragMacaron()
{
    m_State = State::DragMac;
    m_TutoMoveHand = Drag(MacPos(1), MacPos(2), false, 0.5f);
}

void TutoParalleleFusion::StartFadeOut()
{
    m_State = State::FadeOut;
    // Fades at the second marker, where the drag ended, while the fade-in uses the first.
    m_TutoFadeHand = Fade(true, MacPos(2), 0.5f);
}

bool TutoParalleleFusion::Update_LL()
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
            StartMoveToMacaron();
        }
        break;
    case State::MoveToMac:
        if (StepDone(m_TutoMoveHand)) {
            StartDragMacaron();
        }
        break;
    case State::DragMac:
        if (StepDone(m_TutoMoveHand)) {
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

bool TutoParalleleFusion::OnGUI()
{
    TutoControl::OnGUI();
    if (m_State == State::FadeIn || m_State == State::FadeOut) {
        Draw(m_TutoFadeHand);
    } else if (m_State == State::MoveToMac || m_State == State::DragMac) {
        Draw(m_TutoMoveHand);
    }
    return true;
}

void TutoParalleleFusion::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoParalleleFusion::AbortAll()
{
    // After a failed check the state is still Intro, so the flag has to tell the two cases apart:
    // before the check a stop is ignored, after a failed one it goes through.
    if (m_State == State::Intro && !m_IntroCheckFailed) {
        return;
    }
    TutoControl::AbortAll();
    m_State = State::InGame;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
