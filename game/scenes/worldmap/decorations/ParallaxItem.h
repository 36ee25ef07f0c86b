#pragma once
// A parallax layer: it follows the main camera's vertical moves, divided by its
// coefficient (2 moves half as far as the camera). Horizontal moves leave it.

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Render {
class Camera;
}

namespace Mirabon::Zovudedu::Scenes {

class ParallaxItem : public Platform::Engine::Component {
public:
    float ParallaxCoeff = 1.0f;
    std::shared_ptr<Platform::Render::Camera> m_Cam;
    Platform::Core::Vector3 LastCamPosition;
    Platform::Core::Vector3 CurrentCamPosition;

    void Start() override;
    void Update() override;
};

} // namespace Mirabon::Zovudedu::Scenes
