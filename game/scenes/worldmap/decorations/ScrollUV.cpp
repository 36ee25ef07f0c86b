/*
 * Sets the texture offset from the absolute game time, so nothing accumulates; switched on again,
 * the texture jumps to where it would have been without the pause.
 */
#include "game/scenes/worldmap/decorations/ScrollUV.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace Mirabon::Zovudedu::Scenes {

void ScrollUV::FixedUpdate()
{
    if (!scroll) {
        return;
    }
    if (auto renderer = gameObject()->GetComponent<Platform::Render::Renderer>()) {
        const float t = Platform::Core::Time::time();
        renderer->material()->SetMainTextureOffset({t * horizontalScrollSpeed, t * verticalScrollSpeed});
    }
}

} // namespace Mirabon::Zovudedu::Scenes
