/*
 * Checks the preference stores against the raw preferences, so that both the values and the exact
 * text of the key list are pinned down. Each test starts from reset preferences with the data
 * folder set to a test folder, and builds its stores afterwards because they may read the stored
 * list on construction.
 */
#include "libs/persistence/preferences/DataPersistence.h"

#include "libs/persistence/StorageExceptions.h"
#include "libs/persistence/preferences/DataPersistence2.h"

#include "platform/io/DataFolder.h"
#include "platform/io/Preferences.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

namespace HLDN::Persistence {
namespace {

using Platform::Io::Preferences;
using Keys = std::vector<std::string>;

class DataPersistenceTest : public Platform::Io::Testing::TestFolder {
protected:
    // The base class goes first here and last in TearDown, so the preferences are reset both times
    // while the data folder still points at the test folder.
    void SetUp() override
    {
        TestFolder::SetUp();
        Platform::Io::DataFolder::SetPath(Folder());
        Preferences::Reset();
    }
    void TearDown() override
    {
        Preferences::Reset();
        Platform::Io::DataFolder::Reset();
        TestFolder::TearDown();
    }
};

TEST_F(DataPersistenceTest, KeysGoUnderThePrefixWithTheirListBeside)
{
    DataPersistence store("P");
    store.SetString("a", "1");
    store.SetString("b", "2");
    EXPECT_EQ(Preferences::GetString("Pa"), "1");
    EXPECT_EQ(Preferences::GetString("Pb"), "2");
    EXPECT_EQ(Preferences::GetString("PKEYS_DATA"), "a+b");
    // A second write of "a" changes its value, but the list must not grow to "a+b+a".
    store.SetString("a", "3");
    EXPECT_EQ(Preferences::GetString("Pa"), "3");
    EXPECT_EQ(Preferences::GetString("PKEYS_DATA"), "a+b");
    EXPECT_TRUE(store.HasKey("a"));
    // This looks up "PKEYS", which must not match the list stored under "PKEYS_DATA".
    EXPECT_FALSE(store.HasKey("KEYS"));
    EXPECT_EQ(store.GetString("c", "none"), "none");

    DataPersistence reader("P");
    EXPECT_EQ(reader.GetAllKeys(), (Keys{"a", "b"}));

    store.DeleteKey("a");
    EXPECT_FALSE(Preferences::HasKey("Pa"));
    EXPECT_EQ(Preferences::GetString("PKEYS_DATA"), "b");
    // Planted behind the store's back: if the deletion below saved the list, this text would turn
    // into "b".
    Preferences::SetString("PKEYS_DATA", "sentinel");
    store.DeleteKey("absent");
    EXPECT_EQ(Preferences::GetString("PKEYS_DATA"), "sentinel") << "deleting an absent key writes nothing";
}

TEST_F(DataPersistenceTest, DeleteAllRemovesOnlyTheStoresOwnKeys)
{
    // This key and the store under "Q" are neighbours that must survive DeleteAll on "P".
    Preferences::SetString("music", "on");
    DataPersistence other("Q");
    other.SetString("x", "9");
    DataPersistence store("P");
    store.SetString("a", "1");
    store.SetString("b", "2");
    store.DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("Pa"));
    EXPECT_FALSE(Preferences::HasKey("Pb"));
    EXPECT_TRUE(Preferences::HasKey("PKEYS_DATA"));
    // The default "?" tells a list stored as empty text from one that is absent.
    EXPECT_EQ(Preferences::GetString("PKEYS_DATA", "?"), "");
    EXPECT_TRUE(store.GetAllKeys().empty());
    EXPECT_EQ(Preferences::GetString("Qx"), "9");
    EXPECT_EQ(Preferences::GetString("music"), "on");
    EXPECT_TRUE(DataPersistence("P").GetAllKeys().empty()) << "an empty stored list is no key";
}

TEST_F(DataPersistenceTest, KeysTheListCannotHoldAreRefused)
{
    DataPersistence store("P");
    for (const char* key : {"a+b", "+", ""}) {
        EXPECT_THROW(store.SetString(key, "v"), ArgumentException) << key;
    }
    // The check comes before both writes, so neither a value nor a list may appear.
    EXPECT_FALSE(Preferences::HasKey("Pa+b"));
    EXPECT_FALSE(Preferences::HasKey("PKEYS_DATA"));
}

TEST_F(DataPersistenceTest, TheVariantWithoutPrefixStartsWithoutTheStoredList)
{
    Preferences::SetString("KEYS_DATA", "old");
    DataPersistence2 store;
    EXPECT_TRUE(store.GetAllKeys().empty());
    store.SetString("k", "v");
    EXPECT_EQ(Preferences::GetString("k"), "v");
    // "old" was never loaded, so the first save replaces it with the one key in memory.
    EXPECT_EQ(Preferences::GetString("KEYS_DATA"), "k");
}

} // namespace
} // namespace HLDN::Persistence
