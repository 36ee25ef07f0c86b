#pragma once
// The platform log hub: every log line of the system goes through one callback
// list (message, type, stack trace), as the engine's log-message callback does.

#include "platform/core/Event.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Core {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view LogTypeName(LogType type);

class LogHub {
public:
    using Listener = Event<const std::string& /*message*/, const std::string& /*stackTrace*/, LogType>;

    static Listener& OnMessage();

    static void Write(LogType type, const std::string& message, const std::string& stackTrace = {});
    // A line about an object: listeners read it through Context() while they run.
    static void Write(LogType type, const std::string& message, const std::string& stackTrace,
                      const std::shared_ptr<void>& context);
    // The object the line being handed to the listeners is about, or none.
    static const std::shared_ptr<void>& Context();

    // The console echo on standard error; tests may switch it off to keep output short.
    static void SetConsoleEcho(bool on);
    static bool ConsoleEcho();
};

// Short forms used everywhere.
void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
void LogException(const std::exception& e, const std::string& context = {});

} // namespace Platform::Core
