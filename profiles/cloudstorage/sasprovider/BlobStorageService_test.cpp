#include "profiles/cloudstorage/sasprovider/BlobStorageService.h"

#include "profiles/cloudstorage/ArgumentExceptions.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/cloudstorage/sasprovider/SasTestFixture.h"

#include <gtest/gtest.h>

namespace Quillet::CloudStorage::Testing {
namespace {

using Mirabon::Net::Http::HttpStatusCode;
using MH = MetadataHolderExtensions;
using Utilities::EncodingUtility;

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return EncodingUtility::GetString(bytes);
}

// The status of a backend error, or 0 for anything else.
int StatusOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CloudStorageBackendException& e) {
        return static_cast<int>(e.StatusCode);
    } catch (...) {
        return 0;
    }
}

using BlobStore = EmulatorFixture;

TEST_F(BlobStore, CreatesReadsHeadsAndDeletesABlockBlob)
{
    auto metadata = std::make_shared<MetadataMap>(MetadataMap{{"app_version", std::string("1.2")}});
    const auto created =
        Run(blob->Create(Creating("hello", metadata), provider.Sign("p1/app/state", "cw"), nullptr, {}));
    // The blob's own path, not the resource path the caller knows.
    EXPECT_EQ(created->PathToResource, provider.BlobPath("p1/app/state"));
    const std::string etag = MH::GetIdentifier(*created);
    EXPECT_FALSE(etag.empty());
    EXPECT_EQ(MH::GetETag(*created), etag);
    EXPECT_EQ(MH::GetFileName(*created), "state");
    EXPECT_EQ(MH::GetContentMD5(*created),
              Utilities::MD5Utility::CalculateBase64EncodedMD5(EncodingUtility::GetBytes("hello")));
    EXPECT_EQ(MH::GetAppVersion(*created), "1.2");

    const auto read = Run(blob->Read(provider.Sign("p1/app/state", "r"), nullptr, {}));
    EXPECT_EQ(Text(read->File), "hello");
    EXPECT_EQ(MH::GetIdentifier(*read), etag);
    EXPECT_EQ(MH::GetAppVersion(*read), "1.2");
    EXPECT_EQ(MH::GetContentLength(*read), "5");
    EXPECT_NO_THROW(MH::GetLastModifiedDateTime(*read));

    const auto head = Run(blob->GetMetadata(provider.Sign("p1/app/state", "r"), nullptr, {}));
    EXPECT_EQ(MH::GetIdentifier(*head), etag);
    EXPECT_EQ(MH::GetAppVersion(*head), "1.2");
    EXPECT_EQ(MH::GetLastModified(*head), MH::GetLastModified(*read));

    Run(blob->Delete(provider.Sign("p1/app/state", "d"), etag, nullptr, {}));
    EXPECT_EQ(StatusOf(Error(blob->Read(provider.Sign("p1/app/state", "r"), nullptr, {}))), 404);
    EXPECT_EQ(StatusOf(Error(blob->GetMetadata(provider.Sign("p1/app/state", "r"), nullptr, {}))), 404);
}

TEST_F(BlobStore, AStaleIdentifierIsRefusedAndLeavesTheStoredVersionWhole)
{
    auto first = std::make_shared<MetadataMap>(MetadataMap{{"app_version", std::string("1")}});
    const auto created = Run(blob->Create(Creating("one", first), provider.Sign("r", "cw"), nullptr, {}));
    auto second = std::make_shared<MetadataMap>(MetadataMap{{"app_version", std::string("2")}});
    const auto updated =
        Run(blob->Update(Updating(MH::GetIdentifier(*created), "two", second), provider.Sign("r", "w"), nullptr, {}));
    const std::string current = MH::GetIdentifier(*updated);
    EXPECT_NE(current, MH::GetIdentifier(*created));

    auto third = std::make_shared<MetadataMap>(MetadataMap{{"app_version", std::string("3")}});
    EXPECT_EQ(StatusOf(Error(blob->Update(Updating(MH::GetIdentifier(*created), "three", third),
                                          provider.Sign("r", "w"), nullptr, {}))),
              412);
    EXPECT_EQ(StatusOf(Error(blob->Delete(provider.Sign("r", "d"), MH::GetIdentifier(*created), nullptr, {}))), 412);

    const auto read = Run(blob->Read(provider.Sign("r", "r"), nullptr, {}));
    EXPECT_EQ(Text(read->File), "two");
    EXPECT_EQ(MH::GetAppVersion(*read), "2");
    EXPECT_EQ(MH::GetIdentifier(*read), current);
}

TEST_F(BlobStore, RefusesASecondCreateAMissingBlobAndAnAccessNotSigned)
{
    Run(blob->Create(Creating("mine"), provider.Sign("twice", "cw"), nullptr, {}));
    // A create never replaces what another device made since its peek.
    EXPECT_EQ(StatusOf(Error(blob->Create(Creating("theirs"), provider.Sign("twice", "cw"), nullptr, {}))), 409);
    EXPECT_EQ(Text(Run(blob->Read(provider.Sign("twice", "r"), nullptr, {}))->File), "mine");

    EXPECT_EQ(StatusOf(Error(blob->Read(provider.Sign("missing", "r"), nullptr, {}))), 404);
    EXPECT_EQ(StatusOf(Error(blob->Read(provider.Sign("twice", "w"), nullptr, {}))), 403);
    EXPECT_EQ(StatusOf(Error(blob->Update(Updating("\"x\"", "y"), provider.Sign("twice", "r"), nullptr, {}))), 403);
}

TEST_F(BlobStore, StoredMetadataNamedLikeAnEntryOfItsOwnReplacesItOnRead)
{
    // "etag" in the request's metadata: stored, then the result's own "etag" collides.
    auto clash = std::make_shared<MetadataMap>(MetadataMap{{"etag", std::string("mine")}});
    try {
        Run(blob->Create(Creating("x", clash), provider.Sign("clash", "cw"), nullptr, {}));
        ADD_FAILURE() << "a duplicate key must fail the create";
    } catch (const DuplicateKeyException& e) {
        EXPECT_EQ(e.key, "etag");
    }
    const auto stored = Run(blob->GetMetadata(provider.Sign("clash", "r"), nullptr, {}));
    EXPECT_EQ(MH::GetETag(*stored), "mine");
    EXPECT_NE(MH::GetIdentifier(*stored), "mine");

    auto named = std::make_shared<MetadataMap>(MetadataMap{{"filename", std::string("chosen.json")}});
    EXPECT_THROW(Run(blob->Create(Creating("x", named), provider.Sign("dir/named", "cw"), nullptr, {})),
                 DuplicateKeyException);
    EXPECT_EQ(MH::GetFileName(*Run(blob->Read(provider.Sign("dir/named", "r"), nullptr, {}))), "chosen.json");
}

TEST_F(BlobStore, ArgumentChecksFailBeforeAnythingIsSent)
{
    const std::string nowhere =
        "https://127.0.0.1:" + std::to_string(Platform::Testing::HttpsTestServer::ClosedPort()) + "/a/b/c?sig=SECRET";
    const auto message = [&](const auto& task) {
        try {
            Finish(loop, task);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("<no error>");
    };
    EXPECT_EQ(message(blob->Update(Updating(" \t", "x"), nowhere, nullptr, {})), "Identifier can't be null.");
    EXPECT_EQ(message(blob->Delete(nowhere, "", nullptr, {})), "identifier can't be null.");
    auto untyped = Creating("x");
    untyped->ContentType = " ";
    EXPECT_EQ(message(blob->Create(untyped, nowhere, nullptr, {})), "ContentType cannot be null or empty!");
    auto upper = std::make_shared<MetadataMap>(MetadataMap{{"ok", std::string("1")}, {"appVersion", std::string("1")}});
    EXPECT_EQ(message(blob->Create(Creating("x", upper), nowhere, nullptr, {})),
              "Metadata KeyValuePair Key: \"appVersion\" contains uppercase letters! Metadata keys MUST be lowercase.");

    // Only https: the signature never travels in the clear; no answer is a network error.
    const auto plain = Error(blob->Read("http://127.0.0.1:1/a/b?sig=SECRET", nullptr, {}));
    EXPECT_THROW(std::rethrow_exception(plain), CloudStorageNetworkException);
    const auto refused = Error(blob->Read(nowhere, nullptr, {}));
    try {
        std::rethrow_exception(refused);
    } catch (const CloudStorageNetworkException& e) {
        EXPECT_EQ(std::string(e.what()).find("SECRET"), std::string::npos) << e.what();
    }
}

TEST(BlobStorageService, ThePathOfAnAddressKeepsItsEscapesAndDropsItsQuery)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://h:1/acc/c/p%20q/state?sv=1&sig=a%2Fb", "/acc/c/p%20q/state"},
        {"https://h/acc/c/x#frag", "/acc/c/x"},
        {"https://h", ""},
    };
    for (const auto& [address, path] : cases) {
        EXPECT_EQ(SasProvider::BlobStorageService::PathOf(address), path) << address;
    }
}

} // namespace
} // namespace Quillet::CloudStorage::Testing
