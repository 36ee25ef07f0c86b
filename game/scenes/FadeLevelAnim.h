#pragma once
// Base of the scene-change fade animations: the fade's state, the picture a fade
// may show (handed in through SetTexture) and the photograph of the screen. The
// base draws nothing and never leaves FadeOut by itself: the fade manager refuses
// to start a fade on it.

#include "platform/engine/Component.h"

#include <cstdint>
#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Scenes {

class FadeLevelAnim : public Platform::Engine::Component {
public:
    enum class FadingState : std::int32_t { FadeOut = 0, FadeWait = 1, FadeIn = 2, Done = 3 };

    std::shared_ptr<Platform::Render::Texture> texture;
    std::shared_ptr<Platform::Render::Texture> m_CapturedTexture;
    FadingState m_State = FadingState::Done;
    float m_StartTime = 0.0f;
    bool m_IsReadyForFade = true;
    bool m_UseCrtScreenTex = false;

    virtual void StartFadeLevel();
    virtual void DrawFadeOut() {}
    virtual void DrawFadeWait() {}
    virtual void DrawFadeIn() {}
    virtual void Update_LL() {}
    virtual void FixedUpdate_LL() {}
    virtual void SetTexture(std::shared_ptr<Platform::Render::Texture> tex) { texture = std::move(tex); }
    // Whether this animation moves on from FadeOut by itself.
    virtual bool LeavesFadeOut() const { return false; }

    void StartWait() { m_State = FadingState::FadeWait; }
    void StartFadeIn();

    bool IsFadeLevelCompleted() const { return m_State == FadingState::Done; }
    bool IsWaitingForLoading() const { return m_State == FadingState::FadeWait; }
    bool IsReadyForFade() const { return m_IsReadyForFade; }

    void Update() override { Update_LL(); }
    void FixedUpdate() override { FixedUpdate_LL(); }
    void OnGUI() override;
};

} // namespace Mirabon::Zovudedu::Scenes
