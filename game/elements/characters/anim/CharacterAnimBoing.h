#pragma once
// A bounce of the whole character and its eye up to the peak scale and back with
// a bouncing ease; from the end of its time on it reports OnBoingFinished at every step.

#include "game/elements/characters/anim/CharacterAnimBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimBoing : public CharacterAnimBase {
public:
    CharacterAnimBoing() = default;
    CharacterAnimBoing(float maxScale, float minScale, float duration)
        : m_MaxScale(maxScale), m_MinScale(minScale), m_AnimDuration(duration)
    {
    }

    void Start() override;
    void Update() override;

    float m_MaxScale = 1.1f;
    float m_MinScale = 1.0f;
    float m_StartAnimTime = 0.0f;
    float m_AnimDuration = 0.666f;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
