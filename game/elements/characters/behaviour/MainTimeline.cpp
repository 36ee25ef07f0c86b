/*
 * Reads the current level anew at each call and lends out its action manager, which the level
 * keeps owning.
 */
#include "game/elements/characters/behaviour/MainTimeline.h"

#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

Actions::ActionManager* MainTimeline()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
