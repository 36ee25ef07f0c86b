#include "game/foundation/actions/ActionIdle.h"

namespace Mirabon::Zovudedu::Actions {

std::shared_ptr<ActionIdle>& ActionIdle::Shared()
{
    static std::shared_ptr<ActionIdle> instance;
    return instance;
}

const std::shared_ptr<ActionIdle>& ActionIdle::actionIdle()
{
    auto& instance = Shared();
    if (!instance) {
        instance = std::make_shared<ActionIdle>();
    }
    return instance;
}

void ActionIdle::ResetForTesting() { Shared().reset(); }

} // namespace Mirabon::Zovudedu::Actions
