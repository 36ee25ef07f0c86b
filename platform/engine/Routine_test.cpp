/*
 * Checks when routines resume and what ends them, by stepping a TestLoop by hand and comparing a
 * trace of labels stamped with frame numbers. The Runner component supplies the routines: some
 * nest or wait, one loops without end and one throws. A routine started between steps runs at once
 * to its first yield, so its stamps begin at the frame last stepped. The running count shows
 * whether an ended routine is still kept by the runner.
 */
#include "platform/core/Time.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform::Engine;
using Platform::Core::Time;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

std::string Stamp(const std::string& what)
{
    return what + "@" + std::to_string(Time::frameCount());
}

class Runner : public Component {
public:
    std::vector<std::string> trace;

    // Two bare yields make it end two frames after it starts: started in frame 0, it stamps its
    // end in frame 2.
    Routine Inner()
    {
        trace.push_back(Stamp("inner start"));
        co_yield nullptr;
        co_yield nullptr;
        trace.push_back(Stamp("inner end"));
    }

    Routine Outer()
    {
        trace.push_back(Stamp("outer start"));
        co_yield Inner();
        trace.push_back(Stamp("outer after inner"));
        co_yield WaitForSeconds{0.3f};
        trace.push_back(Stamp("outer after wait"));
        co_yield WaitForEndOfFrame{};
        trace.push_back(Stamp("outer end of frame"));
    }

    // Unlike Outer, this starts Inner as a routine of its own and waits on its handle, so the two
    // are separate entries in the runner.
    Routine WaitsForStarted()
    {
        auto inner = StartCoroutine(Inner());
        co_yield inner;
        trace.push_back(Stamp("after started"));
    }

    // Has no end of its own, so it leaves the runner only when something outside stops it.
    Routine Forever()
    {
        for (;;) {
            trace.push_back(Stamp("tick"));
            co_yield nullptr;
        }
    }

    Routine Throws()
    {
        co_yield nullptr;
        throw std::runtime_error("routine failure");
    }
};

} // namespace

TEST(Routine, ANestedRoutineRunsToItsEndBeforeTheOuterOneResumes)
{
    TestLoop loop;
    auto go = GameObject::Create("runner");
    auto runner = go->AddComponent<Runner>();
    loop.Step(0.1); // frame 0
    auto handle = runner->StartCoroutine(runner->Outer());
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"outer start@0", "inner start@0"}))
        << "a routine runs at once up to its first wait";
    loop.Steps(2, 0.1); // frames 1, 2
    EXPECT_EQ(runner->trace.back(), "outer after inner@2");
    // These are frames 3 and 4. The trace must not grow, because the wait began in frame 2.
    loop.Steps(2, 0.1);
    EXPECT_EQ(runner->trace.back(), "outer after inner@2") << "0.3 s from t = 0.2 are not over at t = 0.4";
    loop.Step(0.1); // t = 0.5
    EXPECT_EQ(runner->trace[runner->trace.size() - 2], "outer after wait@5");
    EXPECT_EQ(runner->trace.back(), "outer end of frame@5");
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_EQ(RoutineRunner::Instance().RunningCount(), 0u);

    // A started routine yielded: the outer one resumes once it has ended.
    runner->trace.clear();
    runner->StartCoroutine(runner->WaitsForStarted());
    // Inner ends in frame 7 and its waiter resumes in that same frame; the extra frame 8 shows
    // that nothing more is traced.
    loop.Steps(3, 0.1); // frames 6, 7, 8
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"inner start@5", "inner end@7", "after started@7"}));
}

TEST(Routine, StoppingDeactivatingAndDestroyingEndRoutines)
{
    TestLoop loop;
    auto go = GameObject::Create("runner");
    auto runner = go->AddComponent<Runner>();
    auto first = runner->StartCoroutine(runner->Forever());
    runner->StartCoroutine(runner->Forever());
    runner->StopCoroutine(first);
    loop.Step(0.1);
    // Two ticks come from the two starts, and the third from the one routine still running after
    // the first was stopped.
    EXPECT_EQ(runner->trace.size(), 3u);
    runner->StopAllCoroutines();
    loop.Step(0.1);
    EXPECT_EQ(runner->trace.size(), 3u);

    runner->StartCoroutine(runner->Forever());
    go->SetActive(false);
    loop.Step(0.1);
    EXPECT_EQ(RoutineRunner::Instance().RunningCount(), 0u);
    {
        LogCapture log;
        EXPECT_EQ(runner->StartCoroutine(runner->Forever()), nullptr);
        EXPECT_TRUE(log.Contains("is inactive"));
    }
    go->SetActive(true);
    runner->StartCoroutine(runner->Forever());
    World::DestroyImmediate(go.get());
    loop.Step(0.1);
    EXPECT_EQ(RoutineRunner::Instance().RunningCount(), 0u);
}

TEST(Routine, AFailingStepIsLoggedAndEndsTheRoutine)
{
    TestLoop loop;
    LogCapture log;
    auto runner = GameObject::Create("runner")->AddComponent<Runner>();
    auto handle = runner->StartCoroutine(runner->Throws());
    loop.Step(0.1);
    loop.Step(0.1);
    EXPECT_TRUE(log.Contains("routine failure"));
    EXPECT_FALSE(handle->IsRunning());

    // Stepped by hand, a routine hands its error to the caller.
    Routine manual = runner->Throws();
    // The first call reaches the yield, the second runs into the throw, and the third finds the
    // routine already ended.
    EXPECT_TRUE(manual.MoveNext());
    EXPECT_THROW(manual.MoveNext(), std::runtime_error);
    EXPECT_FALSE(manual.MoveNext());
}
