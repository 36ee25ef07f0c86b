/*
 * Moves the character along one arc: Start draws the height, drift and duration and remembers the
 * position, and Update places the character by the elapsed time until it lands. Nothing moves
 * before Start or after End.
 */
#include "game/elements/characters/anim/CharacterAnimJumpVertical.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

using Utilities::InterpolationUtility;

void CharacterAnimJumpVertical::Start()
{
    m_IsFinished = false;
    m_StartAnimTime = Platform::Core::Time::time();
    if (elementCharacter != nullptr) {
        m_StartPos = elementCharacter->GetCenter();
    }
    // Drawing the square root evenly and squaring it favours low heights: between 5 and 80 the
    // middle of the draw, about 5.59, gives about 31 rather than 42.5.
    const float r = Platform::Core::Random::Range(std::sqrt(m_JumpHeightMin), std::sqrt(m_JumpHeightMax));
    m_JumpHeight = r * r;
    const float w = Platform::Core::Random::Range(-m_JumpWidthMax, m_JumpWidthMax);
    m_JumpWidth = w * m_JumpHeight / m_JumpHeightMax;
    m_JumpDuration = std::sqrt(m_JumpHeight) / 15.0f;
    m_IsStarted = true;
}

void CharacterAnimJumpVertical::End()
{
    m_IsFinished = true;
    m_IsStarted = false;
}

void CharacterAnimJumpVertical::Update()
{
    if (!m_IsInitialized || !m_IsStarted || elementCharacter == nullptr) {
        return;
    }
    const float t = Platform::Core::Time::time() - m_StartAnimTime;
    const float d = m_JumpDuration;
    if (t < d) {
        const float x = m_StartPos.x + InterpolationUtility::QuadEaseInOut(t, 0.0f, m_JumpWidth, d);
        // PingPong runs the second half of the time backwards, so one ease serves both rise and
        // fall; the height is subtracted because y points down.
        const float y =
            m_StartPos.y - InterpolationUtility::QuadEaseOut(PingPong(t, d / 2.0f), 0.0f, m_JumpHeight, d / 2.0f);
        elementCharacter->SetPosition({x, y});
        return;
    }
    elementCharacter->SetPosition({m_StartPos.x + m_JumpWidth, m_StartPos.y});
    Notify(Behaviour::BehaviorEvent::Name::OnJumpMoveDone);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
