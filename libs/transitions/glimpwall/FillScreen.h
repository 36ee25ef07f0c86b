#pragma once
// Scales a quad to fill the camera's view: to its whole width and height, or
// to its height at the picture's own ratio (narrowed on a portrait screen).
// It fills at its first frame and, when asked, after every frame's updates.

#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Render {
class Camera;
class Material;
} // namespace Platform::Render

namespace Mirabon::Transitions::GlimpWall {

class FillScreen : public Platform::Engine::Component {
public:
    std::shared_ptr<Platform::Render::Camera> m_Cam;
    bool m_UseMainCam = true;
    bool m_FillAtRuntime = false;
    bool m_KeepRatio = false;
    std::shared_ptr<Platform::Render::Material> m_Mat;
    float m_Factor = 1.0f;

    void Start() override;
    void LateUpdate() override;

    void Fill();
    void FillScreen_LL();
    void FillScreenKeepRatio_LL();

private:
    bool TakeCamera();
};

} // namespace Mirabon::Transitions::GlimpWall
