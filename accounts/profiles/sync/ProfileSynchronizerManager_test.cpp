// The online profile collection as the composition binds it, against the
// loopback user backend and cloud store: an online profile gets the three
// real members, a local one the stub that sends nothing.

#include "accounts/profiles/sync/ProfileSynchronizerManager.h"

#include "accounts/profiles/IUserTypeManager.h"
#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/ProfileManagerInstaller.h"
#include "accounts/profiles/sync/ProfileStateCloudSynchronizer.h"
#include "accounts/profiles/sync/SchoolSyncPeers.h"
#include "accounts/profiles/sync/SyncTestDoubles.h"

#include "libs/appservices/applicationevents/ApplicationEventManager.h"
#include "platform/di/DiContainer.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileException.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"
#include "profiles/profiles/synchronization/ProfileSynchronizationException.h"
#include "profiles/sync/testing/DeviceSynchronizer.h"

#include <map>

namespace Mirabon::AccountServices::Profiles::Sync {
namespace {

namespace QP = Quillet::Profiles;
namespace QS = Quillet::Profiles::Session;
namespace UB = HLDN::Backend::UserBackend;
using State = Quillet::Synchronization::SynchronizationState;

// Wires the real installer to the base fixture's services and keeps handles to what the container
// resolves. Tests read outcomes from the servers' request records, the manager's entries and the
// device states that the factory collects.
class OnlineCollection : public Testing::SchoolSyncPeers {
protected:
    void SetUp() override
    {
        // Runs first: the bindings below use the services and the cloud's address that come from
        // the base fixture.
        SchoolSyncPeers::SetUp();
        container.Bind<::UserBackend::Student::IStudentService>().FromInstance(students);
        container.Bind<UB::IGroupService>().FromInstance(groups);
        container.Bind<UB::IExternalAuthorizationProviderService>().FromInstance(tokens);
        container.Bind<HLDN::Backend::Authenticator::IAuthenticator>().FromInstance(authenticator);
        container.Bind<Login::Controllers::IUserTypeManager>().FromInstance(
            std::make_shared<Login::Controllers::FixedUserTypeManager>(Login::Controllers::UserType::Teacher));
        container.Bind<ApplicationEvents::IApplicationEventManager>().FromInstance(events);
        // Each call of this factory reads savedBefore and appends to states, so a test must fill
        // savedBefore before it adds the profile.
        container.Bind<SessionStateManagerFactory>().FromInstance(
            std::make_shared<
                Quillet::Synchronization::FuncFactoryOf<std::shared_ptr<QS::IProfileSession>, StateManagerPtr>>(
                [this](const std::shared_ptr<QS::IProfileSession>& session) -> StateManagerPtr {
                    auto state = std::make_shared<Testing::DeviceState>(sessions, session->Profile());
                    // A profile without an entry keeps the initial state of its DeviceState.
                    if (const auto saved = savedBefore.find(session->Profile()->Id()); saved != savedBefore.end()) {
                        state->state = saved->second;
                    }
                    states.push_back(state);
                    return state;
                }));
        // The test's own sessions, bound first: the installer then binds none.
        container.Bind<QS::IProfileSessionManager>().FromMethod(
            [this](Platform::Di::DiContainer&) { return sessions; });
        ProfileOnlineManagerInstaller::OnlineSettings online;
        online.cloudStorageEndpoint = cloud.BaseUrl();
        container.Install<ProfileOnlineManagerInstaller>(ProfileManagerInstaller::Settings{false, 20}, nullptr, online);
        profiles = container.Resolve<QP::ProfileManager>();
        // Built from profiles, hence after it, and ahead of the two resolves below: the session
        // binding and the state factory both read this member when they are called, and it is null
        // until here.
        sessions = std::make_shared<Testing::Sessions>(profiles);
        sync = container.Resolve<QP::Synchronization::ISyncProfileManager>();
        synchronizers = container.Resolve<ProfileSynchronizerManager>();
    }

    // Declared first, so it is destroyed after the handles below.
    Platform::Di::DiContainer container;
    std::shared_ptr<ApplicationEvents::ApplicationEventManager> events =
        std::make_shared<ApplicationEvents::ApplicationEventManager>(
            std::vector<std::shared_ptr<ApplicationEvents::IApplicationEventHandler>>{});
    std::shared_ptr<QP::ProfileManager> profiles;
    std::shared_ptr<Testing::Sessions> sessions;
    std::shared_ptr<QP::Synchronization::ISyncProfileManager> sync;
    std::shared_ptr<ProfileSynchronizerManager> synchronizers;
    // In order of creation, one per call of the state factory.
    std::vector<std::shared_ptr<Testing::DeviceState>> states;
    // A save on the device before the profile's synchroniser is made, by profile id.
    std::map<std::string, std::shared_ptr<Quillet::Synchronization::ICommit>> savedBefore;
};

// Adds one profile of each kind and checks which synchroniser the manager made. The local group
// marks the first as local; the second is given no group and counts as online.
TEST_F(OnlineCollection, ALocalProfileGetsTheStubAndAProfileWithoutClassTheThreeRealMembers)
{
    const auto local = std::make_shared<QP::Profile>("here", "Here");
    ProfileExtensions::AddLocalGroup(*local);
    // Taken before the add, so that earlier requests do not spoil the comparison.
    const std::size_t userMark = UserRequestCount();
    Run(QP::Synchronization::ISyncProfileManagerExtensions::SynchronizedAdd(*sync, local));
    auto stub = synchronizers->Get(local);
    EXPECT_EQ(stub->State(), State::Synchronized);
    // The failed cast shows that Create did not use the real factory.
    EXPECT_EQ(std::dynamic_pointer_cast<ProfileSynchronizer>(stub), nullptr);
    EXPECT_EQ(UserRequestCount(), userMark) << "the stub sends nothing";
    EXPECT_TRUE(cloud.Requests().empty());

    const auto online = std::make_shared<QP::Profile>("s2", "someone");
    Run(QP::Synchronization::ISyncProfileManagerExtensions::SynchronizedAdd(*sync, online));
    const auto real = std::dynamic_pointer_cast<ProfileSynchronizer>(synchronizers->Get(online));
    ASSERT_NE(real, nullptr);
    std::vector<std::string> members;
    // Comparing the names as one list checks the members' number and order as well.
    for (const auto& member : real->Synchronizers()) {
        members.push_back(member->ToString());
    }
    EXPECT_EQ(members,
              (std::vector<std::string>{"ProfileStateCloudSynchronizer[s2]", "ProfileMetadataCloudSynchronizer[s2]",
                                        "ProfileUserBackendSynchronizer"}));
    EXPECT_EQ(real->State(), State::Synchronized) << (real->Fault() ? real->Fault()->what() : "");
    // The profile was made with the nickname "someone", so the new one shows that the pull reached
    // this object.
    EXPECT_EQ(online->Nickname(), "bea") << "the user backend's record was pulled";
    EXPECT_EQ(cloud.Count(Platform::Testing::UserBackendServer::ProfileToken("s2")), 1u)
        << "the metadata went up under the profile's own token";

    // The inner handler checks the text, then rethrows so that EXPECT_THROW still sees the
    // exception. The text has "bea" and not "someone", as it is made from the profile as it stands
    // after the pull.
    EXPECT_THROW(
        {
            try {
                synchronizers->Create(online);
            } catch (const QP::ProfileException& e) {
                EXPECT_STREQ(e.what(), "Profile(s2, bea) synchronizer already created");
                throw;
            }
        },
        QP::ProfileException);
    // Both are taken out while the fixture's servers and sessions still stand.
    synchronizers->Remove(online);
    synchronizers->Remove(local);
}

// Two online profiles hold the same commit; one leaves by Remove, the other by
// DisposeKeepingStates, so that the two endings can be set side by side.
TEST_F(OnlineCollection, TheTeardownAtExitKeepsEverySaveWhereARemovalResetsIt)
{
    const auto kept = std::make_shared<QP::Profile>("s2", "someone");
    const auto removed = std::make_shared<QP::Profile>("s3", "other");
    for (const auto& profile : {kept, removed}) {
        Run(QP::Synchronization::ISyncProfileManagerExtensions::SynchronizedAdd(*sync, profile));
    }
    // One device state per added profile; the selection below relies on exactly two.
    ASSERT_EQ(states.size(), 2u);
    const std::shared_ptr<Quillet::Synchronization::ICommit> commit =
        Quillet::Synchronization::Testing::LocalCommit("{}", 0.0);
    // Set directly once both adds are over, so the commit is no part of what they synchronised.
    for (const auto& state : states) {
        state->state = commit;
    }
    // Matched by profile, so the test does not hang on the order in which the states were made.
    const auto keptState = states[0]->profile == kept ? states[0] : states[1];
    const auto removedState = states[0]->profile == kept ? states[1] : states[0];

    // Must come before the teardown, which empties the map and would leave nothing to remove.
    synchronizers->Remove(removed);
    EXPECT_EQ(removedState->state, nullptr) << "a removed profile's state is reset";

    synchronizers->DisposeKeepingStates();
    // Compares shared pointers, so the very same commit object must still be there.
    EXPECT_EQ(keptState->state, commit) << "quitting keeps the save";
    EXPECT_FALSE(Quillet::Synchronization::SynchronizerManagerExtensions::Contains<std::shared_ptr<QP::IProfile>>(
        *synchronizers, kept));
}

// The add gets as far as making the state and then fails on the user backend; afterwards neither
// the profile nor its synchroniser is listed, while the commit on the device stays.
TEST_F(OnlineCollection, AFailedAddDropsItsSynchronizerButNotTheSaveOnTheDevice)
{
    const std::shared_ptr<Quillet::Synchronization::ICommit> commit =
        Quillet::Synchronization::Testing::LocalCommit("{}", 0.0);
    // Must be in place before the add, as the factory looks up "s9" only when it makes the state.
    savedBefore["s9"] = commit;
    const auto unknown = std::make_shared<QP::Profile>("s9", "ghost");
    EXPECT_THROW(Run(QP::Synchronization::ISyncProfileManagerExtensions::SynchronizedAdd(*sync, unknown)),
                 QP::Synchronization::ProfileSynchronizationException)
        << "the user backend knows no s9";
    EXPECT_FALSE(profiles->Contains(unknown));
    EXPECT_FALSE(Quillet::Synchronization::SynchronizerManagerExtensions::Contains<std::shared_ptr<QP::IProfile>>(
        *synchronizers, unknown));
    // Proves that a state was made before the failure, and guards the index in the next check.
    ASSERT_EQ(states.size(), 1u);
    // A reset would have left null here, as it does for the removed profile in the test above.
    EXPECT_EQ(states[0]->state, commit) << "the save stays for a later add";
}

} // namespace
} // namespace Mirabon::AccountServices::Profiles::Sync
