#include "game/elements/characters/anim/CharacterAnimMacDanse.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimMacDanse::Start()
{
    m_IsFinished = false;
    m_StartAnimTime = Platform::Core::Time::time();
}

void CharacterAnimMacDanse::End()
{
    m_IsFinished = true;
}

void CharacterAnimMacDanse::Update()
{
    if (m_IsFinished || elementCharacter == nullptr) {
        return;
    }
    const float t = Platform::Core::Time::time() - m_StartAnimTime;
    const float d = m_AnimDuration;
    const float v = Utilities::InterpolationUtility::QuadEaseInOut(PingPong(t, d), 0.0f, m_MaxDanceScale - 1.0f, d);
    elementCharacter->SetGlobalScale({m_GrowScale + v, m_GrowScale - v});
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
