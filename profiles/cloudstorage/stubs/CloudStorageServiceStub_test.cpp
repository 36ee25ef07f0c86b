/*
 * Runs CloudStorageServiceStub on a test loop against one in-memory store and one set of network
 * conditions, shared by clients with different tokens. An operation returns a task; Await and
 * RunToEnd advance the loop until it has ended, and BackendError turns an expected failure into a
 * value to check. Tests steer delays and errors by writing to the conditions between calls, and
 * look into the store directly to see what an operation left behind. The last test needs no
 * service: it drives the scriptable wrapper of the store.
 */
#include "profiles/cloudstorage/stubs/CloudStorageServiceStub.h"

#include "platform/async/CancellationToken.h"
#include "platform/core/DateTime.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/CloudTestLoop.h"
#include "profiles/cloudstorage/Constants.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Quillet::CloudStorage;
using namespace Quillet::CloudStorage::Stubs;
using Mirabon::Net::Http::HttpStatusCode;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Progress;
using Platform::Async::Task;
using Quillet::CloudStorage::Testing::Await;
using Quillet::CloudStorage::Testing::kFrame;
using Quillet::CloudStorage::Testing::RunToEnd;
using Utilities::EncodingUtility;
using Utilities::MD5Utility;
using MH = Quillet::CloudStorage::MetadataHolderExtensions;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return EncodingUtility::GetBytes(text);
}

std::shared_ptr<Models::CreateRequest> Creating(const std::string& content,
                                                std::shared_ptr<MetadataMap> metadata = nullptr)
{
    auto request = std::make_shared<Models::CreateRequest>();
    request->File = Bytes(content);
    request->Metadata = std::move(metadata);
    return request;
}

std::shared_ptr<Models::UpdateRequest> Updating(const std::string& identifier, const std::string& content,
                                                std::shared_ptr<MetadataMap> metadata = nullptr)
{
    auto request = std::make_shared<Models::UpdateRequest>();
    request->Identifier = identifier;
    request->File = Bytes(content);
    request->Metadata = std::move(metadata);
    return request;
}

// Members are initialised in the order written, and Client uses network and store, so both must
// stand above alice and bob. The clients share them: a condition set by a test applies to each
// client, and what one stores the others can meet. Unless a test changes it, the network delay is
// 0.1 s.
struct CloudStorageServiceStubTest : ::testing::Test {
    std::shared_ptr<CloudStorageStub> store = std::make_shared<CloudStorageStub>();
    std::shared_ptr<NetworkStub> network = std::make_shared<NetworkStub>(0.1f);
    std::shared_ptr<CloudStorageServiceStub> alice = Client("alice");
    std::shared_ptr<CloudStorageServiceStub> bob = Client("bob");
    // Last, so that it cancels what is still pending while the services exist.
    Platform::Testing::TestLoop loop;

    CloudStorageServiceStubTest() { loop.Step(kFrame); }

    std::shared_ptr<CloudStorageServiceStub> Client(const std::string& token)
    {
        return std::make_shared<CloudStorageServiceStub>(token, network, store);
    }

    std::shared_ptr<Models::UpdateResult> Create(CloudStorageServiceStub& client, const std::string& path,
                                                 const std::string& content,
                                                 std::shared_ptr<MetadataMap> metadata = nullptr)
    {
        return Await(loop, client.Create(Creating(content, std::move(metadata)), path, nullptr, {}));
    }

    std::string ReadText(CloudStorageServiceStub& client, const std::string& path)
    {
        const auto result = Await(loop, client.Read(path, nullptr, {}));
        return EncodingUtility::GetString(result->File);
    }

    // The backend error a task ended with.
    template <class T>
    CloudStorageBackendException BackendError(const Task<T>& task)
    {
        // GetResult rethrows what the task ended with, so the loop must have finished the task
        // first. A task that has already ended may be passed too, and its error can be read more
        // than once.
        RunToEnd(loop, task);
        try {
            task.GetResult();
        } catch (const CloudStorageBackendException& e) {
            return e;
        } catch (const std::exception& e) {
            // ADD_FAILURE is used because FAIL returns from the function without a value and so
            // does not compile here. The test goes on with an OK error, which the caller's
            // comparison with a failure status also rejects.
            ADD_FAILURE() << "another error: " << e.what();
        }
        ADD_FAILURE() << "no error";
        return CloudStorageBackendException(HttpStatusCode::OK, "");
    }
};

TEST_F(CloudStorageServiceStubTest, LimitsAreCheckedBeforeAnyDelay)
{
    // With 5 s of delay, a task that is complete as soon as it is returned must have failed before
    // the network delay was awaited.
    network->delay = 5.0f;
    const std::string longest(Utilities::CloudStorageUtility::uriMaxLenght, 'p');
    const std::string tooLong = longest + "p";
    // Wrapping in Task<void> drops the different result types, so the five operations fit one
    // list. GetMetadataList takes no path and so has no place here.
    const std::vector<std::function<Task<void>(const std::string&)>> operations = {
        [&](const std::string& p) -> Task<void> { co_await alice->Read(p, nullptr, {}); },
        [&](const std::string& p) -> Task<void> { co_await alice->Create(Creating("x"), p, nullptr, {}); },
        [&](const std::string& p) -> Task<void> { co_await alice->Update(Updating("id", "x"), p, nullptr, {}); },
        [&](const std::string& p) -> Task<void> { co_await alice->Delete(p, "id", nullptr, {}); },
        [&](const std::string& p) -> Task<void> { co_await alice->GetMetadata(p, nullptr, {}); },
    };
    for (const auto& operation : operations) {
        const auto refused = operation(tooLong);
        ASSERT_TRUE(refused.IsCompleted());
        EXPECT_EQ(BackendError(refused).StatusCode, HttpStatusCode::RequestUriTooLong);
        EXPECT_TRUE(std::string(BackendError(refused).what()) == "Resource path " + tooLong + " is too long");
        // The longest path gets past the check and waits for the network.
        EXPECT_FALSE(operation(longest).IsCompleted());
    }

    network->delay = 0.0f;
    auto largest = Creating("");
    largest->File.assign(Utilities::CloudStorageUtility::maxRequestBodySize, 'a');
    // A body of exactly the limit passes. The letter a is one byte in UTF-8, so the stored text
    // has as many bytes as the request, and its length is the limit itself, 32000000.
    const auto created = Await(loop, alice->Create(largest, "big", nullptr, {}));
    EXPECT_EQ(MH::GetContentLength(*created), "32000000");

    auto tooLarge = Updating(created->metadata->At("identifier").value(), "");
    tooLarge->File.assign(Utilities::CloudStorageUtility::maxRequestBodySize + 1, 'b');
    network->delay = 5.0f;
    for (const auto& refused :
         {alice->Update(tooLarge, "big", nullptr, {}),
          alice->Create(Creating(std::string(tooLarge->File.begin(), tooLarge->File.end())), "other", nullptr, {})}) {
        ASSERT_TRUE(refused.IsCompleted());
        const auto error = BackendError(refused);
        EXPECT_EQ(error.StatusCode, HttpStatusCode::RequestEntityTooLarge);
        EXPECT_STREQ(error.what(), "The request body is too large and exceeds the maximum permissible limit");
    }
    // The refused update and creates added nothing, and the create of the longest path has not got
    // past its 5 s delay, so "big" stands alone.
    EXPECT_EQ(store->resources.size(), 1u);
}

TEST_F(CloudStorageServiceStubTest, ASingleNetworkErrorFailsOnceAtOnce)
{
    network->networkError = true;
    network->singleError = true;
    // Checked without running the loop: the error is thrown ahead of the first wait, so the
    // fixture's 0.1 s delay does not apply.
    const auto failed = alice->GetMetadataList(nullptr, {});
    ASSERT_TRUE(failed.IsCompleted());
    try {
        failed.GetResult();
        FAIL() << "no error";
    } catch (const CloudStorageNetworkException& e) {
        EXPECT_STREQ(e.what(), "Simulated network error");
        EXPECT_FALSE(e.IsTimeoutError());
    }
    EXPECT_FALSE(network->networkError);
    EXPECT_TRUE(Await(loop, alice->GetMetadataList(nullptr, {}))->Inventory.empty());

    // Without SingleError it goes on failing.
    network->singleError = false;
    network->networkError = true;
    for (int i = 0; i < 2; ++i) {
        EXPECT_THROW(Await(loop, alice->GetMetadataList(nullptr, {})), CloudStorageNetworkException);
    }
}

TEST_F(CloudStorageServiceStubTest, AnEmulatedStatusFailsWithItsName)
{
    network->httpStatusCode = HttpStatusCode::ServiceUnavailable;
    network->singleError = true;
    const auto error = BackendError(alice->GetMetadataList(nullptr, {}));
    EXPECT_EQ(error.StatusCode, HttpStatusCode::ServiceUnavailable);
    EXPECT_STREQ(error.what(), "ServiceUnavailable");
    EXPECT_EQ(network->HttpStatusCode(), HttpStatusCode::OK);
    EXPECT_NO_THROW(Await(loop, alice->GetMetadataList(nullptr, {})));

    // A number that no member names is written as digits, and stays while SingleError is off.
    network->singleError = false;
    network->httpStatusCode = static_cast<HttpStatusCode>(599);
    for (int i = 0; i < 2; ++i) {
        // No resource "p" exists, yet 599 is reported and not 404, because the emulated status
        // fails the call before the lookup.
        const auto repeated = BackendError(alice->Read("p", nullptr, {}));
        EXPECT_EQ(static_cast<int>(repeated.StatusCode), 599);
        EXPECT_STREQ(repeated.what(), "599");
    }
    // A success status other than 200 is no failure.
    network->httpStatusCode = HttpStatusCode::NoContent;
    EXPECT_NO_THROW(Await(loop, alice->GetMetadataList(nullptr, {})));
}

TEST_F(CloudStorageServiceStubTest, ProgressIsEmulatedOnlyForASink)
{
    network->delay = 0.5f;
    Create(*alice, "p", "content");
    // Without a sink, only the network delay (and the frame that ends it).
    EXPECT_NEAR(RunToEnd(loop, alice->GetMetadata("p", nullptr, {})), 0.5, 2 * kFrame);
    EXPECT_NEAR(RunToEnd(loop, alice->Read("p", nullptr, {})), 0.5, 2 * kFrame);

    // The expected report count is the progress duration over the 0.05 s interval: 0.5 s gives 10
    // and 1.0 s gives 20.
    struct Case {
        std::function<Task<void>(ProgressSink)> operation;
        double duration;
        int reports;
    };
    // The order matters: Create makes "q", and the Delete case after it removes it, first asking
    // for the identifier that Delete wants. The lambdas are coroutines, whose captures live in the
    // closure and not in the coroutine frame. The Delete lambda uses its capture again after a
    // wait, so the array must outlive the tasks.
    const Case cases[] = {
        {[&](ProgressSink s) -> Task<void> { co_await alice->GetMetadata("p", s, {}); }, 0.5, 10},
        {[&](ProgressSink s) -> Task<void> { co_await alice->Read("p", s, {}); }, 1.0, 20},
        {[&](ProgressSink s) -> Task<void> { co_await alice->GetMetadataList(s, {}); }, 1.0, 20},
        {[&](ProgressSink s) -> Task<void> { co_await alice->Create(Creating("x"), "q", s, {}); }, 1.0, 20},
        // Delete never uses its sink.
        {[&](ProgressSink s) -> Task<void> {
             const auto metadata = co_await alice->GetMetadata("q", nullptr, {});
             co_await alice->Delete("q", MH::GetIdentifier(*metadata), s, {});
         },
         0.0, 0},
    };
    for (const auto& c : cases) {
        std::vector<float> reports;
        const auto task = c.operation(Progress<float>::Create([&](float p) { reports.push_back(p); }));
        const double took = RunToEnd(loop, task);
        task.GetResult();
        ASSERT_EQ(static_cast<int>(reports.size()), c.reports);
        if (c.reports > 0) {
            // Each wait can overrun by part of a frame. There are c.reports progress waits and one
            // for the network, so 20 reports allow 22 frames, one of them to spare.
            EXPECT_NEAR(took, 0.5 + c.duration, (c.reports + 2) * kFrame);
            EXPECT_FLOAT_EQ(reports.front(), 1.0f / static_cast<float>(c.reports));
            EXPECT_EQ(reports.back(), 1.0f);
            EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        }
    }
}

TEST_F(CloudStorageServiceStubTest, EachOwnerSeesItsOwnResources)
{
    Create(*alice, "shared/state", "from alice");
    Create(*bob, "shared/state", "from bob");
    EXPECT_EQ(ReadText(*alice, "shared/state"), "from alice");
    EXPECT_EQ(ReadText(*bob, "shared/state"), "from bob");

    auto carol = Client("carol");
    const auto missing = BackendError(carol->Read("shared/state", nullptr, {}));
    EXPECT_EQ(missing.StatusCode, HttpStatusCode::NotFound);
    EXPECT_STREQ(missing.what(), "Resource shared/state not found");
    EXPECT_EQ(BackendError(carol->GetMetadata("shared/state", nullptr, {})).StatusCode, HttpStatusCode::NotFound);
    // The identifier is wrong as well, but the lookup by owner comes first, so the answer is 404
    // and not 412.
    EXPECT_EQ(BackendError(carol->Update(Updating("x", "y"), "shared/state", nullptr, {})).StatusCode,
              HttpStatusCode::NotFound);
    EXPECT_TRUE(Await(loop, carol->GetMetadataList(nullptr, {}))->Inventory.empty());

    // A second create by the same owner is refused; the token changes the owner at once.
    EXPECT_EQ(BackendError(alice->Create(Creating("again"), "shared/state", nullptr, {})).StatusCode,
              HttpStatusCode::Forbidden);
    // carol now has bob's key, and the lookup uses the token held at that moment, so the same
    // client object finds bob's resource.
    carol->SetAuthToken("bob");
    EXPECT_EQ(ReadText(*carol, "shared/state"), "from bob");
}

TEST_F(CloudStorageServiceStubTest, DeleteFindsThePathsFirstResourceWhoeverOwnsIt)
{
    // alice's resource is added first and is therefore the one that a lookup by path alone
    // returns.
    const auto fromAlice = Create(*alice, "shared/state", "from alice");
    const auto fromBob = Create(*bob, "shared/state", "from bob");

    // bob presents the right identifier for his own resource and is still refused: Delete has
    // found alice's, and the owner is compared before the identifier.
    const auto unauthorized = BackendError(bob->Delete("shared/state", MH::GetIdentifier(*fromBob), nullptr, {}));
    EXPECT_EQ(unauthorized.StatusCode, HttpStatusCode::Unauthorized);
    EXPECT_STREQ(unauthorized.what(), "Unauthorized resource shared/state for token");

    const auto missing = BackendError(alice->Delete("nothing/here", "id", nullptr, {}));
    EXPECT_EQ(missing.StatusCode, HttpStatusCode::PreconditionFailed);
    EXPECT_STREQ(missing.what(), "Resource nothing/here not found for token");

    const auto stale = BackendError(alice->Delete("shared/state", MH::GetIdentifier(*fromBob), nullptr, {}));
    EXPECT_EQ(stale.StatusCode, HttpStatusCode::PreconditionFailed);
    EXPECT_STREQ(stale.what(), "Cannot delete because resource shared/state md5 does not match");
    EXPECT_EQ(store->resources.size(), 2u);

    Await(loop, alice->Delete("shared/state", MH::GetIdentifier(*fromAlice), nullptr, {}));
    // Now bob's is the first at that path.
    Await(loop, bob->Delete("shared/state", MH::GetIdentifier(*fromBob), nullptr, {}));
    EXPECT_TRUE(store->resources.empty());
}

TEST_F(CloudStorageServiceStubTest, AStaleIdentifierChangesNothing)
{
    const auto created = Create(*alice, "p", "first", std::make_shared<MetadataMap>(MetadataMap{{"app_version", "1"}}));
    // This is a copy of the stored resource, while "after" below is a reference to the one in the
    // store, so the comparison shows whether the refused update touched it.
    const auto before = *store->resources.front();
    const auto stale = BackendError(alice->Update(Updating("not-it", "second"), "p", nullptr, {}));
    EXPECT_EQ(stale.StatusCode, HttpStatusCode::PreconditionFailed);
    EXPECT_STREQ(stale.what(), "Resource p cannot be replace: md5 do not match");
    const auto& after = *store->resources.front();
    EXPECT_EQ(after.data, before.data);
    EXPECT_EQ(after.metadata, before.metadata);
    EXPECT_EQ(after.identifier, before.identifier);
}

TEST_F(CloudStorageServiceStubTest, AWriteSetsTheManagedKeys)
{
    auto metadata = std::make_shared<MetadataMap>(MetadataMap{{"app_version", "1.2"}, {"data_generation", "3"}});
    const auto created = Create(*alice, "profile/app/state", "{\"a\":1}", metadata);
    EXPECT_EQ(created->PathToResource, "profile/app/state");
    // The content is plain ASCII, so the stored text has the same bytes as the request, and the
    // identifier, MD5 hash, ETag and content MD5 all come out equal. The text {"a":1} is 7 bytes
    // long, hence the length below.
    const std::string identifier = MD5Utility::CalculateBase64EncodedMD5(Bytes("{\"a\":1}"));
    EXPECT_EQ(MH::GetIdentifier(*created), identifier);
    EXPECT_EQ(MH::GetMD5Hash(*created), identifier);
    EXPECT_EQ(MH::GetETag(*created), identifier);
    EXPECT_EQ(MH::GetContentMD5(*created), identifier);
    EXPECT_EQ(MH::GetContentLength(*created), "7");
    EXPECT_EQ(MH::GetFileName(*created), "state");
    EXPECT_EQ(MH::GetContentType(*created), "json");
    EXPECT_EQ(MH::GetAppVersion(*created), "1.2");
    EXPECT_EQ(MH::DataGeneration(*created), 3);
    const auto createdOn = MH::GetCreatedOnDateTime(*created);
    EXPECT_EQ(createdOn.Kind(), Platform::Core::DateTimeKind::Unspecified);
    // A tick is 100 ns, so dividing by 1e7 gives seconds. The 5 s allow for the time the test
    // takes and for a stamp written in whole seconds.
    EXPECT_NEAR(static_cast<double>(createdOn.Ticks() - Platform::Core::DateTime::UtcNow().Ticks()) / 1e7, 0.0, 5.0);
    EXPECT_EQ(MH::GetLastModified(*created).size(), std::string("03/07/2025 14:05:09").size());
    // The caller's map is the caller's: the store kept a copy.
    EXPECT_FALSE(metadata->Contains("identifier"));
    EXPECT_EQ(Create(*alice, "no-slash", "x")->metadata->At("filename"), "no-slash");

    // An update without metadata keeps the earlier pairs, "createdon" included;
    // the identifier it must present is the one the write gave.
    const auto updated =
        Await(loop, alice->Update(Updating(identifier, "{\"a\":2}"), "profile/app/state", nullptr, {}));
    // An update does not write the creation time again, and null metadata has left the old value
    // in place.
    EXPECT_EQ(MH::GetCreatedOn(*updated), MH::GetCreatedOn(*created));
    EXPECT_EQ(MH::GetAppVersion(*updated), "1.2");
    EXPECT_NE(MH::GetIdentifier(*updated), identifier);
    EXPECT_EQ(MH::GetETag(*updated), MH::GetIdentifier(*updated));

    // One with metadata replaces the pairs: "createdon" is gone unless brought.
    const auto replaced =
        Await(loop, alice->Update(Updating(MH::GetIdentifier(*updated), "{}",
                                           std::make_shared<MetadataMap>(MetadataMap{{"app_version", "2"}})),
                                  "profile/app/state", nullptr, {}));
    // The given map took the place of the stored one before the managed keys were written, so what
    // remains is the caller's app_version and the keys an update writes.
    EXPECT_FALSE(replaced->metadata->Contains("createdon"));
    EXPECT_FALSE(replaced->metadata->Contains("data_generation"));
    EXPECT_EQ(MH::GetAppVersion(*replaced), "2");
    EXPECT_TRUE(replaced->metadata->Contains("last-modified"));
}

TEST_F(CloudStorageServiceStubTest, ResultsAreCopiesAndListingsKeepThePathsCase)
{
    Create(*alice, "Profile/App/State", "x");
    Create(*bob, "other", "y");
    auto read = Await(loop, alice->Read("Profile/App/State", nullptr, {}));
    read->metadata->Set("identifier", std::string("changed"));
    const auto again = Await(loop, alice->GetMetadata("Profile/App/State", nullptr, {}));
    EXPECT_NE(MH::GetIdentifier(*again), "changed");

    const auto listing = Await(loop, alice->GetMetadataList(nullptr, {}));
    ASSERT_EQ(listing->Inventory.size(), 1u);
    EXPECT_TRUE(listing->Inventory.Contains("Profile/App/State"));

    // Two resources of one owner at one path exist only through Add; the listing refuses them.
    store->Add(std::make_shared<Resource>(*store->resources.front()));
    // The store's Add accepts a second resource with the same owner and path, and the listing,
    // keyed by path, cannot hold both.
    EXPECT_THROW(Await(loop, alice->GetMetadataList(nullptr, {})), std::invalid_argument);
}

TEST_F(CloudStorageServiceStubTest, TimeStampsFollowTheOffset)
{
    // The offset is set on alice's service alone. The stamp is then compared with the real time,
    // and the tick difference turned into seconds: 1 h is 3600.
    alice->NowDateTimeOffset = std::chrono::hours(1);
    const auto created = Create(*alice, "p", "x");
    const double ahead = static_cast<double>(MH::GetLastModifiedDateTime(*created).Ticks() -
                                             Platform::Core::DateTime::UtcNow().Ticks()) /
                         Platform::Core::DateTime::kTicksPerSecond;
    EXPECT_NEAR(ahead, 3600.0, 5.0);
}

TEST_F(CloudStorageServiceStubTest, BytesThatAreNotUtf8ComeBackAltered)
{
    auto request = Creating("");
    // 0xFF cannot occur in UTF-8, and 0xC3 opens a two-byte sequence that is cut off. Conversion
    // to text replaces each with U+FFFD, which is three bytes long, so 3 bytes sent become 3 + 1 +
    // 3 = 7 stored.
    request->File = {0xFF, 'a', 0xC3};
    const auto created = Await(loop, alice->Create(request, "p", nullptr, {}));
    const auto read = Await(loop, alice->Read("p", nullptr, {}));
    // The literal is split because a hex escape takes in all the hex digits that follow it, and a
    // is one.
    EXPECT_EQ(read->File, Bytes("\xEF\xBF\xBD"
                                "a"
                                "\xEF\xBF\xBD"));
    // The identifier comes from the bytes sent and the content MD5 from the text stored, so they
    // part here. An update must present the former.
    EXPECT_EQ(MH::GetIdentifier(*created), MD5Utility::CalculateBase64EncodedMD5(request->File));
    EXPECT_NE(MH::GetContentMD5(*created), MH::GetIdentifier(*created));
    EXPECT_EQ(MH::GetContentLength(*created), "7");
}

TEST_F(CloudStorageServiceStubTest, CancellationKeepsWhatWasDoneBeforeTheWait)
{
    CancellationTokenSource source;
    // The sink is needed: without one there is no progress wait after the resource has been added,
    // and the create could not be caught between adding it and stamping it.
    const auto create = alice->Create(Creating("x"), "p", Progress<float>::Create([](float) {}), source.Token());
    loop.Steps(20, kFrame);
    ASSERT_FALSE(create.IsCompleted());
    source.Cancel();
    RunToEnd(loop, create);
    EXPECT_TRUE(create.IsCanceled());
    ASSERT_EQ(store->resources.size(), 1u);
    // The managed keys are written after the progress wait, which was cancelled, so the resource
    // is there without them and still blocks its path below.
    EXPECT_FALSE(store->resources.front()->Metadata()->Contains("identifier"));
    EXPECT_EQ(BackendError(alice->Create(Creating("x"), "p", nullptr, {})).StatusCode, HttpStatusCode::Forbidden);

    // Two creates of one path at once: one resource and one refusal.
    const auto first = alice->Create(Creating("1"), "q", nullptr, {});
    // Both wait out the same delay. The first to resume looks up "q" and adds it without a wait in
    // between, so the second then finds it taken.
    const auto second = alice->Create(Creating("2"), "q", nullptr, {});
    RunToEnd(loop, first);
    RunToEnd(loop, second);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(BackendError(second).StatusCode, HttpStatusCode::Forbidden);
    EXPECT_EQ(store->GetResources("alice").size(), 2u);
}

TEST(CloudStorageScriptableStub, HandsEveryOperationToTheStoreOfItsData)
{
    auto inner = std::make_shared<CloudStorageStub>();
    const auto asset = Platform::Engine::ScriptableObject::Create<CloudStorageScriptableStub>(
        "CloudStorageStub", [&](CloudStorageScriptableStub& a) { a.stub = inner; });
    auto resource = std::make_shared<Resource>();
    resource->authToken = "t";
    resource->path = "p";
    asset->Add(resource);
    EXPECT_EQ(inner->resources.size(), 1u);
    EXPECT_TRUE(asset->Contains("p", "t"));
    EXPECT_FALSE(asset->Contains("p", "T"));
    EXPECT_FALSE(asset->Contains("P", "t"));
    EXPECT_EQ(asset->Get("p"), resource);
    EXPECT_EQ(asset->GetResources("t").size(), 1u);
    // An equal copy removes nothing: Remove goes by the identity of the object, not by its path or
    // owner.
    asset->Remove(std::make_shared<Resource>(*resource));
    EXPECT_EQ(asset->Resources().size(), 1u);
    asset->Remove(resource);
    EXPECT_TRUE(inner->resources.empty());
}

} // namespace
