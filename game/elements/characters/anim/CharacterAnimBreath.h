#pragma once
// Breathing: the whole character widens while it flattens and back, about a base
// scale, period twice the duration.

#include "game/elements/characters/anim/CharacterAnimBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimBreath : public CharacterAnimBase {
public:
    CharacterAnimBreath() = default;
    CharacterAnimBreath(float maxDanceScale, float growScale, float duration)
        : m_MaxDanceScale(maxDanceScale), m_GrowScale(growScale), m_AnimDuration(duration)
    {
    }

    void Start() override;
    void End() override;
    void Update() override;

    float m_MaxDanceScale = 1.06f;
    float m_GrowScale = 1.3f;
    float m_StartAnimTime = 0.0f;
    float m_AnimDuration = 0.6f;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
