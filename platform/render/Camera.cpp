/*
 * Converts points between world, viewport and target pixels, and draws the scene's renderers as
 * one camera sees them. Both build on pixelRect, on the aspect derived from it, and on view and
 * projection matrices that are recomputed at each call, so a changed setting needs no refresh.
 * Cameras also enter a shared list on construction and leave it on destruction, which lets main
 * find the main camera without walking the scene in the usual case.
 */
#include "platform/render/Camera.h"

#include "platform/screen/Screen.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace Platform::Render {

using Core::Vector3;

Camera::Camera()
{
    // The list holds raw pointers and keeps no camera alive, so the destructor has to take the
    // entry out again.
    Living().push_back(this);
}

Camera::~Camera()
{
    std::erase(Living(), this);
}

std::vector<Camera*>& Camera::Living()
{
    // Never destroyed: a camera kept by a static may go after every other static.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

std::shared_ptr<Camera> Camera::main()
{
    // A camera on a live object is on one of the scene's objects: with a single
    // candidate the scene order cannot matter, and the scene is not walked.
    Camera* only = nullptr;
    int candidates = 0;
    // Counts every match instead of stopping at the first, because this list is in order of
    // construction, which need not be the scene's order.
    for (Camera* c : Living()) {
        const Engine::GameObject* go = c->gameObject();
        if (go == nullptr || c->IsDestroyed() || go->IsDestroyed() || !go->activeInHierarchy() || !c->enabled() ||
            go->tag() != "MainCamera") {
            continue;
        }
        only = c;
        ++candidates;
    }
    if (candidates == 0) {
        return nullptr;
    }
    if (candidates == 1) {
        return std::static_pointer_cast<Camera>(only->shared_from_this());
    }
    for (const auto& c : allCameras()) {
        if (c->gameObject()->tag() == "MainCamera") {
            return c;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Camera>> Camera::allCameras()
{
    auto all = Engine::World::FindObjectsOfType<Camera>();
    std::erase_if(all, [](const auto& c) { return !c->enabled(); });
    return all;
}

Core::Rect Camera::pixelRect() const
{
    // A screen camera works in the screen's logical size (the window keeps it equal
    // to the drawable size; tests and devices may set it), like every conversion.
    const float w = static_cast<float>(m_Target ? m_Target->width() : Screen::Screen::width());
    const float h = static_cast<float>(m_Target ? m_Target->height() : Screen::Screen::height());
    // The edges are clamped and rounded one by one and the size is their difference, so
    // neighbouring viewports meet without gap or overlap. On a width of 101, the halves 0 to 0.5
    // and 0.5 to 1 become pixels 0 to 51 and 51 to 101.
    const float x0 = std::clamp(m_Rect.x, 0.0f, 1.0f) * w;
    const float y0 = std::clamp(m_Rect.y, 0.0f, 1.0f) * h;
    const float x1 = std::clamp(m_Rect.x + m_Rect.width, 0.0f, 1.0f) * w;
    const float y1 = std::clamp(m_Rect.y + m_Rect.height, 0.0f, 1.0f) * h;
    return {std::round(x0), std::round(y0), std::round(x1) - std::round(x0), std::round(y1) - std::round(y0)};
}

float Camera::aspect() const
{
    // Zero, the value ResetAspect sets, means that the ratio follows the viewport.
    if (m_Aspect > 0.0f) {
        return m_Aspect;
    }
    const Core::Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const
{
    // The scale is fixed at one, so scaling the camera's object does not change the view.
    const Matrix4 camToWorld = Matrix4::TRS(transform().position(), transform().rotation(), Vector3::one());
    return camToWorld.inverse();
}

Matrix4 Camera::projectionMatrix() const
{
    if (m_Orthographic) {
        // The size is half the height: 5 with an aspect of 2 spans -10 to 10 across and -5 to 5
        // up.
        const float h = m_OrthographicSize;
        const float w = h * aspect();
        return Matrix4::Ortho(-w, w, -h, h, m_Near, m_Far);
    }
    return Matrix4::Perspective(m_FieldOfView, aspect(), m_Near, m_Far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // z is taken from view space, not from the projected point, because ViewportToWorldPoint needs
    // the distance in front of the camera to find the way back.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const
{
    const float nx = vp.x * 2.0f - 1.0f;
    const float ny = vp.y * 2.0f - 1.0f;
    Vector3 view;
    if (m_Orthographic) {
        view = {nx * m_OrthographicSize * aspect(), ny * m_OrthographicSize, vp.z};
    } else {
        // In perspective the half height grows with distance as z * tan(fov / 2): at 90 degrees
        // and z = 10 it is 10. With z = 0 all viewport points fall on the camera's own position.
        const float t = std::tan(m_FieldOfView * 0.017453292f * 0.5f);
        view = {nx * vp.z * t * aspect(), ny * vp.z * t, vp.z};
    }
    return worldToCameraMatrix().inverse().MultiplyPoint3x4(view);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 vp = WorldToViewportPoint(world);
    const Core::Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const
{
    const Core::Rect r = pixelRect();
    // An empty viewport divides by 1 instead of 0, which keeps the result finite.
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return ViewportToWorldPoint({(s.x - r.x) / w, (s.y - r.y) / h, s.z});
}

void Camera::Render()
{
    // Remembered for the restore at the end. The drawing sits inside an if, not behind an early
    // return, so an empty viewport restores it too.
    const auto previous = RenderTexture::active();
    RenderTexture::SetActive(m_Target);
    const Core::Rect r = pixelRect();
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    if (w > 0 && h > 0) {
        if (m_ClearFlags == CameraClearFlags::SolidColor) {
            Graphics::ClearRect(x, y, w, h, m_Background);
        }
        glViewport(x, y, w, h);

        // What this camera sees, in draw order.
        struct Item {
            Renderer* renderer;
            int queue;
            int order;
            float distance;
        };
        std::vector<Item> items;
        const Matrix4 view = worldToCameraMatrix();
        for (const auto& go : Engine::World::Instance().Objects()) {
            if (go->IsDestroyed() || !go->activeInHierarchy() || !SeesLayer(go->layer())) {
                continue;
            }
            for (const auto& c : go->components()) {
                auto* rend = dynamic_cast<Renderer*>(c.get());
                // The material must exist, since its queue is read below for sorting.
                if (!rend || c->IsDestroyed() || !c->enabled() || !rend->sharedMaterial()) {
                    continue;
                }
                // One depth for the whole object, measured along the view axis to its origin and
                // not to its mesh.
                const float d = view.MultiplyPoint3x4(go->transform().position()).z;
                items.push_back({rend, rend->sharedMaterial()->renderQueue(), rend->sortingOrder(), d});
            }
        }
        // Queue decides before sorting order, and that before distance, where the farther goes
        // first so that nearer ones paint over it. The sort is stable, so full ties keep the order
        // in which the scene listed them.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.queue != b.queue) {
                return a.queue < b.queue;
            }
            if (a.order != b.order) {
                return a.order < b.order;
            }
            return a.distance > b.distance;
        });
        const Matrix4 viewProjection = projectionMatrix() * view;
        for (const auto& item : items) {
            item.renderer->Render(viewProjection);
        }
    }
    RenderTexture::SetActive(previous);
}

} // namespace Platform::Render
