/*
 * Runs the nickname synchroniser against an in-memory service and checks which service calls each
 * step makes, in what order, and which nickname wins. The fixture puts a journalling wrapper
 * between the synchroniser and the stub, so the tests can read the calls, inject one error or act
 * right after an update. Setup and checks of the service's own name go to the stub directly and
 * leave the journal alone. Steps run on a test loop, through Run when a state is expected and
 * through ErrorOf when an error is.
 */
#include "profiles/profiles/synchronization/service/ProfileServiceSynchronizer.h"

#include "profiles/cloudstorage/CloudTestLoop.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/profiles/service/ProfileServiceStub.h"

#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillet::Profiles::Synchronization::Service {
namespace {

namespace CS = Quillet::CloudStorage;
namespace QS = Quillet::Synchronization;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using SyncState = QS::SynchronizationState;

// The in-memory service with a journal of the calls that reach it, an error
// to raise on the next call, and a step run right after an update.
class JournalService final : public Profiles::Service::IProfileService {
public:
    explicit JournalService(std::shared_ptr<Profiles::Service::ProfileServiceStub> inner) : inner(std::move(inner)) {}

    std::vector<std::string> calls;
    // Used up by the next Update or Get, so one assignment fails exactly one call.
    std::exception_ptr failNext;
    // Stays set until a test clears it, and so runs after each update that succeeds.
    std::function<void()> afterUpdate;

    Task<std::shared_ptr<IProfile>> Create(std::string nickname, CancellationToken token) override
    {
        calls.push_back("create");
        return inner->Create(std::move(nickname), std::move(token));
    }
    Task<std::shared_ptr<IProfile>> Delete(std::shared_ptr<IProfile> profile, CancellationToken token) override
    {
        calls.push_back("delete");
        return inner->Delete(std::move(profile), std::move(token));
    }
    Task<std::shared_ptr<IProfile>> Update(std::shared_ptr<IProfile> profile, CancellationToken token) override
    {
        // Written before Fail(), so a call that is made to fail is journalled too, and before
        // profile is moved into the stub's call.
        calls.push_back("update " + profile->Nickname());
        Fail();
        auto updated = co_await inner->Update(std::move(profile), std::move(token));
        if (afterUpdate) {
            afterUpdate();
        }
        co_return updated;
    }
    // Not a coroutine, unlike Update: an injected error is thrown at the call itself. Pull makes
    // that call inside its own coroutine, so the error still ends up in the synchroniser's task.
    Task<std::shared_ptr<IProfile>> Get(std::string id, CancellationToken token) override
    {
        calls.push_back("get " + id);
        Fail();
        return inner->Get(std::move(id), std::move(token));
    }
    Task<ProfileList> GetProfiles(CancellationToken token) override { return inner->GetProfiles(std::move(token)); }

private:
    void Fail()
    {
        // The exchange empties failNext before the throw, so a repeated call goes through.
        if (auto error = std::exchange(failNext, nullptr)) {
            std::rethrow_exception(error);
        }
    }
    std::shared_ptr<Profiles::Service::ProfileServiceStub> inner;
};

class ProfileServiceSynchronizerTest : public ::testing::Test {
protected:
    // Initialises the synchroniser but runs no step, so each test starts with "Ann" locally, "Bo"
    // in the service and an empty journal.
    ProfileServiceSynchronizerTest()
    {
        RegisterTypes();
        sync->Initialize();
    }
    ~ProfileServiceSynchronizerTest() override { sync->Dispose(); }

    SyncState Run(SyncState from, CancellationToken token = {})
    {
        return CS::Testing::Await(loop, sync->Synchronize(from, std::move(token)));
    }
    // Drives the task to its end first and only then asks for the result, which rethrows the
    // stored error. Returns null when the step succeeded.
    std::exception_ptr ErrorOf(SyncState from, CancellationToken token = {})
    {
        const auto running = sync->Synchronize(from, std::move(token));
        CS::Testing::RunToEnd(loop, running);
        try {
            running.GetResult();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
    // Asks the stub, not the journalling service, so the check adds no "get p1" to the calls under
    // test.
    std::string ServiceName() { return CS::Testing::Await(loop, stub->Get("p1", {}))->Nickname(); }

    // The service holds "Bo" while the local profile below is "Ann"; the differing names show
    // which side won.
    std::shared_ptr<Profiles::Service::ProfileServiceStub> stub =
        std::make_shared<Profiles::Service::ProfileServiceStub>(
            std::vector<std::shared_ptr<Profile>>{std::make_shared<Profile>("p1", "Bo")}, 0.2f);
    std::shared_ptr<JournalService> service = std::make_shared<JournalService>(stub);
    std::shared_ptr<Profile> profile = std::make_shared<Profile>("p1", "Ann");
    // Members are initialised in declaration order, so profile and service must stay above this
    // one.
    std::shared_ptr<ProfileServiceSynchronizer> sync = std::make_shared<ProfileServiceSynchronizer>(
        profile, service, QS::SynchronizerBase::Triggers{}, QS::SynchronizerBase::DebugSettings{});
    Platform::Testing::TestLoop loop;
};

// Follows one profile through the whole cycle: pull "Bo", rename to "Cy" and push it, then pull
// "Dee" once both sides agree again.
TEST_F(ProfileServiceSynchronizerTest, TheFirstSynchronisationPullsThenALocalRenameIsPushedOnceThenPulledAgain)
{
    EXPECT_EQ(sync->ToString(), "ProfileServiceSynchronizer(p1)");
    EXPECT_EQ(sync->Profile(), profile);

    EXPECT_EQ(Run(SyncState::None), SyncState::Synchronized);
    EXPECT_EQ(profile->Nickname(), "Bo");
    EXPECT_EQ(service->calls, (std::vector<std::string>{"get p1"}));

    service->calls.clear();
    // The pull left "Bo" as the agreed name, so "Cy" differs and the step must be one update
    // without a get.
    profile->SetNickname("Cy");
    EXPECT_EQ(Run(SyncState::Synchronized), SyncState::Synchronized);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"update Cy"}));
    EXPECT_EQ(profile->Nickname(), "Cy");
    EXPECT_EQ(ServiceName(), "Cy");

    // Both agree now: the next step pulls and takes the service's name.
    service->calls.clear();
    // Renames the object the stub returns, which stands for a change made on the service's side;
    // the pull below has to see it.
    CS::Testing::Await(loop, stub->Get("p1", {}))->SetNickname("Dee");
    EXPECT_EQ(Run(SyncState::Synchronized), SyncState::Synchronized);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"get p1"}));
    EXPECT_EQ(profile->Nickname(), "Dee");

    // NonSynchronized pulls too, even over a local rename.
    profile->SetNickname("Eve");
    EXPECT_EQ(Run(SyncState::NonSynchronized), SyncState::Synchronized);
    EXPECT_EQ(profile->Nickname(), "Dee");
}

// Each case records a fault with a given state, renames the profile and then recovers. The journal
// shows whether the rename was pushed or overwritten by a pull.
TEST_F(ProfileServiceSynchronizerTest, FromFaultedTheStepOfTheFaultsStateIsRepeated)
{
    struct Case {
        const char* name;
        // The state carried by the injected fault, which decides the step taken from Faulted.
        SyncState faultState;
        // The single journal entry expected from the recovery.
        const char* expected;
        // The local nickname after the recovery: "Cy" if the rename was pushed, "Bo" if a pull
        // replaced it.
        const char* nickname;
    };
    const Case cases[] = {
        {"fault from Synchronized: the rename is pushed", SyncState::Synchronized, "update Cy", "Cy"},
        {"fault from NonSynchronized: pulled", SyncState::NonSynchronized, "get p1", "Bo"},
        {"fault recorded from Faulted: pulled", SyncState::Faulted, "get p1", "Bo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case pushes "Cy" to the service, so the name is put back before each case.
        CS::Testing::Await(loop, stub->Get("p1", {}))->SetNickname("Bo");
        EXPECT_EQ(Run(SyncState::None), SyncState::Synchronized);
        // A host's service may report a failed attempt as a synchronisation fault.
        service->failNext = std::make_exception_ptr(QS::SynchronizationException(c.faultState));
        // The get fails before any nickname is written, so "Bo" remains the agreed name for the
        // recovery.
        EXPECT_EQ(Run(SyncState::None), SyncState::Faulted);
        ASSERT_NE(sync->Fault(), nullptr);

        // Renamed only after the fault. From Synchronized, "Cy" against the agreed "Bo" means a
        // push; the other two cases pull without comparing.
        profile->SetNickname("Cy");
        service->calls.clear();
        EXPECT_EQ(Run(SyncState::Faulted), SyncState::Synchronized);
        EXPECT_EQ(service->calls, (std::vector<std::string>{c.expected}));
        EXPECT_EQ(profile->Nickname(), c.nickname);
        // A successful recovery also clears the fault, which lets the next case start fresh.
        EXPECT_EQ(sync->Fault(), nullptr);
    }
}

TEST_F(ProfileServiceSynchronizerTest, AnOutOfRangeStateFailsWithAnArgumentErrorAndCallsNoService)
{
    // The cast yields a value that no case of the switch handles.
    const auto error = ErrorOf(static_cast<SyncState>(7));
    ASSERT_NE(error, nullptr);
    try {
        // An exception_ptr does not expose its type, so the error is rethrown to be matched by the
        // handlers.
        std::rethrow_exception(error);
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("(Parameter 'state')"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("7"), std::string::npos) << e.what();
    } catch (...) {
        ADD_FAILURE() << "an argument-out-of-range error";
    }
    EXPECT_TRUE(service->calls.empty());
    EXPECT_EQ(sync->State(), SyncState::None);
}

// An ordinary service error must leave the state, the fault and the agreed nickname alone, so that
// repeating the step makes the same choice.
TEST_F(ProfileServiceSynchronizerTest, ServiceErrorsReachTheCallerAndTheNextStepRepeatsTheDecision)
{
    EXPECT_EQ(Run(SyncState::None), SyncState::Synchronized);
    profile->SetNickname("Cy");

    // A transport error, then (below) an id the service does not hold.
    service->failNext = std::make_exception_ptr(std::runtime_error("backend down"));
    // The update is journalled and then fails before it reaches the stub. The agreed name stays
    // "Bo", which keeps "Cy" pending.
    const auto failed = ErrorOf(SyncState::Synchronized);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(sync->State(), SyncState::Synchronized);
    EXPECT_EQ(sync->Fault(), nullptr);

    service->calls.clear();
    EXPECT_EQ(Run(SyncState::Synchronized), SyncState::Synchronized);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"update Cy"})) << "the rename was still pending";

    // The stub holds only "p1", so the get for "gone" fails and Pull ends before it can overwrite
    // "Zed".
    auto lost = std::make_shared<Profile>("gone", "Zed");
    auto orphan = std::make_shared<ProfileServiceSynchronizer>(lost, service, QS::SynchronizerBase::Triggers{},
                                                               QS::SynchronizerBase::DebugSettings{});
    const auto running = orphan->Synchronize(SyncState::None, {});
    CS::Testing::RunToEnd(loop, running);
    EXPECT_TRUE(running.IsFaulted());
    EXPECT_EQ(orphan->State(), SyncState::None);
    EXPECT_EQ(lost->Nickname(), "Zed");
    // The fixture disposes only its own synchroniser, so this one is disposed here.
    orphan->Dispose();
}

TEST_F(ProfileServiceSynchronizerTest, APushCancelledAfterTheServiceCallPushesAgainNextTime)
{
    EXPECT_EQ(Run(SyncState::None), SyncState::Synchronized);
    profile->SetNickname("Cy");
    CancellationTokenSource source;
    // Cancels after the stub has taken the update but before Push checks the token: the service
    // has "Cy" while the agreed name is still "Bo".
    service->afterUpdate = [&source] { source.Cancel(); };
    const auto error = ErrorOf(SyncState::Synchronized, source.Token());
    ASSERT_NE(error, nullptr);
    EXPECT_THROW(std::rethrow_exception(error), Platform::Async::OperationCanceledException);
    EXPECT_EQ(ServiceName(), "Cy") << "the service took it";

    // The hook refers to the local source, so it is removed before the next update.
    service->afterUpdate = nullptr;
    service->calls.clear();
    EXPECT_EQ(Run(SyncState::Synchronized), SyncState::Synchronized);
    // The same rename is sent a second time, because "Cy" still differs from the agreed "Bo".
    EXPECT_EQ(service->calls, (std::vector<std::string>{"update Cy"}));
}

TEST_F(ProfileServiceSynchronizerTest, TheFactoryAsksForTriggersThenSettingsAndDoesNotInitialise)
{
    std::vector<std::string> asked;
    // Both factories append to the same list when asked, which makes their order visible.
    auto triggers = std::make_shared<QS::FuncFactory<QS::SynchronizerBase::Triggers>>([&] {
        asked.push_back("triggers");
        return QS::SynchronizerBase::Triggers{};
    });
    auto settings = std::make_shared<QS::FuncFactory<QS::SynchronizerBase::DebugSettings>>([&] {
        asked.push_back("settings");
        return QS::SynchronizerBase::DebugSettings{};
    });
    ProfileServiceSynchronizerFactory factory(service, triggers, settings);
    // Create returns the interface pointer; the cast checks the concrete type and gives access to
    // State() and Dispose().
    const auto made = std::dynamic_pointer_cast<ProfileServiceSynchronizer>(factory.Create(profile));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"triggers", "settings"}));
    EXPECT_EQ(made->State(), SyncState::None);
    // A pull would have replaced "Ann" with "Bo".
    EXPECT_EQ(profile->Nickname(), "Ann") << "not run";
    made->Dispose();
}

} // namespace
} // namespace Quillet::Profiles::Synchronization::Service
