#pragma once
// Idle: the character breathes, and after a rest of 2 to 3 s its eyes either look
// around (one of nine looks) or blink; when that ends, the next rest begins. The
// rest waits on the level's main timeline.

#include "game/elements/characters/behaviour/CharacterBehaviourState.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Actions {
class ActionSerie;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {
class CharacterAnimBlink;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourStateIdle : public CharacterBehaviourState {
public:
    enum class EyeState { Look, Blink, NbState };

    CharacterBehaviourStateIdle();
    ~CharacterBehaviourStateIdle() override;

    void Init(CharacterBehaviour* behaviour) override;
    void Start(const Params& params) override;
    void Update() override;
    void End() override;

    void StartNewEyeAnim();
    // A look or the blink, with even chances.
    std::shared_ptr<Anim::CharacterAnimBase> ChooseEyeBehavior();
    std::shared_ptr<Anim::CharacterAnimBase> ChooseRandomEyeAnim();
    void OnEyeMoveDone(const Params& params);

    std::vector<std::shared_ptr<Anim::CharacterAnimBase>> m_LEyesAnim;
    std::shared_ptr<Anim::CharacterAnimBase> m_CrtEyeAnim;
    std::shared_ptr<Anim::CharacterAnimBlink> m_BlinkAnim;
    float m_WaitMinDuration = 2.0f;
    float m_WaitMaxDuration = 3.0f;
    std::shared_ptr<Actions::ActionSerie> m_CrtAS;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
