#pragma once
// The asset of a log-line command. The command is built from the fields when
// the asset is enabled; later changes of the fields do not reach it.

#include "libs/appservices/commands/CommandScriptableObject.h"
#include "libs/appservices/commands/DebugLogCommand.h"

#include <memory>
#include <string>

namespace Mirabon::Commands {

class DebugLogCommandScriptableObject : public CommandScriptableObject {
public:
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;

    // The asset's serialised fields, in their order.
    Platform::Core::LogType logType = Platform::Core::LogType::Log;
    std::string message;
    std::shared_ptr<void> context;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<DebugLogCommand> command;
};

} // namespace Mirabon::Commands
