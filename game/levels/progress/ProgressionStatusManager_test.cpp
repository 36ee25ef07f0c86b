/*
 * Checks the progress record and the manager that loads it from a data storage, replaces it and
 * saves it. A manager holds no record until Initialize has run; its Save then hands the record to
 * the storage, and a file store reaches the disk only with its own Save. Tests of the file form
 * therefore write through one store and read through a second one on the same path, while the
 * others keep to memory storage. Managers compete for one static instance, so it is cleared
 * between tests. The last suite joins the manager to a LevelManager and checks that both agree on
 * the current level.
 */
#include "game/levels/progress/ProgressionStatusManager.h"

#include "game/levels/records/Chapter.h"
#include "game/levels/banks/LevelBanksTestSupport.h"

#include "libs/persistence/MemoryDataStorage.h"
#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"

#include "platform/io/Files.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using HLDN::Persistence::FileBaseDataStorage;
using Mirabon::AccountServices::Storage::FileBaseStorageWithId;
using Mirabon::Zovudedu::Core::Levels::Chapter;
using namespace Mirabon::Zovudedu::Core::Progression;

// Shared ground for the manager tests: the persistence types are registered before a test builds a
// store, and every store made here points at the same profile file inside the test's folder.
class Progression : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        HLDN::Persistence::RegisterPersistenceTypes();
    }
    void TearDown() override
    {
        // A manager initialized while another one is the instance gets no record, so the instance
        // is cleared before the next test starts.
        ProgressionStatusManager::ResetInstance();
        TestFolder::TearDown();
    }
    fs::path File() const { return Folder() / "data" / "profile_auto.json"; }
    // Each call builds a separate store over File(), so a second store knows only what the first
    // one really wrote. Before anything has been saved there is no file, Load is skipped and the
    // store starts without records.
    std::shared_ptr<FileBaseStorageWithId> NewStore() const
    {
        auto store = std::make_shared<FileBaseStorageWithId>(
            "Profile", std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                           std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(), File()));
        if (Platform::Io::Files::FileExists(File())) {
            store->Load();
        }
        return store;
    }
    // One id carries a book prefix and the other does not, which lets the tests show that
    // "Book1/L1" and "L1" are different ids.
    static Chapter Chapter1()
    {
        Chapter chapter("Chapter1");
        chapter.levelIds = {"Book1/L1", "L2"};
        return chapter;
    }
};

TEST_F(Progression, TheRecordRoundTripsThroughTheProfileFileUnderProgression)
{
    {
        // The block ends this manager and its store before the second manager starts, so the
        // values checked further down can come only from the file.
        ProgressionStatusManager manager(NewStore(), nullptr);
        manager.Initialize();
        ASSERT_TRUE(manager.Status());
        auto& status = *manager.Status();
        // Asking for L2 creates the whole chapter record, L1 included. The next line therefore
        // finds L1 at levels[0], and L2 stands at levels[1].
        status.GetOrCreateLevelStatus(Chapter1(), "L2")->isWon = true;
        status.GetOrCreateChapterStatus(Chapter1())->levels[0]->star2 = true;
        status.SetCoins(43);
        status.SetDifficulty(Difficulty::Hard);
        status.SetIsRightHanded(false);
        status.SetLastChapterPlayed(3);
        status.version = 2;
        manager.Save();
        EXPECT_FALSE(Platform::Io::Files::FileExists(File())) << "Save only marks the store";
        // The manager's Save left the disk untouched; this second step writes the file that the
        // rest of the test reads.
        manager.dataStorage()->Save();
    }
    // If the file cannot be read the text is empty, so the key searches fail with a message
    // instead of the test using a missing value.
    const std::string text = Platform::Io::Files::ReadText(File()).value_or("");
    // Entries with a value also fix the stored form: Hard is written as the number 2, and no space
    // follows the colon.
    for (const char* key :
         {"\"progression\"", "\"chapters\"", "\"levels\"", "\"isWon\"", "\"star3\"", "\"isRightHanded\":false",
          "\"difficulty\":2", "\"lastChapterPlayed\":3", "\"version\":2"}) {
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    }
    // The total is worked out from the levels and must not turn into a stored field that could
    // disagree with them.
    EXPECT_EQ(text.find("TotalCompletedLevels"), std::string::npos);

    ProgressionStatusManager again(NewStore(), nullptr);
    again.Initialize();
    const auto& back = *again.Status();
    EXPECT_EQ(back.Coins(), 43);
    EXPECT_EQ(back.Difficulty(), Difficulty::Hard);
    EXPECT_FALSE(back.IsRightHanded());
    EXPECT_EQ(back.LastChapterPlayed(), 3);
    EXPECT_EQ(back.version, 2);
    ASSERT_EQ(back.chapters.size(), 1u);
    // L2 is won, while L1 has only a star, so the total is 1: a star alone does not complete a
    // level.
    EXPECT_EQ(back.TotalCompletedLevels(), 1);
    EXPECT_TRUE(back.chapters[0]->levels[0]->star2);
    EXPECT_TRUE(back.chapters[0]->levels[1]->isWon);
}

TEST_F(Progression, AChapterGetsItsLevelStatusesOnFirstAccessAndALookUpCreatesNothing)
{
    PlayerStatus status;
    EXPECT_EQ(status.GetLevelStatus(Chapter1(), "L2"), nullptr);
    EXPECT_TRUE(status.chapters.empty()) << "a look-up without creation adds no chapter";

    const auto chapter = status.GetOrCreateChapterStatus(Chapter1());
    ASSERT_EQ(chapter->levels.size(), 2u);
    EXPECT_EQ(chapter->id, "Chapter1");
    EXPECT_EQ(chapter->levels[0]->id, "Book1/L1") << "ids exactly as the chapter lists them";
    EXPECT_EQ(chapter->levels[1]->id, "L2");
    for (const auto& level : chapter->levels) {
        EXPECT_FALSE(level->locked);
        EXPECT_EQ(level->coins, 0);
        EXPECT_FALSE(level->isWon || level->star1 || level->star2 || level->star3);
    }
    // The second call returns the same object, not an equal copy, so a status handed out earlier
    // is still the one in the record.
    EXPECT_EQ(status.GetOrCreateChapterStatus(Chapter1()), chapter);
    EXPECT_EQ(status.GetLevelStatus(Chapter1(), "L1"), nullptr) << "the prefix is part of the id";
    EXPECT_EQ(chapter->levels.size(), 2u);
    // L3 is not among the chapter's ids, yet the creating call makes it: the status goes behind L1
    // and L2 in the existing chapter record, and no second chapter appears.
    const auto extra = status.GetOrCreateLevelStatus(Chapter1(), "L3");
    EXPECT_EQ(chapter->levels.back(), extra);
    EXPECT_EQ(status.chapters.size(), 1u);
}

// A record saved before its chapter gained levels (a level put in, one added at the
// end) gets the statuses it lacks where the chapter lists them, so that the map
// shows those levels and Next leads to them.
TEST_F(Progression, ASavedRecordGetsTheLevelsItsChapterGainedAndKeepsWhatItHeld)
{
    // The three entries differ in their values, so a status that is reset, swapped or matched to
    // the wrong id fails the comparisons below. "Gone" stands for a level the chapter no longer
    // lists.
    std::vector<LevelStatus> saved{LevelStatus("A"), LevelStatus("B"), LevelStatus("Gone")};
    saved[0].isWon = saved[0].star2 = true;
    saved[1].isWon = true;
    saved[1].coins = 3;
    saved[2].locked = true;
    {
        ProgressionStatusManager manager(NewStore(), nullptr);
        manager.Initialize();
        auto record = std::make_shared<ChapterStatus>("Chapter1");
        for (const auto& level : saved) {
            // The record gets copies, which leaves the entries of saved untouched as the expected
            // values after reloading.
            record->levels.push_back(std::make_shared<LevelStatus>(level));
        }
        manager.Status()->chapters.push_back(record);
        manager.Save();
        manager.dataStorage()->Save();
    }
    Chapter grown("Chapter1");
    // The level menu records "Book1/B" as "B".
    grown.levelIds = {"A", "New", "Book1/B", "Last"};
    ProgressionStatusManager manager(NewStore(), nullptr);
    manager.Initialize();
    auto& status = *manager.Status();
    // With false the saved record comes back as it is, A, B and Gone; only the creating call
    // further down merges in the new levels.
    const auto lookedUp = status.GetOrCreateChapter(grown, false);
    ASSERT_TRUE(lookedUp);
    EXPECT_EQ(lookedUp->levels.size(), 3u) << "a look-up without creation changes nothing";

    // GetNextLevel searches the current chapter, so this must be set before the Next checks at the
    // end.
    manager.currentChapter = status.GetOrCreateChapterStatus(grown);
    const auto& levels = manager.currentChapter->levels;
    std::vector<std::string> ids;
    for (const auto& level : levels) {
        ids.push_back(level->id);
    }
    // The merged order follows the chapter's list: A is kept, New goes in after it, "Book1/B" is
    // matched to the saved B instead of being added again, and Last follows. Gone has no place in
    // the list and moves behind them. The check is an ASSERT because the indexes below rely on
    // this order.
    ASSERT_EQ(ids, (std::vector<std::string>{"A", "New", "B", "Last", "Gone"}));
    EXPECT_TRUE(levels[0]->Equals(&saved[0]));
    EXPECT_TRUE(levels[2]->Equals(&saved[1]));
    EXPECT_TRUE(levels[4]->Equals(&saved[2])) << "a level no longer shipped is kept";
    const LevelStatus freshNew("New");
    const LevelStatus freshLast("Last");
    EXPECT_TRUE(levels[1]->Equals(&freshNew)) << "as in a new chapter";
    EXPECT_TRUE(levels[3]->Equals(&freshLast));
    EXPECT_EQ(manager.GetNextLevel(levels[0]), levels[1]);
    // B was the final won level of the saved record; after the merge Last stands behind it, so
    // Next has somewhere to go.
    EXPECT_EQ(manager.GetNextLevel(levels[2]), levels[3]) << "Next after the last level won";
    EXPECT_EQ(status.GetOrCreateChapterStatus(grown)->levels.size(), 5u) << "added once";
}

TEST_F(Progression, NextLevelsReplacementsAndTotals)
{
    ProgressionStatusManager manager(std::make_shared<HLDN::Persistence::MemoryDataStorage>(), nullptr);
    manager.Initialize();
    EXPECT_EQ(manager.GetNextCurrentLevel(), nullptr) << "no current chapter, no crash";

    Chapter three("Chapter2");
    three.levelIds = {"A", "B", "C"};
    auto& status = *manager.Status();
    manager.currentChapter = status.GetOrCreateChapterStatus(three);
    // A reference to the chapter's own list, so the replacements made below are visible through
    // it.
    const auto& levels = manager.currentChapter->levels;
    EXPECT_EQ(manager.GetNextLevel(levels[0]), levels[1]);
    EXPECT_EQ(manager.GetNextLevel(levels[2]), nullptr) << "after the last";
    EXPECT_EQ(manager.GetNextLevel(std::make_shared<LevelStatus>("Z")), nullptr) << "not in the chapter";
    EXPECT_EQ(manager.GetNextLevel(nullptr), nullptr);

    // SetLevelStatus finds the entry by id and puts this very object in its place, which is why
    // the check compares pointers. C is the last of three, the position a loop that stops one
    // short would miss.
    auto won = std::make_shared<LevelStatus>("C");
    won->isWon = true;
    won->difficulty = 2;
    manager.SetLevelStatus("C", won);
    EXPECT_EQ(levels[2], won) << "the last entry is replaced too";
    // A null status must not empty the slot: later code reads the levels of this chapter, for
    // instance to collect their difficulties.
    manager.SetLevelStatus("A", nullptr);
    EXPECT_NE(levels[0], nullptr);
    manager.InitializeDifficultyLevelCollection();
    // A and B both have difficulty 0 and C now has 2, so the collection holds each value once, 0
    // and 2, and not 0, 0, 2.
    EXPECT_EQ(manager.currentChapterDifficultyLevels(), (std::vector<int>{0, 2}));

    // This win lies in another chapter than the current one: C in Chapter2 and L2 in Chapter1 add
    // up to 2.
    status.GetOrCreateLevelStatus(Chapter1(), "L2")->isWon = true;
    EXPECT_EQ(status.TotalCompletedLevels(), 2) << "every chapter counts";
}

// Equality pairs each level of one chapter with a level of the other that has not been paired yet,
// whatever the order. A null entry pairs only with another null entry.
TEST(ChapterStatusEquality, LevelsPairOneToOneInAnyOrderAndBothWays)
{
    // Every chapter built here has the same id, so a case can differ only by its levels; the id
    // has its own check at the end.
    const auto chapter = [](std::vector<std::shared_ptr<LevelStatus>> levels) {
        ChapterStatus status;
        status.id = "C";
        status.levels = std::move(levels);
        return status;
    };
    // Each call makes a new object, so the equal cases hold only if levels are compared by content
    // and not by address.
    const auto level = [](const char* id) { return std::make_shared<LevelStatus>(id); };
    struct Case {
        const char* name;
        ChapterStatus a;
        ChapterStatus b;
        bool equal;
    };
    // The repeated level is the telling case. For L1, L1 against L1, L2, merely looking up each
    // left level on the right would find L1 twice and call them equal; once the right L1 is used
    // up, the second one has no partner.
    const Case cases[] = {
        {"same levels", chapter({level("L1"), level("L2")}), chapter({level("L1"), level("L2")}), true},
        {"another order", chapter({level("L1"), level("L2")}), chapter({level("L2"), level("L1")}), true},
        {"a repeated level", chapter({level("L1"), level("L1")}), chapter({level("L1"), level("L2")}), false},
        {"missing entries", chapter({nullptr, level("L1")}), chapter({level("L1"), nullptr}), true},
        {"one missing entry", chapter({nullptr, nullptr}), chapter({nullptr, level("L1")}), false},
        {"another length", chapter({level("L1")}), chapter({level("L1"), level("L1")}), false},
    };
    for (const Case& c : cases) {
        // Both directions are tried because a one-sided look-up can succeed from one chapter and
        // fail from the other.
        EXPECT_EQ(c.a.Equals(&c.b), c.equal) << c.name;
        EXPECT_EQ(c.b.Equals(&c.a), c.equal) << c.name << ", the other way";
    }
    ChapterStatus other = chapter({level("L1")});
    other.id = "D";
    EXPECT_FALSE(chapter({level("L1")}).Equals(&other));
    EXPECT_FALSE(other.Equals(nullptr));
}

TEST_F(Progression, ResetCountsOneMoreVersionAndSavesNothing)
{
    auto store = std::make_shared<HLDN::Persistence::MemoryDataStorage>();
    ProgressionStatusManager manager(store, nullptr);
    manager.Initialize();
    manager.Status()->version = 4;
    manager.Status()->GetOrCreateChapterStatus(Chapter1());
    manager.Save();
    // Keeps the old record at hand, so the last check can tell by address that the store still has
    // it after the reset.
    const auto saved = manager.Status();
    // Reset replaces the manager's record by an empty one whose version is the old one plus one,
    // here 4 + 1 = 5. The store would get the new record only with another Save.
    manager.Reset();
    EXPECT_EQ(manager.Status()->version, 5);
    EXPECT_TRUE(manager.Status()->chapters.empty());
    EXPECT_EQ(store->Get<PlayerStatus>(ProgressionStatusManager::StorageKey), saved);
}

TEST_F(Progression, ASecondManagerStaysUnloadedAndNeverSavesIntoItsStore)
{
    ProgressionStatusManager first(std::make_shared<HLDN::Persistence::MemoryDataStorage>(), nullptr);
    first.Initialize();
    auto other = std::make_shared<HLDN::Persistence::MemoryDataStorage>();
    ProgressionStatusManager second(other, nullptr);
    // The first manager is already the instance, so this call leaves the second without a record
    // instead of taking over.
    second.Initialize();
    EXPECT_EQ(ProgressionStatusManager::Instance(), &first);
    EXPECT_EQ(second.Status(), nullptr);
    // Without a record there is nothing to store; the key must stay absent rather than appear with
    // an empty value.
    second.Save();
    EXPECT_FALSE(other->HasKey(ProgressionStatusManager::StorageKey));
    first.Dispose();
    EXPECT_EQ(ProgressionStatusManager::Instance(), nullptr);
}

TEST_F(Progression, AnUnreadableRecordStartsAFreshOneAndKeepsTheOldFileAside)
{
    {
        auto store = NewStore();
        // The file itself is well formed, but a string wrapper sits under the progress key where a
        // PlayerStatus is expected. The second record shows what happens to unrelated data.
        store->Set(ProgressionStatusManager::StorageKey, std::make_shared<FileBaseDataStorage::StringWrapper>("old"));
        store->SetString("other", "kept");
        store->Save();
    }
    ProgressionStatusManager manager(NewStore(), nullptr);
    manager.Initialize();
    ASSERT_TRUE(manager.Status());
    EXPECT_EQ(manager.Status()->version, 0);
    EXPECT_GE(CountLogs(Platform::Core::LogType::Error), 1);
    EXPECT_FALSE(Platform::Io::Files::FileExists(File())) << "moved aside";
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(File().parent_path())) {
        // rfind with position 0 tests for a prefix. The dot at its end leaves out the profile
        // file's own name and counts only names that continue after it.
        aside += entry.path().filename().string().rfind("profile_auto.json.", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(aside, 1);

    manager.Save();
    manager.dataStorage()->Save();
    // A new store reads from disk, so this proves that the fresh record and the unrelated one were
    // both written to the file again.
    auto back = NewStore();
    EXPECT_EQ(back->GetString("other", ""), "kept") << "the other records are written again";
    EXPECT_TRUE(back->Get<PlayerStatus>(ProgressionStatusManager::StorageKey));
}

} // namespace

namespace Mirabon::Zovudedu::Core::Levels::Testing {
namespace {

using Progression::ProgressionStatusManager;
using ProgressionLevels = DesignFolders;

TEST_F(ProgressionLevels, TheCurrentLevelStatusMakesItsLevelTheLevelManagersCurrentOne)
{
    LevelManager& levelManager = Start();
    ProgressionStatusManager progress(std::make_shared<HLDN::Persistence::MemoryDataStorage>(), &levelManager);
    progress.Initialize();
    ASSERT_TRUE(levelManager.currentChapter);
    progress.currentChapter = progress.Status()->GetOrCreateChapterStatus(*levelManager.currentChapter);
    // Stops here if the chapter does not have the expected four levels, since entries 0 to 2 are
    // used below.
    ASSERT_EQ(progress.currentChapter->levels.size(), 4u);

    progress.LoadAndSetCurrentLevel(progress.currentChapter->levels[0]);
    EXPECT_EQ(progress.currentLevel, progress.currentChapter->levels[0]);
    ASSERT_TRUE(levelManager.currentLevel);
    EXPECT_EQ(levelManager.currentLevel->name, "L1");
    // Holding the pointer lets the next check tell the same level object from one loaded anew with
    // the same content.
    const auto stored = levelManager.currentLevel;
    progress.LoadAndSetCurrentLevel(progress.currentChapter->levels[0]);
    EXPECT_EQ(levelManager.currentLevel, stored) << "taken from the level bank the second time";
    EXPECT_EQ(progress.GetNextCurrentLevel(), progress.currentChapter->levels[1]);

    // The third level fails to load, and the level manager's current level must then be cleared;
    // keeping L1 there would leave the wrong level current.
    progress.LoadAndSetCurrentLevel(progress.currentChapter->levels[2]);
    EXPECT_EQ(levelManager.currentLevel, nullptr) << "a level that does not load";
    // This suite uses another fixture than the tests above, so the instance is cleared here by
    // hand.
    ProgressionStatusManager::ResetInstance();
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels::Testing
