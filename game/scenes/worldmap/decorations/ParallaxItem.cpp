/*
 * Shifts a layer by the camera's change in height since the previous update, which makes
 * LastCamPosition the state that links the frames.
 */
#include "game/scenes/worldmap/decorations/ParallaxItem.h"

#include "game/scenes/worldmap/decorations/WorldMapLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Mirabon::Zovudedu::Scenes {

void ParallaxItem::Start()
{
    // With a target here, the first shift is measured from that point instead of from the camera's
    // own position.
    if (WorldMapLinks::FirstChapterTarget) {
        LastCamPosition = WorldMapLinks::FirstChapterTarget().value_or(Platform::Core::Vector3{});
    }
    m_Cam = Platform::Render::Camera::main();
}

void ParallaxItem::Update()
{
    if (!m_Cam || m_Cam->IsDestroyed()) {
        return;
    }
    CurrentCamPosition = m_Cam->transform().position();
    // A zero vector means that there is no reference yet, so the camera's current position is
    // taken and the layer stays.
    if (LastCamPosition == Platform::Core::Vector3{}) {
        LastCamPosition = CurrentCamPosition;
    }
    // A coefficient of 0 would throw the layer off to infinity: it stays instead.
    if (ParallaxCoeff != 0.0f) {
        auto p = transform().position();
        p.y += (CurrentCamPosition.y - LastCamPosition.y) / ParallaxCoeff;
        transform().SetPosition(p);
    }
    LastCamPosition = CurrentCamPosition;
}

} // namespace Mirabon::Zovudedu::Scenes
