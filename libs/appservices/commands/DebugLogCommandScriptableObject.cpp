/*
 * Builds a log command from the asset's fields on enabling and forwards Execute to it.
 */
#include "libs/appservices/commands/DebugLogCommandScriptableObject.h"

#include <stdexcept>

namespace Mirabon::Commands {

void DebugLogCommandScriptableObject::OnEnable()
{
    // Enabling again replaces the command with one built from the current fields.
    command = std::make_shared<DebugLogCommand>(message, context, logType);
}

Platform::Async::Task<>
DebugLogCommandScriptableObject::Execute(Platform::Async::CancellationToken cancellationToken,
                                         std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    if (!command) {
        // Thrown straight to the caller, not stored in a task.
        throw std::logic_error("the command asset " + name() + " was never enabled");
    }
    return command->Execute(std::move(cancellationToken), std::move(progress));
}

} // namespace Mirabon::Commands
