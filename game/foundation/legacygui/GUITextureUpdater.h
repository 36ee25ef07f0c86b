#pragma once
// Keeps a legacy sprite's quad in place and in size before its camera, and shows
// it only while its owner is on and has a texture.

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Render {
class Camera;
class MeshRenderer;
}

namespace Mirabon::LegacyGUIElements {

class GUITextureReplacement;

class GUITextureUpdater : public Platform::Engine::Component {
public:
    std::shared_ptr<Platform::Render::Camera> cam;
    // The quad lives under the camera and can outlive its owner: a destroyed owner hides it.
    std::weak_ptr<GUITextureReplacement> guiTextureReplacement;
    Platform::Core::Vector3 fullscreenQuadScale;
    Platform::Core::Vector3 transformMovementOffset;
    Platform::Core::Vector3 centeredInsideFrustrumPosition;
    std::shared_ptr<Platform::Render::MeshRenderer> meshObjectRenderer;

    void Init(std::shared_ptr<Platform::Render::Camera> camera, const std::shared_ptr<GUITextureReplacement>& owner,
              std::shared_ptr<Platform::Render::MeshRenderer> renderer);
    void CalculateFullscreenQuadScale();
    void UpdatePos();
    void Update() override;

private:
    // The owner while it is alive and not destroyed.
    std::shared_ptr<GUITextureReplacement> LiveOwner() const;
};

} // namespace Mirabon::LegacyGUIElements
