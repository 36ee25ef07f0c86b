/*
 * Computes the flight from elapsed time, so the frame rate changes only how finely the arc is
 * drawn. Start records the start point, distances, scales and clock; Update derives each position
 * from them, lands once on the exact values and sends OnStartJumpWin, which leads to the JumpWin
 * state.
 */
#include "game/elements/characters/behaviour/CharacterBehaviourStateJumpToPos.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/anim/CharacterAnimBreath.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <any>
#include <string>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

using Utilities::InterpolationUtility;

CharacterBehaviourStateJumpToPos::CharacterBehaviourStateJumpToPos()
    : CharacterBehaviourState(std::make_shared<Anim::CharacterAnimBreath>(1.06f, 1.3f, 0.6f))
{
}

void CharacterBehaviourStateJumpToPos::Init(CharacterBehaviour* behaviour)
{
    CharacterBehaviourState::Init(behaviour);
    AddTransition(BehaviorEvent::Name::OnStartJumpWin, StateName::JumpWin);
}

void CharacterBehaviourStateJumpToPos::Start(const Params& params)
{
    CharacterBehaviourState::Start(params);
    ElementCharacterBase* character = GetCharacter();
    if (character == nullptr) {
        return;
    }
    m_Landed = false;
    m_StartPos = character->GetCenter();
    // The behaviour lets this event through only with its target.
    const auto* target = params.empty() ? nullptr : std::any_cast<Vector2>(&params.front());
    // With no parameter, or one of another type, the target is the start point and the jump goes
    // up and down on the spot.
    m_JumpPos = target != nullptr ? *target : m_StartPos;
    m_StartAnimTime = Platform::Core::Time::time();
    m_JumpDistX = m_JumpPos.x - m_StartPos.x;
    m_JumpDistY = m_JumpPos.y - m_StartPos.y;
    m_StartScale = character->GetGlobalScale();
    const float bodyWidth = character->m_RBody.width;
    // A body 100 wide and a reference width of 1024 give 1024 / 100 / 15, about 0.68. A body
    // without width keeps the scale 1 instead of dividing by zero.
    const float k = bodyWidth > 0.0f ? Display::ScreenManager::ScreenStandard().width / bodyWidth / 15.0f : 1.0f;
    m_EndScale = {k, k};
    const int voice = Platform::Core::Random::Range(0, static_cast<int>(m_AVoices.size()));
    Audio::AudioManager::PlayClip2D("Sounds/Voices/" + std::string(m_AVoices[static_cast<std::size_t>(voice)]), 0.4f);
}

void CharacterBehaviourStateJumpToPos::Update()
{
    CharacterBehaviourState::Update();
    ElementCharacterBase* character = GetCharacter();
    if (character == nullptr || m_Landed) {
        return;
    }
    const float t = Platform::Core::Time::time() - m_StartAnimTime;
    const float d = m_JumpDuration;
    if (t < d) {
        const float dx = InterpolationUtility::QuadEaseInOut(t, 0.0f, m_JumpDistX, d);
        const float dy = InterpolationUtility::QuadEaseInOut(t, 0.0f, m_JumpDistY, d);
        // PingPong turns the time back at half the duration, so the height rises for 0.4 s and
        // falls for 0.4 s.
        const float h = InterpolationUtility::QuadEaseInOut(Anim::CharacterAnimBase::PingPong(t, d / 2.0f), 0.0f,
                                                            m_JumpHeight, d / 2.0f);
        // y grows downward, so subtracting the height lifts. From {100, 100} to {500, 700} at 0.4
        // s: x = 100 + 200 = 300, y = 100 + 300 - 200 + 10 = 210.
        m_MovePos = {m_StartPos.x + dx, m_StartPos.y + dy - h + 10.0f};
        character->SetPosition(m_MovePos);
        character->SetBodyScale(m_StartScale + (m_EndScale - m_StartScale) * std::min(t / d, 1.0f));
        return;
    }
    // Set before the event goes out, because that event can replace this state while this call is
    // still running.
    m_Landed = true;
    character->SetBodyScale(m_EndScale);
    // The exact target replaces the last arc position and drops its 10 unit offset.
    character->SetPosition(m_JumpPos);
    m_Behavior->SendEvent(BehaviorEvent(BehaviorEvent::Name::OnStartJumpWin));
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
