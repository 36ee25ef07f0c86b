#pragma once
// The flight to a position (the goal row at the end of a level): in 0.8 s along an
// arc 200 units high, breathing, the body growing to a fifteenth of the reference
// screen's width, with a voice; on landing it asks for the victory jumps.

#include "game/elements/characters/behaviour/CharacterBehaviourState.h"

#include "platform/core/Vector2.h"

#include <array>
#include <string_view>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviourStateJumpToPos : public CharacterBehaviourState {
public:
    using Vector2 = Platform::Core::Vector2;

    CharacterBehaviourStateJumpToPos();

    void Init(CharacterBehaviour* behaviour) override;
    // The first parameter is the target position, in the character's own units.
    void Start(const Params& params) override;
    void Update() override;
    void OnJumpMoveDone(const Params&) {}

    Vector2 m_StartPos;
    Vector2 m_JumpPos;
    Vector2 m_MovePos;
    float m_JumpHeight = 200.0f;
    float m_JumpDistX = 0.0f;
    float m_JumpDistY = 0.0f;
    float m_StartAnimTime = 0.0f;
    float m_JumpDuration = 0.8f;
    Vector2 m_StartScale;
    Vector2 m_EndScale{1.0f, 1.0f};
    static constexpr std::array<std::string_view, 6> m_AVoices = {"hoho",   "hololobeu", "weeee",
                                                                  "weeee2", "yepee",     "yupe"};

private:
    bool m_Landed = false;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
