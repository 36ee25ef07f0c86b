/*
 * Tests sessions, their manager and the play time measurement, mostly on a real ProfileManager
 * that holds a, b and c. Tests about the order of calls use a manager whose sessions write a
 * journal; those about ids, refusals and quitting use the stub. Tasks are expected to be complete
 * when they are returned, so the loop is stepped only where time has to pass.
 */
#include "profiles/profiles/session/ProfileSessionManagerStub.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillet::Profiles::Session {
namespace {

// Each call makes a new record, so a lookup with P("a") can only succeed by id, never by pointer.
std::shared_ptr<Profile> P(const std::string& id)
{
    return std::make_shared<Profile>(id, "nick " + id);
}

// Stub sessions that write what they do to a shared journal, so that the order
// of tear-downs and starts shows.
class JournalManager final : public ProfileSessionManager {
public:
    // Quit is a plain tear-down here, so these sessions detach their play sessions without ending
    // them.
    class JournalSession final : public ProfileSession {
    public:
        JournalSession(std::shared_ptr<IProfile> profile, std::vector<std::string>& journal)
            : ProfileSession(std::move(profile)), journal(journal)
        {
        }
        PlaySessionTask Start() override
        {
            // Written before Setup replaces the play session, so the mark shows whether an old one
            // was still playing when the start came.
            journal.push_back("start " + Profile()->Id() + (IsPlaying(*this) ? " (playing)" : ""));
            Setup();
            return Platform::Async::FromResult(PlaySessionPtr(PlaySession()));
        }
        PlaySessionTask Reload() override { return Start(); }
        PlaySessionTask Quit() override { return TearDown(); }
        PlaySessionTask TearDown() override
        {
            journal.push_back("tear down " + Profile()->Id());
            return ProfileSession::TearDown();
        }

    private:
        // Belongs to the manager, so a session must not be started or torn down after its manager
        // is gone.
        std::vector<std::string>& journal;
    };

    explicit JournalManager(std::shared_ptr<IProfileManager> profiles) : ProfileSessionManager(std::move(profiles))
    {
        // The sessions made here write to the journal, a member that is not yet constructed while
        // the base constructor runs.
        Initialize();
    }

    std::vector<std::string> journal;

protected:
    SessionPtr CreateProfileContext(const std::shared_ptr<IProfile>& profile) override
    {
        journal.push_back("made " + profile->Id());
        return std::make_shared<JournalSession>(profile, journal);
    }
};

// Gives the text of a refusal, or "no error" when the action went through. An exception of another
// type is not caught and fails the test.
std::string Message(const std::function<void()>& action)
{
    try {
        action();
    } catch (const HLDN::Persistence::InvalidOperationException& e) {
        return e.what();
    }
    return "no error";
}

class ProfileSessionTest : public ::testing::Test {
protected:
    ProfileSessionTest()
    {
        // The counter is static and keeps its value between tests: without the reset, the ids
        // expected below would depend on which tests ran before in the process.
        ProfileSessionManagerStub::Session::nextId = 0;
        profiles->Add(P("a"));
        profiles->Add(P("b"));
        profiles->Add(P("c"));
    }

    // Doesn't step the loop: a task that is still pending is recorded as a failure here.
    PlaySessionPtr Run(const PlaySessionTask& task)
    {
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    std::shared_ptr<ProfileManager> profiles = std::make_shared<ProfileManager>(8);
    Platform::Testing::TestLoop loop;
};

TEST_F(ProfileSessionTest, HeldProfilesGetSessionsAtOnceAndNoneIsPlaying)
{
    JournalManager manager(profiles);
    // The profiles were added before the manager existed, so these entries come from Initialize
    // and not from the added event.
    EXPECT_EQ(manager.journal, (std::vector<std::string>{"made a", "made b", "made c"}));
    ASSERT_EQ(manager.Sessions().size(), 3u);
    for (const auto& session : manager.Sessions()) {
        EXPECT_FALSE(IsPlaying(*session));
    }
    EXPECT_EQ(GetCurrent(manager), nullptr);
}

TEST_F(ProfileSessionTest, StartingOneProfileTearsEverySessionDownFirst)
{
    JournalManager manager(profiles);
    Run(Start(manager, profiles->Get("b")));
    // Drops the three "made" entries and those of b's start, so that the next check sees the
    // second start alone.
    manager.journal.clear();

    const PlaySessionPtr started = Run(Start(manager, profiles->Get("a")));
    EXPECT_EQ(manager.journal, (std::vector<std::string>{"tear down a", "tear down b", "tear down c", "start a"}))
        << "b's play session is detached before a starts";
    EXPECT_EQ(GetCurrent(manager), TryGet(manager, profiles->Get("a")));
    // b's session is still in the manager, but it has no play session any more, which counts as
    // not playing.
    EXPECT_FALSE(IsPlaying(manager, profiles->Get("b")));

    // The playing profile again: its own session is torn down, then started anew.
    manager.journal.clear();
    const PlaySessionPtr again = Run(Start(manager, profiles->Get("a")));
    EXPECT_EQ(manager.journal.back(), "start a") << "not \"(playing)\": torn down first";
    EXPECT_NE(again, started);
    EXPECT_TRUE(IsPlaying(manager, profiles->Get("a")));
}

TEST_F(ProfileSessionTest, StartOfAProfileWithoutSessionMakesOne)
{
    JournalManager manager(profiles);
    const auto restored = P("r"); // as SetState brings profiles: no event
    // The journal goes on with "tear down a", "tear down b", "tear down c", "made r", "start r":
    // the missing session is made after the tear-downs and so isn't torn down itself.
    Run(Start(manager, restored));
    EXPECT_EQ(manager.journal.back(), "start r");
    EXPECT_EQ(GetCurrent(manager)->Profile()->Id(), "r");
}

TEST_F(ProfileSessionTest, CreateAndRemoveRefuseRepeatsWithTheProfileText)
{
    ProfileSessionManagerStub manager(profiles);
    EXPECT_EQ(Message([&] { manager.Create(P("a")); }), "Profile(a, nick a) already added")
        << "another record of the same id";
    EXPECT_EQ(Message([&] { manager.Remove(P("z")); }), "Profile(z, nick z) not added");
    // A fresh record removes the session made for the held one, which leaves b and c.
    manager.Remove(P("a"));
    EXPECT_EQ(manager.Sessions().size(), 2u);
}

TEST_F(ProfileSessionTest, TheManagerFollowsAdditionsAndRemovalsUntilDisposed)
{
    ProfileSessionManagerStub manager(profiles);
    // Keeps the session alive once the manager has dropped its own pointer, so that its state can
    // be checked after the removal.
    const auto b = TryGet(manager, profiles->Get("b"));
    Run(b->Start());
    profiles->Remove(profiles->Get("b"));
    EXPECT_EQ(TryGet(manager, P("b")), nullptr);
    EXPECT_TRUE(IsPlaying(*b)) << "a removed session is neither torn down nor quit";

    profiles->Add(P("d"));
    EXPECT_NE(TryGet(manager, P("d")), nullptr);

    manager.Dispose();
    EXPECT_TRUE(manager.Sessions().empty());
    // The handler was removed by Dispose, so this addition makes no session; an explicit request
    // still does.
    profiles->Add(P("e"));
    EXPECT_EQ(TryGet(manager, P("e")), nullptr);
    EXPECT_NE(GetOrCreate(manager, profiles->Get("e")), nullptr) << "made when asked for";
}

TEST_F(ProfileSessionTest, StubSessionsCountIdsStartReloadAndQuit)
{
    ProfileSessionManagerStub manager(profiles);
    const auto sessions = manager.Sessions();
    // The cast reaches id and ToString, which the session interface doesn't have.
    auto* first = dynamic_cast<ProfileSessionManagerStub::Session*>(sessions[0].get());
    auto* second = dynamic_cast<ProfileSessionManagerStub::Session*>(sessions[1].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(second->id, 1);
    EXPECT_EQ(first->ToString(), "Session(0, Profile(a, nick a))");

    const PlaySessionPtr started = Run(first->Start());
    const PlaySessionPtr reloaded = Run(first->Reload());
    EXPECT_NE(reloaded, started);
    EXPECT_TRUE(started->IsPlaying()) << "a reload does not end the replaced play session";

    const PlaySessionPtr ended = Run(first->Quit());
    // The reload replaced the first play session, so the quit ends and yields the second.
    EXPECT_EQ(ended, reloaded);
    EXPECT_FALSE(ended->IsPlaying());
    EXPECT_EQ(first->PlaySession(), nullptr);
    EXPECT_EQ(Run(first->Quit()), nullptr) << "nothing to end";
}

TEST_F(ProfileSessionTest, QuitOfAProfileWithoutSessionMakesItFirst)
{
    ProfileSessionManagerStub manager(profiles);
    const auto stranger = P("s");
    // The new session was never started, so the quit yields none, yet the session stays in the
    // manager.
    EXPECT_EQ(Run(Quit(manager, stranger)), nullptr);
    EXPECT_NE(TryGet(manager, stranger), nullptr);
}

TEST_F(ProfileSessionTest, PlaySessionMeasuresPlayAcrossPauses)
{
    loop.Step(0.1); // the virtual clock starts with the first frame
    ProfilePlaySession play(P("a"));
    EXPECT_TRUE(play.IsPlaying());
    EXPECT_FALSE(play.EndDateTime);
    loop.Steps(10, 0.1);
    play.Pause();
    EXPECT_FALSE(play.IsPlaying());
    loop.Steps(10, 0.1); // paused time is not counted
    play.Resume();
    loop.Steps(5, 0.1);
    EXPECT_TRUE(play.IsPlaying());
    // Ten steps of 0.1 before the pause give 1.0 and five after the resume give 0.5. The second
    // run is still open here, so this also checks that Elapsed includes it.
    EXPECT_NEAR(play.Stopwatch.Elapsed(), 1.5, 1e-6);
    play.End();
    EXPECT_FALSE(play.IsPlaying());
    ASSERT_TRUE(play.EndDateTime);
    EXPECT_GE(*play.EndDateTime, play.StartDateTime);
    EXPECT_EQ(play.StartDateTime.Kind(), Platform::Core::DateTimeKind::Utc);
}

} // namespace
} // namespace Quillet::Profiles::Session
