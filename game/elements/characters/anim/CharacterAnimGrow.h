#pragma once
// Growth of the whole character and its eye to the large scale, where it stays.

#include "game/elements/characters/anim/CharacterAnimBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimGrow : public CharacterAnimBase {
public:
    CharacterAnimGrow() = default;
    CharacterAnimGrow(float maxScale, float minScale, float duration)
        : m_MaxScale(maxScale), m_MinScale(minScale), m_AnimDuration(duration)
    {
    }

    void Start() override;
    // Steps also once finished.
    void Update() override;

    float m_MaxScale = 1.2f;
    float m_MinScale = 1.0f;
    float m_StartAnimTime = 0.0f;
    float m_AnimDuration = 0.5f;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
