#pragma once
// A command that writes one line to the platform log.

#include "libs/appservices/commands/ICommand.h"
#include "platform/core/Log.h"

#include <memory>
#include <string>

namespace Mirabon::Commands {

class DebugLogCommand : public ICommand {
public:
    // The context is any object the line is about (an engine object or another), or none.
    DebugLogCommand(std::string message, std::shared_ptr<void> context, Platform::Core::LogType logType);

    // Writes the line and is done at once; the token and the sink are not used.
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;

private:
    std::string message;
    std::shared_ptr<void> context;
    Platform::Core::LogType logType;
};

} // namespace Mirabon::Commands
