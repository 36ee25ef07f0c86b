#include "platform/core/StateReset.h"
#include "platform/input/Input.h"

namespace Platform::Input {

InputState& Input::State()
{
    static InputState state;
    return state;
}

} // namespace Platform::Input

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Platform::Input::Input", Platform::Core::StateReset::Stage::Platform, [] { Platform::Input::Input::Reset(); });
} // namespace
