#pragma once
// Awaiting a routine started on a component.

#include "platform/async/Task.h"

#include <memory>

namespace Platform::Engine {
class Coroutine;
}

namespace Platform::Async {

// Ends in the step that ends the routine, however it ends (stopped, its
// component destroyed, or an error in a step, which the runner logs).
Task<> ToTask(std::shared_ptr<Engine::Coroutine> coroutine);

} // namespace Platform::Async
