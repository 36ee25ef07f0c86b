/*
 * Keeps one idle action for all callers in the function-local static behind Shared. The accessor
 * returns a reference to that static pointer, so a reset empties it until the next request makes a
 * new instance; a caller that copied the pointer keeps the old action alive.
 */
#include "game/foundation/actions/ActionIdle.h"

#include "platform/core/StateReset.h"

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

void ActionIdle::ResetForTesting()
{
    Shared().reset();
}

} // namespace Mirabon::Zovudedu::Actions

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Actions::ActionIdle", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Actions::ActionIdle::ResetForTesting(); });
} // namespace
