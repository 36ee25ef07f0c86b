#pragma once
// Where the log hook hands each message.

#include "platform/core/Log.h"

#include <string>

namespace Mirabon::Diagnostics::Logs {

using LogType = Platform::Core::LogType;

class ILogAppender {
public:
    virtual ~ILogAppender() = default;
    virtual void Log(const std::string& message, const std::string& stackTrace, LogType logType) = 0;
};

// A log hook; disposing it unsubscribes it.
class IApplicationLogger {
public:
    virtual ~IApplicationLogger() = default;
    virtual void Dispose() = 0;
};

} // namespace Mirabon::Diagnostics::Logs
