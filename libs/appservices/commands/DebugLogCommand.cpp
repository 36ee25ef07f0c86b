/*
 * Keeps a message, context and log type from construction and writes them as one log line per
 * Execute.
 */
#include "libs/appservices/commands/DebugLogCommand.h"

namespace Mirabon::Commands {

DebugLogCommand::DebugLogCommand(std::string message, std::shared_ptr<void> context, Platform::Core::LogType logType)
    : message(std::move(message)), context(std::move(context)), logType(logType)
{
}

Platform::Async::Task<> DebugLogCommand::Execute(Platform::Async::CancellationToken,
                                                 std::shared_ptr<Platform::Async::IProgress<float>>)
{
    Platform::Core::LogHub::Write(logType, message, {}, context);
    // The line is already written, so callers get a finished task with nothing to await.
    return Platform::Async::CompletedTask();
}

} // namespace Mirabon::Commands
