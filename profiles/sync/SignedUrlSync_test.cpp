// The cloud-storage synchroniser end to end on the signed-URL client, over the
// provider stand-in and the blob-storage emulator: two devices of one resource.

#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/cloudstorage/sasprovider/SasTestFixture.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/sync/CloudStorageSynchronizer.h"
#include "profiles/sync/Commit.h"
#include "profiles/sync/ICloudStorageServiceWithRefreshableToken.h"
#include "profiles/sync/testing/DeviceSynchronizer.h"

#include "platform/core/DateTime.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quillet::Synchronization {
namespace {

namespace CS = Quillet::CloudStorage;
using CS::SasProvider::BlobStorageService;
using CS::SasProvider::CloudStorageSasService;
using CS::SasProvider::SasProviderService;
using CS::Utilities::EncodingUtility;
using MH = CS::MetadataHolderExtensions;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::DateTime;
using State = SynchronizationState;
using Testing::DeviceSynchronizer;
using Testing::LocalCommit;

// Both devices and the fixture's own client work on this one path, which is what makes their
// writes collide.
constexpr const char* kPath = "p1/app/state";

// A host layer's provider client whose bearer token can change.
class RenewableProvider : public SasProviderService {
public:
    using SasProviderService::SasProviderService;
    std::string token = "fresh";
    Headers GetHeaders() const override
    {
        // The base class's headers are kept and the token is read on each call, so a token changed
        // between two requests shows up in the second.
        Headers headers = SasProviderService::GetHeaders();
        headers.emplace_back("Authorization", "bearer " + token);
        return headers;
    }
};

// The blob client, with a step awaited once just before the next upload (another
// device writing in between) and the identifiers of the updates sent.
class InterceptedBlob : public BlobStorageService {
public:
    using BlobStorageService::BlobStorageService;
    // Empty means no interruption; a test sets it again for each interruption it wants.
    std::function<Task<void>()> beforeUpload;
    std::vector<std::string> updateIdentifiers;

    Task<std::shared_ptr<CS::Models::UpdateResult>> Create(std::shared_ptr<CS::Models::CreateRequest> create,
                                                           std::string address, CS::ProgressSink progress,
                                                           CancellationToken token) override
    {
        co_await Interleave();
        co_return co_await BlobStorageService::Create(std::move(create), std::move(address), std::move(progress),
                                                      std::move(token));
    }
    Task<std::shared_ptr<CS::Models::UpdateResult>> Update(std::shared_ptr<CS::Models::UpdateRequest> update,
                                                           std::string address, CS::ProgressSink progress,
                                                           CancellationToken token) override
    {
        // Recorded before the request is moved into the base call, and also when the store then
        // refuses the update, so a refused attempt and its repeat both appear in the list.
        updateIdentifiers.push_back(update->Identifier);
        co_await Interleave();
        co_return co_await BlobStorageService::Update(std::move(update), std::move(address), std::move(progress),
                                                      std::move(token));
    }

private:
    Task<void> Interleave()
    {
        // The exchange empties the member before the step is awaited, so the repeated upload after
        // a refusal goes straight through. The local copy keeps the callable alive while its task
        // runs.
        if (auto step = std::exchange(beforeUpload, nullptr)) {
            co_await step();
        }
    }
};

class RenewingClient : public CloudStorageSasService, public ICloudStorageServiceWithRefreshableToken {
public:
    // The base is initialised first and takes a copy of the pointer; only then is the parameter
    // moved into the member. Both therefore refer to one provider object.
    RenewingClient(std::shared_ptr<RenewableProvider> provider, std::shared_ptr<InterceptedBlob> blob)
        : CloudStorageSasService(provider, blob), provider(std::move(provider))
    {
    }
    std::shared_ptr<RenewableProvider> provider;
    int renewals = 0;
    Task<void> RefreshToken(CancellationToken) override
    {
        ++renewals;
        // The token is changed on the object the base class already sends its requests through, so
        // repeating a request is enough to use the new one.
        provider->token = "fresh";
        co_return;
    }
};

// One device: its own provider object (its own client id), blob client and synchroniser.
struct Device {
    // Members are built in the order they are declared: the client needs the provider and the blob
    // client, and the synchroniser needs the client.
    std::shared_ptr<RenewableProvider> provider;
    std::shared_ptr<InterceptedBlob> blob = std::make_shared<InterceptedBlob>(20);
    std::shared_ptr<RenewingClient> client;
    std::shared_ptr<DeviceSynchronizer> sync;

    explicit Device(const std::string& base)
        : provider(std::make_shared<RenewableProvider>(base, 20)),
          client(std::make_shared<RenewingClient>(provider, blob)),
          sync(std::make_shared<DeviceSynchronizer>(kPath, client))
    {
    }
};

struct SignedUrlSync : CS::Testing::EmulatorFixture {
    SignedUrlSync() { Profiles::RegisterTypes(); }

    Device a{provider.BaseUrl()};
    Device b{provider.BaseUrl()};

    // The starting state is the caller's choice and is not read from the device, so a second run
    // has to pass Synchronized itself.
    State Sync(Device& device, State from = State::None) { return Run(device.sync->Synchronize(from, {})); }
    // Reads through the fixture's client, so checking the stored copy touches neither device's
    // hook nor its list of identifiers.
    std::shared_ptr<CS::Models::ReadResult> Remote() { return Run(client->Read(kPath, nullptr, {})); }
    // Device a writes "theirs" over whatever is stored, outside its synchroniser.
    Task<void> OtherDeviceWrites()
    {
        // Looks up the current identifier first, so that this update names the stored version and
        // is accepted.
        const auto peek = co_await a.client->GetMetadata(kPath, nullptr, {});
        auto update = std::make_shared<CS::Models::UpdateRequest>();
        update->Identifier = MH::GetIdentifier(*peek);
        update->File = EncodingUtility::GetBytes("theirs");
        co_await a.client->Update(update, kPath, nullptr, {});
    }
    Task<void> OtherDeviceCreates()
    {
        // Needs an empty path, since a create names no version to replace.
        auto create = std::make_shared<CS::Models::CreateRequest>();
        create->File = EncodingUtility::GetBytes("theirs");
        co_await a.client->Create(create, kPath, nullptr, {});
    }
};

TEST_F(SignedUrlSync, APushWithAStaleIdentifierIsRefusedThenPushesOverTheNewVersion)
{
    a.sync->local = LocalCommit("first", -1);
    EXPECT_EQ(Sync(a), State::Synchronized);
    // Device b has no local commit yet, so this run pulls the stored one.
    EXPECT_EQ(Sync(b), State::Synchronized);
    ASSERT_NE(b.sync->local, nullptr);
    EXPECT_EQ(EncodingUtility::GetString(*b.sync->local->Data()), "first");
    const std::string before = MH::GetIdentifier(*Remote());

    // One hour ahead, so that after the refusal "mine" still counts as newer than "theirs" and is
    // pushed instead of being replaced by a pull.
    b.sync->local = LocalCommit("mine", 1);
    // The lambda only returns the member function's task and is no coroutine itself, so nothing
    // depends on its capture once it has returned.
    b.blob->beforeUpload = [this] { return OtherDeviceWrites(); };
    EXPECT_EQ(Sync(b, State::Synchronized), State::Synchronized);

    // The first push named the version b had peeked, which a had replaced: refused
    // by the store, then compared again and pushed over a's version.
    ASSERT_EQ(b.blob->updateIdentifiers.size(), 2u);
    EXPECT_EQ(b.blob->updateIdentifiers[0], before);
    // The second attempt names the version device a wrote in between, which b can only know from
    // looking at the store again.
    EXPECT_NE(b.blob->updateIdentifiers[1], before);
    const auto remote = Remote();
    EXPECT_EQ(EncodingUtility::GetString(remote->File), "mine");
    // Storing "mine" gave the resource another identifier, so three versions are told apart:
    // "first", "theirs" and "mine".
    EXPECT_NE(MH::GetIdentifier(*remote), b.blob->updateIdentifiers[1]);
}

TEST_F(SignedUrlSync, APulledCopyIsCreatedAgainOnceTheRemoteIsGone)
{
    a.sync->local = LocalCommit("first", -1);
    EXPECT_EQ(Sync(a), State::Synchronized);
    EXPECT_EQ(Sync(b), State::Synchronized);
    ASSERT_NE(b.sync->local, nullptr);
    // Makes sure the pulled commit really carries metadata that came from the store, since the
    // create below has to work with such a commit.
    ASSERT_TRUE(b.sync->local->Metadata()->Contains("content-md5"));
    // Deletes behind both devices' backs; b still believes it is synchronised.
    Run(client->Delete(kPath, MH::GetIdentifier(*Remote()), nullptr, {}));

    // b's commit is the pulled one, with what the store said about its copy.
    ASSERT_EQ(Sync(b, State::Synchronized), State::Synchronized);
    const auto remote = Remote();
    EXPECT_EQ(EncodingUtility::GetString(remote->File), "first");
    // The new copy has to be identified by the tag the store reports for it.
    EXPECT_EQ(MH::GetIdentifier(*remote), MH::GetETag(*remote));
}

TEST_F(SignedUrlSync, TwoDevicesCreatingOneResourceEndWithTheNewerCopyStored)
{
    struct Case {
        const char* name;
        // Offset of the local commit's time in hours: 1 makes it newer than what the other device
        // writes during the run, -1 older.
        double mineHours;
        const char* stored;
        const char* localAfter;
    };
    const Case cases[] = {
        {"mine newer: pushed over theirs", 1, "mine", "mine"},
        {"theirs newer: pulled", -1, "theirs", "theirs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device per case starts without a local commit, a recorded state or a leftover
        // hook.
        Device fresh(provider.BaseUrl());
        // Only the second case finds a stored copy to remove. A case added to the table has to fit
        // this test: a negative offset needs a copy left by the case before, and a positive one
        // needs an empty path.
        if (c.mineHours < 0) {
            // Removes what the case before left.
            const auto stored = Run(client->GetMetadata(kPath, nullptr, {}));
            Run(client->Delete(kPath, MH::GetIdentifier(*stored), nullptr, {}));
        }
        fresh.sync->local = LocalCommit("mine", c.mineHours);
        // The other device creates between this one's peek (nothing there) and its create.
        fresh.blob->beforeUpload = [this] { return OtherDeviceCreates(); };
        // The create meets a resource that was not there at the peek, so the two copies are
        // compared. With 1 the local copy wins and is stored; with -1 the local copy is replaced
        // by "theirs".
        EXPECT_EQ(Sync(fresh), State::Synchronized);
        EXPECT_EQ(EncodingUtility::GetString(Remote()->File), c.stored);
        EXPECT_EQ(EncodingUtility::GetString(*fresh.sync->local->Data()), c.localAfter);
    }
}

TEST_F(SignedUrlSync, AnUnknownTokenIsRenewedOnceAndTheSameRequestGoesOn)
{
    provider.RequireToken("fresh");
    a.provider->token = "stale";
    a.sync->local = LocalCommit("mine", 0);
    EXPECT_EQ(Sync(a), State::Synchronized);
    EXPECT_EQ(a.client->renewals, 1);
    EXPECT_EQ(EncodingUtility::GetString(Run(a.client->Read(kPath, nullptr, {}))->File), "mine");
    // Every request after the renewal carried the new token, and only the peek was refused.
    const auto received = provider.Requests();
    // At least the refused peek, its repeat and one further request; the exact number is left
    // open.
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(received[0].Header("Authorization"), "bearer stale");
    for (std::size_t i = 1; i < received.size(); ++i) {
        EXPECT_EQ(received[i].Header("Authorization"), "bearer fresh") << i;
    }
}

} // namespace
} // namespace Quillet::Synchronization
