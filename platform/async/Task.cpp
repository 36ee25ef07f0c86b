#include "platform/async/Task.h"

#include "platform/async/UnobservedTaskException.h"
#include "platform/core/Log.h"

namespace Platform::Async {

Core::Event<const std::exception_ptr&>& TaskScheduler::UnobservedTaskException()
{
    static Core::Event<const std::exception_ptr&> event;
    return event;
}

} // namespace Platform::Async

namespace Platform::Async::detail {

bool IsCancellation(const std::exception_ptr& error)
{
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void LogUnobservedError(const std::exception_ptr& error)
{
    // Runs from destructors too: nothing may escape.
    try {
        auto& listeners = TaskScheduler::UnobservedTaskException();
        if (!listeners.Empty()) {
            listeners.Invoke(error);
            return;
        }
    } catch (...) {
        // A failing listener falls back to the default line.
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        try {
            Core::LogHub::Write(Core::LogType::Exception, e.what(), "in a task that nobody awaited");
        } catch (...) {
        }
    } catch (...) {
        try {
            Core::LogHub::Write(Core::LogType::Exception, "unknown exception", "in a task that nobody awaited");
        } catch (...) {
        }
    }
}

} // namespace Platform::Async::detail
