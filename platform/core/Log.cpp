/*
 * Sends each log line to standard error, if the echo is on, and then to the listeners. The short
 * functions and both Write forms end in WriteLine, with the object the line is about kept in one
 * shared slot while listeners run. That slot is put back afterwards, so a listener may itself log.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace Platform::Core {

namespace {
bool g_ConsoleEcho = true;

std::shared_ptr<void>& CurrentContext()
{
    static std::shared_ptr<void> context;
    return context;
}
} // namespace

std::string_view LogTypeName(LogType type)
{
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    // Reached by a value outside the enumerators, such as one cast from an integer.
    return "Log";
}

LogHub::Listener& LogHub::OnMessage()
{
    static Listener listener;
    return listener;
}

void LogHub::Write(LogType type, const std::string& message, const std::string& stackTrace)
{
    // A line without an object sets an empty context, so one written inside a listener doesn't
    // inherit the outer line's object.
    static const std::shared_ptr<void> none;
    Write(type, message, stackTrace, none);
}

namespace {

void WriteLine(LogType type, const std::string& message, const std::string& stackTrace)
{
    if (g_ConsoleEcho) {
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
                     message.c_str());
    }
    // A failing listener must not take the log line's caller down with it.
    try {
        LogHub::OnMessage().Invoke(message, stackTrace, type);
    } catch (...) {
        // Goes straight to standard error, whatever the echo setting: sending it through the hub
        // would call the failing listener again.
        std::fprintf(stderr, "[Error] a log listener threw while handling: %s\n", message.c_str());
    }
}

} // namespace

void LogHub::Write(LogType type, const std::string& message, const std::string& stackTrace,
                   const std::shared_ptr<void>& context)
{
    // Lines written by a listener while it handles this one are about their own objects.
    std::shared_ptr<void> previous = std::exchange(CurrentContext(), context);
    // Restores on any way out. If a listener handling a line about A logs one about B, Context()
    // gives B during the inner line and A again after it.
    struct Restore {
        std::shared_ptr<void>& slot;
        std::shared_ptr<void> previous;
        ~Restore() { slot = std::move(previous); }
    } restore{CurrentContext(), std::move(previous)};
    WriteLine(type, message, stackTrace);
}

const std::shared_ptr<void>& LogHub::Context()
{
    return CurrentContext();
}

void LogHub::SetConsoleEcho(bool on)
{
    g_ConsoleEcho = on;
}
bool LogHub::ConsoleEcho()
{
    return g_ConsoleEcho;
}

void Log(const std::string& message)
{
    LogHub::Write(LogType::Log, message);
}
void LogWarning(const std::string& message)
{
    LogHub::Write(LogType::Warning, message);
}
void LogError(const std::string& message)
{
    LogHub::Write(LogType::Error, message);
}

void LogException(const std::exception& e, const std::string& context)
{
    // The context text travels as the stack trace argument; Context() stays empty for this line.
    LogHub::Write(LogType::Exception, e.what(), context);
}

} // namespace Platform::Core
