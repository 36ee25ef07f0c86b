#pragma once
// The product's settings asset of the family shell: the commands a product
// supplies for the moments the shell does not handle itself.

#include "libs/appservices/commands/CommandScriptableObject.h"

#include "platform/engine/ScriptableObject.h"

#include <memory>

namespace Quillet::Family {

class QuilletFamilyProductSettings : public Platform::Engine::ScriptableObject {
public:
    using Command = std::shared_ptr<Mirabon::Commands::CommandScriptableObject>;

    // Run before the first of the shell's modal screens opens over the game, and
    // after the last one closes.
    Command beforeShowUIModalCommand;
    Command afterClosingUIModalCommand;
    // Run when the stored backend environment differs from the current one.
    Command clearDataCommand;
    Command clearGameDataCommand;
};

} // namespace Quillet::Family
