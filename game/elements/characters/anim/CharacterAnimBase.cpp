/*
 * Binds an animation to its behaviour and gives the derived animations their shared wave,
 * breathing and event helpers.
 */
#include "game/elements/characters/anim/CharacterAnimBase.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/behaviour/CharacterBehaviour.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimBase::Init(CharacterBehaviour* behaviour)
{
    m_Behavior = behaviour;
    // A plain pointer without ownership; null here makes the helpers below do nothing.
    elementCharacter = behaviour ? behaviour->GetCharacter() : nullptr;
    m_IsInitialized = true;
}

float CharacterAnimBase::PingPong(float t, float length)
{
    if (length <= 0.0f) {
        return 0.0f;
    }
    float m = std::fmod(t, 2.0f * length);
    // fmod keeps the sign of t, so negative times are moved into the period. With length 2, t = 3
    // gives 2 - |3 - 2| = 1, and t = -1 becomes 3 with the same result.
    if (m < 0.0f) {
        m += 2.0f * length;
    }
    return length - std::fabs(m - length);
}

void CharacterAnimBase::SquashAndStretch(float startTime, float maxDanceScale, float growScale, float duration) const
{
    if (m_IsFinished || elementCharacter == nullptr) {
        return;
    }
    const float t = Platform::Core::Time::time() - startTime;
    const float v =
        Utilities::InterpolationUtility::QuadEaseInOut(PingPong(t, duration), 0.0f, maxDanceScale - 1.0f, duration);
    // Width gains what height loses: growScale 1 and maxDanceScale 1.1 reach (1.1, 0.9) after one
    // duration.
    elementCharacter->SetGlobalScale({growScale + v, growScale - v});
}

void CharacterAnimBase::Notify(Behaviour::BehaviorEvent::Name event) const
{
    if (m_Behavior) {
        m_Behavior->SendEvent(Behaviour::BehaviorEvent(event));
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
