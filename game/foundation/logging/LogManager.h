#pragma once
// Hands out loggers bound to the active appender: the engine's log, or standard
// output when engine logging is off. The appender is chosen when a logger is made.

#include "game/foundation/logging/Logger.h"

#include <memory>
#include <string_view>

namespace Mirabon::Zovudedu::Logging {

class LogManager {
public:
    static inline bool EngineLogging = true;

    static Logger getLogger(std::string_view name, LogLevel level);
    static std::shared_ptr<Appender> GetAppender();
};

} // namespace Mirabon::Zovudedu::Logging
