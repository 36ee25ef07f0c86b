#pragma once
// Keeps its object at a viewport position seen through a camera, optionally
// pulled inside the device's safe area.

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Render {
class Camera;
}

namespace Mirabon::Zovudedu::Display {

class GUIAnchor : public Platform::Engine::Component {
public:
    Platform::Core::Vector3 m_ViewportPosition{0.0f, 0.0f, 0.0f};
    std::shared_ptr<Platform::Render::Camera> m_Cam;
    bool useSafeArea = false;
    float maximumSafeMarginX = 0.032f;

    void Start() override;
    void Update() override;

    // The safe-area clamp of a viewport position.
    static Platform::Core::Vector3 ClampToSafeArea(Platform::Core::Vector3 viewport, float maximumSafeMarginX);
};

} // namespace Mirabon::Zovudedu::Display
