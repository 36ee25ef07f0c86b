/*
 * Runs the log and scene commands, mostly through their assets, and checks the returned tasks. The
 * log command must finish within the call, while a scene load needs steps of the test loop.
 * Captured log lines, their contexts and the progress reports serve as evidence.
 */
#include "libs/appservices/commands/DebugLogCommand.h"
#include "libs/appservices/commands/DebugLogCommandScriptableObject.h"
#include "libs/appservices/commands/LoadSceneCommandScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Mirabon::Commands;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Progress;
using Platform::Core::LogHub;
using Platform::Core::LogType;
using Platform::Engine::SceneManager;
using Platform::Engine::ScriptableObject;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

// The context of every line, as the log's listeners see it.
struct ContextCapture {
    // The context is read inside the callback, while the line is being delivered, since it is not
    // among the listener's arguments.
    ContextCapture()
    {
        token = LogHub::OnMessage().Add(
            [this](const std::string&, const std::string&, LogType) { contexts.push_back(LogHub::Context()); });
    }
    // The listener captures this, so it must be removed before the object goes away.
    ~ContextCapture() { LogHub::OnMessage().Remove(token); }
    std::vector<std::shared_ptr<void>> contexts;
    Platform::Core::EventToken token;
};

// The callback sets the scene name before the asset is enabled; a name set later would not reach
// the command built at that point.
std::shared_ptr<CommandScriptableObject> LoadCommand(const std::string& scene)
{
    return ScriptableObject::Create<LoadSceneCommandScriptableObject>(
        "Start", [&](LoadSceneCommandScriptableObject& a) { a.sceneName = scene; });
}

} // namespace

TEST(DebugLogCommand, AnAssetAtItsDefaultsLogsAPlainLineWithoutAContext)
{
    LogCapture log;
    ContextCapture contexts;
    auto asset = ScriptableObject::Create<DebugLogCommandScriptableObject>(
        "Hello", [](DebugLogCommandScriptableObject& a) { a.message = "profile started"; });
    // The command holds its own copy of the message, so the expected line below is still the first
    // text.
    asset->message = "changed after loading"; // does not reach the built command
    auto task = asset->Execute({}, nullptr);
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << "the line is written at once";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].message, "profile started");
    EXPECT_EQ(log.lines()[0].type, static_cast<int>(LogType::Log));
    EXPECT_EQ(contexts.contexts[0], nullptr);

    auto owner = Platform::Engine::GameObject::Create("owner");
    // Built directly, without an asset, to give the line a context and a type other than the
    // defaults.
    DebugLogCommand warning("careful", owner, LogType::Warning);
    (void)warning.Execute({}, nullptr);
    EXPECT_EQ(log.lines()[1].type, static_cast<int>(LogType::Warning));
    EXPECT_EQ(contexts.contexts[1], owner);
    Platform::Engine::World::Reset();
}

TEST(LoadSceneCommand, EndsWhenTheLoadFinishesWithItsProgressReachingOne)
{
    TestLoop loop;
    SceneManager::Register("CommandTarget", [](Platform::Engine::Scene&) {});
    std::vector<float> reports;
    // The pointer to the asset is a temporary dropped at the end of this statement, so the task
    // has to finish without relying on it.
    auto task =
        LoadCommand("CommandTarget")->Execute({}, Progress<float>::Create([&](float p) { reports.push_back(p); }));
    // The load has begun but cannot finish before the loop steps.
    EXPECT_FALSE(task.IsCompleted());
    loop.Steps(3, 0.1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "CommandTarget");
    ASSERT_FALSE(reports.empty());
    // Intermediate values are left open; just the last report has to be 1.
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
}

TEST(LoadSceneCommand, ACancelledTokenEndsTheTaskAndAnUnknownSceneFailsIt)
{
    TestLoop loop;
    SceneManager::Register("CommandTarget", [](Platform::Engine::Scene&) {});
    CancellationTokenSource source;
    auto task = LoadCommand("CommandTarget")->Execute(source.Token(), nullptr);
    // One step leaves the load under way, so the cancellation meets a task that is still waiting.
    loop.Step(0.1);
    source.Cancel();
    // Holds right after Cancel, without another loop step.
    EXPECT_TRUE(task.IsCanceled());

    LogCapture log;
    auto missing = LoadCommand("NoSuchScene")->Execute({}, nullptr);
    // Execute itself does not throw for an unknown scene: the error is stored in the task and
    // comes out of GetResult.
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.GetResult(), std::runtime_error);
}
