/*
 * Exercises the session manager, the quit and placeholder commands and the installer against
 * in-memory doubles. The fixture builds a real manager over one profile, with a transition double
 * that records its flags and commands that count their runs. All sessions share the fixture's
 * settings record, so a test changes behaviour by editing that record even after the manager
 * exists. The quit command's test stands apart from the fixture, since it needs a stepped loop and
 * registered scenes.
 */
#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/ProfileSessionCommandManager.h"
#include "accounts/profiles/ProfileSessionCommands.h"
#include "accounts/profiles/ProfileSessionInstaller.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"

#include "platform/async/CompletionSource.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles {
namespace {

namespace QP = Quillet::Profiles;
using Session = ProfileSessionCommandManager::Session;

// Runs the task between a recorded intro and outro, as the transition manager does.
class RecordingTransitions final : public Transitions::ITransitionerManager {
public:
    struct Run {
        bool intro, outro;
    };
    std::vector<Run> runs;

    TransitionState State() const override { return TransitionState::NONE; }
    Platform::Async::Task<> Transition(TransitionTask task, Platform::Async::CancellationToken token, bool intro,
                                       bool outro) override
    {
        // Recorded before the task runs, so a run whose command fails is counted as well.
        runs.push_back({intro, outro});
        // The task is a by-value parameter, so the callable and its captures stay alive in this
        // frame until the awaited coroutine ends.
        auto running = task(token);
        co_await running;
    }
    Platform::Async::Task<> Transition(std::shared_ptr<Transitions::ITransitioner>, TransitionTask task,
                                       Platform::Async::CancellationToken token, bool intro, bool outro) override
    {
        // Recorded by the other overload, so a call counts once whichever overload is used.
        return Transition(std::move(task), token, intro, outro);
    }
};

// A command that counts its runs and, while it runs, what the session shows.
class CountingCommand final : public Commands::ICommand {
public:
    explicit CountingCommand(bool fails = false) : fails(fails) {}
    int runs = 0;
    bool playingWhileRunning = false;
    std::function<bool()> playing;

    Platform::Async::Task<> Execute(Platform::Async::CancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>>) override
    {
        // Counted before the possible throw, so a failing run shows up in the count too.
        ++runs;
        // Calling an empty std::function would throw, and commands made inside a single test have
        // no `playing` set; for them the flag stays false.
        playingWhileRunning = playing && playing();
        if (fails) {
            throw std::runtime_error("the scene could not be loaded");
        }
        // This makes the function a coroutine, so the throw above ends up in the returned task
        // instead of leaving the call itself.
        co_return;
    }

private:
    bool fails;
};

class ProfileSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings->start = start;
        settings->reload = reload;
        settings->quit = quit;
        // The manager's constructor may already call the factory, so the lambda uses only members
        // that are set by now, and not `manager` itself.
        manager =
            std::make_shared<ProfileSessionCommandManager>(profiles, [this](const std::shared_ptr<QP::IProfile>& p) {
                return std::make_shared<Session>(p, transitions, settings);
            });
        for (auto* command : {start.get(), reload.get(), quit.get()}) {
            // `manager` is looked up when the command runs, which shows whether the play session
            // was attached at that moment.
            command->playing = [this] { return QP::Session::IsPlaying(*manager, ann); };
        }
    }
    std::shared_ptr<Session> AnnSession()
    {
        // Yields null if the manager hands out a session of another type, so a non-null result
        // proves that the factory made it.
        return std::dynamic_pointer_cast<Session>(QP::Session::GetOrCreate(*manager, ann));
    }

    // Members are initialized in declaration order, so `ann` has to stay ahead of `profiles`,
    // whose initializer uses it.
    std::shared_ptr<QP::Profile> ann = std::make_shared<QP::Profile>("p1", "Ann");
    std::shared_ptr<QP::ProfileManager> profiles = std::make_shared<QP::ProfileManager>(QP::ProfileList{ann});
    std::shared_ptr<RecordingTransitions> transitions = std::make_shared<RecordingTransitions>();
    std::shared_ptr<CountingCommand> start = std::make_shared<CountingCommand>();
    std::shared_ptr<CountingCommand> reload = std::make_shared<CountingCommand>();
    std::shared_ptr<CountingCommand> quit = std::make_shared<CountingCommand>();
    std::shared_ptr<Session::Settings> settings = std::make_shared<Session::Settings>();
    std::shared_ptr<ProfileSessionCommandManager> manager;
};

TEST_F(ProfileSessionTest, StartReloadAndQuitRunTheirCommandsBehindTheTransitionWhenItIsEnabled)
{
    // Both passes use the same manager. The quit at the end of the first leaves no play session,
    // so the second begins from the same state.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "transition enabled" : "transition cleared");
        settings->transitionEnabled = enabled;
        transitions->runs.clear();
        const auto session = AnnSession();
        ASSERT_NE(session, nullptr) << "the held profile's session comes from the factory";

        const auto started = QP::Session::Start(*manager, ann).GetResult();
        ASSERT_NE(started, nullptr);
        EXPECT_TRUE(started->IsPlaying());
        EXPECT_EQ(session->PlaySession(), started);
        EXPECT_TRUE(start->playingWhileRunning) << "the play session is in place before the command runs";

        const auto reloaded = session->Reload().GetResult();
        EXPECT_NE(reloaded, started);
        EXPECT_TRUE(reloaded->IsPlaying());
        EXPECT_TRUE(started->IsPlaying()) << "the replaced one is neither paused nor ended";

        const auto quitted = session->Quit().GetResult();
        EXPECT_EQ(quitted, reloaded);
        EXPECT_FALSE(quitted->IsPlaying()) << "paused";
        EXPECT_EQ(session->PlaySession(), nullptr);
        // Quit detaches before its command runs, the reverse of start, where the new play session
        // is already visible to the command.
        EXPECT_FALSE(quit->playingWhileRunning);

        // One entry each for start, reload and quit; the list is cleared per pass, whereas the
        // command counters add up to 2 over both passes.
        ASSERT_EQ(transitions->runs.size(), 3u);
        for (const auto& run : transitions->runs) {
            EXPECT_EQ(run.intro, enabled);
            EXPECT_EQ(run.outro, enabled);
        }
    }
    EXPECT_EQ(start->runs, 2);
    EXPECT_EQ(reload->runs, 2);
    EXPECT_EQ(quit->runs, 2);
}

TEST_F(ProfileSessionTest, ReloadAndQuitWithoutAPlaySessionFailAndChangeNothing)
{
    const auto session = AnnSession();
    using Operation = QP::Session::PlaySessionTask (Session::*)();
    // Both operations check for a play session before anything else, so neither a transition nor a
    // command may have been touched afterwards.
    for (const Operation operation : {Operation(&Session::Reload), Operation(&Session::Quit)}) {
        try {
            ((*session).*operation)().GetResult();
            ADD_FAILURE() << "refused";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "no play session for profile Profile(p1, Ann)");
        }
    }
    EXPECT_EQ(session->PlaySession(), nullptr);
    EXPECT_EQ(reload->runs + quit->runs, 0);
    EXPECT_TRUE(transitions->runs.empty());
}

TEST_F(ProfileSessionTest, AFailingStartIsUndoneLoggedAndPassedOn)
{
    // The sessions hold the same settings record, so replacing the command after SetUp still takes
    // effect.
    settings->start = std::make_shared<CountingCommand>(true);
    Platform::Testing::LogCapture logs;
    auto started = QP::Session::Start(*manager, ann);
    // The doubles never suspend, so the task has already failed when Start returns and no loop has
    // to be stepped.
    ASSERT_TRUE(started.IsFaulted());
    EXPECT_THROW(started.GetResult(), std::runtime_error);
    EXPECT_EQ(AnnSession()->PlaySession(), nullptr) << "no play session left counting as playing";
    EXPECT_EQ(QP::Session::GetCurrent(*manager), nullptr);
    EXPECT_TRUE(logs.Contains("===> Profile p1 start failed: the scene could not be loaded"));
    // The other captured lines are checked as well, not just the failure message, which names the
    // profile by its id "p1".
    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.message.find("Ann"), std::string::npos) << "no nickname in the log: " << line.message;
    }
}

TEST_F(ProfileSessionTest, TearDownRunsItsCommandWithoutTransitionAlsoForASessionThatNeverStarted)
{
    const auto tearDown = std::make_shared<CountingCommand>();
    settings->tearDown = tearDown;
    const auto session = AnnSession();
    // Nothing was attached, so there is no play session to hand back, yet the command still runs.
    EXPECT_EQ(session->TearDown().GetResult(), nullptr);
    EXPECT_EQ(tearDown->runs, 1);
    EXPECT_TRUE(transitions->runs.empty());

    const auto started = QP::Session::Start(*manager, ann).GetResult(); // tears down first
    // One run from the explicit teardown above plus one from the start makes 2.
    EXPECT_EQ(tearDown->runs, 2);
    EXPECT_EQ(session->TearDown().GetResult(), started);
    EXPECT_TRUE(started->IsPlaying()) << "detached, neither paused nor ended";
    EXPECT_EQ(session->PlaySession(), nullptr);
}

TEST(ProfileSessionCommandsTest, QuitGoesToTheMainMenuForATeacherOnlyAndThePlaceholderRefuses)
{
    using Login::Controllers::UserType;
    Platform::Testing::TestLoop loop;
    std::vector<std::string> loaded;
    for (const char* scene : {MainMenuScene, LoginScene}) {
        // The loader only notes the scene's name, so the test sees which scenes were loaded and
        // how often.
        Platform::Engine::SceneManager::Register(
            scene, [&loaded, scene](Platform::Engine::Scene&) { loaded.push_back(scene); });
    }
    const struct {
        UserType type;
        // Spelled out instead of using the constants, so that a changed scene name makes the test
        // fail.
        const char* scene;
    } cases[] = {
        {UserType::Teacher, "MainMenu"}, {UserType::Student, "ScLoginAccess"}, {UserType::Parent, "ScLoginAccess"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        loaded.clear();
        ProfileSessionQuitCommand command;
        command.userTypeManager = std::make_shared<Login::Controllers::FixedUserTypeManager>(c.type);
        auto done = command.Execute({}, nullptr);
        // At most 10 steps of 0.02, so a load that never finishes fails the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 10 && !done.IsCompleted(); ++i) {
            loop.Step(0.02);
        }
        ASSERT_TRUE(done.IsCompletedSuccessfully());
        // Comparing the whole list also rules out a second load.
        EXPECT_EQ(loaded, std::vector<std::string>{c.scene});
    }
    ProfileSessionCommand placeholder;
    EXPECT_THROW(placeholder.Execute({}, nullptr).GetResult(), NotImplementedException);
    Platform::Engine::SceneManager::Reset();
}

TEST_F(ProfileSessionTest, TheInstallerPlaysTheCurrentProfileWithoutItsStartOrFallsBackToAutoInTheLocalClass)
{
    const auto random = [] { return std::string("Fox"); };
    {
        // The container offers no profile and none is playing, so the installer has to reach the
        // manager's current profile.
        profiles->SetCurrent(ann);
        Platform::Di::DiContainer container;
        container.Install<ProfileSessionInstaller>(profiles, manager, random);
        EXPECT_EQ(container.Resolve<QP::IProfile>(), ann);
        const auto session = container.Resolve<QP::Session::IProfileSession>();
        EXPECT_EQ(session, AnnSession());
        EXPECT_TRUE(QP::Session::IsPlaying(*session));
        EXPECT_EQ(start->runs, 0) << "set up, not started";
        // Ends Ann's play session; the next block shares this session manager, and a session still
        // playing would supply the profile before the fallback is tried.
        AnnSession()->Quit().GetResult();
    }
    {
        auto empty = std::make_shared<QP::ProfileManager>(4);
        Platform::Di::DiContainer container;
        container.Install<ProfileSessionInstaller>(empty, manager, random);
        const auto profile = container.Resolve<QP::IProfile>();
        EXPECT_EQ(profile->Id(), "auto");
        EXPECT_EQ(profile->Nickname(), "Auto");
        EXPECT_FALSE(ProfileExtensions::IsOnline(*profile)) << "the local class";
        EXPECT_EQ(ProfileExtensions::GetAvatar(*profile), "Fox");
        // The session manager creates a session even for a profile that no profile manager holds.
        EXPECT_EQ(container.Resolve<QP::Session::IProfileSession>()->Profile(), profile);
        EXPECT_EQ(empty->Count(), 0) << "nobody holds it";
    }
}

} // namespace
} // namespace Mirabon::AccountServices::Profiles
