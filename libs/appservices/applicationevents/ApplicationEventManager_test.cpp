/*
 * Drives the manager through the real application events, with a container that builds it and a
 * test loop that advances the time. A Recorder notes the events in order with the measured sleep,
 * so the tests compare whole sequences. They cover overlapping pause and focus changes, repeated
 * notifications, and handlers added or removed at run time.
 */
#include "libs/appservices/applicationevents/ApplicationEventManager.h"
#include "platform/core/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Mirabon::ApplicationEvents;
using Platform::Core::Application;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

// Bound under the marker interface, which is how the container finds it for the manager's
// constructor.
class Recorder : public IApplicationSleepHandler, public IApplicationResumeHandler {
public:
    using Interfaces = Platform::Di::Interfaces<IApplicationEventHandler>;
    void OnApplicationSleep() override { events.push_back("sleep"); }
    void OnApplicationResume(TimeSpan inactivity) override
    {
        // Adding 0.5 before the cast rounds to the nearest millisecond: 2.5 s gives 2500.5, cut to
        // 2500.
        events.push_back("resume " + std::to_string(static_cast<int>(inactivity.count() * 1000 + 0.5)) + " ms");
    }
    std::vector<std::string> events;
};

class ResumeOnly : public IApplicationResumeHandler {
public:
    void OnApplicationResume(TimeSpan) override { ++resumes; }
    int resumes = 0;
};

struct Fixture : ::testing::Test {
    void SetUp() override
    {
        container.BindInterfacesTo<Recorder>().FromInstance(recorder);
        container.BindInterfacesAndSelfTo<ApplicationEventManager>().AsSingle();
        // The manager subscribes here; without it the invoked events would not reach it.
        container.Initialize();
        manager = container.Resolve<ApplicationEventManager>();
        loop.Step(0.1);
    }
    void TearDown() override { container.Dispose(); }

    TestLoop loop;
    LogCapture log;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Platform::Di::DiContainer container;
    std::shared_ptr<ApplicationEventManager> manager;
};

} // namespace

TEST_F(Fixture, PauseAndFocusMakeOneSleepAndOneResumeWithTheTimeFromThePause)
{
    Application::OnPause().Invoke(true);
    loop.Step(1.0);
    // Already asleep, so the stopwatch is not restarted and the total stays 1.0 + 1.5 = 2.5 s.
    Application::OnFocus().Invoke(false);
    loop.Step(1.5);
    Application::OnFocus().Invoke(true);
    loop.Step(1.0);
    // The regained focus has woken the application, so the end of the pause adds no second resume.
    Application::OnPause().Invoke(false);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"sleep", "resume 2500 ms"}));
    EXPECT_TRUE(log.Contains("===> sleep"));
    EXPECT_TRUE(log.Contains("===> resume 00:00:02.5000000 of inactivity"));
    EXPECT_TRUE(log.Contains("===> resuming IApplicationResumeHandler "));
}

TEST_F(Fixture, RepeatedNotificationsAndAResumeWithoutSleepChangeNothing)
{
    Application::OnFocus().Invoke(true); // focus at start: already awake
    Application::OnPause().Invoke(true);
    Application::OnPause().Invoke(true);
    loop.Step(3.0);
    Application::OnFocus().Invoke(false);
    // Wakes the application although focus is still lost: one returning signal is enough.
    Application::OnPause().Invoke(false);
    Application::OnFocus().Invoke(true); // awake already
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"sleep", "resume 3000 ms"}));

    // Focus lost and regained without a pause.
    Application::OnFocus().Invoke(false);
    Application::OnFocus().Invoke(true);
    // Two events from the pause and two from the focus change.
    EXPECT_EQ(recorder->events.size(), 4u);
}

TEST_F(Fixture, AddedResumeHandlersAreToldUntilRemovedAndDisposeEndsTheSubscriptions)
{
    auto extra = std::make_shared<ResumeOnly>();
    manager->Add(extra);
    manager->Add(extra);
    Application::OnPause().Invoke(true);
    Application::OnPause().Invoke(false);
    EXPECT_EQ(extra->resumes, 2) << "a handler added twice is told twice";
    manager->Remove(extra);
    Application::OnPause().Invoke(true);
    Application::OnPause().Invoke(false);
    // Remove took out one of the two entries, so this round adds one call to the earlier two.
    EXPECT_EQ(extra->resumes, 3);

    container.Dispose();
    Application::OnPause().Invoke(true);
    // Two full rounds made four events; the pause after the teardown must not add a fifth.
    EXPECT_EQ(recorder->events.size(), 4u) << "no event after the container's teardown";
}
