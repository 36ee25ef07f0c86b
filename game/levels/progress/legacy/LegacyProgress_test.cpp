/*
 * Checks the records of the old progress: how they are read from preference texts and the key
 * form, how they convert into the current record, and how ProfileStatus hands out chapters and
 * levels. The plain form goes through ObjectJson and the key form through each record's own
 * Deserialize, and several tests set the two side by side because they treat missing fields
 * differently. The ProfileStatus tests depend on a current level design being chosen first.
 */
#include "game/levels/progress/legacy/LegacyBookStatus.h"
#include "game/levels/progress/legacy/LegacyChapterStatus.h"
#include "game/levels/progress/legacy/LegacyLevelStatus.h"
#include "game/levels/progress/legacy/LegacyPlayerStatus.h"
#include "game/levels/progress/legacy/ProfileStatus.h"

#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonExceptions.h"

#include "platform/io/PreferenceStore.h"
#include "platform/io/TestFolder.h"
#include "platform/io/serialization/ObjectJson.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Core::Progression;
using namespace Mirabon::Zovudedu::Core::Progression::Legacy;
using Mirabon::Zovudedu::Json::Json;
using Mirabon::Zovudedu::Json::JsonValue;
using Platform::Io::ObjectJson;

// Parses the text and lets a throwaway record decode it; the result is a new record, not the
// decoder. The parsed value has a name so that the object handed to Deserialize lives through the
// call.
template <class R>
std::shared_ptr<R> ReadKeyForm(const std::string& text)
{
    const JsonValue parsed = Json::Deserialize(text);
    R decoder;
    return decoder.Deserialize(parsed.AsObject());
}

using LegacyProgressFiles = Platform::Io::Testing::TestFolder;

// The old game kept each slot's records in the preferences: the migration reads
// them back with the plain-object reader, the chapter's id being its key.
TEST_F(LegacyProgressFiles, APreferenceSlotConvertsIntoTheProgressRecord)
{
    // One store writes the file and is gone before a second one opens it, so the records below
    // have made the trip through the disk.
    const auto file = Folder() / "preferences.txt";
    {
        Platform::Io::PreferenceStore store(file);
        store.SetString("Players/Lea", R"({"name": "Lea", "slot": 1, "m_NbCoins": 120,
            "m_ChoiceDifficulty": "Hard", "m_ChoiceRightHanded": false, "m_IsGameFinished": true,
            "m_LastChapterPlayed": 3})");
        store.SetString("Players/Lea/Ch_Triangles", R"({"LevelsStatus": [
            {"Locked": false, "CoinsPrice": 10, "Star1": true, "Star2": true, "ID": "T1", "Difficulty": 2, "Won": true},
            {"ID": "T2"}]})");
        ASSERT_TRUE(store.Save());
    }
    Platform::Io::PreferenceStore store(file);
    auto player = ObjectJson::FromJson<LegacyPlayerStatus>(store.GetString("Players/Lea"));
    player->m_ChoiceDifficultyEnum = Difficulty::Hard; // what the migration parses from m_ChoiceDifficulty
    auto chapter = ObjectJson::FromJson<LegacyChapterStatus>(store.GetString("Players/Lea/Ch_Triangles"));
    // The stored text has no id, so it is set by hand to the key. The conversion later cuts it
    // down to "Ch_Triangles".
    chapter->id = "Players/Lea/Ch_Triangles";
    player->chapters.push_back(chapter);

    const auto status = player->ToPlayerStatus();
    EXPECT_EQ(status->Coins(), 120);
    EXPECT_EQ(status->Difficulty(), Difficulty::Hard);
    EXPECT_FALSE(status->IsRightHanded());
    EXPECT_TRUE(status->IsGameFinished());
    EXPECT_EQ(status->LastChapterPlayed(), 3);
    EXPECT_EQ(status->version, 0);
    ASSERT_EQ(status->chapters.size(), 1u);
    EXPECT_EQ(status->chapters[0]->id, "Ch_Triangles");
    ASSERT_EQ(status->chapters[0]->levels.size(), 2u);

    // The expected level is built by hand to pin the renamed values: a CoinsPrice of 10 must
    // arrive as coins 10, and the absent Star3 stays false.
    LevelStatus won("T1");
    won.difficulty = 2;
    won.coins = 10;
    won.isWon = true;
    won.star1 = won.star2 = true;
    EXPECT_TRUE(status->chapters[0]->levels[0]->Equals(&won));
    // Absent fields of the plain form keep the constructor's values: unlocked.
    EXPECT_TRUE(status->chapters[0]->levels[1]->Equals(std::make_shared<LevelStatus>("T2").get()));
}

TEST(LegacyProgress, AChapterIdIsTheTextAfterItsLastSlash)
{
    EXPECT_EQ(LegacyChapterStatus::FormatLegacyChapterId("Players/Lea/Ch_Triangles"), "Ch_Triangles");
    EXPECT_EQ(LegacyChapterStatus::FormatLegacyChapterId("Players/Jo/Ann/Ch2"), "Ch2"); // a name with "/"
    EXPECT_EQ(LegacyChapterStatus::FormatLegacyChapterId("Ch_Circles"), "Ch_Circles");
    // Nothing follows the final slash, so the id is empty and does not fall back to "Lea".
    EXPECT_EQ(LegacyChapterStatus::FormatLegacyChapterId("Players/Lea/"), "");
}

TEST(LegacyProgress, AMissingLockedFieldUnlocksInThePlainFormAndLocksInTheKeyForm)
{
    // The same text goes through both readers, so the different lock states can come only from
    // their defaults.
    const std::string text = R"({"ID": "L7", "CoinsPrice": 5})";
    const auto plain = ObjectJson::FromJson<LegacyLevelStatus>(text);
    EXPECT_FALSE(plain->Locked);
    EXPECT_FALSE(plain->ToLevelStatus()->locked);

    const auto keyed = ReadKeyForm<LegacyLevelStatus>(text);
    EXPECT_TRUE(keyed->Locked);
    EXPECT_EQ(keyed->CoinsPrice, 5);
    EXPECT_EQ(keyed->ID, "L7");

    const auto empty = ReadKeyForm<LegacyLevelStatus>("{}");
    EXPECT_EQ(empty->ID, "Unknow ID");
    EXPECT_TRUE(empty->Locked);
    EXPECT_FALSE(empty->Won || empty->Star1 || empty->Star2 || empty->Star3);
}

TEST(LegacyProgress, TheKeyFormIsWrittenInItsOrderAndReadsBack)
{
    const auto book = ReadKeyForm<LegacyBookStatus>(R"({"m_BookName": "Book1", "m_LChapterStat": [
        {"LevelsStatus": [{"ID": "A", "Difficulty": 1, "Locked": false, "CoinsPrice": 3, "Won": true,
                           "Star1": true, "Star2": false, "Star3": true}]}]})");
    ASSERT_EQ(book->chapters.size(), 1u);
    ASSERT_EQ(book->chapters[0]->LevelsStatus.size(), 1u);
    // The key form writes no chapter id, so reading it back leaves the id empty.
    EXPECT_TRUE(book->chapters[0]->id.empty());

    // The expected text fixes the order of the keys as well as their values, since it is compared
    // as a string.
    const std::string expected = "{\"m_BookName\":\"Book1\",\"m_LChapterStat\":[{\"LevelsStatus\":[{\"ID\":\"A\","
                                 "\"Difficulty\":1,\"Locked\":false,\"CoinsPrice\":3,\"Won\":true,\"Star1\":true,"
                                 "\"Star2\":false,\"Star3\":true}]}]}";
    EXPECT_EQ(Json::Serialize(JsonValue(book->GetData()), false), expected);
    // Serialize is the same in the pretty layout.
    EXPECT_EQ(Json::Deserialize(*book->Serialize()), Json::Deserialize(expected));
    // An empty object is enough for a book: the name falls back to its default, and the missing
    // list is written as an empty one.
    EXPECT_EQ(Json::Serialize(JsonValue(ReadKeyForm<LegacyBookStatus>("{}")->GetData()), false),
              R"({"m_BookName":"BookX","m_LChapterStat":[]})");

    // The rules of the design texts: a number that is not an int fails.
    EXPECT_THROW(ReadKeyForm<LegacyLevelStatus>(R"({"CoinsPrice": 1.5})"), Mirabon::Zovudedu::Json::JsonException);
}

TEST(LegacyProgress, CoinsNeverGoNegative)
{
    LegacyPlayerStatus player;
    player.SetCoins(-5);
    EXPECT_EQ(player.Coins(), 0);
    player.SetCoins(42);
    EXPECT_EQ(player.Coins(), 42);
}

TEST(LegacyProgress, PlayerRecordsCompareTheirChaptersAsObjects)
{
    LegacyPlayerStatus a;
    LegacyPlayerStatus b;
    // Two untouched records are equal, which gives the later checks a clean start: each following
    // difference comes from the one line before it.
    EXPECT_TRUE(a.Equals(&b));
    b.m_ChoiceDifficulty = "Easy";
    EXPECT_FALSE(a.Equals(&b));
    b.m_ChoiceDifficulty.clear();

    const auto chapter = std::make_shared<LegacyChapterStatus>();
    a.chapters.push_back(chapter);
    b.chapters.push_back(std::make_shared<LegacyChapterStatus>());
    EXPECT_FALSE(a.Equals(&b)); // equal content, other object
    b.chapters[0] = chapter;
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
}

// Unlike the player record above, whose SetCoins replaces the amount, this one adds to it: 30 - 10
// = 20, then 20 - 50 = -30, which is held at 0.
TEST(LegacyProfileStatus, CoinsAreAddedAndNeverBelowZero)
{
    ProfileStatus profile;
    profile.SetCoins(30);
    profile.SetCoins(-10);
    EXPECT_EQ(profile.Coins(), 20);
    profile.SetCoins(-50);
    EXPECT_EQ(profile.Coins(), 0);
}

TEST(LegacyProfileStatus, WithoutADesignEveryAccessFails)
{
    ProfileStatus profile;
    // Written out as try and catch because the message is checked too; FAIL reports the case where
    // nothing is thrown.
    try {
        profile.GetOrCreateChapterStatus(0);
        FAIL() << "a chapter without a level design";
    } catch (const ProfileStatus::NoCurrentLevelDesignException& e) {
        EXPECT_STREQ(e.what(), "No Current Level Design selected");
    }
    EXPECT_THROW(profile.GetLevelStatus(0, "L1"), ProfileStatus::NoCurrentLevelDesignException);
}

TEST(LegacyProfileStatus, ChaptersByIndexAndLevelsByIdStartLockedUnlessTheDesignIsFullyOpen)
{
    ProfileStatus profile;
    auto closed = std::make_shared<ProfileStatus::LevelDesignStatus>();
    closed->name = "Main";
    auto open = std::make_shared<ProfileStatus::LevelDesignStatus>();
    open->name = "Free";
    open->fullyOpen = true;
    // Both designs are listed before one is selected by name, so the statuses created below land
    // in these objects and can be counted there.
    profile.levelDesignStatuses = {closed, open};

    profile.SetCurrentLevelDesign("Main");
    // The plain getter creates nothing, so chapter 2 is null until the creating call; 2 is the
    // chapter's index value, not its position in the list.
    EXPECT_EQ(profile.GetChapterStatus(2), nullptr);
    const auto chapter = profile.GetOrCreateChapterStatus(2);
    EXPECT_EQ(chapter->index, 2);
    EXPECT_EQ(chapter->lockState, ProfileStatus::LockState::Locked);
    EXPECT_EQ(profile.GetChapterStatus(2), chapter);
    EXPECT_EQ(profile.GetLevelStatus(2, "L1"), nullptr);
    const auto level = profile.GetOrCreateLevelStatus(2, "L1");
    EXPECT_EQ(level->lockState, ProfileStatus::LockState::Locked);
    EXPECT_EQ(profile.GetLevelStatus(2, "L1"), level);
    // The chapter call and the level call share index 2, so the design still holds a single
    // chapter.
    EXPECT_EQ(closed->chapters.size(), 1u);

    profile.SetCurrentLevelDesign("Free");
    // Creating the level also creates chapter 0 around it. In a fully open design the level starts
    // opened, but its chapter stays locked until it is itself asked for through
    // GetOrCreateChapterStatus.
    const auto freeLevel = profile.GetOrCreateLevelStatus(0, "L1");
    EXPECT_EQ(freeLevel->lockState, ProfileStatus::LockState::Opened);
    EXPECT_EQ(freeLevel->stars, 0);
    EXPECT_EQ(profile.GetChapterStatus(0)->lockState, ProfileStatus::LockState::Locked); // no opening here
    EXPECT_EQ(profile.GetOrCreateChapterStatus(0)->lockState, ProfileStatus::LockState::Opened);

    // A design not in the list is used unlisted, and stays while it is current.
    profile.SetCurrentLevelDesign("Other");
    const auto unlisted = profile.GetOrCreateChapterStatus(5);
    EXPECT_EQ(profile.GetChapterStatus(5), unlisted);
    // Working with "Other" left the list at its two designs, although the chapter just created can
    // be found again.
    EXPECT_EQ(profile.levelDesignStatuses.size(), 2u);
}

TEST_F(LegacyProgressFiles, ChapterStarsCountWonLevelsAndTheTextsShowTheState)
{
    ProfileStatus::ChapterStatus chapter;
    auto won = std::make_shared<ProfileStatus::LevelStatus>();
    won->id = "A";
    won->lockState = ProfileStatus::LockState::Won;
    won->stars = 3;
    auto odd = std::make_shared<ProfileStatus::LevelStatus>();
    odd->id = "B";
    // An opened level with stars contradicts itself, since stars belong to won levels; this one is
    // there to provoke the error log.
    odd->Unlock();
    odd->stars = 2;
    chapter.levels = {won, odd};

    // Only the won level counts, so the sum is 3 and not 3 + 2 = 5.
    EXPECT_EQ(chapter.CountNbStars(), 3);
    // An ASSERT, because the next line reads the last log entry and needs one to be there.
    ASSERT_EQ(CountLogs(Platform::Core::LogType::Error), 1);
    EXPECT_EQ(m_Logs.back().second, "st invalid state: LevelStatus: B Status: Opened stars:2");

    // Changing the chapter's state leaves its stored stars at -1 but does not touch its levels, so
    // the won level is still won.
    chapter.SetStatus(ProfileStatus::LockState::Opened);
    EXPECT_EQ(chapter.stars, -1);
    EXPECT_TRUE(won->IsWon());
    // The text shows both star numbers: the stored -1 and, after the dash, 3, the same as the sum
    // over the levels.
    EXPECT_EQ(chapter.ToString(), "ChapterStatus : False Status: Opened stars:-1 - 3");
}

} // namespace
