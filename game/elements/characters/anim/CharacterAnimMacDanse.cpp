/*
 * Runs SquashAndStretch with this class's own scales and duration, from the time stamped by Start.
 * End raises m_IsFinished and does not touch the scale.
 */
#include "game/elements/characters/anim/CharacterAnimMacDanse.h"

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
    SquashAndStretch(m_StartAnimTime, m_MaxDanceScale, m_GrowScale, m_AnimDuration);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
