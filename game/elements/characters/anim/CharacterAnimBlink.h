#pragma once
// A blink: the eye pictures of the character's "AnimAsleep" folder, from open to
// closed in one duration and back in another, pupil hidden meanwhile; then it
// reports OnEyeMoveDone.

#include "game/elements/characters/anim/CharacterAnimBase.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimBlink : public CharacterAnimBase {
public:
    enum class MvtState { BlinkIn, BlinkOut };

    CharacterAnimBlink() = default;
    explicit CharacterAnimBlink(float duration) : m_AnimDuration(duration) {}

    void Start() override;
    void End() override;
    void Update() override;

    MvtState m_CrtState = MvtState::BlinkIn;
    float m_StartAnimTime = 0.0f;
    float m_AnimDuration = 0.2f;
    int m_NbFrames = 0;
    std::vector<std::shared_ptr<Platform::Render::Texture>> m_LTex;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
