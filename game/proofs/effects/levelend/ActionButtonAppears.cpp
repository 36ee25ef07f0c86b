/*
 * A single tween writes one scale to both axes of the button, and the two kinds of action differ
 * in its range, time and easing and in what they do at the end. StartAction builds the tween by
 * StartScale, and updates pass through the group until it reports that it is done.
 */
#include "game/proofs/effects/levelend/ActionButtonAppears.h"

#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"

namespace Mirabon::Zovudedu::Actions {

using Equations = Utilities::InterpolationUtility::Equations;
using Zovudedu::Display::Buttons::Button;

ActionButtonAppears::ActionButtonAppears(std::shared_ptr<Button> button) : m_Bt(std::move(button)) {}

ActionButtonAppears::~ActionButtonAppears() = default;

void ActionButtonAppears::StartScale(float from, float to, float seconds, int equation)
{
    auto tween = std::make_shared<ActionInterpolate>(static_cast<Equations>(equation), from, to, seconds);
    // The group owns the tween and this action owns the group.
    tween->updateValueCallback.Add([this, value = tween.get()] {
        if (m_Bt) {
            m_Bt->SetScale({value->GetValue(), value->GetValue()});
        }
    });
    // The first scale is set at once, so the button does not show at its old size before the tween
    // first reports a value.
    if (m_Bt) {
        m_Bt->SetScale({from, from});
    }
    m_ActP = std::make_shared<ActionParallel>();
    m_ActP->AddAction(tween);
    m_ActP->StartAction();
    m_DoAction = true;
}

void ActionButtonAppears::StartAction()
{
    StartScale(0.0f, 1.0f, 1.0f, static_cast<int>(Equations::ElasticEaseOut));
}

bool ActionButtonAppears::Update_LL()
{
    if (!m_DoAction || !m_ActP) {
        return false;
    }
    m_DoAction = m_ActP->Update_LL();
    return m_DoAction;
}

// The button stays at the last scale written to it; the derived class replaces this to take it off
// the screen.
void ActionButtonAppears::EndAction() {}

ActionButtonDisappears::ActionButtonDisappears(std::shared_ptr<Button> button, bool removeButton)
    : ActionButtonAppears(std::move(button)), m_RemoveBt(removeButton)
{
}

void ActionButtonDisappears::StartAction()
{
    StartScale(1.0f, 0.0f, 0.7f, static_cast<int>(Equations::ElasticEaseIn));
}

void ActionButtonDisappears::EndAction()
{
    if (m_RemoveBt && m_Bt) {
        if (auto buttons = Zovudedu::Display::Buttons::ButtonManager::Instance()) {
            buttons->RemoveButton(m_Bt);
        }
    }
}

} // namespace Mirabon::Zovudedu::Actions
