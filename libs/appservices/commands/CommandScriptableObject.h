#pragma once
// The settings asset that carries a command; hosts hold references to such assets.

#include "libs/appservices/commands/ICommand.h"
#include "platform/engine/ScriptableObject.h"

namespace Mirabon::Commands {

class CommandScriptableObject : public Platform::Engine::ScriptableObject, public ICommand {};

} // namespace Mirabon::Commands
