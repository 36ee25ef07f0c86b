/*
 * Runs the profile state synchroniser against an in-memory cloud store and a fake state manager,
 * and checks what is pulled, what faults and how teardown is ordered. The fake manager and the
 * fake trigger write to one shared journal, so a single vector shows the order of calls across
 * both. The fixture builds a fresh synchroniser for each test, the tests put remote content into
 * the store through the same service, and a test loop drives the asynchronous work. A test that
 * disposes the synchroniser itself must set it to null, because the fixture's destructor disposes
 * whatever is left.
 */
#include "profiles/profiles/synchronization/state/ProfileStateCloudSynchronizer.h"

#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/CloudTestLoop.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/sync/Commit.h"
#include "profiles/sync/stubs/CloudStorageServiceStubWithRefresh.h"

#include "platform/core/DateTime.h"
#include "platform/os/AndroidBridge.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillet::Profiles::Synchronization::State {
namespace {

namespace CS = Quillet::CloudStorage;
namespace QS = Quillet::Synchronization;
using CS::Testing::Await;
using CS::Utilities::EncodingUtility;
using Platform::Core::DateTime;
using SyncState = QS::SynchronizationState;

// The game's side as the synchroniser sees it: a commit or none, a refusal
// while "playing", and a journal of what was asked.
class FakeStateManager final : public IProfileStateManager {
public:
    explicit FakeStateManager(std::vector<std::string>& journal) : journal(journal) {}

    CommitPtr local;
    bool playing = false;
    std::vector<CommitPtr> taken;

    CommitPtr GetState() override { return local; }
    void SetState(const CommitPtr& commit) override
    {
        // A null commit means a reset. It is handled before the check for play, so a reset goes
        // through even while the profile plays, and it is journaled but not added to the taken
        // commits.
        if (!commit) {
            journal.push_back("reset");
            local = nullptr;
            return;
        }
        if (playing) {
            // Thrown before the journal, the list and the local commit are touched, so a refused
            // pull leaves no trace in the fake.
            throw ProfileStateSynchronizationException(nullptr, "unable to restore commit during profile play session");
        }
        journal.push_back("taken");
        taken.push_back(commit);
        local = commit;
    }
    std::shared_ptr<Platform::Rx::IDisposable>
    Subscribe(const std::shared_ptr<Platform::Rx::IObserver<CommitPtr>>&) override
    {
        // No subscription is handed out, so this fake never starts a synchronisation; the tests
        // call for each one themselves.
        return nullptr;
    }
    void Dispose() override { journal.push_back("state manager disposed"); }

private:
    std::vector<std::string>& journal;
};

// A trigger that never fires and only journals its disposal. The using declaration below keeps the
// base class's other overloads of Initialize visible, which the override would otherwise hide.
class JournalTrigger final : public QS::SynchronizationTrigger {
public:
    explicit JournalTrigger(std::vector<std::string>& journal) : journal(journal) {}
    using SynchronizationTrigger::Initialize;
    void Initialize() override {}
    void Dispose() override { journal.push_back("trigger disposed"); }

private:
    std::vector<std::string>& journal;
};

// Builds a local commit whose age is set by its "last-modified" entry, which lets a test make the
// local side older or newer than the store's copy.
CommitPtr Local(const std::string& content, const DateTime& modified)
{
    CS::MetadataMap metadata{{"last-modified", modified.ToGeneralString()}};
    return std::make_shared<QS::Commit>(EncodingUtility::GetBytes(content), metadata);
}

class ProfileStateCloudSynchronizerTest : public ::testing::Test {
protected:
    ProfileStateCloudSynchronizerTest()
    {
        RegisterTypes();
        // Must come before Make: the resource path contains the package name and is fixed when the
        // synchroniser is constructed.
        Platform::Os::AndroidBridge::SetPackageName("com.example.app");
        loop.Step(CS::Testing::kFrame);
        Make();
    }
    ~ProfileStateCloudSynchronizerTest() override
    {
        // Null when the test has already torn the synchroniser down. Otherwise the variant without
        // a reset is enough, as the fake's state goes away with the fixture.
        if (sync) {
            sync->DisposeKeepingState();
        }
    }

    void Make()
    {
        stateManager = std::make_shared<FakeStateManager>(journal);
        QS::SynchronizerBase::Triggers triggers{std::make_shared<JournalTrigger>(journal)};
        sync = std::make_shared<ProfileStateCloudSynchronizer>(profile, stateManager, service, triggers,
                                                               QS::CloudStorageSynchronizer::Settings{});
        sync->Initialize();
    }

    // Puts content in the store as if another device had uploaded it. It asks the synchroniser for
    // the path, so it needs one to exist, and it bypasses the synchroniser's own cached
    // identifier.
    void Remote(const std::string& content)
    {
        auto request = std::make_shared<CS::Models::CreateRequest>();
        request->File = EncodingUtility::GetBytes(content);
        Await(loop, service->Create(request, sync->RemoteResourcePath(), nullptr, {}));
    }
    SyncState Run(SyncState from) { return Await(loop, sync->Synchronize(from, {})); }

    // Declared first and so destroyed last: the state manager and the triggers hold references to
    // it.
    std::vector<std::string> journal;
    std::shared_ptr<Profile> profile = std::make_shared<Profile>("p1", "Ann");
    std::shared_ptr<CS::Stubs::CloudStorageStub> store = std::make_shared<CS::Stubs::CloudStorageStub>();
    // Built on the store above, so the order of these two members matters. Tests can then look
    // into the store directly, without a request.
    std::shared_ptr<QS::Stubs::CloudStorageServiceStubWithRefresh> service =
        std::make_shared<QS::Stubs::CloudStorageServiceStubWithRefresh>(
            "owner", std::make_shared<CS::Stubs::NetworkStub>(0.1f), store);
    std::shared_ptr<FakeStateManager> stateManager;
    std::shared_ptr<ProfileStateCloudSynchronizer> sync;
    Platform::Testing::LogCapture log;
    Platform::Testing::TestLoop loop;
};

TEST_F(ProfileStateCloudSynchronizerTest, ItsResourceIsTheProfilesStateAndItNamesItsProfile)
{
    EXPECT_EQ(sync->RemoteResourcePath(), "p1/com.example.app/state");
    EXPECT_EQ(sync->ToString(), "ProfileStateCloudSynchronizer[p1]");
    EXPECT_EQ(sync->StateManager(), stateManager);
}

TEST_F(ProfileStateCloudSynchronizerTest, WithoutLocalStateItCreatesNothingAndPullsWhatExists)
{
    // With no remote copy and no local commit, the run ends as Synchronized without an upload.
    EXPECT_EQ(Run(SyncState::None), SyncState::Synchronized);
    EXPECT_EQ(store->Get(sync->RemoteResourcePath()), nullptr) << "nothing to create";

    Remote("theirs");
    // The resource now exists and the local side is still empty, so the pull happens without any
    // comparison of commits.
    EXPECT_EQ(Run(SyncState::Synchronized), SyncState::Synchronized);
    ASSERT_EQ(stateManager->taken.size(), 1u);
    EXPECT_EQ(EncodingUtility::GetString(*stateManager->taken[0]->Data()), "theirs");
}

TEST_F(ProfileStateCloudSynchronizerTest, APullRefusedDuringPlayFaultsAndTheNextOneAfterPlayPulls)
{
    Remote("theirs");
    // An hour older than the copy just uploaded, so the comparison favours the remote side and
    // leads to a pull, which the playing manager then refuses.
    stateManager->local = Local("mine", DateTime::UtcNow().AddSeconds(-3600));
    stateManager->playing = true;

    EXPECT_EQ(Run(SyncState::None), SyncState::Faulted);
    ASSERT_NE(sync->Fault(), nullptr);
    try {
        // The refusal is kept as the fault's inner error. Rethrowing it is how its type and its
        // text can both be checked.
        std::rethrow_exception(sync->Fault()->InnerException());
    } catch (const ProfileStateSynchronizationException& e) {
        EXPECT_STREQ(e.what(), "unable to restore commit during profile play session");
    } catch (...) {
        ADD_FAILURE() << "the fault's inner error is the state manager's refusal";
    }
    EXPECT_TRUE(stateManager->taken.empty());

    // Still playing: the recovery is refused again and stays Faulted.
    EXPECT_EQ(Run(SyncState::Faulted), SyncState::Faulted);

    stateManager->playing = false;
    // Starts from Faulted, as a later synchronisation would. The pull now succeeds, the older
    // local commit is replaced and the recorded fault is gone.
    EXPECT_EQ(Run(SyncState::Faulted), SyncState::Synchronized);
    ASSERT_EQ(stateManager->taken.size(), 1u);
    EXPECT_EQ(EncodingUtility::GetString(*stateManager->taken[0]->Data()), "theirs");
    EXPECT_EQ(sync->Fault(), nullptr);
}

// An error that is no refusal due to play must reach the fault with its own message, here "disk
// full".
TEST_F(ProfileStateCloudSynchronizerTest, OtherErrorsOfTheStateManagerPassThroughUnwrapped)
{
    class Broken final : public IProfileStateManager {
    public:
        CommitPtr GetState() override { return nullptr; }
        void SetState(const CommitPtr& commit) override
        {
            // Only a real commit fails; a reset with null is accepted without effect.
            if (commit) {
                throw std::runtime_error("disk full");
            }
        }
        std::shared_ptr<Platform::Rx::IDisposable>
        Subscribe(const std::shared_ptr<Platform::Rx::IObserver<CommitPtr>>&) override
        {
            return nullptr;
        }
        void Dispose() override {}
    };
    Remote("theirs");
    auto broken = std::make_shared<ProfileStateCloudSynchronizer>(profile, std::make_shared<Broken>(), service,
                                                                  QS::SynchronizerBase::Triggers{},
                                                                  QS::CloudStorageSynchronizer::Settings{});
    EXPECT_EQ(Await(loop, broken->Synchronize(SyncState::None, {})), SyncState::Faulted);
    ASSERT_NE(broken->Fault(), nullptr);
    EXPECT_EQ(broken->Fault()->InnerMessage(), "disk full");
    // The fixture's destructor knows only its own synchroniser, so this one is disposed here.
    broken->DisposeKeepingState();
}

TEST_F(ProfileStateCloudSynchronizerTest, DisposeCancelsTheRequestThenResetsThenDisposesTheStateManager)
{
    Remote("theirs");
    const auto running = sync->Synchronize(SyncState::None, {});
    // The pull must still be under way here, or the disposal below would have nothing to cancel.
    ASSERT_FALSE(running.IsCompleted());
    // Drops earlier entries, so that the comparison below sees the teardown alone.
    journal.clear();
    sync->Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"trigger disposed", "reset", "state manager disposed"}));
    // The cancelled task ends only as the loop runs on, so its outcome can be checked only after
    // this.
    CS::Testing::RunToEnd(loop, running);
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_TRUE(stateManager->taken.empty()) << "the cancelled pull took nothing";
    sync = nullptr;
}

TEST_F(ProfileStateCloudSynchronizerTest, TheTeardownAtQuitKeepsTheLocalState)
{
    stateManager->local = Local("mine", DateTime::UtcNow());
    journal.clear();
    sync->DisposeKeepingState();
    // The same order as in Dispose, but with no "reset" between the two entries, and the local
    // commit is still there afterwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"trigger disposed", "state manager disposed"}));
    EXPECT_NE(stateManager->local, nullptr);
    sync = nullptr;
}

TEST_F(ProfileStateCloudSynchronizerTest, TheFactoryAsksForStateManagerTriggersAndSettingsInOrder)
{
    std::vector<std::string> asked;
    // A local struct can't capture variables as the lambdas below do, so it is given pointers to
    // both vectors.
    struct Managers final : StateManagerFactory {
        std::vector<std::string>* asked;
        std::vector<std::string>* journal;
        std::shared_ptr<IProfileStateManager> Create(const ProfilePtr& p) override
        {
            asked->push_back("state manager " + p->Id());
            return std::make_shared<FakeStateManager>(*journal);
        }
    };
    auto managers = std::make_shared<Managers>();
    managers->asked = &asked;
    managers->journal = &journal;
    auto triggers = std::make_shared<QS::FuncFactory<QS::SynchronizerBase::Triggers>>([&] {
        asked.push_back("triggers");
        return QS::SynchronizerBase::Triggers{};
    });
    auto settings = std::make_shared<QS::FuncFactory<QS::CloudStorageSynchronizer::Settings>>([&] {
        asked.push_back("settings");
        return QS::CloudStorageSynchronizer::Settings{};
    });
    // The constructor takes the triggers before the managers, yet the expected order of calls
    // starts with the state manager. The order of parameters says nothing about the order of
    // creation.
    ProfileStateSynchronizerFactory factory(service, triggers, managers, settings);
    const auto made = std::dynamic_pointer_cast<ProfileStateCloudSynchronizer>(factory.Create(profile));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"state manager p1", "triggers", "settings"}));
    EXPECT_EQ(made->State(), SyncState::None) << "not initialised, not run";
    // The factory's product isn't the fixture's own synchroniser, so the test ends it itself.
    made->DisposeKeepingState();
}

} // namespace
} // namespace Quillet::Profiles::Synchronization::State
