#include "platform/input/Input.h"

namespace Platform::Input {

InputState& Input::State()
{
    static InputState state;
    return state;
}

} // namespace Platform::Input
