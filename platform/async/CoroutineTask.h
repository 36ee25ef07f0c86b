#pragma once
// Awaiting a routine started on a component.

#include "platform/async/Task.h"

#include <memory>

namespace Platform::Engine {
class Coroutine;
}

namespace Platform::Async {

// Ends in the step that ends the routine: done when it ran to its end, failed
// when a step threw (the runner logs the error), cancelled when it was stopped
// (its component destroyed, its object deactivated, the runner reset).
Task<> ToTask(std::shared_ptr<Engine::Coroutine> coroutine);

} // namespace Platform::Async
