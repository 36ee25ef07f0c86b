#pragma once
// Steps frames of a test loop until a condition holds or a real-time bound passes:
// what a test of loop-driven network transfers waits with, since the peer answers
// in real time on its own thread.

#include "platform/testing/TestLoop.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Platform::Testing {

inline bool StepUntil(TestLoop& loop, const std::function<bool()>& condition, double seconds = 20.0)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        loop.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Platform::Testing
