/*
 * Scales the character through BoingStep by the time elapsed since Start, and reports whenever
 * that call returns true. Only Start and Update are overridden, so ending is left to the base
 * class.
 */
#include "game/elements/characters/anim/CharacterAnimBoing.h"

#include "game/elements/characters/anim/BoingStep.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimBoing::Start()
{
    m_IsFinished = false;
    m_StartAnimTime = Platform::Core::Time::time();
}

void CharacterAnimBoing::Update()
{
    if (m_IsFinished) {
        return;
    }
    if (BoingStep(elementCharacter, Platform::Core::Time::time() - m_StartAnimTime, m_MinScale, m_MaxScale,
                  m_AnimDuration)) {
        Notify(Behaviour::BehaviorEvent::Name::OnBoingFinished);
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
