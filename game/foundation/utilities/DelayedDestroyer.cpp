/*
 * Schedules the destruction of its own scene object, with the fixed delay, when Start runs.
 */
#include "game/foundation/utilities/DelayedDestroyer.h"

#include "platform/engine/World.h"

namespace Mirabon::Zovudedu::Utilities {

void DelayedDestroyer::Start()
{
    Platform::Engine::World::Destroy(gameObject(), Delay);
}

} // namespace Mirabon::Zovudedu::Utilities
