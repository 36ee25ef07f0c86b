#pragma once
// Falling asleep: the character shrinks to 0.8, its pupil hides and its eye closes
// through the "AnimAsleep" pictures, then stays closed.

#include "game/elements/characters/anim/CharacterAnimBase.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimAsleep : public CharacterAnimBase {
public:
    enum class MvtState { StartAsleep, Asleep };

    CharacterAnimAsleep() = default;
    explicit CharacterAnimAsleep(float duration) : m_AnimDuration(duration) {}

    void Start() override;
    void End() override;
    void Update() override;

    MvtState m_CrtState = MvtState::StartAsleep;
    float m_StartAnimTime = 0.0f;
    float m_AnimDuration = 0.333f;
    int m_NbFrames = 0;
    std::vector<std::shared_ptr<Platform::Render::Texture>> m_LTex;
    bool m_FirstUpdate = false;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
