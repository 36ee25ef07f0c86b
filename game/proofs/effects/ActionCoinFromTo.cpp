/*
 * Moves a coin by the clock alone: StartAction notes the time and creates the coin, each update
 * places it where PositionNow says, and OnGUI draws it. The action ends once the duration has
 * passed.
 */
#include "game/proofs/effects/ActionCoinFromTo.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Actions {

using Utilities::InterpolationUtility;

ActionCoinFromTo::ActionCoinFromTo(Vector2 from, Vector2 to, float duration)
    : m_From(from), m_To(to), m_Duration(std::max(duration, 0.0f))
{
}

void ActionCoinFromTo::StartAction()
{
    m_StartTime = Platform::Core::Time::time();
    m_Coin.emplace(m_From, true);
    Audio::AudioManager::PlayClip2D("Std/Sound/Coin1", 0.7f);
}

Platform::Core::Vector2 ActionCoinFromTo::PositionNow() const
{
    const float t = std::clamp(Platform::Core::Time::time() - m_StartTime, 0.0f, m_Duration);
    // Covers a zero duration, which the constructor also makes of a negative one: the easing works
    // with time relative to the duration, so the target is returned directly.
    if (m_Duration <= 0.0f) {
        return m_To;
    }
    return {InterpolationUtility::BackEaseInOut(t, m_From.x, m_To.x - m_From.x, m_Duration),
            InterpolationUtility::BackEaseInOut(t, m_From.y, m_To.y - m_From.y, m_Duration)};
}

bool ActionCoinFromTo::Update_LL()
{
    if (m_Coin) {
        m_Coin->SetPos(PositionNow());
    }
    return Platform::Core::Time::time() - m_StartTime < m_Duration;
}

bool ActionCoinFromTo::OnGUI()
{
    if (m_Coin) {
        m_Coin->Draw();
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Actions
