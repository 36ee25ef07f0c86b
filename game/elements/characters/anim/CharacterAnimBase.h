#pragma once
// An animation of a character's parts, owned by one behaviour state, which
// initialises, starts, steps and ends it. Animations read the game clock at each
// step and keep nothing but their start time.

#include "game/elements/characters/behaviour/BehaviorEvent.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {
class ElementCharacterBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {
class CharacterBehaviour;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimBase {
public:
    using CharacterBehaviour = Behaviour::CharacterBehaviour;

    virtual ~CharacterAnimBase() = default;

    // Virtual operations, in order.
    virtual void Init(CharacterBehaviour* behaviour);
    virtual void Start() { m_IsFinished = false; }
    virtual void End() { m_IsFinished = true; }
    virtual void Update() {}

    bool IsFinished() const { return m_IsFinished; }

    // PingPong(t, length): t folded into a triangle wave from 0 to the length and back.
    static float PingPong(float t, float length);

    // The behaviour (and through it the character) owns its states and animations.
    CharacterBehaviour* m_Behavior = nullptr;
    ElementCharacterBase* elementCharacter = nullptr;
    bool m_IsFinished = false;
    bool m_IsInitialized = false;

protected:
    // The breathing's squash and stretch, while running on a character: the whole
    // character widens while it flattens, by up to maxDanceScale - 1 about
    // growScale, eased there and back over the duration since the start time.
    void SquashAndStretch(float startTime, float maxDanceScale, float growScale, float duration) const;
    // Sends the event to the owning behaviour, when there is one.
    void Notify(Behaviour::BehaviorEvent::Name event) const;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
