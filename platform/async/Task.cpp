#include "platform/async/Task.h"

#include "platform/core/Log.h"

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
