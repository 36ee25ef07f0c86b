// The cloud-storage synchroniser end to end on the backend-proxy client, over the
// loopback backend stand-in: two devices of one resource, the content MD5 as the
// concurrency token.

#include "platform/core/DateTime.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/StorageBackend.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyServiceBase.h"
#include "profiles/cloudstorage/sasprovider/SasTestFixture.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/sync/CloudStorageSynchronizer.h"
#include "profiles/sync/Commit.h"
#include "profiles/sync/ICloudStorageServiceWithRefreshableToken.h"
#include "profiles/sync/testing/DeviceSynchronizer.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quillet::Synchronization {
namespace {

namespace CS = Quillet::CloudStorage;
using CS::Utilities::EncodingUtility;
using MH = CS::MetadataHolderExtensions;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::DateTime;
using State = SynchronizationState;
using Testing::DeviceSynchronizer;
using Testing::LocalCommit;

constexpr const char* kPath = "p1/app/state";

// A host layer's proxy client: a bearer token it can renew, and a step awaited
// once just before its next update (another device writing in between).
class DeviceClient : public CS::FrontEndProxy::CloudStorageFrontEndProxyServiceBase,
                     public ICloudStorageServiceWithRefreshableToken {
public:
    using CloudStorageFrontEndProxyServiceBase::CloudStorageFrontEndProxyServiceBase;
    // Empty means no step. It runs after the synchroniser has chosen its identifier and before the
    // request goes out, which is the gap where another device's write makes that identifier stale.
    std::function<Task<void>()> beforeUpdate;
    std::vector<std::string> updateIdentifiers;

    // Both devices send the same bearer token, so they work on one store in the backend.
    Headers GetHeaders() const override { return {{"authorization", "bearer family-1"}}; }
    Task<void> RefreshToken(CancellationToken) override { co_return; }

    Task<std::shared_ptr<CS::Models::UpdateResult>> Update(std::shared_ptr<CS::Models::UpdateRequest> update,
                                                           std::string path, CS::ProgressSink progress,
                                                           CancellationToken token) override
    {
        // Recorded before the request object is moved into the base call below, and also for
        // updates that the backend then refuses.
        updateIdentifiers.push_back(update->Identifier);
        // The exchange clears the step before it is awaited, so the retry after a refusal does not
        // trigger a second foreign write.
        if (auto step = std::exchange(beforeUpdate, nullptr)) {
            co_await step();
        }
        co_return co_await CloudStorageFrontEndProxyServiceBase::Update(std::move(update), std::move(path),
                                                                        std::move(progress), std::move(token));
    }
};

// The client is declared before the synchroniser because the synchroniser's initialiser uses it.
// The test keeps its own pointer to set the step and read the recorded identifiers.
struct Device {
    std::shared_ptr<DeviceClient> client;
    std::shared_ptr<DeviceSynchronizer> sync;

    explicit Device(const std::string& base)
        : client(std::make_shared<DeviceClient>(base, 20)), sync(std::make_shared<DeviceSynchronizer>(kPath, client))
    {
    }
};

struct ProxySync : ::testing::Test {
    Platform::Testing::StorageBackend backend;
    Platform::Testing::TestLoop loop;
    Device a{backend.BaseUrl()};
    Device b{backend.BaseUrl()};

    ProxySync()
    {
        Profiles::RegisterTypes();
        Platform::Net::HttpClient::SetTrustedCertificates(backend.CaFile().string());
    }
    ~ProxySync() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }

    // The starting state is passed in by the test: None for a device's first run, Synchronized for
    // one that has already matched the backend.
    State Sync(Device& device, State from = State::None)
    {
        return CS::Testing::Finish(loop, device.sync->Synchronize(from, {}));
    }
    // Reads through the client, past both synchronisers, so it shows what the backend holds and
    // not a device's local commit.
    std::shared_ptr<CS::Models::ReadResult> Remote()
    {
        return CS::Testing::Finish(loop, a.client->Read(kPath, nullptr, {}));
    }
    // Runs inside the other device's pending update while the loop is already being stepped, so it
    // awaits its calls and does not use Finish.
    Task<void> OtherDeviceWrites()
    {
        const auto peek = co_await a.client->GetMetadata(kPath, nullptr, {});
        auto update = std::make_shared<CS::Models::UpdateRequest>();
        // The identifier is fetched just before writing, so this write is current and gets
        // accepted.
        update->Identifier = MH::GetIdentifier(*peek);
        update->File = EncodingUtility::GetBytes("theirs");
        update->Metadata = std::make_shared<CS::MetadataMap>();
        // The qualified call goes past DeviceClient's override, so this write is not added to a's
        // recorded identifiers and runs no step.
        co_await a.client->CloudStorageFrontEndProxyServiceBase::Update(update, kPath, nullptr, {});
    }
};

TEST_F(ProxySync, ACommitTravelsBetweenDevicesAndAStaleMd5IsRefusedThenPushedOver)
{
    a.sync->local = LocalCommit("first", -1, {{"app_version", "1.0"}});
    EXPECT_EQ(Sync(a), State::Synchronized);
    // Device b starts without a local commit and receives the one a has just pushed, metadata
    // included.
    EXPECT_EQ(Sync(b), State::Synchronized);
    ASSERT_NE(b.sync->local, nullptr);
    EXPECT_EQ(EncodingUtility::GetString(*b.sync->local->Data()), "first");
    EXPECT_EQ(MH::GetAppVersion(*b.sync->local), "1.0");
    // Taken before the race, as this is the identifier b should name in its first push.
    const std::string before = MH::GetIdentifier(*Remote());
    EXPECT_EQ(before, CS::Utilities::MD5Utility::CalculateBase64EncodedMD5(EncodingUtility::GetBytes("first")));

    b.sync->local = LocalCommit("mine", 1, {{"app_version", "1.0"}});
    b.client->beforeUpdate = [this] { return OtherDeviceWrites(); };
    // The refusal is handled within this one call: b still ends as Synchronized, after two
    // updates.
    EXPECT_EQ(Sync(b, State::Synchronized), State::Synchronized);

    // The first push named the MD5 of "first", which a had replaced: 412, then
    // compared again and pushed over a's version with the MD5 of "theirs".
    ASSERT_EQ(b.client->updateIdentifiers.size(), 2u);
    EXPECT_EQ(b.client->updateIdentifiers[0], before);
    EXPECT_EQ(b.client->updateIdentifiers[1],
              CS::Utilities::MD5Utility::CalculateBase64EncodedMD5(EncodingUtility::GetBytes("theirs")));
    EXPECT_EQ(EncodingUtility::GetString(Remote()->File), "mine");
    // The replacements all went to the same path, so the store still holds a single resource.
    EXPECT_EQ(backend.Count("family-1"), 1u);
}

} // namespace
} // namespace Quillet::Synchronization
