#pragma once
// The victory: the character breathes and jumps on the spot, again and again,
// each jump a moment after the last one landed.

#include "game/elements/characters/behaviour/CharacterBehaviourState.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {
class CharacterAnimJumpVertical;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourStateJumpWin : public CharacterBehaviourState {
public:
    CharacterBehaviourStateJumpWin();
    ~CharacterBehaviourStateJumpWin() override;

    void Init(CharacterBehaviour* behaviour) override;
    void Start(const Params& params) override;
    void Update() override;

    // Schedules the next jump on the level's main timeline.
    void OnStartJumpWin(const Params& params);
    void OnJumpMoveDone(const Params& params);

    std::shared_ptr<Anim::CharacterAnimJumpVertical> m_JumpAnim;
    float m_MinDelay = 0.0f;
    float m_MaxDelay = 0.01f;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
