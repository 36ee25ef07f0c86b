/*
 * Tests how the manager orders overlapping transitions, and how the helpers behave without it.
 * Fake transitioners and tasks write to one trace, and comparing the whole trace checks both what
 * ran and in which order. Each fake step lasts 0.1 s and the loop is stepped by 0.05 s, so a test
 * can stop inside a chosen phase and make its second call there.
 */
#include "libs/transitions/TransitionerManager.h"

#include "libs/transitions/TransitionerExtensions.h"
#include "platform/async/TaskLoop.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Mirabon::Transitions;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Delay;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Testing::TestLoop;
using State = ITransitionerManager::TransitionState;

namespace {

// Half of the 0.1 s that each fake step lasts, so no phase is over within a single frame.
constexpr double kFrame = 0.05;

// Covers and uncovers in 0.1 s each, writing what it does to a shared trace.
struct TraceTransitioner : ITransitioner {
    // The trace is held by reference and must outlive the transitioner; the fixture owns it.
    TraceTransitioner(std::string name, std::vector<std::string>& trace) : name(std::move(name)), trace(trace) {}
    Task<> Intro(CancellationToken token) override
    {
        trace.push_back(name + " intro");
        co_await Delay(0.1, token);
        // Fails after the delay, so the intro breaks once the manager is already waiting on it,
        // not at the call.
        if (failIntro) {
            throw std::runtime_error("intro broke");
        }
    }
    Task<> Outro(CancellationToken token) override
    {
        trace.push_back(name + " outro");
        co_await Delay(0.1, token);
        // Written only when the delay has run out, so a cancelled or unfinished outro shows as
        // "outro" without "uncovered".
        trace.push_back(name + " uncovered");
    }
    void Dispose() override { trace.push_back(name + " dispose"); }

    std::string name;
    std::vector<std::string>& trace;
    bool failIntro = false;
};

struct TransitionerManagerTest : ::testing::Test {
    TestLoop loop;
    std::vector<std::string> trace;
    int made = 0;
    // Numbers the transitioners T1, T2 and so on in the order they are asked for, so the trace
    // tells which one was used and the counter tells how many were made. The trace and the counter
    // are declared first, so they exist before the manager and outlive it.
    TransitionerManager manager{
        [this] { return std::make_shared<TraceTransitioner>("T" + std::to_string(++made), trace); }};

    // A task of 0.1 s that notes its start and end and the manager's state then.
    ITransitionerManager::TransitionTask Work(std::string name, bool fail = false)
    {
        // The captures live in the function object and not in the coroutine, so that object must
        // outlast the task it starts. The manager and the helpers keep it as a parameter until
        // their await ends.
        return [this, name, fail](CancellationToken token) -> Task<> {
            trace.push_back(name + " starts in " + StateName());
            co_await Delay(0.1, token);
            if (fail) {
                throw std::runtime_error(name + " broke");
            }
            trace.push_back(name + " ends");
        };
    }
    std::string StateName() const
    {
        // Indexed by the enum's values 0 to 3, so the names must stay in that order.
        static const char* names[] = {"NONE", "INTRO", "TASK", "OUTRO"};
        return names[static_cast<int>(manager.State())];
    }
    void RunUntil(const Task<>& task, int frames = 100)
    {
        // At most 100 frames of 0.05 s, which is 5 s. Reaching the limit is not reported here, so
        // the tests check the task or the trace afterwards.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) {
            loop.Step(kFrame);
        }
    }
};

} // namespace

TEST_F(TransitionerManagerTest, IntroTaskOutroThenTheTransitionerIsDisposed)
{
    loop.Step(kFrame);
    Task<> t = manager.Transition(Work("load"));
    // The call itself runs up to the intro's first wait, so the state has changed before any step.
    EXPECT_EQ(manager.State(), State::INTRO);
    RunUntil(t);
    ASSERT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(trace, (std::vector<std::string>{"T1 intro", "load starts in TASK", "load ends", "T1 outro",
                                               "T1 uncovered", "T1 dispose"}));
    EXPECT_EQ(manager.State(), State::NONE);
    EXPECT_EQ(manager.Current(), nullptr);
}

TEST_F(TransitionerManagerTest, WithoutIntroAndOutroItStillPassesThroughTaskAndDisposes)
{
    loop.Step(kFrame);
    Task<> t = manager.Transition(Work("load"), {}, false, false);
    // With the intro left out, the state goes straight from NONE to TASK within the call.
    EXPECT_EQ(manager.State(), State::TASK);
    RunUntil(t);
    EXPECT_EQ(trace, (std::vector<std::string>{"load starts in TASK", "load ends", "T1 dispose"}));
    EXPECT_EQ(manager.State(), State::NONE);
}

TEST_F(TransitionerManagerTest, AskedDuringTheTaskItRunsAtOnceUnderTheSameCovering)
{
    loop.Step(kFrame);
    Task<> first = manager.Transition(Work("first"));
    loop.Steps(3, kFrame); // the intro is over: the first task runs
    ASSERT_EQ(manager.State(), State::TASK);
    // Named apart from the factory's T1, so that any use of it would show in the trace.
    auto own = std::make_shared<TraceTransitioner>("own", trace);
    Task<> second = manager.Transition(own, Work("second"));
    RunUntil(second);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    RunUntil(first);
    // The second task began later, so "T1 outro" stands before "second ends": its work finishes
    // while the screen is already being uncovered.
    EXPECT_EQ(trace, (std::vector<std::string>{"T1 intro", "first starts in TASK", "second starts in TASK",
                                               "first ends", "T1 outro", "second ends", "T1 uncovered", "T1 dispose"}))
        << "the second task ran at once, the first outro did not wait for it, and its own transitioner "
           "was neither used nor disposed";
}

TEST_F(TransitionerManagerTest, AskedDuringTheIntroTheTaskStartsWhileTheScreenIsStillCovering)
{
    loop.Step(kFrame);
    Task<> first = manager.Transition(Work("first"));
    Task<> second = manager.Transition(Work("second"), {}, true, true);
    // The second task starts within its call, while the intro has not yet finished; the first task
    // has not even begun.
    EXPECT_EQ(trace, (std::vector<std::string>{"T1 intro", "second starts in INTRO"}));
    EXPECT_EQ(made, 2) << "a transitioner was asked for, and not used";
    RunUntil(first);
    RunUntil(second);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "T1 dispose"), 1);
    // The unused T2 is simply let go, without Dispose being called on it.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "T2 dispose"), 0);
}

TEST_F(TransitionerManagerTest, AskedDuringTheOutroItWaitsForTheEndThenPlaysAWholeTransition)
{
    loop.Step(kFrame);
    Task<> first = manager.Transition(Work("first"));
    // The outro begins after about 0.2 s, since the intro and the first task take 0.1 s each.
    while (manager.State() != State::OUTRO) {
        loop.Step(kFrame);
    }
    // Passes false for both flags, so that the T2 intro and outro in the trace can only come from
    // the manager's override.
    Task<> second = manager.Transition(Work("second"), {}, false, false);
    RunUntil(first);
    RunUntil(second);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(trace, (std::vector<std::string>{"T1 intro", "first starts in TASK", "first ends", "T1 outro",
                                               "T1 uncovered", "T1 dispose", "T2 intro", "second starts in TASK",
                                               "second ends", "T2 outro", "T2 uncovered", "T2 dispose"}))
        << "intro and outro are played whatever the second caller asked";
}

TEST_F(TransitionerManagerTest, AWaitCancelledDuringTheOutroRunsNothing)
{
    loop.Step(kFrame);
    Task<> first = manager.Transition(Work("first"));
    while (manager.State() != State::OUTRO) {
        loop.Step(kFrame);
    }
    CancellationTokenSource source;
    Task<> second = manager.Transition(Work("second"), source.Token());
    // Cancelled while the second call is still waiting for the first outro to end, before it has
    // covered anything.
    source.Cancel();
    RunUntil(first);
    // Another 0.5 s, far longer than the 0.1 s intro that a wrongly started transition would need
    // to reach its task and show up in the trace.
    loop.Steps(10, kFrame);
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "second starts in TASK"), 0);
    // T2 was made before the wait began, but with "T1 dispose" as the last entry it was neither
    // played nor disposed.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(trace.back(), "T1 dispose");
}

TEST_F(TransitionerManagerTest, AFailingStepEndsTheTransitionAndReachesTheCaller)
{
    struct Case {
        const char* what;
        bool failIntro;
        bool failTask;
        std::vector<std::string> expected;
    };
    // A broken task still leaves its start in the trace, while a broken intro keeps the task from
    // starting at all. Dispose closes both.
    const Case cases[] = {
        {"task", false, true, {"T intro", "load starts in TASK", "T dispose"}},
        {"intro", true, false, {"T intro", "T dispose"}},
    };
    // The cases share one manager, so the second also shows that the first left it free.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        auto transitioner = std::make_shared<TraceTransitioner>("T", trace);
        transitioner->failIntro = c.failIntro;
        Task<> t = manager.Transition(transitioner, Work("load", c.failTask));
        RunUntil(t);
        ASSERT_TRUE(t.IsFaulted());
        // Reading the result throws the original error, so the clean-up has not swallowed or
        // replaced it.
        EXPECT_THROW(t.GetResult(), std::runtime_error);
        EXPECT_EQ(trace, c.expected) << "no outro after a failure";
        EXPECT_EQ(manager.State(), State::NONE);
        EXPECT_EQ(manager.Current(), nullptr);
    }
    // The manager is free again for the next transition.
    trace.clear();
    Task<> again = manager.Transition(Work("again"));
    RunUntil(again);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
}

TEST_F(TransitionerManagerTest, ExtensionsWithoutTheManager)
{
    auto transitioner = std::make_shared<TraceTransitioner>("T", trace);
    Task<> t = TransitionerExtensions::Transition(transitioner, Work("load"));
    RunUntil(t);
    // The task notes NONE because the fixture's manager takes no part in this transition.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"T intro", "load starts in NONE", "load ends", "T outro", "T uncovered"}))
        << "nothing is disposed without the manager";

    trace.clear();
    Task<> failing = TransitionerExtensions::Transition(transitioner, Work("load", true));
    RunUntil(failing);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(trace, (std::vector<std::string>{"T intro", "load starts in NONE"})) << "the outro is skipped";

    trace.clear();
    // The scope exists once the intro has played.
    auto scope = TransitionerExtensions::Transition(transitioner);
    // Stepped by hand because RunUntil takes a task without a result, and this one yields the
    // wrapper.
    for (int i = 0; i < 10 && !scope.IsCompleted(); ++i) {
        loop.Step(kFrame);
    }
    ASSERT_TRUE(scope.IsCompletedSuccessfully());
    auto wrapper = scope.GetResult();
    // The outro must wait for the disposal, so only the intro has been played so far.
    EXPECT_EQ(trace, std::vector<std::string>{"T intro"});
    Task<> disposing = wrapper->DisposeAsync();
    RunUntil(disposing);
    EXPECT_EQ(trace, (std::vector<std::string>{"T intro", "T outro", "T uncovered"}));
    EXPECT_TRUE(wrapper->IsDisposed());
    Task<> twice = wrapper->DisposeAsync();
    // The wrapper no longer holds a transitioner, so the second disposal awaits nothing and is
    // complete without a step.
    EXPECT_TRUE(twice.IsCompletedSuccessfully()) << "nothing left to play";

    trace.clear();
    auto plain = TransitionerExtensions::Transition(transitioner);
    for (int i = 0; i < 10 && !plain.IsCompleted(); ++i) {
        loop.Step(kFrame);
    }
    // Dispose is no task and only drops the reference, so the trace can be checked at once.
    plain.GetResult()->Dispose();
    EXPECT_EQ(trace, std::vector<std::string>{"T intro"}) << "a plain dispose plays no outro";
}
