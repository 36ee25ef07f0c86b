/*
 * Tests three scene helpers: finding a single component instance, destroying an object after a
 * delay, and deciding from the command line whether Quit takes effect. The singleton and batch
 * mode answers outlive a single call, so their fixtures clear them both before and after each
 * test. Time moves only when a test steps its TestLoop.
 */
#include "game/foundation/utilities/BatchModeUtility.h"
#include "game/foundation/utilities/DelayedDestroyer.h"
#include "game/foundation/utilities/MonoSingleton.h"
#include "game/testing/GameState.h"

#include "platform/core/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Utilities {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::World;

// A component with nothing but an id, which tells the tests which instance was found.
class Probe : public MonoSingleton<Probe> {
public:
    int id = 0;
};

class MonoSingletonTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the Probe reset runs inside its
        // lifetime both times.
        GameStateTest::SetUp();
        Probe::ResetInstance();
    }
    void TearDown() override
    {
        Probe::ResetInstance();
        GameStateTest::TearDown();
    }
    Platform::Testing::TestLoop loop;
};

TEST_F(MonoSingletonTest, NoneUntilOneIsLoadedThenFound)
{
    // Asking before any Probe exists makes the first lookup a miss, which must not be remembered.
    EXPECT_EQ(Probe::Instance(), nullptr);
    auto go = GameObject::Create("probe");
    auto probe = go->AddComponent<Probe>();
    probe->id = 7;
    ASSERT_EQ(Probe::Instance(), probe); // searched again after a miss
}

TEST_F(MonoSingletonTest, SkipsInactiveAndKeepsTheFirstUntilDestroyed)
{
    auto hidden = GameObject::Create("hidden");
    hidden->AddComponent<Probe>()->id = 1;
    // The inactive object was created first, so a search that counted it could return id 1.
    hidden->SetActive(false);
    auto first = GameObject::Create("first");
    first->AddComponent<Probe>()->id = 2;
    auto second = GameObject::Create("second");
    second->AddComponent<Probe>()->id = 3;

    ASSERT_NE(Probe::Instance(), nullptr);
    EXPECT_EQ(Probe::Instance()->id, 2);
    // The local pointer still keeps the C++ object alive here, so Instance() must notice the
    // destruction itself and move on to id 3.
    World::DestroyImmediate(first.get());
    ASSERT_NE(Probe::Instance(), nullptr);
    EXPECT_EQ(Probe::Instance()->id, 3);
    World::DestroyImmediate(second.get());
    // Only the inactive Probe is left, and it still does not count.
    EXPECT_EQ(Probe::Instance(), nullptr);
}

TEST(DelayedDestroyer, RemovesItsObjectFiveSecondsAfterStart)
{
    Platform::Testing::TestLoop loop;
    auto go = GameObject::Create("short-lived");
    go->AddComponent<DelayedDestroyer>();
    std::weak_ptr<GameObject> watch = go;
    // Without this the test's own reference would keep the object alive; from here only the weak
    // pointer watches it.
    go.reset();
    loop.Step(0.1); // starts at time 0
    // With the first frame at 0, 48 more reach about 4.8 seconds and the next 3 about 5.1. The
    // checks lie on both sides of 5, so rounding in the summed steps does not matter.
    loop.Steps(48, 0.1);
    ASSERT_FALSE(watch.expired());
    EXPECT_FALSE(watch.lock()->IsDestroyed());
    loop.Steps(3, 0.1);
    // Either outcome counts; lock() is used only when the object has not expired.
    EXPECT_TRUE(watch.expired() || watch.lock()->IsDestroyed());
}

class BatchModeTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // The command line is shared by the whole process, so it is kept here and put back in
        // TearDown.
        saved = Platform::Core::Application::CommandLine();
        BatchModeUtility::ResetForTesting();
        Platform::Core::Application::Reset();
    }
    void TearDown() override
    {
        Platform::Core::Application::SetCommandLine(saved);
        Platform::Core::Application::Reset();
        // Clears the answer settled during the test, so that a later use decides again from the
        // restored command line.
        BatchModeUtility::ResetForTesting();
        GameStateTest::TearDown();
    }
    std::vector<std::string> saved;
};

TEST_F(BatchModeTest, AutomationRunQuitsAndSaysSo)
{
    Platform::Core::Application::SetCommandLine({"zovudedu", "-batchmode", "-executeMethod", "Shots.Take"});
    // Capturing starts before shouldExit(), whose first call logs the command line.
    Platform::Testing::LogCapture log;
    EXPECT_TRUE(BatchModeUtility::shouldExit());
    EXPECT_TRUE(log.Contains("CommandLine: zovudedu -batchmode -executeMethod Shots.Take"));
    BatchModeUtility::Quit();
    EXPECT_TRUE(log.Contains("Application.Quit"));
    EXPECT_TRUE(Platform::Core::Application::QuitRequested());
}

TEST_F(BatchModeTest, OrdinaryRunIgnoresQuitAndDecidesOnce)
{
    Platform::Core::Application::SetCommandLine({"zovudedu", "--headless"});
    Platform::Testing::LogCapture log;
    // This is the first use, so Quit itself settles the answer that the last check reads.
    BatchModeUtility::Quit();
    EXPECT_FALSE(Platform::Core::Application::QuitRequested());
    EXPECT_FALSE(log.Contains("Application.Quit"));
    // The answer was fixed at first use.
    Platform::Core::Application::SetCommandLine({"zovudedu", "-executeMethod", "X"});
    EXPECT_FALSE(BatchModeUtility::shouldExit());
}

} // namespace
} // namespace Mirabon::Zovudedu::Utilities
