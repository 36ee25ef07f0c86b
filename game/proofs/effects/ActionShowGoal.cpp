/*
 * Hides a goal as soon as the action is built, grows its picture out of a point, holds it, moves
 * it to its target rect and shows the goal again. StartAction blocks the proof input and builds
 * the whole sequence, to which Update_LL and OnGUI then forward. EndAction must follow, since it
 * unblocks the input.
 */
#include "game/proofs/effects/ActionShowGoal.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionShowTexture.h"
#include "game/foundation/input/MouseController.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/scenes/AppStatusManager.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Core::Proofs::ComboGoalManager;
using Core::Proofs::ComboManager;
using Platform::Core::Rect;
using Platform::Core::Time;

namespace {

ComboGoalManager* Goals()
{
    auto* combo = ComboManager::instance;
    return combo != nullptr ? combo->goalManager.get() : nullptr;
}

// Sets a plain flag, not a count, so the latest call decides.
void BlockProofInput(bool block)
{
    if (auto* combo = ComboManager::instance; combo != nullptr && combo->inputManager) {
        combo->inputManager->blockInput = block;
    }
}

std::shared_ptr<ActionShowTexture> Zoom(Rect from, Rect to, const std::shared_ptr<Platform::Render::Texture>& tex,
                                        float seconds)
{
    auto show = std::make_shared<ActionShowTexture>(from, to, tex, seconds, Platform::Core::Color(1.0f, 1.0f, 1.0f, 1.0f));
    show->m_DoPosCenteredZoom = true;
    return show;
}

} // namespace

ActionShowGoal::ActionShowGoal(std::shared_ptr<ComboGoal> goal, float offset, int index, int crtIndex)
    : MComboGoal(std::move(goal)), m_CrtIndex(crtIndex), m_Index(index), m_Offset(offset)
{
    if (!MComboGoal) {
        return;
    }
    const auto& d = *MComboGoal->descriptor;
    m_Tex = Platform::Render::Texture::Load(ComboGoalManager::ImageNameFromType(d.type, "Normal", d.m_Nb));
    if (auto* goals = Goals()) {
        goals->SetShowGoal(*MComboGoal, false);
    }
}

void ActionShowGoal::StartAction()
{
    ActionBase::StartAction();
    m_DoAction = true;
    m_StartTime = Time::time();
    BlockProofInput(true);
    const float x = 512.0f + m_Offset;
    m_Rct0 = Rect(x, 384.0f, 0.0f, 0.0f);
    // The 200 by 200 rect is centred on the starting point: with offset 0 it spans 412 to 612 and
    // 284 to 484 around (512, 384).
    m_Rct1 = Rect(x - 100.0f, 284.0f, 200.0f, 200.0f);
    const auto* goals = Goals();
    // Without a goal manager the picture shrinks back to the point it came from.
    m_Rct2 = goals != nullptr ? goals->GetGoalTargetRect(m_Index, m_CrtIndex) : m_Rct0;
    m_ActS = std::make_shared<ActionSerie>();
    m_ActS->AddAction(Zoom(m_Rct0, m_Rct1, m_Tex, m_Delay / 3.0f));
    m_ActS->AddAction(Zoom(m_Rct1, m_Rct1, m_Tex, m_Delay));
    if (m_CrtIndex < 1) {
        m_ActS->AddAction(std::make_shared<ActionPlaySound>(m_GoalSndName, 1.0f, 0.0f));
    }
    m_ActS->AddAction(Zoom(m_Rct1, m_Rct2, m_Tex, m_Delay / 3.0f));
    auto show = std::make_shared<ActionDelegate>();
    // The step captures the goal, not this action, so it keeps the goal alive and does not depend
    // on the action's lifetime.
    show->StartActionEvent.Add([goal = MComboGoal] {
        if (auto* g = Goals(); g != nullptr && goal) {
            g->SetShowGoal(*goal, true);
        }
    });
    m_ActS->AddAction(show);
    m_ActS->StartAction();
}

bool ActionShowGoal::Update_LL()
{
    const auto* mouse = Input::MouseController::Instance();
    const bool tapped = mouse != nullptr && mouse->m_DoEmit &&
                        mouse->m_CurrentEvt.m_Type == Input::MouseController::Type::ClicUp;
    // Taps count only while m_ProdVersion is off and after 0.05 s, so a release at the very start
    // does not cut the sequence short.
    if (!Scenes::AppStatusManager::m_ProdVersion && tapped && Time::time() - m_StartTime > 0.05f) {
        m_DoAction = false;
    }
    return m_DoAction && m_ActS && m_ActS->Update();
}

bool ActionShowGoal::OnGUI()
{
    if (m_ActS) {
        m_ActS->OnGUI();
    }
    return true;
}

void ActionShowGoal::EndAction()
{
    // A run cut short may not reach the delegate step, so the goal is shown here as well; after a
    // full run this repeats the same setting.
    if (auto* goals = Goals(); goals != nullptr && MComboGoal) {
        goals->SetShowGoal(*MComboGoal, true);
    }
    BlockProofInput(false);
    // Drops a drag still under way, so that it does not carry on into the unblocked proof input.
    if (auto* mouse = Input::MouseController::Instance()) {
        mouse->CancelDrag();
    }
}

} // namespace Mirabon::Zovudedu::Actions
