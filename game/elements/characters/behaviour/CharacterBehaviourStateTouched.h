/*
 * Runs one grow animation through the base class and adds a single transition.
 */
#pragma once
// A touched character grows a little and stays so.

#include "game/elements/characters/behaviour/CharacterBehaviourState.h"
#include "game/elements/characters/anim/CharacterAnimGrow.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourStateTouched : public CharacterBehaviourState {
public:
    CharacterBehaviourStateTouched()
        : CharacterBehaviourState(std::make_shared<Anim::CharacterAnimGrow>(1.2f, 1.0f, 0.5f))
    {
        using Name = BehaviorEvent::Name;
        // The only way out; other events do nothing here, as no callback is registered either.
        AddTransition(Name::OnGoIdle, StateName::Idle);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
