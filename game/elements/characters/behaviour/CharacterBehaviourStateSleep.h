/*
 * Consists of one animation run by the base class and three transitions.
 */
#pragma once
// Asleep: eye closed, pupil hidden, the character shrunk; a touch wakes it.

#include "game/elements/characters/behaviour/CharacterBehaviourState.h"
#include "game/elements/characters/anim/CharacterAnimAsleep.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourStateSleep : public CharacterBehaviourState {
public:
    CharacterBehaviourStateSleep() : CharacterBehaviourState(std::make_shared<Anim::CharacterAnimAsleep>(0.333f))
    {
        using Name = BehaviorEvent::Name;
        // OnInteract has no entry, so a tap leaves the character asleep.
        AddTransition(Name::OnTouched, StateName::Idle);
        // A transition to itself: GoToState ends the state and starts it again, animation
        // included.
        AddTransition(Name::OnFallAsleep, StateName::Sleeping);
        AddTransition(Name::OnJumpToPos, StateName::JumpToPos);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
