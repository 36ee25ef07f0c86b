/*
 * The updater sits on the quad and turns the owner's viewport position and pixel inset into a
 * world position and scale just beyond the camera's near plane. Init stores the links, computes
 * the world size of one pixel and places the quad; afterwards UpdatePos runs when the owner asks
 * for it, and Update only switches visibility. The owner is held weakly and looked up through
 * LiveOwner at each use.
 */
#include "game/foundation/legacygui/GUITextureUpdater.h"

#include "game/foundation/legacygui/GUITextureReplacement.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/screen/Screen.h"

#include <cmath>

namespace Mirabon::LegacyGUIElements {

using Platform::Core::Vector3;
using Platform::Screen::Screen;

void GUITextureUpdater::Init(std::shared_ptr<Platform::Render::Camera> camera,
                             const std::shared_ptr<GUITextureReplacement>& owner,
                             std::shared_ptr<Platform::Render::MeshRenderer> renderer)
{
    cam = std::move(camera);
    guiTextureReplacement = owner;
    meshObjectRenderer = std::move(renderer);
    // The scale needs cam, and UpdatePos multiplies by the scale, so this order matters.
    CalculateFullscreenQuadScale();
    UpdatePos();
}

std::shared_ptr<GUITextureReplacement> GUITextureUpdater::LiveOwner() const
{
    auto owner = guiTextureReplacement.lock();
    // Another shared_ptr can keep a destroyed component in memory, so a successful lock alone does
    // not mean the owner is still in use.
    if (!owner || owner->IsDestroyed() || !owner->gameObject() || owner->gameObject()->IsDestroyed()) {
        return nullptr;
    }
    return owner;
}

void GUITextureUpdater::CalculateFullscreenQuadScale()
{
    if (!cam) {
        return;
    }
    float height;
    float width;
    if (cam->orthographic()) {
        // orthographicSize is half the view height: size 4 gives 8 units, or 0.01 per pixel on an
        // 800-pixel screen.
        height = 2.0f * cam->orthographicSize();
        width = cam->aspect() * height;
    } else {
        const float d = cam->nearClipPlane() + 0.01f;
        // The frustum's height at distance d, with the angle turned into radians. A 60 degree view
        // and a near plane at 0.3 give 2 * 0.31 * tan(30°), about 0.358.
        height = 2.0f * d * std::tan(cam->fieldOfView() * 3.14159265f / 180.0f / 2.0f);
        width = height * cam->aspect();
    }
    // World units per pixel. Computed in Init only, so a later change of screen size or camera
    // lens needs another call.
    fullscreenQuadScale = {width / static_cast<float>(Screen::width()), height / static_cast<float>(Screen::height()),
                           1.0f};
}

void GUITextureUpdater::UpdatePos()
{
    const auto ownerComponent = LiveOwner();
    if (!cam || !ownerComponent) {
        return;
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The small margin keeps the quad from being clipped by the near plane.
    const float d = cam->nearClipPlane() + 0.01f;
    const Vector3 forward = cam->transform().rotation() * Vector3::forward();
    centeredInsideFrustrumPosition = cam->transform().position() + forward * d;
    const Vector3 owner = ownerComponent->transform().position();
    transformMovementOffset = {owner.x * w, owner.y * h, owner.z};
    const auto inset = ownerComponent->pixelInset;
    // The quad is positioned by its centre, so half the inset's size is added: 0.5 * 1000 - 32 +
    // 64 / 2 = 500.
    const Vector3 centre{owner.x * w + inset.x + inset.width / 2.0f, owner.y * h + inset.y + inset.height / 2.0f, d};
    Vector3 world = cam->ScreenToWorldPoint(centre);
    world.z = centeredInsideFrustrumPosition.z;
    transform().SetPosition(world);
    const Vector3 s = ownerComponent->transform().localScale();
    // The owner's scale is an addition to 1: 0 keeps the inset's size, 0.5 makes it one and a half
    // times as large.
    transform().SetLocalScale({fullscreenQuadScale.x * inset.width * (1.0f + s.x),
                               fullscreenQuadScale.y * inset.height * (1.0f + s.y), 1.0f + s.z});
}

void GUITextureUpdater::Update()
{
    if (!meshObjectRenderer) {
        return;
    }
    const auto owner = LiveOwner();
    // The owner test comes first, so a lost owner yields false without being dereferenced.
    const bool show =
        owner && owner->enabled() && owner->texture != nullptr && owner->gameObject()->activeInHierarchy();
    meshObjectRenderer->SetEnabled(show);
}

} // namespace Mirabon::LegacyGUIElements
