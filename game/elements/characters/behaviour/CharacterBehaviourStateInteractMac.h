#pragma once
// A marker's interaction: no animation of its own, idle again when it is done.

#include "game/elements/characters/behaviour/CharacterBehaviourState.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourStateInteractMac : public CharacterBehaviourState {
public:
    CharacterBehaviourStateInteractMac()
    {
        using Name = BehaviorEvent::Name;
        AddTransition(Name::OnInteractDone, StateName::Idle);
    }
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
