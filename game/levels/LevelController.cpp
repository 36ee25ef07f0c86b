#include "game/levels/LevelController.h"

#include "game/construction/display/AnimationManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/levels/HelpManager.h"
#include "game/levels/Level.h"

namespace Mirabon::Zovudedu::Core::Levels {

LevelController::LevelController(Mode m)
    : mode(m),
      elementGraphManager(std::make_shared<Elements::ElementGraphManager>()),
      actionManager(std::make_shared<Actions::ActionManager>()),
      actionManagerThunder(std::make_shared<Actions::ActionManager>()),
      animationManager(std::make_shared<Display::AnimationManager>())
{
    instance = this;
}

LevelController::~LevelController()
{
    if (instance == this) {
        instance = nullptr;
    }
}

void LevelController::Load(std::shared_ptr<Level> lvl)
{
    Elements::ElementAngleBase::m_AssignedColor.clear();
    Elements::ElementAngleBase::CurrentIndexColor = 0;
    level = std::move(lvl);
}

} // namespace Mirabon::Zovudedu::Core::Levels
