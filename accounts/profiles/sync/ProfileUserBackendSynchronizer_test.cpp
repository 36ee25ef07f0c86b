// The user-backend member of a school profile's synchroniser against the
// loopback user backend, signed in as a teacher.

#include "accounts/profiles/sync/ProfileUserBackendSynchronizer.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/ProfileSessionCommands.h"
#include "accounts/profiles/sync/ProfileSynchronizerManager.h"
#include "accounts/profiles/sync/ProfileUserService.h"
#include "accounts/profiles/sync/SchoolSyncPeers.h"
#include "accounts/profiles/sync/SyncTypes.h"

#include "libs/loginaccess/ILoginAccessController.h"
#include "libs/userbackend/BackendException.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"
#include "profiles/profiles/synchronization/ProfileSynchronizationException.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"

namespace Mirabon::AccountServices::Profiles::Sync {
namespace {

namespace QP = Quillet::Profiles;
using Login::Controllers::FixedUserTypeManager;
using Login::Controllers::UserType;
using State = Quillet::Synchronization::SynchronizationState;
using Platform::Async::Task;
using Triggers = Quillet::Synchronization::SynchronizerBase::Triggers;
namespace UB = HLDN::Backend::UserBackend;

// Wires real profile and synchroniser managers to the loopback services of the base fixture.
// Requests are checked on the server's side, and updates counts what the profile manager
// announces.
class UserBackendMember : public Testing::SchoolSyncPeers {
protected:
    void SetUp() override
    {
        // Has to come first: it fills the backend and signs in, which the services used below
        // depend on.
        SchoolSyncPeers::SetUp();
        RegisterProfileMetadataTypes();
        RegisterSyncTypes();
        profiles->onUpdated().Add([this](const std::shared_ptr<QP::IProfile>&) { ++updates; });
        synchronizers = std::make_shared<ProfileSynchronizerManager>(
            std::make_shared<Quillet::Synchronization::FuncFactoryOf<
                std::shared_ptr<QP::IProfile>, std::shared_ptr<QP::Synchronization::ProfileSynchronizer>>>(
                [this](const std::shared_ptr<QP::IProfile>& profile)
                    -> std::shared_ptr<QP::Synchronization::ProfileSynchronizer> {
                    // Runs when a synchroniser is first asked for, not during SetUp. It reads
                    // login and userType at that moment, so a test may still assign login after
                    // SetUp, as long as it does so before its first synchronisation.
                    return std::make_shared<ProfileUserBackendSynchronizer>(
                        profile, profiles, login, std::make_shared<FixedUserTypeManager>(userType), students, groups,
                        Triggers{});
                }));
        // The students service is shared with the synchronisers, so a PUT from either side lands
        // in the same request log.
        sync = std::make_shared<QP::Synchronization::SyncProfileManager>(
            profiles, std::make_shared<ProfileUserService>(students), synchronizers);
    }

    // The profile is added to the manager because the pull calls Update only for a profile the
    // manager contains; otherwise updates would stay at 0.
    std::shared_ptr<QP::Profile> Held(const std::string& id, const std::string& nickname)
    {
        auto profile = std::make_shared<QP::Profile>(id, nickname);
        profiles->Add(profile);
        return profile;
    }
    // Starts from the state the synchroniser is in now, so a second call for the same profile
    // carries on from the first.
    State Synchronize(const std::shared_ptr<QP::IProfile>& profile)
    {
        auto synchronizer =
            Quillet::Synchronization::SynchronizerManagerExtensions::GetOrCreate<std::shared_ptr<QP::IProfile>>(
                *synchronizers, profile);
        return Run(synchronizer->Synchronize(synchronizer->State(), {}));
    }

    std::shared_ptr<QP::ProfileManager> profiles = std::make_shared<QP::ProfileManager>(20);
    UserType userType = UserType::Teacher;
    // Stays null in the teacher tests, where the pull does not read it. The student tests set it
    // themselves.
    std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> login;
    std::shared_ptr<ProfileSynchronizerManager> synchronizers;
    std::shared_ptr<QP::Synchronization::SyncProfileManager> sync;
    int updates = 0;
};

// Three runs on one profile: a plain pull, a local rename that is pushed, and a further pull with
// nothing left to push.
TEST_F(UserBackendMember, PullsWithoutLocalChangesAndASynchronisedUpdateSendsOneUpdateBeforeItsPull)
{
    const auto profile = Held("s2", "someone");
    // The log already holds earlier requests, such as those of the sign-in, so each step counts
    // only from its own mark.
    std::size_t mark = UserRequestCount();
    EXPECT_EQ(Synchronize(profile), State::Synchronized);
    auto sent = UserRequests(mark);
    EXPECT_EQ(CountOf(sent, "PUT /api/v2/profiles/s2"), 0u) << "nothing changed locally";
    EXPECT_EQ(CountOf(sent, "GET /api/v2/profiles/s2"), 1u);
    EXPECT_EQ(CountOf(sent, "GET /api/v2/groups"), 1u);
    EXPECT_EQ(profile->Nickname(), "bea");
    EXPECT_EQ(updates, 1) << "the pulled user name was announced";
    ASSERT_EQ(ProfileExtensions::GetGroups(*profile).size(), 1u);
    EXPECT_EQ(ProfileExtensions::GetGroups(*profile)[0].id, "g1");

    // The backend still says "bea" here. Were the pull to go first, it would put "bea" back over
    // "bea2" and the rename would be lost.
    profile->SetNickname("bea2");
    mark = UserRequestCount();
    Run(QP::Synchronization::ISyncProfileManagerExtensions::SynchronizedUpdate(*sync, profile));
    sent = UserRequests(mark);
    // Stops the test on a short log, since front() on an empty vector is undefined.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.front(), "PUT /api/v2/profiles/s2") << "the push goes before the pull";
    EXPECT_EQ(CountOf(sent, "PUT /api/v2/profiles/s2"), 1u);
    EXPECT_EQ(profile->Nickname(), "bea2");

    // The previous run cleared needsPush, so this one only pulls. It gets "bea2" again, which
    // equals the held name, and no update is announced.
    const int before = updates;
    mark = UserRequestCount();
    EXPECT_EQ(Synchronize(profile), State::Synchronized);
    EXPECT_EQ(CountOf(UserRequests(mark), "PUT /api/v2/profiles/s2"), 0u) << "the push was done";
    EXPECT_EQ(updates, before) << "the same user name pulled is no change";
}

// The teacher's class g1 holds s2 and s3, while s1 is in g2 of another teacher. No group matches,
// and the empty result must replace the old g9 instead of leaving it. The record's name is already
// "ana", so updates stays 0.
TEST_F(UserBackendMember, ATeachersProfileInNoneOfHerClassesEndsWithNoClass)
{
    const auto profile = Held("s1", "ana");
    UB::GroupInfo old;
    old.id = "g9";
    ProfileExtensions::SetGroups(*profile, std::vector<UB::GroupInfo>{old});
    EXPECT_EQ(Synchronize(profile), State::Synchronized);
    EXPECT_TRUE(ProfileExtensions::GetGroups(*profile).empty());
    EXPECT_EQ(updates, 0);
}

// The failure is nested twice: the profile exception holds a synchronisation exception with the
// state None, which in turn holds the backend's own exception.
TEST_F(UserBackendMember, ABackendRefusalFaultsWithItAndTheNextRunStartsAgainFromTheRecordedState)
{
    const auto profile = Held("ghost", "Ghost");
    auto synchronizer =
        Quillet::Synchronization::SynchronizerManagerExtensions::GetOrCreate<std::shared_ptr<QP::IProfile>>(
            *synchronizers, profile);
    EXPECT_EQ(Run(synchronizer->Synchronize(State::None, {})), State::Faulted);
    const auto fault = synchronizer->Fault();
    ASSERT_NE(fault, nullptr);
    EXPECT_EQ(fault->State(), State::None);
    const auto wrapped = std::dynamic_pointer_cast<QP::Synchronization::ProfileSynchronizationException>(fault);
    ASSERT_NE(wrapped, nullptr) << fault->what();
    ASSERT_NE(wrapped->InnerFault(), nullptr);
    try {
        // Rethrowing is how the stored exception_ptr gets back its type, so that the status code
        // can be read.
        std::rethrow_exception(wrapped->InnerFault()->InnerException());
    } catch (const HLDN::Backend::BackendException& e) {
        EXPECT_EQ(e.StatusCode, Mirabon::Net::Http::HttpStatusCode::NotFound);
    } catch (...) {
        ADD_FAILURE() << "the backend's failure is the inner one";
    }

    const std::size_t mark = UserRequestCount();
    // Faulted is turned into the recorded None before any request goes out, so the retry asks for
    // the record once. Its own failure stores None again, not Faulted.
    EXPECT_EQ(Run(synchronizer->Synchronize(State::Faulted, {})), State::Faulted);
    EXPECT_EQ(CountOf(UserRequests(mark), "GET /api/v2/profiles/ghost"), 1u) << "one more attempt, no loop";
    EXPECT_EQ(synchronizer->Fault()->State(), State::None);
}

TEST_F(UserBackendMember, APushTheBackendRefusesIsSentAgainByTheNextRun)
{
    // The backend knows no "ghost": it refuses the push and the pull alike.
    const auto profile = Held("ghost", "Ghost");
    // Made first: it hears of the local change from then on.
    auto synchronizer =
        Quillet::Synchronization::SynchronizerManagerExtensions::GetOrCreate<std::shared_ptr<QP::IProfile>>(
            *synchronizers, profile);
    // This rename sets needsPush in the synchroniser made above, though the profile is not
    // synchronised yet.
    profile->SetNickname("Ghost2");
    std::size_t mark = UserRequestCount();
    // The refused push ends the run before its pull, and needsPush is set again on the way out.
    EXPECT_ANY_THROW(Run(QP::Synchronization::ISyncProfileManagerExtensions::SynchronizedUpdate(*sync, profile)));
    ASSERT_EQ(CountOf(UserRequests(mark), "PUT /api/v2/profiles/ghost"), 1u);
    ASSERT_EQ(synchronizer->State(), State::Faulted);

    // A fresh mark leaves out the first PUT, so the one counted below can only come from the
    // retry.
    mark = UserRequestCount();
    EXPECT_EQ(Run(synchronizer->Synchronize(State::Faulted, {})), State::Faulted);
    EXPECT_EQ(CountOf(UserRequests(mark), "PUT /api/v2/profiles/ghost"), 1u) << "the local change is still to push";
    // Neither run got as far as a pull, so nothing has overwritten the local name.
    EXPECT_EQ(profile->Nickname(), "Ghost2");
}

// The login controller as the pull reads it: who is signed in.
class SignedIn final : public HLDN::LoginAccess::ILoginAccessController {
public:
    // The parameter hides the member of the same name, so it is the parameter that is moved from.
    explicit SignedIn(HLDN::LoginAccess::UserPtr user) : user(std::move(user)) {}
    HLDN::LoginAccess::LoginAccessUserCallback& OnCurrentUserChanged() override { return changed; }
    HLDN::LoginAccess::UserPtr CurrentUser() const override { return user; }
    bool LoggedIn() const override { return user != nullptr; }
    bool LoggingIn() const override { return false; }
    bool SessionExpired() const override { return false; }
    Task<HLDN::LoginAccess::UserPtr> RefreshSession(Platform::Async::CancellationToken) override { co_return user; }
    Task<HLDN::LoginAccess::UserPtr> Login(Platform::Async::CancellationToken) override { co_return user; }
    // Gives back the same user and keeps it, so CurrentUser and LoggedIn answer as before a
    // logout.
    Task<HLDN::LoginAccess::UserPtr> Logout(Platform::Async::CancellationToken, bool) override { co_return user; }
    void LoadSession() override {}

private:
    HLDN::LoginAccess::UserPtr user;
    HLDN::LoginAccess::LoginAccessUserCallback changed;
};

class StudentMember : public UserBackendMember {
protected:
    // Read by the base fixture's SetUp when it fills the backend. It has to agree with userType:
    // this one decides what the server knows, the other which branch the pull takes.
    bool SignedInAsStudent() const override { return true; }
    void SetUp() override
    {
        userType = UserType::Student;
        UserBackendMember::SetUp();
    }
};

// The student "kid" is in g1 and g3 but not in g2. The pull does not filter a student's groups by
// membership, so the list is what the group service returns, in its order.
TEST_F(StudentMember, AStudentsProfileTakesEveryClassOfTheStudentAndTheSignedInRecordsName)
{
    login = std::make_shared<SignedIn>(std::make_shared<UB::UserStudentInfo>("kid", "kim"));
    const auto profile = Held("kid", "someone");
    const std::size_t mark = UserRequestCount();
    EXPECT_EQ(Synchronize(profile), State::Synchronized);
    std::vector<std::string> classes;
    for (const auto& group : ProfileExtensions::GetGroups(*profile)) {
        classes.push_back(group.id);
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"g1", "g3"}));
    EXPECT_EQ(profile->Nickname(), "kim");
    EXPECT_EQ(CountOf(UserRequests(mark), "GET /api/v2/profiles/kid"), 0u) << "a student's record is the signed-in one";
}

TEST_F(StudentMember, ASignedInUserWhoIsNoStudentRecordFailsThePullUnwrapped)
{
    // A teacher record fails the cast to UserStudentInfo, which leaves the pull without a student.
    login = std::make_shared<SignedIn>(std::make_shared<UB::UserTeacherInfo>());
    const auto profile = Held("kid", "someone");
    auto synchronizer =
        Quillet::Synchronization::SynchronizerManagerExtensions::GetOrCreate<std::shared_ptr<QP::IProfile>>(
            *synchronizers, profile);
    // The task is stepped by hand because Run would call GetResult on it, and the failure would
    // then be thrown into the test.
    const auto run = synchronizer->Synchronize(State::None, {});
    ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return run.IsCompleted(); }));
    EXPECT_TRUE(run.IsFaulted()) << "no backend failure: it reaches the caller";
    EXPECT_EQ(profile->Nickname(), "someone");
}

// A null student service is enough, as none of the calls made here reaches it.
TEST(ProfileUserService, OnlyUpdatesAreItsWork)
{
    ProfileUserService service(nullptr);
    const auto profile = std::make_shared<QP::Profile>("p", "P");
    EXPECT_THROW(service.Create("x", {}), NotImplementedException);
    EXPECT_THROW(service.Delete(profile, {}), NotImplementedException);
    EXPECT_THROW(service.GetProfiles({}), NotImplementedException);
    // Unlike the three calls above, Get is a coroutine, so its exception is kept in the returned
    // task and the call itself does not throw.
    const auto got = service.Get("p", {});
    EXPECT_TRUE(got.IsFaulted());
}

} // namespace
} // namespace Mirabon::AccountServices::Profiles::Sync
