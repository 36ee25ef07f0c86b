#pragma once
// Errors of tasks that nobody awaited. While anyone listens, the listeners get
// each such error in place of the default log line.

#include "platform/core/Event.h"

#include <exception>

namespace Platform::Async {

struct TaskScheduler {
    static Core::Event<const std::exception_ptr&>& UnobservedTaskException();
};

} // namespace Platform::Async
