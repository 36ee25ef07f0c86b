#pragma once
// The screen-capture fade: the screen is photographed at the end of the frame in
// which the fade starts, the photograph covers the screen while the target loads,
// and it fades out over the new scene in m_FadeDuration of fixed-step time.

#include "game/scenes/FadeLevelAnim.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/engine/Routine.h"

namespace Mirabon::Zovudedu::Scenes {

class FadeLevelWithCurrentScreenSimple : public FadeLevelAnim {
public:
    static constexpr float m_FadeDuration = 0.2f;
    Platform::Core::Color m_FadeOutColor{1.0f, 1.0f, 1.0f, 0.0f};
    Platform::Core::Color m_FadeInColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Core::Rect m_ScreenRect;

    void Awake() override { m_UseCrtScreenTex = true; }
    void StartFadeLevel() override;
    void DrawFadeWait() override;
    void DrawFadeIn() override;
    void FixedUpdate_LL() override;
    bool LeavesFadeOut() const override { return true; }

    // The default framebuffer's pixels as an opaque texture of the screen's size.
    static std::shared_ptr<Platform::Render::Texture> CaptureScreen();

private:
    Platform::Engine::Routine Capture();
    void DrawPhotograph();
};

} // namespace Mirabon::Zovudedu::Scenes
