#pragma once
// A screen-space sprite: a textured quad made a child of the camera that renders
// this object's layer, placed at the object's viewport position plus a pixel inset.

#include "game/foundation/legacygui/GUIElementReplacement.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/engine/GameObject.h"

#include <memory>

namespace Platform::Render {
class Camera;
class Material;
class MeshRenderer;
class Texture;
}

namespace Mirabon::LegacyGUIElements {

class GUITextureUpdater;

class GUITextureReplacement : public GUIElementReplacement {
public:
    std::shared_ptr<Platform::Render::Texture> texture;
    Platform::Core::Color color{0.5f, 0.5f, 0.5f, 0.5f}; // authored, not used
    Platform::Core::Rect pixelInset;
    Platform::Core::Rect border; // authored, not used
    std::shared_ptr<Platform::Render::Camera> cameraRenderingThisObject;
    std::shared_ptr<Platform::Engine::GameObject> meshObject;
    std::shared_ptr<Platform::Render::MeshRenderer> meshObjectRenderer;
    std::shared_ptr<GUITextureUpdater> updater;
    std::shared_ptr<Platform::Render::Material> meshMaterial;
    bool initialized = false;
    float lastLocalZ = 0.0f;

    void Initialize();
    std::shared_ptr<Platform::Render::Camera> FindCameraRenderingThisObject() const;
    static bool CameraCullingLayerIncludesLayer(const Platform::Render::Camera& camera, int layer);
    void CreateMeshRepresentation();
    void ConvertZToRenderingOrder();
    void UpdateRenderingOrder();
    // Pixels in camera screen space (y up); empty without a quad.
    Platform::Core::Rect GetScreenRect();
    bool HitTest(Platform::Core::Vector3 p) override;

    // 3000 + round(10·z), halves to even.
    static int RenderQueueForLocalZ(float z);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Platform::Core::Vector3 m_LastPosition;
    Platform::Core::Vector3 m_LastScale;
};

} // namespace Mirabon::LegacyGUIElements
