/*
 * Checks the peek-then-change operations against an in-memory store whose network can be told to
 * fail. A recording subclass notes each delete and update before passing it on, so the tests see
 * both what was asked for and what the store then holds. The tasks make progress only while the
 * fixture's loop is stepped, which Await and RunToEnd do.
 */
#include "profiles/cloudstorage/CloudStorageServiceExtensions.h"

#include "profiles/cloudstorage/CloudTestLoop.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/cloudstorage/stubs/CloudStorageServiceStub.h"

#include <gtest/gtest.h>

using namespace Quillet::CloudStorage;
using namespace Quillet::CloudStorage::Stubs;
using Mirabon::Net::Http::HttpStatusCode;
using Quillet::CloudStorage::Testing::Await;
using Quillet::CloudStorage::Testing::RunToEnd;

namespace {

// The in-memory store, with a record of the deletes and updates it was asked for.
class RecordingStub : public CloudStorageServiceStub {
public:
    using CloudStorageServiceStub::CloudStorageServiceStub;

    std::vector<std::string> deletes;
    std::vector<std::shared_ptr<Models::UpdateRequest>> updates;

    Task<void> Delete(std::string path, std::string identifier, ProgressSink progress, CancellationToken token) override
    {
        // Noted before the moves below empty both strings; one entry reads "path identifier".
        deletes.push_back(path + " " + identifier);
        return CloudStorageServiceStub::Delete(std::move(path), std::move(identifier), std::move(progress),
                                               std::move(token));
    }
    Task<std::shared_ptr<Models::UpdateResult>> Update(std::shared_ptr<Models::UpdateRequest> update, std::string path,
                                                       ProgressSink progress, CancellationToken token) override
    {
        // Keeps a second pointer to the very request the store receives, so a test can look at its
        // fields afterwards.
        updates.push_back(update);
        return CloudStorageServiceStub::Update(std::move(update), std::move(path), std::move(progress),
                                               std::move(token));
    }
};

struct CloudStorageServiceExtensionsTest : ::testing::Test {
    // The fixture holds on to the network it gives the service, so a test can switch errors on
    // midway.
    std::shared_ptr<NetworkStub> network = std::make_shared<NetworkStub>(0.05f);
    std::shared_ptr<RecordingStub> service =
        std::make_shared<RecordingStub>("owner", network, std::make_shared<CloudStorageStub>());
    // Last, so that it cancels what is still pending while the services exist.
    Platform::Testing::TestLoop loop;

    // Requests differ only in their content; type and metadata are fixed, so a test can tell which
    // of them reach the store.
    std::shared_ptr<Models::CreateRequest> Request(const std::string& content)
    {
        auto request = std::make_shared<Models::CreateRequest>();
        request->File.assign(content.begin(), content.end());
        request->ContentType = "text/plain";
        request->Metadata = std::make_shared<MetadataMap>(MetadataMap{{"app_version", "7"}});
        return request;
    }
};

TEST_F(CloudStorageServiceExtensionsTest, SafeDeleteDeletesOnlyWhatIsThere)
{
    // The peek finds nothing, so the operation ends without an error and before any delete is
    // asked for.
    Await(loop, CloudStorageServiceExtensions::SafeDelete(service, "missing", {}));
    EXPECT_TRUE(service->deletes.empty());

    const auto created = Await(loop, service->Create(Request("x"), "p", nullptr, {}));
    // A failed peek ends the operation with its error and deletes nothing.
    network->httpStatusCode = HttpStatusCode::InternalServerError;
    // The error is used up by the peek: the SafeDelete further down succeeds without the flag
    // being reset.
    network->singleError = true;
    const auto failed = CloudStorageServiceExtensions::SafeDelete(service, "p", {});
    // Await would throw the error right here; running the task to its end first leaves it to be
    // examined in the try block.
    RunToEnd(loop, failed);
    try {
        failed.GetResult();
        FAIL() << "no error";
    } catch (const CloudStorageBackendException& e) {
        EXPECT_EQ(e.StatusCode, HttpStatusCode::InternalServerError);
    }
    EXPECT_TRUE(service->deletes.empty());

    Await(loop, CloudStorageServiceExtensions::SafeDelete(service, "p", {}));
    // One entry in all, with the identifier that creation gave: neither the missing path nor the
    // failed peek left one.
    EXPECT_EQ(service->deletes, std::vector<std::string>{"p " + MetadataHolderExtensions::GetIdentifier(*created)});
    // The resource is really gone, so looking it up is a backend error again.
    EXPECT_THROW(Await(loop, service->GetMetadata("p", nullptr, {})), CloudStorageBackendException);
}

TEST_F(CloudStorageServiceExtensionsTest, CreateOrUpdateReplacesTheCurrentVersion)
{
    const auto request = Request("first");
    const auto created = Await(loop, CloudStorageServiceExtensions::CreateOrUpdate(service, request, "p", nullptr, {}));
    // Nothing was stored at "p" yet, so this went through Create.
    EXPECT_TRUE(service->updates.empty());
    EXPECT_EQ(MetadataHolderExtensions::GetAppVersion(*created), "7");

    const auto second = Request("second");
    const auto updated = Await(loop, CloudStorageServiceExtensions::CreateOrUpdate(service, second, "p", nullptr, {}));
    // Must stop the test on failure, since front() of an empty vector is undefined.
    ASSERT_EQ(service->updates.size(), 1u);
    const auto& update = *service->updates.front();
    EXPECT_EQ(update.Identifier, MetadataHolderExtensions::GetIdentifier(*created));
    // The request said "text/plain", but its type is not carried into an update.
    EXPECT_EQ(update.ContentType, "application/octet-stream");
    EXPECT_EQ(update.File, second->File);
    EXPECT_EQ(update.Metadata, second->Metadata);
    // Replacing the content gives the resource a new identifier, so the old one no longer names
    // the current version.
    EXPECT_NE(MetadataHolderExtensions::GetIdentifier(*updated), MetadataHolderExtensions::GetIdentifier(*created));
}

} // namespace
