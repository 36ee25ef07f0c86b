/*
 * Checks the metadata readers on small hand-made maps, then the size limits, digests and text
 * conversions of the storage utilities. Most metadata cases wrap a map in a result record and read
 * it back through the holder interface; one uses a stub resource instead, whose map lives only as
 * long as the call. Pointer comparisons tell a shared map from a copied one, and the limits are
 * tried at the last accepted size and one past it.
 */
#include "profiles/cloudstorage/MetadataHolderExtensions.h"

#include "platform/core/FormatException.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/Results.h"
#include "profiles/cloudstorage/stubs/CloudStorageStub.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Quillet::CloudStorage;
using namespace Quillet::CloudStorage::Utilities;
using Mirabon::Net::Http::HttpStatusCode;
using Platform::Core::DateTimeKind;
using Platform::Core::FormatException;
using MH = Quillet::CloudStorage::MetadataHolderExtensions;

namespace {

// The record owns a map of its own, so a test can change it through the holder and look at the
// effect directly.
Models::MetadataResult Holding(MetadataMap map)
{
    Models::MetadataResult holder;
    holder.metadata = std::make_shared<MetadataMap>(std::move(map));
    return holder;
}

TEST(MetadataHolderExtensions, ReadTheWellKnownKeys)
{
    // The awkward values are deliberate: a key without a value, blanks around a negative number,
    // and a plus sign before the largest 32-bit number.
    const auto holder = Holding({{"identifier", "id"},
                                 {"etag", "tag"},
                                 {"md5hash", "h"},
                                 {"content-length", "7"},
                                 {"content-type", "json"},
                                 {"last-modified", "Fri, 07 Mar 2025 14:05:09 GMT"},
                                 {"createdon", "03/07/2025 14:05:09"},
                                 {"filename", "state"},
                                 {"content-md5", "m"},
                                 {"app_version", std::nullopt},
                                 {"data_format_int", " -12 "},
                                 {"data_generation", "+2147483647"}});
    // Each getter is paired with its expected text; the valueless "app_version" must read as empty
    // text instead of throwing.
    const std::pair<std::function<std::string(const IMetadataHolder&)>, std::string> texts[] = {
        {MH::GetIdentifier, "id"},   {MH::GetETag, "tag"},         {MH::GetMD5Hash, "h"},
        {MH::GetContentLength, "7"}, {MH::GetContentType, "json"}, {MH::GetFileName, "state"},
        {MH::GetContentMD5, "m"},    {MH::GetAppVersion, ""},      {MH::GetCreatedOn, "03/07/2025 14:05:09"},
    };
    for (const auto& [read, expected] : texts) {
        EXPECT_EQ(read(holder), expected);
    }
    EXPECT_EQ(MH::GetDataFormatInt(holder), -12);
    EXPECT_EQ(MH::DataGeneration(holder), 2147483647);
    // The "GMT" suffix makes the first date UTC, while the second names no zone and stays
    // unspecified. Their ticks still agree, since ticks count the clock reading without the kind;
    // this also shows that 03/07 is read month first, as 7 March.
    EXPECT_EQ(MH::GetLastModifiedDateTime(holder).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(MH::GetCreatedOnDateTime(holder).Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(MH::GetCreatedOnDateTime(holder).Ticks(), MH::GetLastModifiedDateTime(holder).Ticks());

    const auto empty = Holding({});
    EXPECT_THROW(MH::GetIdentifier(empty), KeyNotFoundException);
    EXPECT_THROW(MH::GetLastModifiedDateTime(empty), KeyNotFoundException);
    try {
        MH::GetETag(empty);
    } catch (const KeyNotFoundException& e) {
        // The exception names the key that was looked for, which tells a maintainer which entry
        // was absent.
        EXPECT_EQ(e.key, "etag");
    }
}

TEST(MetadataHolderExtensions, NumbersAndDatesThatDoNotParseAreFormatErrors)
{
    // Each text breaks one rule: no digits, a fraction, trailing letters, one past the 32-bit
    // maximum, a hexadecimal prefix, two signs, a blank between sign and digit, and no value at
    // all.
    for (const MetadataValue& text :
         std::vector<MetadataValue>{"", "1.0", "12a", "2147483648", "0x10", "+-1", "- 1", std::nullopt}) {
        EXPECT_THROW(MH::GetDataFormatInt(Holding({{"data_format_int", text}})), FormatException)
            << text.value_or("none");
    }
    // The keys are present in both date cases, so the failure must be a format error and not a
    // missing key.
    EXPECT_THROW(MH::GetLastModifiedDateTime(Holding({{"last-modified", "soon"}})), FormatException);
    EXPECT_THROW(MH::GetCreatedOnDateTime(Holding({{"createdon", std::nullopt}})), FormatException);
}

TEST(MetadataHolderExtensions, UnmanagedMetadataIsTheSameMapUnlessAManagedKeyIsThere)
{
    auto holder = Holding({{"identifier", "id"}, {"app_version", "1"}});
    const auto same = MH::GetUnmanagedMetadata(holder);
    // Compares the pointers, not the contents; the entry added next through the holder must
    // therefore show up in the returned map.
    EXPECT_EQ(same, holder.metadata);
    holder.metadata->Set("later", std::string("shows"));
    EXPECT_TRUE(same->Contains("later"));

    // The managed keys sit before and between the others, so the result also proves that the
    // remaining entries keep their order; map equality compares entries in sequence.
    auto managed = Holding({{"createdon", "a"}, {"identifier", "id"}, {"last-modified", "b"}, {"app_version", "1"}});
    const auto stripped = MH::GetUnmanagedMetadata(managed);
    EXPECT_NE(stripped, managed.metadata);
    EXPECT_EQ(*stripped, (MetadataMap{{"identifier", "id"}, {"app_version", "1"}}));
    // The filtered map is a separate one, so the source still has its four entries until the
    // in-place cleaning below.
    EXPECT_EQ(managed.metadata->size(), 4u);

    // The cleaning hands back the same object, which lets calls be chained, and leaves what the
    // filtered copy held.
    EXPECT_EQ(&MH::CleanManagedMetadataFields(managed), &managed);
    EXPECT_EQ(*managed.metadata, *stripped);
    auto without = Holding({{"x", "1"}});
    MH::CleanManagedMetadataFields(without);
    EXPECT_EQ(*without.metadata, (MetadataMap{{"x", "1"}}));
}

// The store's resources answer each call with a new map.
TEST(MetadataHolderExtensions, ReadsOutliveAMapMadeForTheCall)
{
    // If a getter returned a reference into the map, it would dangle here as soon as the call
    // ended.
    Stubs::Resource resource;
    resource.metadata = {{"identifier", std::string("id-1")}, {"last-modified", std::string("03/07/2025 14:05:09")}};
    EXPECT_EQ(MH::GetIdentifier(resource), "id-1");
    EXPECT_EQ(MH::GetLastModifiedDateTime(resource).ToGeneralString(), "03/07/2025 14:05:09");
}

TEST(MetadataHolderExtensions, ThePatchedIdentifierIsTheMd5Hash)
{
    auto holder = Holding({{"identifier", "old"}, {"md5hash", "h"}});
    EXPECT_EQ(&FrontEndProxy::MetadataHolderExtensions::PatchMD5HashIdentifier(holder), &holder);
    // The old identifier is replaced, not kept beside the hash.
    EXPECT_EQ(holder.metadata->At("identifier"), "h");
    auto noHash = Holding({{"identifier", "old"}});
    EXPECT_THROW(FrontEndProxy::MetadataHolderExtensions::PatchMD5HashIdentifier(noHash), KeyNotFoundException);
}

TEST(CloudStorageUtility, LimitsThePathAndTheBody)
{
    // 896 characters is the longest path accepted; 897 below is the first refused.
    EXPECT_NO_THROW(CloudStorageUtility::AssertUriLength(std::string(896, 'a')));
    // Characters, not bytes: 896 two-byte characters pass.
    std::string accented;
    // Each of these letters takes two bytes in UTF-8, so the path is 1792 bytes long and a limit
    // on bytes would refuse it.
    for (int i = 0; i < 896; ++i) {
        accented += "é";
    }
    EXPECT_NO_THROW(CloudStorageUtility::AssertUriLength(accented));
    try {
        CloudStorageUtility::AssertUriLength(std::string(897, 'a'));
        // Reached only when nothing was thrown; a try block is used here so that the status can be
        // checked as well.
        FAIL();
    } catch (const CloudStorageBackendException& e) {
        EXPECT_EQ(e.StatusCode, HttpStatusCode::RequestUriTooLong);
    }
    // Exactly 32,000,000 bytes pass; the single byte added next goes over the limit.
    std::vector<std::uint8_t> body(32'000'000);
    EXPECT_NO_THROW(CloudStorageUtility::AssertRequestBodySize(body));
    body.push_back(0);
    try {
        CloudStorageUtility::AssertRequestBodySize(body);
        FAIL();
    } catch (const CloudStorageBackendException& e) {
        EXPECT_EQ(e.StatusCode, HttpStatusCode::RequestEntityTooLarge);
    }
}

TEST(CloudStorageUtility, DigestsAndTextForms)
{
    const auto bytes = EncodingUtility::GetBytes("{\"a\":1}");
    EXPECT_EQ(MD5Utility::CalculateHexEncodedMD5Hash(EncodingUtility::GetBytes("")),
              "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5Utility::CalculateBase64EncodedMD5(EncodingUtility::GetBytes("")), "1B2M2Y8AsgTpgAmY7PhCfg==");
    // A digest is 16 bytes, and Base64 writes four characters for every started group of three:
    // six groups, 24 characters.
    EXPECT_EQ(MD5Utility::CalculateBase64EncodedMD5(bytes).size(), 24u);
    EXPECT_EQ(EncodingUtility::GetString(EncodingUtility::GetBytes("żółw ✓")), "żółw ✓");
    // 0xC3 opens a two-byte sequence, but 0x28 cannot continue it. The broken byte becomes the
    // replacement character U+FFFD, and 0x28 survives as "(".
    EXPECT_EQ(EncodingUtility::GetString(std::vector<std::uint8_t>{'a', 0xC3, 0x28}), "a\xEF\xBF\xBD(");

    const auto when = CloudStorageUtility::DeserializeDateTime("03/07/2025 14:05:09");
    // The written form has seven fraction digits and no zone suffix, as the parsed date named no
    // zone. Reading it back must give the same ticks.
    EXPECT_EQ(CloudStorageUtility::SerializeDateTime(when), "2025-03-07T14:05:09.0000000");
    EXPECT_EQ(CloudStorageUtility::DeserializeDateTime(CloudStorageUtility::SerializeDateTime(when)).Ticks(),
              when.Ticks());
}

} // namespace
