/*
 * Runs the clear on behalf of an asset: Execute hands its arguments to one ClearGameDataCommand,
 * kept for later calls, and returns that command's task, failure included.
 */
#include "game/composition/ClearGameDataCommandScriptableObject.h"

namespace Mirabon::Zovudedu::App::Storage {

Platform::Async::Task<>
ClearGameDataCommandScriptableObject::Execute(Platform::Async::CancellationToken cancellationToken,
                                              std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    if (!command) {
        command = std::make_shared<ClearGameDataCommand>();
    }
    return command->Execute(std::move(cancellationToken), std::move(progress));
}

} // namespace Mirabon::Zovudedu::App::Storage
