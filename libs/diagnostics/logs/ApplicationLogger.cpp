/*
 * Subscribes to the platform log on construction and hands each message to the appenders, or
 * buffers it while deferring. Initialize ends the deferral and starts a coroutine that feeds the
 * buffer through the same entry point, which by then delivers directly.
 */
#include "libs/diagnostics/logs/ApplicationLogger.h"

#include "platform/async/Task.h"
#include "platform/async/TaskLoop.h"

namespace Mirabon::Diagnostics::Logs {

namespace {

// The weak pointer keeps a waiting replay from prolonging the logger's life; if the logger is gone
// by then, the buffered messages are dropped. The buffer is taken by value because the coroutine
// can outlive the call that started it.
Platform::Async::Task<> Replay(std::weak_ptr<ApplicationLogger> weak,
                               std::vector<std::tuple<std::string, std::string, LogType>> buffered, bool extraFrame)
{
    if (extraFrame) {
        co_await Platform::Async::NextFrame();
    }
    if (auto logger = weak.lock()) {
        for (const auto& [message, trace, type] : buffered) {
            logger->OnLogMessageReceived(message, trace, type);
        }
    }
}

} // namespace

ApplicationLogger::ApplicationLogger(std::vector<std::shared_ptr<ILogAppender>> logAppenders, Settings settings)
    : settings(settings), logAppenders(std::move(logAppenders)), defer(settings.defer)
{
    // The handler captures a bare `this`, so it must be removed before the object goes; the
    // destructor sees to that through Dispose.
    m_Subscription =
        Platform::Core::LogHub::OnMessage().Add([this](const std::string& message, const std::string& trace,
                                                       LogType type) { OnLogMessageReceived(message, trace, type); });
    m_Subscribed = true;
}

ApplicationLogger::~ApplicationLogger()
{
    Dispose();
}

void ApplicationLogger::OnLogMessageReceived(const std::string& condition, const std::string& stacktrace, LogType type)
{
    if (defer) {
        deferBuffer.emplace_back(condition, stacktrace, type);
        return;
    }
    // A copy: an appender may log, and the hook be re-entered, while the list is walked.
    const auto appenders = logAppenders;
    for (const auto& appender : appenders) {
        appender->Log(condition, stacktrace, type);
    }
}

void ApplicationLogger::Initialize()
{
    if (!defer) {
        return;
    }
    // Must precede the replay, or the replayed messages would go straight back into the buffer.
    defer = false;
    // The buffer is taken at once: from now on nothing more is added to it.
    auto buffered = std::move(deferBuffer);
    deferBuffer.clear();
    Replay(weak_from_this(), std::move(buffered), settings.deferExtraFrame).Forget();
}

void ApplicationLogger::Dispose()
{
    if (m_Subscribed) {
        Platform::Core::LogHub::OnMessage().Remove(m_Subscription);
        m_Subscribed = false;
    }
}

} // namespace Mirabon::Diagnostics::Logs
