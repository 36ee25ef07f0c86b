#pragma once
// The marker's dance: the breathing's squash and stretch, larger and faster,
// about a scale of 2.

#include "game/elements/characters/anim/CharacterAnimBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimMacDanse : public CharacterAnimBase {
public:
    CharacterAnimMacDanse() = default;
    CharacterAnimMacDanse(float maxDanceScale, float growScale, float duration)
        : m_MaxDanceScale(maxDanceScale), m_GrowScale(growScale), m_AnimDuration(duration)
    {
    }

    void Start() override;
    void End() override;
    void Update() override;

    float m_MaxDanceScale = 1.5f;
    float m_GrowScale = 2.0f;
    float m_StartAnimTime = 0.0f;
    float m_AnimDuration = 0.4f;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
