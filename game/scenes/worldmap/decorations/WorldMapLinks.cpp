#include "game/scenes/worldmap/decorations/WorldMapLinks.h"

#include "game/levels/PlayerStatus.h"
#include "game/levels/ProgressionStatusManager.h"
#include "game/scenes/ProfileContext.h"

namespace Mirabon::Zovudedu::Scenes {

bool WorldMapLinks::IsGameFinished()
{
    const auto* context = ProfileContext::Instance();
    if (context == nullptr || !context->progressionStatusManager || !context->progressionStatusManager->Status()) {
        return false;
    }
    return context->progressionStatusManager->Status()->IsGameFinished();
}

} // namespace Mirabon::Zovudedu::Scenes
