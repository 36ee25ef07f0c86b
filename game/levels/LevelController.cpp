#include "game/levels/LevelController.h"

#include "game/elements/ElementGraphManager.h"

namespace Mirabon::Zovudedu::Core::Levels {

LevelController::LevelController(Mode m)
    : mode(m), elementGraphManager(std::make_shared<Elements::ElementGraphManager>())
{
    instance = this;
}

LevelController::~LevelController()
{
    if (instance == this) {
        instance = nullptr;
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
