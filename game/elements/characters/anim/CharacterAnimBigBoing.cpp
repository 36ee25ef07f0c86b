/*
 * Runs a timed scale bounce: Start stamps the clock, Update hands the elapsed time to BoingStep,
 * and End stops the stepping and sets the body and eye scales back to 1.
 */
#include "game/elements/characters/anim/CharacterAnimBigBoing.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/anim/BoingStep.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimBigBoing::Start()
{
    m_IsFinished = false;
    m_StartAnimTime = Platform::Core::Time::time();
}

void CharacterAnimBigBoing::End()
{
    m_IsFinished = true;
    if (elementCharacter != nullptr) {
        elementCharacter->SetGlobalScale({1.0f, 1.0f});
        elementCharacter->SetEyeScale({1.0f, 1.0f});
    }
}

void CharacterAnimBigBoing::Update()
{
    if (m_IsFinished) {
        return;
    }
    if (BoingStep(elementCharacter, Platform::Core::Time::time() - m_StartAnimTime, m_MinScale, m_MaxScale,
                  m_AnimDuration)) {
        // Reporting does not set m_IsFinished here, so the event is sent again at each step until
        // End is called.
        Notify(Behaviour::BehaviorEvent::Name::OnBoingFinished);
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
