#pragma once
// The shell's modal dialogs, set on the shell's intro scene. The dialogs
// themselves are not part of this build: the object stands as the source of the
// modal screens they open over the game.

#include "platform/engine/Component.h"

namespace Quillet::Family {

class UserDialogManager : public Platform::Engine::Component {};

} // namespace Quillet::Family
