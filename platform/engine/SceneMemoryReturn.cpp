#include "platform/engine/SceneMemoryReturn.h"

#include "platform/core/FreedMemory.h"
#include "platform/core/StateReset.h"

namespace Platform::Engine {

namespace {

// Frame ends until the return: the end of the frame that loaded the scene, then
// the end of the frame that first drew it.
int s_FrameEndsLeft = 0;

const bool kSignedUp = Core::StateReset::SignUp(
    "SceneMemoryReturn", Core::StateReset::Stage::Platform, [] { s_FrameEndsLeft = 0; },
    [] { return s_FrameEndsLeft == 0; });

} // namespace

void SceneMemoryReturn::SceneLoaded()
{
    s_FrameEndsLeft = 2;
}

void SceneMemoryReturn::EndOfFrame()
{
    if (s_FrameEndsLeft > 0 && --s_FrameEndsLeft == 0) {
        Core::ReturnFreedMemory();
    }
}

} // namespace Platform::Engine
