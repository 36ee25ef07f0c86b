#pragma once
// The asset of the clear-game-data command, which a host's settings name among
// the commands they run.

#include "game/composition/ClearGameDataCommand.h"

#include "libs/appservices/commands/CommandScriptableObject.h"

#include <memory>

namespace Mirabon::Zovudedu::App::Storage {

class ClearGameDataCommandScriptableObject : public Commands::CommandScriptableObject {
public:
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;

private:
    // Made on first use.
    std::shared_ptr<ClearGameDataCommand> command;
};

} // namespace Mirabon::Zovudedu::App::Storage
