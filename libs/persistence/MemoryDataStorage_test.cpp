#include "libs/persistence/MemoryDataStorage.h"

#include "libs/persistence/testing/TestRecords.h"

#include <gtest/gtest.h>

namespace HLDN::Persistence {
namespace {

using namespace Testing;

TEST(MemoryDataStorageTest, KeepsRecordsAndTextsWithoutEverReportingAChange)
{
    RegisterTestRecords();
    MemoryDataStorage store;
    int changes = 0;
    store.OnDataChanged().Add([&](IFullDataStorage&) { ++changes; });

    auto level = std::make_shared<LevelStatus>();
    store.Set("level", level);
    store.SetString("text", "hello");
    store.Set("none", nullptr);
    EXPECT_EQ(store.Get<LevelStatus>("level"), level);
    EXPECT_EQ(store.GetString("text", "?"), "hello");
    EXPECT_EQ(store.GetString("level", "?"), "HLDN.Persistence.Testing.LevelStatus") << "a record's text form";
    EXPECT_EQ(store.GetString("none", "?"), "?");
    EXPECT_EQ(store.GetString("absent", "?"), "?");
    EXPECT_EQ(store.Get<LevelStatus>("none"), nullptr);
    EXPECT_THROW(store.Get<ChapterStatus>("level"), InvalidCastException);
    EXPECT_THROW(store.Get("absent"), KeyNotFoundException);
    EXPECT_EQ(store.GetAllKeys(), (std::vector<std::string>{"level", "none", "text"}));

    store.Save();
    store.Load();
    store.DeleteKey("level");
    EXPECT_FALSE(store.HasKey("level"));
    store.DeleteAll();
    store.Set("again", level);
    store.Dispose();
    EXPECT_TRUE(store.GetAllKeys().empty());
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace HLDN::Persistence
