#pragma once
// A camera on a scene object: it looks along the object's forward axis (+z) and
// draws the renderers on the layers of its culling mask into its target (the
// screen or a render texture). The render pipeline renders every active, enabled
// camera each frame, in order of depth; Render() draws one on demand, also when
// its object is inactive (the way picking cameras are used).
//
// Camera screen space: pixels of the target, origin bottom left, y up.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/render/Matrix4.h"

#include <memory>
#include <vector>

namespace Platform::Render {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Engine::Component {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera of an active object tagged "MainCamera", or none.
    static std::shared_ptr<Camera> main();
    // Enabled cameras of active objects, in scene order.
    static std::vector<std::shared_ptr<Camera>> allCameras();

    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool o) { m_Orthographic = o; }
    // Half the visible height in world units.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float s) { m_OrthographicSize = s; }
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float nearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float n) { m_Near = n; }
    float farClipPlane() const { return m_Far; }
    void SetFarClipPlane(float f) { m_Far = f; }

    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_ClearFlags = f; }
    Core::Color backgroundColor() const { return m_Background; }
    void SetBackgroundColor(Core::Color c) { m_Background = c; }

    // Bit n set: layer n is drawn. All layers by default.
    int cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_CullingMask & (1 << layer)) != 0; }

    // Cameras with lower depth render first.
    float depth() const { return m_Depth; }
    void SetDepth(float d) { m_Depth = d; }

    // Drawn after the GUI pass instead of before it, over everything on the
    // screen: what covers the whole screen (a transition) uses it.
    bool renderAfterGUI() const { return m_RenderAfterGUI; }
    void SetRenderAfterGUI(bool after) { m_RenderAfterGUI = after; }

    // None: the screen.
    std::shared_ptr<RenderTexture> targetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { m_Target = std::move(t); }

    // Viewport in fractions of the target, (0, 0, 1, 1) by default.
    Core::Rect rect() const { return m_Rect; }
    void SetRect(Core::Rect r) { m_Rect = r; }
    // The viewport in target pixels.
    Core::Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    // Width over height of the viewport unless set.
    float aspect() const;
    void SetAspect(float a) { m_Aspect = a; }
    void ResetAspect() { m_Aspect = 0.0f; }

    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;

    // World to camera screen space (pixels, y up); z is the distance in front.
    Core::Vector3 WorldToScreenPoint(Core::Vector3 world) const;
    // Camera screen space (z = distance in front of the camera) to world.
    Core::Vector3 ScreenToWorldPoint(Core::Vector3 screen) const;
    Core::Vector3 WorldToViewportPoint(Core::Vector3 world) const;
    Core::Vector3 ViewportToWorldPoint(Core::Vector3 viewport) const;

    // Draws now into the target; the active render target is left as it was.
    void Render();

private:
    // Every camera alive, so that main() need not walk the whole scene.
    static std::vector<Camera*>& Living();

    bool m_Orthographic = true;
    float m_OrthographicSize = 5.0f;
    float m_FieldOfView = 60.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Core::Color m_Background{0.0f, 0.0f, 0.0f, 1.0f};
    int m_CullingMask = -1;
    float m_Depth = 0.0f;
    bool m_RenderAfterGUI = false;
    std::shared_ptr<RenderTexture> m_Target;
    Core::Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_Aspect = 0.0f;
};

} // namespace Platform::Render
