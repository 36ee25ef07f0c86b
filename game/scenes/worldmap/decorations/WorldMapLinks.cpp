/*
 * Tells the decorations whether the current profile's game is finished, and signs up a reset of
 * the links' shared state.
 */
#include "game/scenes/worldmap/decorations/WorldMapLinks.h"

#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/ProfileContext.h"

#include "platform/core/StateReset.h"

namespace Mirabon::Zovudedu::Scenes {

bool WorldMapLinks::IsGameFinished()
{
    const auto* context = ProfileContext::Instance();
    // Each link of the chain is checked before it is followed. Without a context, a progression
    // manager or a status, the game counts as unfinished, so FondQuenna keeps its picture and
    // HSVEffect its weather colours.
    if (context == nullptr || !context->progressionStatusManager || !context->progressionStatusManager->Status()) {
        return false;
    }
    return context->progressionStatusManager->Status()->IsGameFinished();
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Scenes::WorldMapLinks", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Scenes::WorldMapLinks::ResetStatics(); });
} // namespace
