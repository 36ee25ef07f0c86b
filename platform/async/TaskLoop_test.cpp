#include "platform/async/AsyncOperationTask.h"
#include "platform/async/CoroutineTask.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Progress.h"
#include "platform/async/TaskLoop.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform::Async;
using Platform::Core::Time;
using Platform::Testing::TestLoop;

namespace {

// Records the frame stamp at which the awaited task ended, or that it was cancelled.
Task<> Stamp(Task<> inner, std::vector<std::string>& out)
{
    try {
        co_await inner;
        out.push_back(std::to_string(Time::frameCount()));
    } catch (const OperationCanceledException&) {
        out.push_back("canceled@" + std::to_string(Time::frameCount()));
    }
}

} // namespace

TEST(TaskLoop, ADelayEndsInTheFrameThatPassesIt)
{
    TestLoop loop;
    loop.Step(0.1); // frame 0 at t = 0
    std::vector<std::string> ended;
    Task<> t = Stamp(Delay(0.4), ended);
    Task<> zero = Stamp(Delay(0.0), ended);
    loop.Step(0.1);
    EXPECT_EQ(ended, std::vector<std::string>{"1"}) << "a zero delay waits for the next frame";
    loop.Steps(2, 0.1);
    EXPECT_EQ(ended.size(), 1u);
    loop.Step(0.1); // t = 0.4
    EXPECT_EQ(ended, (std::vector<std::string>{"1", "4"}));
}

TEST(TaskLoop, AwaitedWaitsInARowEachTakeTheirFrames)
{
    TestLoop loop;
    std::vector<std::string> trace;
    auto steps = [](std::vector<std::string>& trace) -> Task<int> {
        co_await NextFrame();
        trace.push_back("next " + std::to_string(Time::frameCount()));
        co_await Delay(0.2);
        trace.push_back("delay " + std::to_string(Time::frameCount()));
        co_return 3;
    };
    Task<int> t = steps(trace);
    loop.Steps(4, 0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"next 0", "delay 2"}));
    EXPECT_EQ(t.GetResult(), 3);
}

TEST(TaskLoop, FramesConditionsAndTheEndOfTheFrame)
{
    TestLoop loop;
    std::vector<std::string> ended;
    bool ready = false;
    Task<> frames = Stamp(DelayFrame(2), ended);
    Task<> condition = Stamp(WaitUntil([&] { return ready; }), ended);
    Task<> atOnce = Stamp(WaitUntil([] { return true; }), ended);
    EXPECT_EQ(ended, std::vector<std::string>{"0"}) << "a condition that holds already does not wait";
    loop.Step(0.1); // frame 0: the first frame begun
    loop.Step(0.1); // frame 1: the second
    EXPECT_EQ(ended, (std::vector<std::string>{"0", "1"}));
    ready = true;
    loop.Step(0.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"0", "1", "2"}));

    // The end of the frame: after the components' steps of the same frame.
    std::vector<std::string> order;
    auto endOfFrame = [](std::vector<std::string>& order) -> Task<> {
        co_await WaitForEndOfFrame();
        order.push_back("end " + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame(); // asked during the end of a frame: the next one's
        order.push_back("end " + std::to_string(Time::frameCount()));
    };
    Task<> e = endOfFrame(order);
    loop.Step(0.1);
    loop.Step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"end 3", "end 4"}));
}

TEST(TaskLoop, ACancelledWaitEndsAtOnceWithACancellation)
{
    TestLoop loop;
    std::vector<std::string> ended;
    CancellationTokenSource source;
    Task<> delay = Stamp(Delay(10.0, source.Token()), ended);
    Task<> never = Stamp(WaitUntil([] { return false; }, source.Token()), ended);
    loop.Step(0.1);
    source.Cancel();
    EXPECT_EQ(ended, (std::vector<std::string>{"canceled@0", "canceled@0"}));
    EXPECT_EQ(TaskLoop::Instance().PendingCount(), 0u);

    // A registration disposed by an earlier callback of the same cancellation never runs.
    CancellationTokenSource second;
    std::vector<std::string> calls;
    CancellationRegistration later;
    CancellationRegistration first = second.Token().Register([&] {
        calls.push_back("first");
        later.Dispose();
    });
    later = second.Token().Register([&] { calls.push_back("later"); });
    second.Cancel();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});

    // A token cancelled beforehand ends the wait without suspending.
    Task<> late = Delay(1.0, source.Token());
    EXPECT_TRUE(late.IsCanceled());

    // A linked source follows either token; CancelAfter counts game time.
    CancellationTokenSource outer, timer;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(outer.Token(), timer.Token());
    timer.CancelAfter(0.3);
    Task<> limited = Stamp(WaitUntil([] { return false; }, linked.Token()), ended);
    loop.Steps(2, 0.1);
    EXPECT_FALSE(limited.IsCompleted());
    loop.Step(0.1);
    EXPECT_EQ(ended.back(), "canceled@3");
    EXPECT_FALSE(outer.IsCancellationRequested());
}

TEST(TaskLoop, TasksPendingWhenTheLoopCloseAreCancelled)
{
    std::vector<std::string> ended;
    Task<> pending;
    {
        TestLoop loop;
        pending = Stamp(Delay(100.0), ended);
        loop.Step(0.1);
    }
    EXPECT_EQ(ended, std::vector<std::string>{"canceled@0"});
    EXPECT_TRUE(pending.IsCompletedSuccessfully());
}

TEST(TaskLoop, ASceneLoadReportsItsProgressUntilItIsDone)
{
    TestLoop loop;
    Platform::Engine::SceneManager::Register("TaskLoopScene", [](Platform::Engine::Scene&) {});
    auto operation = Platform::Engine::SceneManager::LoadSceneAsync("TaskLoopScene");
    std::vector<float> reports;
    Task<> load = ToTask(operation, Progress<float>::Create([&](float p) { reports.push_back(p); }));
    loop.Steps(3, 0.1);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    ASSERT_NE(Platform::Engine::SceneManager::GetSceneByName("TaskLoopScene"), nullptr);
}

TEST(TaskLoop, ARoutineAwaitedAsATaskEndsInTheStepThatEndsIt)
{
    TestLoop loop;
    struct Owner : Platform::Engine::Component {};
    auto go = Platform::Engine::GameObject::Create("Owner");
    auto owner = go->AddComponent<Owner>();
    auto twoFrames = []() -> Platform::Engine::Routine {
        co_yield nullptr;
        co_yield nullptr;
    };
    std::vector<std::string> ended;
    Task<> t = Stamp(ToTask(owner->StartCoroutine(twoFrames())), ended);
    loop.Steps(3, 0.1);
    EXPECT_EQ(ended, std::vector<std::string>{"1"}) << "resumed in the routine's last step, not a frame later";
    Task<> stopped = Stamp(ToTask(owner->StartCoroutine(twoFrames())), ended);
    Platform::Engine::World::Destroy(go.get());
    loop.Step(0.1);
    EXPECT_EQ(ended.back(), "canceled@3") << "a routine stopped with its object cancels the wait";
    auto failing = []() -> Platform::Engine::Routine {
        co_yield nullptr;
        throw std::runtime_error("broken step");
    };
    auto other = Platform::Engine::GameObject::Create("Other")->AddComponent<Owner>();
    Platform::Testing::LogCapture log;
    Task<> failed = ToTask(other->StartCoroutine(failing()));
    loop.Step(0.1);
    EXPECT_TRUE(failed.IsFaulted());
}

TEST(TaskLoop, WaitsStartedByResumedTasksWaitForTheNextPass)
{
    // Each resumed task appends a wait to the list being passed, which reallocates it
    // more than once; none of the new waits may end in the pass that added them.
    TestLoop loop;
    std::vector<std::string> trace;
    auto twoFrames = [](std::vector<std::string>& trace) -> Task<> {
        co_await NextFrame();
        co_await NextFrame();
        trace.push_back(std::to_string(Time::frameCount()));
    };
    std::vector<Task<>> tasks;
    for (int i = 0; i < 40; ++i) {
        tasks.push_back(twoFrames(trace));
    }
    loop.Step(0.1);
    EXPECT_TRUE(trace.empty());
    loop.Step(0.1);
    EXPECT_EQ(trace, std::vector<std::string>(40, "1"));
    EXPECT_EQ(TaskLoop::Instance().PendingCount(), 0u);
}
