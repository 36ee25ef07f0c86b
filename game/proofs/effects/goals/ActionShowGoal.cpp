/*
 * Plays a goal's reveal as a serie of zooms and hands the goal back to the bar when it is over.
 * The constructor loads the icon and hides the goal, StartAction blocks proof input and builds the
 * serie, and Update_LL and OnGUI pass stepping and drawing on to it. EndAction undoes both the
 * hiding and the block, so it has to follow a started reveal however that ends.
 */
#include "game/proofs/effects/goals/ActionShowGoal.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/goals/ZoomShow.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Core::Proofs::ComboGoalManager;
using Core::Proofs::ComboManager;
using Platform::Core::Rect;
using Platform::Core::Time;

namespace {

// Looked up anew at each use; null without a combo manager, which callers must check.
ComboGoalManager* Goals()
{
    auto* combo = ComboManager::instance;
    return combo != nullptr ? combo->goalManager.get() : nullptr;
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
    ZoomShow::BlockProofInput(true);
    const float x = 512.0f + m_Offset;
    m_Rct0 = Rect(x, 384.0f, 0.0f, 0.0f);
    // The 200 x 200 square is centred on the start point: an offset of 40 gives x = 552 and a left
    // edge of 452.
    m_Rct1 = Rect(x - 100.0f, 284.0f, 200.0f, 200.0f);
    const auto* goals = Goals();
    m_Rct2 = goals != nullptr ? goals->GetGoalTargetRect(m_Index, m_CrtIndex) : m_Rct0;
    m_ActS = std::make_shared<ActionSerie>();
    m_ActS->AddAction(ZoomShow::Zoom(m_Rct0, m_Rct1, m_Tex, m_Delay / 3.0f));
    // Equal start and end rectangles make this zoom a pause of m_Delay.
    m_ActS->AddAction(ZoomShow::Zoom(m_Rct1, m_Rct1, m_Tex, m_Delay));
    // Reveals with a higher m_CrtIndex stay silent, so a group started together plays the sound
    // once.
    if (m_CrtIndex < 1) {
        m_ActS->AddAction(std::make_shared<ActionPlaySound>(m_GoalSndName, 1.0f, 0.0f));
    }
    m_ActS->AddAction(ZoomShow::Zoom(m_Rct1, m_Rct2, m_Tex, m_Delay / 3.0f));
    auto show = std::make_shared<ActionDelegate>();
    // The goal is captured by shared pointer, not through this, so the delegate does not depend on
    // the action's lifetime.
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
    if (ZoomShow::SkippedByTap(m_StartTime)) {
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
    // After a tap the serie's last delegate has not run, so the goal is shown here as well; in a
    // full run this repeats the same setting.
    if (auto* goals = Goals(); goals != nullptr && MComboGoal) {
        goals->SetShowGoal(*MComboGoal, true);
    }
    ZoomShow::End();
}

} // namespace Mirabon::Zovudedu::Actions
