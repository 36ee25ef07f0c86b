#pragma once
// The big bounce of a tapped shape: the bounce, larger and longer; its end puts
// the character back at its natural scale.

#include "game/elements/characters/anim/CharacterAnimBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimBigBoing : public CharacterAnimBase {
public:
    CharacterAnimBigBoing() = default;
    CharacterAnimBigBoing(float maxScale, float minScale, float duration)
        : m_MaxScale(maxScale), m_MinScale(minScale), m_AnimDuration(duration)
    {
    }

    void Start() override;
    void End() override;
    void Update() override;

    float m_MaxScale = 1.3f;
    float m_MinScale = 1.0f;
    float m_StartAnimTime = 0.0f;
    float m_AnimDuration = 1.0f;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
