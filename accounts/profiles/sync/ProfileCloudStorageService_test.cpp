// A school profile's cloud-storage access against the loopback cloud store and
// user backend: the profile's own token signs every request, so profiles share
// their resource paths and their contents stay apart.

#include "accounts/profiles/sync/ProfileCloudStorageService.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/sync/ExternalAuthorizationProviderStub.h"
#include "accounts/profiles/sync/ProfileMetadataCloudSynchronizer.h"
#include "accounts/profiles/sync/SchoolSyncPeers.h"
#include "accounts/profiles/sync/SyncTypes.h"

#include "libs/userbackend/BackendException.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"

#include <set>

namespace Mirabon::AccountServices::Profiles::Sync {
namespace {

namespace QP = Quillet::Profiles;
namespace CS = Quillet::CloudStorage;
using Mirabon::Net::Http::HttpStatusCode;
using Platform::Testing::UserBackendServer;
using State = Quillet::Synchronization::SynchronizationState;

// Gives each test a profile manager and helpers that build a profile's cloud access and metadata
// synchroniser over the base fixture's servers. The helpers read the manager at the time of the
// call, so a test can replace it to act as another device.
class ProfileCloudAccess : public Testing::SchoolSyncPeers {
protected:
    void SetUp() override
    {
        SchoolSyncPeers::SetUp();
        RegisterProfileMetadataTypes();
        RegisterSyncTypes();
    }

    std::shared_ptr<ProfileCloudStorageService> Access(const std::shared_ptr<QP::IProfile>& profile)
    {
        // Each call gives a separate access with its own proxy service and no token yet; only the
        // authenticator and the token provider are shared.
        return ProfileCloudStorageService::Make(
            profile, std::make_shared<AuthenticableCloudStorageFrontEndProxyService>(cloud.BaseUrl(), 20),
            authenticator, tokens);
    }

    std::shared_ptr<ProfileMetadataCloudSynchronizer> Metadata(const std::shared_ptr<QP::IProfile>& profile)
    {
        // The factory captures the fixture by pointer, so a synchroniser must not use it after the
        // fixture is gone.
        Quillet::Synchronization::FuncFactoryOf<ProfilePtr, CloudServicePtr> access(
            [this](const ProfilePtr& p) -> CloudServicePtr { return Access(p); });
        auto synchronizer = std::make_shared<ProfileMetadataCloudSynchronizer>(profiles, paths, profile, access,
                                                                               Triggers{}, CloudSettings{});
        synchronizer->Initialize();
        return synchronizer;
    }

    std::shared_ptr<QP::Profile> Held(const std::string& id, const std::string& culture)
    {
        auto profile = std::make_shared<QP::Profile>(id, id);
        profiles->Add(profile);
        // An empty culture leaves the profile without one and makes no update call, like a copy
        // that has still to pull its settings.
        if (!culture.empty()) {
            ProfileExtensions::SetCultureName(*profile, culture);
            profile->InternalUpdate();
        }
        return profile;
    }

    std::size_t TokenRequests(const std::string& id) const
    {
        return CountOf(UserRequests(), "GET /api/v2/profiles/" + id + "/token");
    }

    std::shared_ptr<QP::ProfileManager> profiles = std::make_shared<QP::ProfileManager>(20);
    ApplicationBundleIdentifierCloudResourcePathProvider paths;
    Platform::Testing::LogCapture logs;
};

TEST_F(ProfileCloudAccess, TwoProfilesShareTheirPathsAndTheirContentsStayApartByTheirOwnTokens)
{
    const auto bea = Held("s2", "fr-FR");
    const auto cyd = Held("s3", "de-DE");
    const auto beaSync = Metadata(bea);
    const auto cydSync = Metadata(cyd);
    // The store holds nothing under either token yet, so these first runs upload; the counts below
    // find one entry for each.
    EXPECT_EQ(Run(beaSync->Synchronize(State::None, {})), State::Synchronized);
    EXPECT_EQ(Run(cydSync->Synchronize(State::None, {})), State::Synchronized);
    EXPECT_EQ(beaSync->RemoteResourcePath(), cydSync->RemoteResourcePath());
    // An empty resource yields just the build's prefix with its slash, so appending "metadata"
    // must give the full path.
    EXPECT_EQ(beaSync->RemoteResourcePath(), paths.GetRemoteResourcePath(nullptr, "") + "metadata");

    EXPECT_EQ(cloud.Count(UserBackendServer::ProfileToken("s2")), 1u);
    EXPECT_EQ(cloud.Count(UserBackendServer::ProfileToken("s3")), 1u);
    // This local set hides the fixture's path provider of the same name from here on.
    std::set<std::string> paths;
    std::size_t unsigned_ = 0;
    for (const auto& request : cloud.Requests()) {
        // A peek asks for "meta/" + the path.
        std::string path = request.path;
        // The closing slash in the pattern keeps "/metadata" from matching. Erasing five
        // characters removes "/meta" and leaves that slash, so "/x/meta/app/metadata" becomes
        // "/x/app/metadata" and a peek counts as the same path as a read.
        if (const auto meta = path.find("/meta/"); meta != std::string::npos) {
            path.erase(meta, 5);
        }
        paths.insert(path);
        unsigned_ += request.HasHeader("authorization") ? 0 : 1;
    }
    EXPECT_EQ(paths.size(), 1u) << "one path for both profiles: " << *paths.begin();
    EXPECT_EQ(unsigned_, 2u) << "each profile's first request goes out before its token is fetched";
    // One fetch for each profile: the token obtained after the first request serves the rest of
    // that synchronisation.
    EXPECT_EQ(TokenRequests("s2"), 1u);
    EXPECT_EQ(TokenRequests("s3"), 1u);

    // Another device of the same class pulls each profile's own culture.
    const auto otherBea = std::make_shared<QP::Profile>("s2", "s2");
    // No culture is set on either copy, so the names compared below come from the pull.
    const auto otherCyd = std::make_shared<QP::Profile>("s3", "s3");
    EXPECT_EQ(Run(Metadata(otherBea)->Synchronize(State::None, {})), State::Synchronized);
    EXPECT_EQ(Run(Metadata(otherCyd)->Synchronize(State::None, {})), State::Synchronized);
    EXPECT_EQ(ProfileExtensions::GetCultureName(*otherBea), "fr-FR");
    EXPECT_EQ(ProfileExtensions::GetCultureName(*otherCyd), "de-DE");

    // Checked last, so that the captured log covers the uploads as well as the pulls.
    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.message.find("cloud-token-"), std::string::npos) << line.message;
    }
}

TEST_F(ProfileCloudAccess, APulledCopyIsAnnouncedAFrameLaterOnlyWhenTheManagerHoldsTheProfile)
{
    // Puts a copy with a culture in the store, for the other device to pull.
    Run(Metadata(Held("s2", "fr-FR"))->Synchronize(State::None, {}));

    // Another device: its manager holds a fresh copy of the profile.
    profiles = std::make_shared<QP::ProfileManager>(20);
    int updates = 0;
    // Subscribed before the profile is added. Held makes no update call for an empty culture, so
    // the single update counted below comes from the pull.
    profiles->onUpdated().Add([&](const std::shared_ptr<QP::IProfile>&) { ++updates; });
    const auto held = Held("s2", "");
    EXPECT_EQ(Run(Metadata(held)->Synchronize(State::None, {})), State::Synchronized);
    EXPECT_EQ(ProfileExtensions::GetCultureName(*held), "fr-FR");
    // The announcement waits for the loop, not for the synchronisation's task. Two steps give it
    // time to arrive and would also show a second one.
    loop.Steps(2, 1.0 / 60.0);
    EXPECT_EQ(updates, 1);

    const auto loose = std::make_shared<QP::Profile>("s2", "s2");
    // Removed before the next synchronisation, so the manager holds no profile "s2" when the loose
    // copy pulls.
    profiles->Remove(held);
    EXPECT_EQ(Run(Metadata(loose)->Synchronize(State::None, {})), State::Synchronized);
    loop.Steps(2, 1.0 / 60.0);
    EXPECT_EQ(updates, 1) << "a profile the manager does not hold is not announced";
}

TEST_F(ProfileCloudAccess, DeleteReachesTheWrappedServiceWithThePathAndHash)
{
    const auto profile = Held("s2", "");
    const auto access = Access(profile);
    // Fetched by hand, as no synchroniser is present to renew the token; without this the create
    // would go out unsigned.
    Run(access->RefreshToken({}));
    auto create = std::make_shared<CS::Models::CreateRequest>();
    create->File = CS::Utilities::EncodingUtility::GetBytes("progress");
    create->Metadata = std::make_shared<CS::MetadataMap>();
    Run(access->Create(create, "app/state", nullptr, {}));
    // Computed from the very bytes that were uploaded, so it is the hash the store accepts for the
    // delete.
    const std::string hash = CS::Utilities::MD5Utility::CalculateBase64EncodedMD5(create->File);

    // Kept as a task because failure is the expected outcome: the loop is stepped until it
    // completes, and then its state is examined.
    const auto wrong = access->Delete("app/state", "bm90IHRoZSBoYXNo", nullptr, {});
    EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return wrong.IsCompleted(); }));
    EXPECT_TRUE(wrong.IsFaulted()) << "another hash is refused by the store";
    // The refused delete must leave the entry in place, or the zero after the second delete would
    // prove nothing.
    EXPECT_EQ(cloud.Count(UserBackendServer::ProfileToken("s2")), 1u);
    Run(access->Delete("app/state", hash, nullptr, {}));
    EXPECT_EQ(cloud.Count(UserBackendServer::ProfileToken("s2")), 0u);
    // Relies on the accepted delete being the newest request. The path is looked for in its
    // address and the hash in its body, which shows that the wrapper passed both on.
    const auto last = cloud.Requests().back();
    EXPECT_EQ(last.method, "DELETE");
    EXPECT_NE(last.path.find("app/state"), std::string::npos);
    EXPECT_NE(last.body.find(hash), std::string::npos);
}

TEST_F(ProfileCloudAccess, ARefusedTokenRequestFailsThatSynchronisationAndIsNotRetriedWithoutBound)
{
    // s1 is in another teacher's class: the user backend refuses its token.
    const auto ana = Held("s1", "es-ES");
    const auto synchronizer = Metadata(ana);
    // The first cloud request has no token, the renewal it leads to is refused, and that failure
    // ends the run as faulted.
    EXPECT_EQ(Run(synchronizer->Synchronize(State::None, {})), State::Faulted);
    EXPECT_EQ(TokenRequests("s1"), 1u);
    // Starts from the faulted state the first run left. This run may ask for the token once more
    // or not at all, hence an upper bound of two rather than an exact count.
    EXPECT_EQ(Run(synchronizer->Synchronize(synchronizer->State(), {})), State::Faulted);
    EXPECT_LE(TokenRequests("s1"), 2u) << "one renewal a synchronisation at most";
    EXPECT_LE(cloud.Requests().size(), 4u);
    // Nothing may be stored under a token that was never handed out.
    EXPECT_EQ(cloud.Count(UserBackendServer::ProfileToken("s1")), 0u);
}

TEST(ExternalAuthorizationProviderStub, GivesTheTokenOfTheFirstEntryOfTheIdAndA404ForAnUnknownOne)
{
    Platform::Testing::TestLoop loop;
    ExternalAuthorizationProviderStub stub;
    // "p1" is listed twice to fix the order: the scan stops at "t-one" and does not reach
    // "t-later".
    stub.SetEntries({{"p1", "t-one"}, {"p2", "t-two"}, {"p1", "t-later"}});
    // The stub awaits nothing, so the result can be read at once without stepping the loop.
    EXPECT_EQ(stub.GetAuthorizationToken("p1", {}).GetResult(), "t-one");
    EXPECT_EQ(stub.GetAuthorizationToken("p2", {}).GetResult(), "t-two");
    const auto unknown = stub.GetAuthorizationToken("P1", {});
    // An assertion that ends the test, because the checks below sit in the catch block: a task
    // that succeeded would throw nothing and skip them silently.
    ASSERT_TRUE(unknown.IsFaulted()) << "ids match exactly";
    try {
        unknown.GetResult();
    } catch (const HLDN::Backend::BackendException& e) {
        EXPECT_EQ(e.StatusCode, HttpStatusCode::NotFound);
        EXPECT_STREQ(e.what(), "UserId P1 is not known");
    }
}

} // namespace
} // namespace Mirabon::AccountServices::Profiles::Sync
