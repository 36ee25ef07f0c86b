#pragma once
// The big bounce of a tapped shape, back to idle once it is done.

#include "game/elements/characters/behaviour/CharacterBehaviourState.h"
#include "game/elements/characters/anim/CharacterAnimBigBoing.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourStateInteract : public CharacterBehaviourState {
public:
    CharacterBehaviourStateInteract()
        : CharacterBehaviourState(std::make_shared<Anim::CharacterAnimBigBoing>(1.3f, 1.0f, 1.0f))
    {
        using Name = BehaviorEvent::Name;
        AddTransition(Name::OnBoingFinished, StateName::Idle);
        AddTransition(Name::OnFallAsleep, StateName::Sleeping);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
