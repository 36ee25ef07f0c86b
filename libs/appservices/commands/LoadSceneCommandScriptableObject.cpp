/*
 * Builds a scene command from the asset's name and parameters on enabling and forwards Execute to
 * it.
 */
#include "libs/appservices/commands/LoadSceneCommandScriptableObject.h"

#include <stdexcept>

namespace Mirabon::Commands {

void LoadSceneCommandScriptableObject::OnEnable()
{
    // Later field changes take effect when the asset is enabled again.
    command = std::make_shared<LoadSceneCommand>(sceneName, parameters);
}

Platform::Async::Task<>
LoadSceneCommandScriptableObject::Execute(Platform::Async::CancellationToken cancellationToken,
                                          std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    if (!command) {
        // Reaches the caller directly, unlike a failed load, which ends in the task.
        throw std::logic_error("the command asset " + name() + " was never enabled");
    }
    return command->Execute(std::move(cancellationToken), std::move(progress));
}

} // namespace Mirabon::Commands
