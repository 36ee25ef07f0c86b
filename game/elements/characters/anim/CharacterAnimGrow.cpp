/*
 * Eases one scale from m_MinScale to m_MaxScale and applies it to body and eye alike, holding the
 * pupil at the centre.
 */
#include "game/elements/characters/anim/CharacterAnimGrow.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimGrow::Start()
{
    m_IsFinished = false;
    m_StartAnimTime = Platform::Core::Time::time();
}

void CharacterAnimGrow::Update()
{
    if (elementCharacter == nullptr) {
        return;
    }
    // Capping t holds the ease at its end value: with the defaults, s stays at 1.0 + 0.2 = 1.2
    // from 0.5 s on.
    const float t = std::min(Platform::Core::Time::time() - m_StartAnimTime, m_AnimDuration);
    const float s =
        m_MinScale + Utilities::InterpolationUtility::QuadEaseOut(t, 0.0f, m_MaxScale - m_MinScale, m_AnimDuration);
    elementCharacter->SetGlobalScale({s, s});
    elementCharacter->SetEyeScale({s, s});
    elementCharacter->SetPupilPos({0.0f, 0.0f});
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
