/*
 * Plays whole starts, quits and resets of the school host against a real container and a temporary
 * data folder, with recording scenes and transitions that take no time. The fixture installs the
 * host, then the composition root, then the fake transitions, and initialises the container last.
 * Tests step a task loop until a task is done, then compare the list of loaded scenes, the
 * registered context and the text of the save file. One test runs the family shell's quit on the
 * same fixture.
 */
#include "game/composition/AppContextScriptableInstaller.h"
#include "game/composition/DefaultServiceLayer.h"
#include "game/composition/ProfileStartCommand.h"
#include "game/composition/QuilletFamilyProfileCommands.h"
#include "game/composition/ProfileStateManagerInstaller.h"
#include "game/composition/SchoolHost.h"
#include "game/composition/StorageUtility.h"

#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/ProfileStateManager.h"

#include "accounts/profiles/ProfileSessionCommands.h"
#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/storage/DataStorageManager.h"
#include "libs/transitions/ITransitionerManager.h"
#include "platform/async/TaskLoop.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/SceneManager.h"
#include "platform/io/Files.h"
#include "platform/io/TestFolder.h"
#include "platform/testing/TestLoop.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/session/ProfileSessionManager.h"
#include "profiles/sync/Commit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::App {
namespace {

namespace QP = Quillet::Profiles;
namespace School = Services::MirabonAccount;
using AccountServices::Storage::DataStorageManager;
using Scenes::ProfileContext;

// Runs the task at once between an intro and an outro that take no time.
class InstantTransitions final : public Transitions::ITransitionerManager {
public:
    // Counts transitions. The overload with a transitioner forwards to the first one, so a run
    // through it counts once.
    int runs = 0;
    TransitionState State() const override { return TransitionState::NONE; }
    Platform::Async::Task<> Transition(TransitionTask task, Platform::Async::CancellationToken token, bool,
                                       bool) override
    {
        ++runs;
        auto running = task(token);
        co_await running;
    }
    Platform::Async::Task<> Transition(std::shared_ptr<Transitions::ITransitioner>, TransitionTask task,
                                       Platform::Async::CancellationToken token, bool intro, bool outro) override
    {
        return Transition(std::move(task), token, intro, outro);
    }
};

// The game's app container under the school host, on the test's data folder,
// with "Play" as the first scene. Writes happen when asked, not on removal, so
// that a test sees which step wrote.
class SchoolHostTest : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        // Set before Start, because Install joins the store's path to the data folder.
        Platform::Io::DataFolder::SetPath(Folder());
        HLDN::Persistence::RegisterPersistenceTypes();
        Core::Progression::RegisterProgressionTypes();
        // The language is static state and would otherwise carry over from an earlier test.
        Scenes::AppStatusManager::ResetForTesting();
        // Registered before Install, which then keeps them in place of its empty scenes. Each load
        // appends the scene's name to the list, so the order of loads can be compared.
        for (const char* scene : {"Play", "ScLoginAccess", "MainMenu"}) {
            Platform::Engine::SceneManager::Register(
                scene, [this, scene](Platform::Engine::Scene&) { loaded.push_back(scene); });
        }
        Start();
    }
    void TearDown() override
    {
        // The app goes first, while the data folder still points at the test's own: ending a play
        // can write a save.
        Stop();
        Platform::Engine::SceneManager::Reset();
        Platform::Io::DataFolder::Reset();
        TestFolder::TearDown();
    }
    void Start(const std::string& firstScene = "Play")
    {
        app = std::make_shared<Platform::Di::DiContainer>();
        // The order matters: the host's bindings must be there before the composition root picks
        // its layer, and the transitions must be bound before Initialize.
        SchoolHost::Install(app, firstScene);
        composition = Platform::Engine::ScriptableObject::Create<AppContextScriptableInstaller>(
            "", [this](AppContextScriptableInstaller& i) {
                i.serviceLayer = Scenes::ServiceLayer::Mirabon;
                i.settings.persistOnRemoval = persistOnRemoval;
            });
        app->Install(*composition);
        app->Bind<Transitions::ITransitionerManager>().FromInstance(transitions);
        app->Initialize();
    }
    void Stop()
    {
        // The play's container is a child of the app's, so it is ended before its parent is
        // disposed.
        SchoolHost::End();
        app->Dispose();
        // Tasks still waiting would otherwise run on into the next start or the next test.
        Platform::Async::TaskLoop::Instance().CancelAll();
    }
    // Steps the loop at most 20 times by 0.02 s, which is 0.4 s of loop time, and stops as soon as
    // the task is done. A task that is complete already takes no step.
    template <class T>
    T Await(Platform::Async::Task<T> task)
    {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) {
            loop->Step(0.02);
        }
        return task.GetResult();
    }
    // Reads the save of the local profile "auto". A missing file gives a text that no search for
    // coins or version matches and that shows up in the failure message.
    std::string ProfileFile() const
    {
        return Platform::Io::Files::ReadText(Storage::StorageUtility::GetProfileSavePath("auto")).value_or("(missing)");
    }
    std::shared_ptr<QP::Session::IProfileSessionManager> Sessions()
    {
        return app->Resolve<QP::Session::IProfileSessionManager>();
    }

    // Declared first and so destroyed last: the container and the composition go before the loop.
    std::unique_ptr<Platform::Testing::TestLoop> loop = std::make_unique<Platform::Testing::TestLoop>();
    // Kept over Stop and Start, so its count runs on within a test.
    std::shared_ptr<InstantTransitions> transitions = std::make_shared<InstantTransitions>();
    std::shared_ptr<Platform::Di::DiContainer> app;
    std::shared_ptr<AppContextScriptableInstaller> composition;
    std::vector<std::string> loaded;
    // Read when Start creates the composition. A test that changes it has to call Stop and Start
    // again for it to take effect.
    bool persistOnRemoval = true;
};

TEST_F(SchoolHostTest, TheLocalProfilePlaysThroughItsSessionAndItsQuitWritesTheSaveAndLeavesForTheLoginScene)
{
    EXPECT_EQ(composition->serviceLayer, Scenes::ServiceLayer::Mirabon);
    // Nobody is logged in and the collection is empty, so the play falls back to the local profile
    // "auto".
    const auto played = Await(SchoolHost::StartPlay(*app, [] { return std::string("fr-FR"); }));
    EXPECT_EQ(Scenes::AppStatusManager::GetCurrentLanguage(), Scenes::AppStatusManager::Language::French)
        << "the interface locale's language";
    ASSERT_NE(played, nullptr);
    ASSERT_NE(ProfileContext::Instance(), nullptr);
    const auto& profile = ProfileContext::Instance()->Profile();
    EXPECT_EQ(profile->Id(), "auto");
    EXPECT_EQ(profile->Nickname(), "Auto");
    EXPECT_EQ(AppContextLayerHelper::API()->SelectedProfile(), profile) << "the school layer's selected profile";
    EXPECT_EQ(loaded, std::vector<std::string>{"Play"});
    EXPECT_EQ(transitions->runs, 1);

    ProfileContext::Instance()->progressionStatusManager->Status()->SetCoins(7);
    // Save alone is not what the test checks: the file is read after the quit, which has to bring
    // the 7 coins to disk.
    ProfileContext::Instance()->progressionStatusManager->Save();
    const auto quitted = Await(SchoolHost::QuitPlay(*app));
    ASSERT_NE(quitted, nullptr);
    EXPECT_FALSE(quitted->IsPlaying());
    EXPECT_EQ(ProfileContext::Instance(), nullptr) << "the quit ended the context";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Play", "ScLoginAccess"})) << "a student's quit";
    EXPECT_EQ(QP::Session::GetCurrent(*Sessions()), nullptr);
    EXPECT_NE(ProfileFile().find("\"coins\":7"), std::string::npos) << ProfileFile();
}

TEST_F(SchoolHostTest, TheGamesQuitSendsATeacherToTheMainMenuAndAParentToTheLoginScene)
{
    using AccountServices::Login::Controllers::UserType;
    const std::pair<UserType, const char*> cases[] = {{UserType::Teacher, "MainMenu"},
                                                      {UserType::Parent, "ScLoginAccess"}};
    for (const auto& [type, scene] : cases) {
        SCOPED_TRACE(scene);
        // Both rounds share one container. Clearing the list lets each round expect its own two
        // scenes, the start's and the quit's.
        loaded.clear();
        Await(SchoolHost::StartPlay(*app));
        ASSERT_NE(ProfileContext::Instance(), nullptr);
        // Run directly and not through the session, so that the test can choose the user type. The
        // command lives on the stack and must be awaited before the round ends, because its
        // coroutine uses the object.
        School::ProfileQuitCommand quit;
        quit.userTypeManager = std::make_shared<AccountServices::Login::Controllers::FixedUserTypeManager>(type);
        Await(quit.Execute({}, nullptr));
        EXPECT_EQ(ProfileContext::Instance(), nullptr);
        EXPECT_EQ(loaded, (std::vector<std::string>{"Play", scene}));
    }
}

TEST_F(SchoolHostTest, AResetWritesTheNextGenerationBeforeTheContextEndsAndTheReloadedPlayReadsIt)
{
    // Only the reset's own write can put the reset progress in the file.
    Stop();
    persistOnRemoval = false;
    Start();
    Await(SchoolHost::StartPlay(*app));
    auto* first = ProfileContext::Instance();
    ASSERT_NE(first, nullptr);
    first->progressionStatusManager->Status()->SetCoins(9);
    first->progressionStatusManager->Save();
    // Puts a save with 9 coins on disk first, so that the later check for their absence proves
    // that the file was rewritten.
    app->Resolve<DataStorageManager>()->PersistChanges();
    ASSERT_NE(ProfileFile().find("\"coins\":9"), std::string::npos);

    const auto reset = app->Resolve<AccountServices::Profiles::IResetProgressionCommand>();
    // The capture has to exist before the reset runs, or the line would be missed.
    Platform::Testing::LogCapture log;
    Await(reset->Execute({}, nullptr));
    EXPECT_TRUE(log.Contains("===> Reset progression for profile auto")) << "the id, never the nickname";
    const std::string written = ProfileFile();
    EXPECT_NE(written.find("\"version\":1"), std::string::npos) << "one generation up: " << written;
    EXPECT_EQ(written.find("\"coins\":9"), std::string::npos) << written;
    // Fetched again, because the reset ended the first context; the old pointer serves for
    // comparison and is not read through any more.
    auto* second = ProfileContext::Instance();
    ASSERT_NE(second, nullptr) << "the reload started the profile again";
    EXPECT_NE(second, first);
    // The reloaded progress in memory carries the same version 1 as the file, so the new play did
    // read the reset save.
    EXPECT_EQ(second->progressionStatusManager->Status()->version, 1);
    // Two loads of the first scene, one by the start and one by the reload, with no quit scene
    // between them.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Play", "Play"}));
    EXPECT_TRUE(QP::Session::IsPlaying(*QP::Session::GetCurrent(*Sessions())));
}

TEST_F(SchoolHostTest, AStartWhoseSceneCannotLoadLeavesNoPlayingSessionAndFails)
{
    Stop();
    // This name is not registered as a scene, so the start command gets as far as the load and
    // fails there.
    Start("NoSuchScene");
    auto started = SchoolHost::StartPlay(*app);
    // The loop of Await is written out here because the test looks at the failed task itself
    // instead of taking its result.
    for (int i = 0; i < 20 && !started.IsCompleted(); ++i) {
        loop->Step(0.02);
    }
    ASSERT_TRUE(started.IsFaulted());
    // The session must not count as playing after the failure. The context may still be registered
    // at this point; Stop ends it in TearDown.
    EXPECT_EQ(QP::Session::GetCurrent(*Sessions()), nullptr);
    EXPECT_EQ(AppContextLayerHelper::API()->SelectedProfile(), nullptr);
}

TEST_F(SchoolHostTest, TheStateManagersOfTheSchoolHostPublishOnlyThePlayingProfilesWrites)
{
    Await(SchoolHost::StartPlay(*app));
    const auto session = QP::Session::GetCurrent(*Sessions());
    ASSERT_NE(session, nullptr);
    const auto state = app->Resolve<School::ProfileStateManagerFactory>()->Create(session);
    // Counts the commits that the state manager publishes.
    struct Recorder final : Platform::Rx::IObserver<Scenes::CommitPtr> {
        int commits = 0;
        void OnNext(const Scenes::CommitPtr&) override { ++commits; }
        void OnError(const std::exception_ptr&) override {}
        void OnCompleted() override {}
    };
    auto recorder = std::make_shared<Recorder>();
    const auto subscription = state->Subscribe(recorder);
    auto storage = app->Resolve<DataStorageManager>();
    // A write to another store through the same storage manager. It is marked dirty by hand so
    // that PersistChanges has something to write, and the count must still be 0 afterwards.
    storage->Get(SchoolHost::StoreId)->SetString("UserType", "0");
    storage->SetDirty(SchoolHost::StoreId, true);
    storage->PersistChanges();
    EXPECT_EQ(recorder->commits, 0) << "the services' shared store";

    ProfileContext::Instance()->progressionStatusManager->Status()->SetCoins(3);
    ProfileContext::Instance()->progressionStatusManager->Save();
    // The same call now writes the profile's save, and the count goes from 0 to 1.
    storage->PersistChanges();
    EXPECT_EQ(recorder->commits, 1);
    // An empty JSON object is enough as a body, since the state manager must refuse it while the
    // session plays.
    const std::string body = "{}";
    EXPECT_THROW(state->SetState(std::make_shared<Quillet::Synchronization::Commit>(
                     std::vector<std::uint8_t>(body.begin(), body.end()), Quillet::CloudStorage::MetadataMap{})),
                 std::exception)
        << "no restore while the profile plays";
    // The subscription ends before the state manager it belongs to.
    subscription->Dispose();
    state->Dispose();
}

TEST_F(SchoolHostTest, TheFamilyShellsQuitEndsTheContextWithItsSaveThenLoadsItsScene)
{
    // Starts the context directly, without a session or the start command, so no first scene is
    // loaded and the list will hold just the quit's scene.
    auto play = StartProfileContext(app, std::make_shared<QP::Profile>("lea", "Lea"));
    ASSERT_EQ(ProfileContext::Instance(), play.context.get());
    play.context->progressionStatusManager->Status()->SetCoins(4);
    play.context->progressionStatusManager->Save();
    auto quit = Platform::Engine::ScriptableObject::Create<Services::QuilletFamily::ProfileQuitCommand>(
        "", [](Services::QuilletFamily::ProfileQuitCommand& c) { c.sceneName = "MainMenu"; });
    Await(quit->Execute({}, nullptr));
    EXPECT_EQ(ProfileContext::Instance(), nullptr);
    // The 4 coins must be on disk after the quit alone, before the play is ended below.
    EXPECT_NE(Platform::Io::Files::ReadText(Storage::StorageUtility::GetProfileSavePath("lea"))
                  .value_or("")
                  .find("\"coins\":4"),
              std::string::npos);
    EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});
    // The quit disposed the context but not the container, which has to go before TearDown
    // disposes its parent.
    play.End();
}

} // namespace
} // namespace Mirabon::Zovudedu::App
