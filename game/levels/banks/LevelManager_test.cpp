/*
 * Runs the manager and its banks against small design files and checks what is selected, what is
 * stored and what is logged. Most tests call Start, which already loads book 0, and then compare
 * pointers to tell a stored object from one decoded again. Switching to a folder that does not
 * exist shows whether a result came from a bank or from a file. The files include broken and
 * missing records, so skipping and logging are checked along with the normal path.
 */
#include "game/levels/banks/LevelManager.h"

#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/json/Json.h"
#include "game/levels/banks/LevelBanksTestSupport.h"
#include "game/scenes/menus/ScMenuLevel.h"

#include "platform/io/DataFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Scenes::ScMenuLevel;
using Platform::Core::Vector2;
using State = ElementBase::State;

using LevelManagerStart = Testing::DesignFolders;

TEST_F(LevelManagerStart, LoadsTheBooksAndTheFirstBooksChaptersSkippingWhatDoesNotLoad)
{
    LevelManager& m = Start();
    EXPECT_EQ(LevelManager::Instance(), &m);
    ASSERT_EQ(books->Books().size(), 2u) << "the broken book file is skipped";
    EXPECT_EQ(books->Books()[0]->name, "BookA");
    EXPECT_TRUE(Logged("erreur dans le fichier numero 2 du dossier LD/Book"));
    EXPECT_EQ(books->GetBook("BookB"), books->Books()[1]);
    EXPECT_EQ(books->GetBook("BookC"), nullptr);

    // BookA also names a chapter that has no file; it leaves neither a null entry nor a gap in the
    // bank.
    EXPECT_EQ(ChapterNames(), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_TRUE(Logged("Chapter LD/Chapter/Missing could not be loaded")) << "the missing chapter is named";
    EXPECT_EQ(m.currentBook, books->Books()[0]);
    EXPECT_EQ(m.currentChapter, chapters->chapters[0]);
    EXPECT_TRUE(levels->levels.empty()) << "levels load on first use only";

    const std::string data = Platform::Io::DataFolder::Path().generic_string();
    EXPECT_EQ(m.chaptersPath, data + "/Resources/LD/Chapter");
    EXPECT_EQ(m.booksPath, data + "/Resources/LD/Book");
    EXPECT_EQ(m.levelsPath, data + "/Resources/LD/Level");
}

TEST_F(LevelManagerStart, LoadBookOneMakesTheSecondChapterLoadedSinceStartCurrent)
{
    LevelManager& m = Start();
    // Start left A1 and A2 at positions 0 and 1, and this call appends B1 at 2, so index 1 now
    // means A2 although B1 is the chapter BookB brings.
    m.LoadBook(1);
    EXPECT_EQ(m.currentBook->name, "BookB");
    EXPECT_EQ(ChapterNames(), (std::vector<std::string>{"A1", "A2", "B1"}));
    EXPECT_EQ(m.currentChapter->name, "A2") << "the second chapter of the bank, not of book 1";
    ASSERT_EQ(books->Books().size(), 2u) << "the book list is replaced, not appended to";

    // The lookup by a list answers in the order asked, here positions 2 and 0, and drops the
    // unknown name instead of returning a null for it.
    EXPECT_EQ(chapters->GetChapter(std::vector<std::string>{"B1", "Nowhere", "A1"}),
              (std::vector<std::shared_ptr<Chapter>>{chapters->chapters[2], chapters->chapters[0]}));
    EXPECT_EQ(chapters->GetChapter("Nowhere"), nullptr);
}

TEST_F(LevelManagerStart, LoadingABookAgainAddsNoChapterTwiceAndKeepsTheLoadedOnes)
{
    // The world map loads its book at every visit, and the other difficulties' books
    // in between.
    LevelManager& m = Start();
    // Kept as a pointer so that a chapter decoded again under the same name would be noticed.
    const auto firstA1 = chapters->GetChapter("A1");
    // Only the first load of book 1 adds something, B1; the other four find their chapters in the
    // bank. The sequence ends on book 0, which the checks below rely on.
    for (const int book : {0, 1, 0, 1, 0}) {
        m.LoadBook(book);
    }
    EXPECT_EQ(ChapterNames(), (std::vector<std::string>{"A1", "A2", "B1"}));
    EXPECT_EQ(chapters->GetChapter("A1"), firstA1) << "the chapter held since start stays";
    EXPECT_EQ(m.currentBook->name, "BookA");
    EXPECT_EQ(m.currentChapter, firstA1);
    m.LoadBook(1);
    EXPECT_EQ(m.currentChapter->name, "A2");
}

TEST_F(LevelManagerStart, NoBooksOrTooFewChaptersLeaveTheSelectionEmpty)
{
    // Has to come before Start, because the manager loads book 0 while it is being initialized.
    UseDesignRoot("no-such-folder");
    LevelManager& m = Start();
    EXPECT_EQ(m.currentBook, nullptr);
    EXPECT_EQ(m.currentChapter, nullptr);
    EXPECT_TRUE(Logged("No book 0 in LD/Book (0 books)"));

    UseDesignRoot("design");
    // The earlier failed start put no chapter in the bank, so B1 is the only one there, at
    // position 0, and index 1 finds nothing. The book itself is still selected.
    m.LoadBook(1);
    EXPECT_EQ(m.currentBook->name, "BookB");
    EXPECT_EQ(m.currentChapter, nullptr) << "one chapter loaded since start";
    EXPECT_TRUE(Logged("No chapter 1 loaded for book BookB (1 chapters)"));
    // A negative index fails the range check and clears the book that was current.
    m.LoadBook(-1);
    EXPECT_EQ(m.currentBook, nullptr);
}

TEST_F(LevelManagerStart, AStoredLevelIsNotLoadedAgain)
{
    LevelManager& m = Start();
    const auto first = m.LoadAndStoreLevel("L1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(levels->levels.size(), 1u);

    // From here a file can't be read, so a level that is returned must have been held by the bank.
    UseDesignRoot("no-such-folder");
    EXPECT_EQ(m.LoadAndStoreLevel("L1"), first) << "from the bank, with nothing to load from";
    EXPECT_EQ(levels->levels.size(), 1u);
    m.LoadAndStoreCurrentLevel("L1");
    EXPECT_EQ(m.currentLevel, first);

    UseDesignRoot("design");
    // A field of the wrong type, an unknown proof kind and a missing file all end in a null level,
    // not in an exception reaching the caller.
    EXPECT_EQ(m.LoadAndStoreLevel("Broken"), nullptr);
    EXPECT_TRUE(Logged("Level LD/Level/Broken could not be loaded: Expected m_Difficulty of type int"));
    EXPECT_EQ(m.LoadAndStoreLevel("UnknownKind"), nullptr) << "a proof kind the goals cannot take";
    EXPECT_TRUE(Logged("Level LD/Level/UnknownKind could not be loaded: "
                       "Level UnknownKind names the unknown proof kind \"Kite\""));
    EXPECT_EQ(m.LoadAndStoreLevel("NoSuchLevel"), nullptr);
    EXPECT_EQ(levels->levels.size(), 1u) << "nothing stored for levels that do not load";

    const auto sub = m.LoadLevelPto("Sub/L3");
    ASSERT_NE(sub, nullptr) << "an id with a folder finds its file";
    EXPECT_EQ(sub->name, "L3");
    EXPECT_EQ(levels->levels.size(), 1u) << "read, not stored";
}

TEST_F(LevelManagerStart, ALevelIdWithAFolderIsStoredOnceAndFoundByItsId)
{
    LevelManager& m = Start();
    const auto sub = m.LoadAndStoreLevel("Sub/L3");
    ASSERT_NE(sub, nullptr);
    // The name has no folder part, so finding the level by "Sub/L3" below needs more than a
    // comparison with its name.
    EXPECT_EQ(sub->name, "L3") << "the level carries its own name, not the folder";

    UseDesignRoot("no-such-folder");
    EXPECT_EQ(m.LoadAndStoreLevel("Sub/L3"), sub) << "from the bank, with nothing to load from";
    EXPECT_EQ(levels->levels.size(), 1u);
    EXPECT_EQ(levels->GetLevel("Sub/L3"), sub);
    EXPECT_EQ(levels->GetLevel("Other/L3"), nullptr) << "another folder's file";

    // Empties the public list directly; the lookup by id must follow it and not return a level the
    // list no longer holds.
    levels->levels.clear();
    EXPECT_EQ(levels->GetLevel("Sub/L3"), nullptr) << "an emptied bank holds it no more";
}

TEST_F(LevelManagerStart, ALevelNamedOtherwiseThanItsFileIsFoundByItsIdAndStoredOnce)
{
    // The id is the file name asked for, and the name is what the decoded record ends up with. The
    // two differ in both cases, so a lookup by name alone would miss the level and load it again.
    struct Case {
        const char* id;
        const char* name;
        int difficulty;
    };
    // A record without a name reads as "LevelX"; a renamed file keeps its old name.
    const Case cases[] = {{"Unnamed", "LevelX", 2}, {"Renamed", "OldName", 3}};
    LevelManager& m = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto level = m.LoadAndStoreLevel(c.id);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->name, c.name);
        EXPECT_EQ(level->difficulty, c.difficulty);
        // The play scene takes the level it opens from the bank by the id the menu gave.
        EXPECT_EQ(levels->GetLevel(c.id), level);
        EXPECT_EQ(m.LoadAndStoreLevel(c.id), level) << "not loaded and stored again at each opening";
    }
    EXPECT_EQ(levels->levels.size(), 2u);
    // "named" is the tail of both stored ids, so this fails if the lookup accepts a partial match.
    EXPECT_EQ(levels->GetLevel("named"), nullptr) << "only a whole file name";
    EXPECT_EQ(levels->GetLevel(""), nullptr);
}

TEST_F(LevelManagerStart, TheLevelsOfAChapterComeFromTheBankOrAfresh)
{
    LevelManager& m = Start();
    // Storing L1 beforehand gives the chapter one level from the bank and leaves L2 to be decoded,
    // so both sources show up in one result.
    const auto stored = m.LoadAndStoreLevel("L1");
    const auto chapter = chapters->GetChapter("A1");
    const auto found = m.GetLevelsFromChapter(*chapter);
    ASSERT_EQ(found.size(), 2u) << "the missing and the broken level are left out";
    EXPECT_EQ(found[0], stored);
    EXPECT_EQ(found[1]->name, "L2");
    // Compares pointers: the second call yields another L2 object, while the bank still holds just
    // L1.
    EXPECT_NE(m.GetLevelsFromChapter(*chapter)[1], found[1]) << "unstored levels are decoded on every call";
    EXPECT_EQ(levels->levels.size(), 1u);
    EXPECT_TRUE(Logged("Level LD/Level/NoSuchLevel could not be loaded"));
}

TEST_F(LevelManagerStart, TheChapterOfALevelIsReadAfreshFromEveryBook)
{
    LevelManager& m = Start();
    // Start has already written lines of its own; clearing them makes the checks below speak for
    // GetLevelChapter alone.
    m_Logs.clear();
    // L1Hard is listed in chapter B1 of the second book, so the search has to get through all of
    // BookA, including its missing chapter, before it succeeds.
    const auto chapter = m.GetLevelChapter("L1Hard");
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->name, "B1");
    EXPECT_EQ(chapters->GetChapter("B1"), nullptr) << "not put in the bank";
    EXPECT_TRUE(Logged("Book BookA"));
    EXPECT_TRUE(Logged("Book BookB"));
    EXPECT_TRUE(Logged("LD/Chapter/Missing couldn't be loaded"));
    EXPECT_EQ(m.GetLevelChapter("Nowhere"), nullptr);
}

TEST_F(LevelManagerStart, LevelBankLoadAppendsAFolder)
{
    Start();
    // Puts one level in the bank first, so that the folder's three levels must land behind it at
    // positions 1 to 3.
    levels->LoadAndStoreLevel("LD/Level/L2", true);
    levels->Load("LD/LevelSet", true);
    ASSERT_EQ(levels->levels.size(), 4u);
    EXPECT_EQ(levels->levels[0]->name, "L2");
    EXPECT_EQ(levels->levels[3]->name, "S3");
    EXPECT_EQ(levels->GetLevel("S2"), levels->levels[2]);
    EXPECT_EQ(levels->GetLevel("s2"), nullptr);
}

TEST_F(LevelManagerStart, ChapterBankLoadsEveryChapterOfAFolder)
{
    // Uses the bank without a manager, so the chapters come from the folder's files and not from a
    // book's list; no name without a file can turn up here.
    chapters->LoadChapters("LD/Chapter", true);
    EXPECT_EQ(ChapterNames(), (std::vector<std::string>{"A1", "A2", "B1"}));
    ASSERT_TRUE(chapters->GetChapter("B1"));
    EXPECT_EQ(chapters->GetChapter("B1")->levelIds, std::vector<std::string>{"L1Hard"});
}

TEST_F(LevelManagerStart, ANewCurrentChapterResetsTheLevelMenusScroll)
{
    LevelManager& m = Start();
    // Serves as a marker: it is cleared here, and a scroll reset sets it to true again.
    ScMenuLevel::isFirstLaunch = false;
    m.SetCurrentChapter(m.currentChapter);
    EXPECT_FALSE(ScMenuLevel::isFirstLaunch) << "the same chapter";
    m.SetCurrentChapter(chapters->chapters[1]);
    EXPECT_TRUE(ScMenuLevel::isFirstLaunch);
    EXPECT_EQ(m.currentChapter->name, "A2");
    // Null is accepted as a chapter and simply empties the selection.
    m.SetCurrentChapter(nullptr);
    EXPECT_EQ(m.currentChapter, nullptr);
}

TEST(LevelManagerNames, LevelRootDropsADifficultySuffixCaseSensitively)
{
    struct Case {
        const char* name;
        const char* root;
    };
    // Besides the three suffixes, the cases cover a name without one, a lower-case ending that
    // stays, a name that is nothing but the suffix, and one shorter than any suffix.
    const Case cases[] = {{"Level12Hard", "Level12"},
                          {"Level12Easy", "Level12"},
                          {"Level12Faci", "Level12"},
                          {"Level12", "Level12"},
                          {"Level12hard", "Level12hard"},
                          {"Hard", ""},
                          {"ard", "ard"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelManager::GetLevelRoot(c.name), c.root) << c.name;
    }
    // Never initialized, so it is not registered and reads no files; the name check needs only the
    // list filled below.
    LevelManager m(std::make_shared<BookBank>(), std::make_shared<ChapterBank>());
    m.levelsCompletedInAnotherDifficultyLevel = {"Level12"};
    EXPECT_TRUE(m.LevelIsDoneWithOtherDifficulty("Level12Easy"));
    EXPECT_FALSE(m.LevelIsDoneWithOtherDifficulty("Level13Easy"));
    // 10 + 512 = 522 and -20 + 384 = 364.
    EXPECT_EQ(LevelManager::Centered(10, -20), (Platform::Core::Vector2{522, 364}));
}

TEST_F(LevelManagerStart, TheSampleLevelsAreBuiltInCode)
{
    const auto samples = Start().CreateLevelsBase();
    // The samples are found by the order they are built in; the two perpendicular ones come from
    // one loop and take positions 6 and 7.
    ASSERT_EQ(samples.size(), 12u);
    EXPECT_EQ(samples[0]->name, "Segment");
    EXPECT_EQ(samples[6]->name, "Perpendiculaire");
    ASSERT_TRUE(samples[7]->elements[0]->IsExactly<ElementPoint>());
    // The cast is valid because the assertion above stops the test unless the element is exactly a
    // point.
    EXPECT_EQ(static_cast<ElementPoint&>(*samples[7]->elements[0]).m_Pos, (Vector2{512, 284}));
    EXPECT_EQ(samples[7]->elements[0]->m_State, State::Starter);
    EXPECT_EQ(samples[11]->name, "Cercle Circonscrit");
    EXPECT_EQ(samples[11]->tools.back(), "Mediatrice");
    // Two points, two given half-lines, three angles and the target half-line.
    EXPECT_EQ(samples[10]->elements.size(), 8u);
    // Every sample writes and reads back whole.
    for (const auto& sample : samples) {
        // Compares the serialized forms before and after a round trip, so a value that is written
        // but not read back shows up as a difference.
        Level decoder;
        const auto back =
            decoder.Deserialize(Mirabon::Zovudedu::Json::Json::Deserialize(sample->Serialize().value()).AsObject());
        EXPECT_EQ(back->Serialize(), sample->Serialize()) << sample->name;
    }
}

} // namespace
