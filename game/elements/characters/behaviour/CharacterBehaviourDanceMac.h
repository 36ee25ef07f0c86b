/*
 * Dances by handing one animation to the base class, which starts, steps and ends it; no callbacks
 * are added.
 */
#pragma once
// A marker's dance.

#include "game/elements/characters/behaviour/CharacterBehaviourState.h"
#include "game/elements/characters/anim/CharacterAnimMacDanse.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourDanceMac : public CharacterBehaviourState {
public:
    CharacterBehaviourDanceMac()
        : CharacterBehaviourState(std::make_shared<Anim::CharacterAnimMacDanse>(1.5f, 2.0f, 0.4f))
    {
        using Name = BehaviorEvent::Name;
        // Going idle leads to Sleeping here, not to Idle.
        AddTransition(Name::OnGoIdle, StateName::Sleeping);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
