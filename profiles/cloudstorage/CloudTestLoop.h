#pragma once
// For the tests of this folder: runs a task of the cloud-storage client on the
// virtual clock and tells how much game time it took.

#include "platform/async/Task.h"
#include "platform/core/Time.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Quillet::CloudStorage::Testing {

inline constexpr double kFrame = 0.01;

// Steps frames of kFrame until the task completes (at most 100 s of game time);
// the game seconds from the call to its completion.
template <class T>
double RunToEnd(Platform::Testing::TestLoop& loop, const Platform::Async::Task<T>& task)
{
    const double start = Platform::Core::Time::timeAsDouble();
    for (int frame = 0; frame < 10'000 && !task.IsCompleted(); ++frame) {
        loop.Step(kFrame);
    }
    EXPECT_TRUE(task.IsCompleted());
    return Platform::Core::Time::timeAsDouble() - start;
}

// The result of a task that must succeed.
template <class T>
T Await(Platform::Testing::TestLoop& loop, const Platform::Async::Task<T>& task)
{
    RunToEnd(loop, task);
    return task.GetResult();
}

} // namespace Quillet::CloudStorage::Testing
