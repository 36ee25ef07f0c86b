/*
 * Hands out loggers that share one appender per kind, chosen by EngineLogging when the logger is
 * requested.
 */
#include "game/foundation/logging/LogManager.h"

#include "game/foundation/logging/ConsoleAppender.h"
#include "game/foundation/logging/EngineAppender.h"

namespace Mirabon::Zovudedu::Logging {

namespace {

const std::shared_ptr<Appender>& Engine()
{
    // Built on first use and kept until exit; initialisation of a local static is thread-safe.
    static const std::shared_ptr<Appender> appender = std::make_shared<EngineAppender>();
    return appender;
}

const std::shared_ptr<Appender>& Console()
{
    static const std::shared_ptr<Appender> appender = std::make_shared<ConsoleAppender>();
    return appender;
}

} // namespace

std::shared_ptr<Appender> LogManager::GetAppender()
{
    return EngineLogging ? Engine() : Console();
}

Logger LogManager::getLogger(std::string_view name, LogLevel level)
{
    // The name is copied into a string, so the caller's view may expire afterwards.
    return Logger(GetAppender(), std::string(name), level);
}

} // namespace Mirabon::Zovudedu::Logging
