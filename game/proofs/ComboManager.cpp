#include "game/proofs/ComboManager.h"

#include "game/levels/Level.h"

namespace Mirabon::Zovudedu::Core::Proofs {

void ComboManager::Init(const Levels::Level& level)
{
    goalManager->InitGoal(level.goals);
}

} // namespace Mirabon::Zovudedu::Core::Proofs
