/*
 * Checks equality, hashing, copying and version order of commits built from small literals. One
 * test varies a single part at a time against a fixed commit; the other moves the remote date one
 * second around the local one.
 */
#include "profiles/sync/Commit.h"

#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Quillet::Synchronization {
namespace {

using CloudStorage::MetadataMap;

const std::vector<std::uint8_t> kBytes{1, 2, 3};

TEST(CommitTest, EqualityLooksAtTheBytesAndTheEntriesInTheirOrder)
{
    const MetadataMap ab{{"a", std::string("1")}, {"b", std::string("2")}};
    const MetadataMap ba{{"b", std::string("2")}, {"a", std::string("1")}};
    const Commit commit(kBytes, ab);

    EXPECT_TRUE(commit.Equals(&commit));
    EXPECT_FALSE(commit.Equals(nullptr));
    const Commit same(kBytes, ab);
    EXPECT_TRUE(commit.Equals(&same));
    EXPECT_EQ(commit.GetHashCode(), same.GetHashCode());

    const Commit reordered(kBytes, ba);
    EXPECT_FALSE(commit.Equals(&reordered)) << "the same entries added in another order";
    const Commit otherBytes({1, 2, 4}, ab);
    EXPECT_FALSE(commit.Equals(&otherBytes));
    const Commit metadataOnly(ab);
    EXPECT_FALSE(commit.Equals(&metadataOnly)) << "no data is not empty data";
    // A separate object, so the identity shortcut does not apply; two absent data values compare
    // equal.
    EXPECT_TRUE(metadataOnly.Equals(std::make_shared<Commit>(ab).get()));

    // The copies are the commit's own.
    std::vector<std::uint8_t> bytes = kBytes;
    MetadataMap entries = ab;
    const Commit copied(bytes, entries);
    // Had the commit kept references to its arguments, these two changes would now make it differ
    // from the first commit.
    bytes[0] = 9;
    entries.Set("c", std::string("3"));
    EXPECT_TRUE(commit.Equals(&copied));
}

TEST(CommitTest, TheLaterLastModifiedIsTheNewerVersion)
{
    Platform::Testing::LogCapture log;
    // Commits without data are enough, since CompareTo reads only the metadata.
    const auto at = [](const char* date) { return Commit(MetadataMap{{"last-modified", std::string(date)}}); };
    const Commit local = at("03/07/2025 14:05:09");
    EXPECT_EQ(local.CompareTo(at("03/07/2025 14:05:08")), -1) << "local newer: push";
    EXPECT_EQ(local.CompareTo(at("03/07/2025 14:05:10")), 1) << "remote newer: pull";
    EXPECT_EQ(local.CompareTo(at("03/07/2025 14:05:09")), 0);
    EXPECT_TRUE(log.Contains("Comparing remote 03/07/2025 14:05:08 and local 03/07/2025 14:05:09"));
    // The local date is readable here; it is the argument's missing entry that throws.
    EXPECT_THROW(local.CompareTo(Commit(MetadataMap{})), CloudStorage::KeyNotFoundException);
}

} // namespace
} // namespace Quillet::Synchronization
