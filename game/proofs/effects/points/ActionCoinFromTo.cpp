/*
 * Moves a coin by stepping a position tween and copying its value to the coin on each update.
 * StartAction creates both, so before it there is nothing to step or draw.
 */
#include "game/proofs/effects/points/ActionCoinFromTo.h"

#include "game/foundation/actions/ActionInterpolateVec.h"
#include "game/foundation/audio/AudioManager.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Actions {

using Equations = Utilities::InterpolationUtility::Equations;

// A negative duration counts as zero.
ActionCoinFromTo::ActionCoinFromTo(Vector2 from, Vector2 to, float duration)
    : m_Duration(std::max(duration, 0.0f)), m_EndPos(to), m_Pos(from), m_StartPos(from)
{
}

ActionCoinFromTo::~ActionCoinFromTo() = default;

void ActionCoinFromTo::StartAction()
{
    // Going back to the start point lets the same action be started again.
    m_Pos = m_StartPos;
    m_Coin.emplace(m_StartPos, true);
    m_ActInterV = std::make_shared<ActionInterpolateVec>(Equations::BackEaseInOut, m_StartPos, m_EndPos, m_Duration);
    m_ActInterV->StartAction();
    m_DoAction = true;
    Audio::AudioManager::PlayClip2D("Std/Sound/Coin1", 0.7f);
}

bool ActionCoinFromTo::Update_LL()
{
    if (!m_DoAction || !m_ActInterV) {
        return false;
    }
    m_DoAction = m_ActInterV->Update_LL();
    // Read after the finishing step too, so the coin gets the tween's final value.
    m_Pos = m_ActInterV->GetValue();
    if (m_Coin) {
        m_Coin->SetPos(m_Pos);
    }
    return m_DoAction;
}

bool ActionCoinFromTo::OnGUI()
{
    // The coin is still drawn after the flight; only the result tells that it is over.
    if (m_Coin) {
        m_Coin->Draw();
    }
    return m_DoAction;
}

} // namespace Mirabon::Zovudedu::Actions
