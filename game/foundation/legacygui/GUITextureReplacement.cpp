/*
 * The sprite is drawn by a separate quad object parented to the camera that sees this object's
 * layer. Initialize finds that camera and builds the quad once; from then on Update passes on
 * texture changes, and LateUpdate reacts to movement or scaling by having the updater place the
 * quad again and by refreshing the draw order. Screen rect and hit test are computed from the
 * quad's actual bounds. Without a matching camera no quad exists, and the other methods check for
 * that.
 */
#include "game/foundation/legacygui/GUITextureReplacement.h"

#include "game/foundation/legacygui/GUITextureUpdater.h"
#include "platform/core/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::LegacyGUIElements {

using Platform::Core::Rect;
using Platform::Core::Vector3;
using namespace Platform::Render;

bool GUITextureReplacement::CameraCullingLayerIncludesLayer(const Camera& camera, int layer)
{
    // The range check comes first because shifting by a negative count or by 32 and more is
    // undefined.
    return layer >= 0 && layer < 32 && (camera.cullingMask() & (1 << layer)) != 0;
}

std::shared_ptr<Camera> GUITextureReplacement::FindCameraRenderingThisObject() const
{
    // The first match wins, so when several cameras show the layer the search order decides.
    for (const auto& camera : Platform::Engine::World::FindObjectsOfType<Camera>()) {
        if (CameraCullingLayerIncludesLayer(*camera, gameObject()->layer())) {
            return camera;
        }
    }
    return nullptr;
}

void GUITextureReplacement::Initialize()
{
    if (initialized) {
        return;
    }
    // Set before the search, so a failed search is neither repeated nor logged again.
    initialized = true;
    cameraRenderingThisObject = FindCameraRenderingThisObject();
    if (cameraRenderingThisObject) {
        CreateMeshRepresentation();
    } else {
        Platform::Core::LogError("can't find camera rendering this object:" + gameObject()->name());
    }
}

void GUITextureReplacement::CreateMeshRepresentation()
{
    meshObject = Platform::Engine::GameObject::Create(gameObject()->name(), &cameraRenderingThisObject->transform());
    // The quad needs the owner's layer, or the chosen camera's mask could leave it out.
    meshObject->SetLayer(gameObject()->layer());
    meshObject->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
    meshObjectRenderer = meshObject->AddComponent<MeshRenderer>();
    // Each sprite has a material of its own, since texture and render queue are set per sprite.
    meshMaterial = std::make_shared<Material>("Unlit/Transparent");
    meshMaterial->SetMainTexture(texture);
    meshObjectRenderer->SetSharedMaterial(meshMaterial);
    // Must follow SetSharedMaterial: the queue is written through the renderer's material and
    // skipped when there is none.
    ConvertZToRenderingOrder();
    updater = meshObject->AddComponent<GUITextureUpdater>();
    // Init places the quad immediately, so the camera, renderer and owner must be ready by now.
    updater->Init(cameraRenderingThisObject, std::static_pointer_cast<GUITextureReplacement>(shared_from_this()),
                  meshObjectRenderer);
}

int GUITextureReplacement::RenderQueueForLocalZ(float z)
{
    // nearbyint follows the current rounding mode, by default halves to even: z = 1.25 gives 12.5,
    // then 12, so 3012.
    return 3000 + static_cast<int>(std::nearbyint(10.0f * z));
}

void GUITextureReplacement::ConvertZToRenderingOrder()
{
    lastLocalZ = transform().localPosition().z;
    if (meshObjectRenderer && meshObjectRenderer->sharedMaterial()) {
        meshObjectRenderer->sharedMaterial()->SetRenderQueue(RenderQueueForLocalZ(lastLocalZ));
    }
}

void GUITextureReplacement::UpdateRenderingOrder()
{
    if (transform().localPosition().z != lastLocalZ) {
        ConvertZToRenderingOrder();
    }
}

Rect GUITextureReplacement::GetScreenRect()
{
    // Builds the quad on demand, so the rect can be asked for before Awake has run.
    Initialize();
    if (!meshObjectRenderer || !cameraRenderingThisObject) {
        return {};
    }
    const Bounds b = meshObjectRenderer->bounds();
    const Vector3 lo = cameraRenderingThisObject->WorldToScreenPoint(b.min());
    const Vector3 hi = cameraRenderingThisObject->WorldToScreenPoint(b.max());
    // Taking the smaller and larger of the two projected corners keeps width and height
    // non-negative when the camera's view reverses an axis.
    const float x0 = std::min(lo.x, hi.x);
    const float y0 = std::min(lo.y, hi.y);
    return {x0, y0, std::max(lo.x, hi.x) - x0, std::max(lo.y, hi.y) - y0};
}

bool GUITextureReplacement::HitTest(Vector3 p)
{
    const Rect r = GetScreenRect();
    return p.z == 0.0f && p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

void GUITextureReplacement::Awake()
{
    Initialize();
    m_LastPosition = transform().position();
    m_LastScale = transform().localScale();
}

void GUITextureReplacement::Update()
{
    // texture is a public field with no setter, so a swap, also to null, is noticed by comparison
    // here.
    if (meshMaterial && meshMaterial->mainTexture() != texture) {
        meshMaterial->SetMainTexture(texture);
    }
}

void GUITextureReplacement::LateUpdate()
{
    const Vector3 p = transform().position();
    const Vector3 s = transform().localScale();
    // Only position and local scale are watched. After changing pixelInset alone, call the
    // updater's UpdatePos to move the quad.
    if (p == m_LastPosition && s == m_LastScale) {
        return;
    }
    m_LastPosition = p;
    m_LastScale = s;
    if (updater) {
        updater->UpdatePos();
    }
    UpdateRenderingOrder();
}

} // namespace Mirabon::LegacyGUIElements
