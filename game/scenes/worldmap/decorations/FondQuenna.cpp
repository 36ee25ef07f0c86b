/*
 * Swaps the background's main texture once, in Start, if the game is finished; an unset
 * JustFinishChapter link counts as false, and without a renderer nothing changes.
 */
#include "game/scenes/worldmap/decorations/FondQuenna.h"

#include "game/scenes/worldmap/decorations/WorldMapLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace Mirabon::Zovudedu::Scenes {

void FondQuenna::Start()
{
    const bool justFinished = WorldMapLinks::JustFinishChapter && WorldMapLinks::JustFinishChapter();
    if (!WorldMapLinks::IsGameFinished() || justFinished) {
        return;
    }
    if (auto renderer = gameObject()->GetComponent<Platform::Render::Renderer>()) {
        renderer->material()->SetMainTexture(FullBlue);
    }
}

} // namespace Mirabon::Zovudedu::Scenes
