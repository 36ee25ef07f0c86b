#pragma once
// One jump for joy from where the character stands: a random height (low jumps
// more often), a sideways drift in proportion to it and a duration that grows with
// it; on landing it reports OnJumpMoveDone.

#include "game/elements/characters/anim/CharacterAnimBase.h"

#include "platform/core/Vector2.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimJumpVertical : public CharacterAnimBase {
public:
    void Start() override;
    void End() override;
    void Update() override;

    float m_StartAnimTime = 0.0f;
    Platform::Core::Vector2 m_StartPos;
    float m_JumpHeightMin = 5.0f;
    float m_JumpHeightMax = 80.0f;
    float m_JumpWidthMax = 10.0f;
    float m_JumpDuration = 0.5f;
    float m_JumpHeight = 100.0f;
    float m_JumpWidth = 100.0f;
    bool m_IsStarted = false;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
