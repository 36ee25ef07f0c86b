/*
 * Drives SquashAndStretch from the time stamped by Start. End only raises m_IsFinished and does
 * not itself put the scale back.
 */
#include "game/elements/characters/anim/CharacterAnimBreath.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimBreath::Start()
{
    m_IsFinished = false;
    m_StartAnimTime = Platform::Core::Time::time();
}

void CharacterAnimBreath::End()
{
    m_IsFinished = true;
}

void CharacterAnimBreath::Update()
{
    SquashAndStretch(m_StartAnimTime, m_MaxDanceScale, m_GrowScale, m_AnimDuration);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
