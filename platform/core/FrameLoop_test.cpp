/*
 * Runs the frame loop on a virtual clock, so elapsed time is exactly what a test advances. A
 * Recorder client notes the order of its callbacks and the Time stamps it sees, and the tests
 * compare those notes with hand-computed ones. Time is static, so it has to be reset between tests
 * and between the cases of a table.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform::Core;

namespace {

struct Recorder : IFrameClient {
    std::vector<std::string> calls;
    std::vector<float> updateStamps;
    std::vector<float> guiStamps;
    int fixedThisFrame = 0;
    std::vector<int> fixedPerFrame;
    std::vector<float> fixedStamps;
    void PumpEvents() override
    {
        calls.push_back("events");
        // Events open each frame, so the count of fixed steps restarts here.
        fixedThisFrame = 0;
    }
    void FixedStep() override
    {
        calls.push_back("fixed");
        ++fixedThisFrame;
        fixedStamps.push_back(Time::fixedTime());
    }
    void Update() override
    {
        calls.push_back("update");
        updateStamps.push_back(Time::time());
        // Fixed steps run before Update, so the frame's count is complete by now.
        fixedPerFrame.push_back(fixedThisFrame);
    }
    void LateUpdate() override { calls.push_back("late"); }
    void GUI() override
    {
        calls.push_back("gui");
        guiStamps.push_back(Time::time());
    }
    void Present() override { calls.push_back("present"); }
    void EndOfFrame() override { calls.push_back("end"); }
};

struct LoopFixture : ::testing::Test {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    void TearDown() override { Time::Reset(); }
};

} // namespace

TEST_F(LoopFixture, OneFrameRunsItsStepsInOrder)
{
    FrameLoop loop(clock);
    Recorder r;
    loop.AddClient(&r);
    loop.RunFrame(); // stamp 0: no fixed step yet
    clock->Advance(0.02);
    loop.RunFrame();
    const std::vector<std::string> expected = {"events", "update", "late", "gui", "present", "end", "events",
                                               "fixed",  "update", "late", "gui", "present", "end"};
    EXPECT_EQ(r.calls, expected);
}

TEST_F(LoopFixture, FixedStepsPerFrameFollowElapsedTime)
{
    struct Case {
        double frame;
        std::vector<int> fixedPerFrame; // from the second frame on
    };
    // With frames of 0.05 the stamps are 0.05, 0.10, 0.15 and 0.20, by which 2, 5, 7 and 10 steps
    // are due in total, hence 2, 3, 2, 3 per frame.
    const Case cases[] = {
        {0.02, {1, 1, 1, 1}},
        {0.01, {0, 1, 0, 1}},
        {0.05, {2, 3, 2, 3}},
        {1.0 / 30.0, {1, 2, 2, 1}},
    };
    for (const Case& c : cases) {
        auto localClock = std::make_shared<VirtualClock>();
        FrameLoop loop(localClock);
        Recorder r;
        loop.AddClient(&r);
        loop.RunFrame();
        for (size_t i = 0; i < c.fixedPerFrame.size(); ++i) {
            localClock->Advance(c.frame);
            loop.RunFrame();
        }
        // Skips the first frame, which has stamp 0 and no fixed step.
        std::vector<int> got(r.fixedPerFrame.begin() + 1, r.fixedPerFrame.end());
        EXPECT_EQ(got, c.fixedPerFrame) << "frame length " << c.frame;
        // The fixed stamp advances in whole steps and never passes the frame stamp.
        for (size_t i = 0; i < r.fixedStamps.size(); ++i) {
            EXPECT_NEAR(r.fixedStamps[i], 0.02 * static_cast<double>(i + 1), 1e-5);
        }
        EXPECT_LE(Time::fixedTime(), Time::time() + 1e-6f);
        // TearDown runs only after the whole table, so each case clears the stamps itself.
        Time::Reset();
    }
}

TEST_F(LoopFixture, FrameStampIsTheSameForTheFrameAndItsGuiPass)
{
    FrameLoop loop(clock);
    struct Mid : Recorder {
        VirtualClock* clock;
        void Update() override
        {
            Recorder::Update();
            clock->Advance(0.5); // time passing inside the frame does not move the stamp
        }
    } r;
    // Mid's own clock member hides the fixture's and needs to be set before the first frame runs
    // Update.
    r.clock = clock.get();
    loop.AddClient(&r);
    for (int i = 0; i < 3; ++i) {
        clock->Advance(0.1);
        loop.RunFrame();
    }
    ASSERT_EQ(r.updateStamps.size(), 3u);
    EXPECT_EQ(r.updateStamps, r.guiStamps);
}

TEST_F(LoopFixture, LongStallIsBoundedAndTargetRatePacesTheClock)
{
    // The first frame starts at 0 and waits until 1/30. The stall of 10 seconds then counts as
    // 0.1, which holds five steps of 0.02.
    FrameLoop loop(clock, {.fixedDeltaTime = 0.02, .maximumDeltaTime = 0.1, .targetFrameRate = 30});
    Recorder r;
    loop.AddClient(&r);
    loop.RunFrame();
    EXPECT_NEAR(clock->Now(), 1.0 / 30.0, 1e-9) << "the virtual clock jumps to the next frame's time";
    clock->Advance(10.0);
    loop.RunFrame();
    EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-6f);
    EXPECT_EQ(loop.FixedStepsLastFrame(), 5);
}

TEST_F(LoopFixture, AnExceptionInAClientIsLoggedAndTheFrameGoesOn)
{
    FrameLoop loop(clock);
    struct Thrower : IFrameClient {
        void Update() override { throw std::runtime_error("boom"); }
    } thrower;
    Recorder after;
    // The thrower goes first, so the Recorder's Update shows that the clients behind it still get
    // their turn.
    loop.AddClient(&thrower);
    loop.AddClient(&after);
    std::vector<std::string> logged;
    LogHub::SetConsoleEcho(false);
    auto token = LogHub::OnMessage().Add([&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Exception) {
            logged.push_back(m);
        }
    });
    loop.RunFrame();
    // The listener holds a reference to the local logged, so it is taken off before that goes out
    // of scope.
    LogHub::OnMessage().Remove(token);
    LogHub::SetConsoleEcho(true);
    EXPECT_EQ(logged, std::vector<std::string>{"boom"});
    EXPECT_EQ(after.updateStamps.size(), 1u);
}
