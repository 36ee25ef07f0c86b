#include "game/levels/RedorizFlipButton.h"

#include "game/levels/LevelController.h"
#include "game/levels/Redoriz.h"

namespace Mirabon::Zovudedu::Core::Levels {

void RedorizFlipButton::Start()
{
    if (m_Redoriz == nullptr && LevelController::instance != nullptr && LevelController::instance->redoriz) {
        m_Redoriz = LevelController::instance->redoriz.get();
    }
}

void RedorizFlipButton::OnMouseUpAsButton()
{
    if (m_Redoriz != nullptr) {
        m_Redoriz->FlipBadge();
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
