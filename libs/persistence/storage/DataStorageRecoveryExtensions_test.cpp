/*
 * Checks the recovering reads against a file store and a memory store, for values that are none,
 * mistyped, absent or readable. The tests compare pointers to tell a stored object from a
 * replacement, and count callbacks to see when recovery really took place.
 */
#include "libs/persistence/storage/DataStorageRecoveryExtensions.h"

#include "libs/persistence/MemoryDataStorage.h"
#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/storage/DataStorageManager.h"
#include "libs/persistence/testing/TestRecords.h"

#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

namespace Mirabon::AccountServices::Utilities {
namespace {

using HLDN::Persistence::Testing::ChapterStatus;
using HLDN::Persistence::Testing::LevelStatus;
using Recovery = DataStorageRecoveryExtensions;

class RecoveryTest : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        HLDN::Persistence::Testing::RegisterTestRecords();
    }

    std::shared_ptr<Storage::FileBaseStorageWithId> Store()
    {
        return std::make_shared<Storage::FileBaseStorageWithId>(
            "teacher", std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                           std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(), Folder() / "teacher.json"));
    }

    bool Logged(const std::string& text) const
    {
        // Compares the whole message, so the expected text has to be complete.
        for (const auto& entry : m_Logs) {
            if (entry.second == text) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(RecoveryTest, AMistypedRecordIsReplacedByADefaultAfterTheStoresOwnReloads)
{
    auto store = Store();
    store->Set("state", std::make_shared<ChapterStatus>());
    // Saved so that the reload the store attempts finds the same mistyped record again, and the
    // mismatch persists.
    store->Save();
    std::vector<std::pair<std::string, std::shared_ptr<LevelStatus>>> recovered;
    const auto value = Recovery::GetSafe<LevelStatus>(
        *store, "state",
        [] {
            auto l = std::make_shared<LevelStatus>();
            // Marks the object as coming from this activator.
            l->stars = 3;
            return l;
        },
        [&](const std::string& key, const std::shared_ptr<LevelStatus>& v) { recovered.emplace_back(key, v); });
    ASSERT_TRUE(value);
    EXPECT_EQ(value->stars, 3);
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].first, "state");
    // The callback and the caller must get one and the same object, not two equal ones.
    EXPECT_EQ(recovered[0].second, value);
    EXPECT_TRUE(Logged("Force reload attempting to recover..."));
    EXPECT_TRUE(Logged("BugFix: corrupted LevelStatus"));
    EXPECT_TRUE(std::dynamic_pointer_cast<ChapterStatus>(store->Get("state"))) << "the read writes nothing";
}

TEST_F(RecoveryTest, NoneValuesAbsentKeysAndReadableValues)
{
    HLDN::Persistence::MemoryDataStorage store;
    store.Set("none", nullptr);
    auto level = std::make_shared<LevelStatus>();
    store.Set("level", level);

    EXPECT_TRUE(Recovery::GetSafe<LevelStatus>(store, "none"));
    EXPECT_TRUE(Logged("BugFix: null LevelStatus"));
    // An absent key is the caller's mistake and not damage, so GetSafe lets the exception through.
    EXPECT_THROW(Recovery::GetSafe<LevelStatus>(store, "absent"), HLDN::Persistence::KeyNotFoundException);

    int calls = 0;
    const Recovery::OnRecovered<LevelStatus> count = [&](const std::string&, const auto&) { ++calls; };
    // Gives a new value but adds nothing to the count, and the key stays absent from the store.
    EXPECT_TRUE(Recovery::GetOrCreateSafe<LevelStatus>(store, "absent", count));
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(Recovery::GetOrCreateSafe<LevelStatus>(store, "level", count), level);

    std::shared_ptr<LevelStatus> out;
    EXPECT_TRUE(Recovery::TryGetSafe<LevelStatus>(store, "level", out, count));
    EXPECT_EQ(out, level);
    EXPECT_FALSE(Recovery::TryGetSafe<LevelStatus>(store, "none", out, count));
    EXPECT_TRUE(out);
    // The variable still held the readable record from the call before; a different pointer shows
    // it was overwritten by the replacement.
    EXPECT_NE(out, level);
    store.Set("chapter", std::make_shared<ChapterStatus>());
    EXPECT_FALSE(Recovery::TryGetSafe<LevelStatus>(store, "chapter", out, count));
    // One call for the none value and one for the mistyped chapter. The absent key and the two
    // readable reads add none.
    EXPECT_EQ(calls, 2);
}

TEST_F(RecoveryTest, AReplacementHandedToSetIsWrittenAtTheNextMoment)
{
    auto store = Store();
    // Set before the manager follows the store, so only the callback's later Set can make it
    // dirty.
    store->Set("mode", nullptr);
    Storage::DataStorageManager manager({}, {});
    manager.Add(store, store->ToString(), false);
    const auto value = Recovery::GetOrCreateSafe<LevelStatus>(
        *store, "mode", [&](const std::string& key, const std::shared_ptr<LevelStatus>& v) { store->Set(key, v); });
    EXPECT_EQ(store->Get<LevelStatus>("mode"), value);
    EXPECT_TRUE(manager.IsDirty("teacher"));
}

} // namespace
} // namespace Mirabon::AccountServices::Utilities
