// The badge book's content: which badges and evolution entries the levels the
// world map shows give, and how the two sides of a badge pair up.

#include "game/levels/badges/BadgeButton.h"
#include "game/levels/records/Book.h"
#include "game/levels/banks/BookBank.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/badges/Redoriz.h"
#include "game/scenes/BT_Level.h"
#include "game/testing/GameState.h"
#include "game/tutorials/TutorialBank.h"

#include "platform/core/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/testing/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {
namespace {

// Objects of one source file are initialised in order, so this registration runs before the tests
// below are registered, and before main.
const bool g_Window = Platform::Testing::HeadlessWindow::Register();

using Category = Redoriz::Category;
using LvState = Scenes::BT_Level::LvState;
using Tutorials::TutorialBank;

// Gives each test a book built on real banks, a level manager and a progress, with the current
// book empty until AddChapter fills it. Log messages are collected so that tests can check the
// warnings too.
class RedorizContent : public Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        manager.currentBook = std::make_shared<Book>();
        progress.Load();
        // The handler holds a plain pointer to the fixture, so TearDown has to remove it by its
        // token; otherwise a later message would be written into a destroyed list.
        m_Token = Platform::Core::LogHub::OnMessage().Add([this](const std::string& message, const std::string&,
                                                                 Platform::Core::LogType) { logs.push_back(message); });
    }

    void TearDown() override
    {
        Platform::Core::LogHub::OnMessage().Remove(m_Token);
        GameStateTest::TearDown();
    }

    // A chapter of the current book whose levels run the tutorials (an empty
    // name: no tutorial).
    void AddChapter(const std::string& name, const std::vector<std::pair<std::string, std::string>>& levels)
    {
        auto chapter = std::make_shared<Chapter>(name);
        for (const auto& [id, tuto] : levels) {
            chapter->levelIds.push_back(id);
            if (!tuto.empty()) {
                chapter->levelTutorialMap.emplace(id, tuto);
            }
        }
        // The chapter goes into the bank and its name into the current book. Both are needed,
        // since the book knows its chapters by name only.
        chapters->chapters.push_back(chapter);
        manager.currentBook->chapterNames.push_back(name);
    }

    std::vector<std::string> Names(Category category) const
    {
        std::vector<std::string> names;
        // at() throws for a category without an entry, so this also requires Init to have made a
        // list for the category, even an empty one.
        for (const auto& badge : book.m_DBadgesPerCat.at(category)) {
            names.push_back(badge->GetName());
        }
        return names;
    }

    bool Logged(const std::string& line) const
    {
        for (const auto& message : logs) {
            // The whole message has to match, not a part of it.
            if (message == line) {
                return true;
            }
        }
        return false;
    }

    // The order of these members matters: the manager takes the two banks, the progress takes the
    // manager's address and the book the progress's. Each is built after what it refers to and
    // destroyed before it.
    std::shared_ptr<BookBank> books = std::make_shared<BookBank>();
    std::shared_ptr<ChapterBank> chapters = std::make_shared<ChapterBank>();
    LevelManager manager{books, chapters};
    Progression::ProgressionStatusManager progress{nullptr, &manager};
    Redoriz book{&progress, nullptr};
    std::vector<std::string> logs;

private:
    Platform::Core::EventToken m_Token = 0;
};

TEST_F(RedorizContent, OnlyLevelsTheWorldMapShowsOpenOrFinishedGiveBadges)
{
    AddChapter("A1", {{"L1", "TutoDrawTriangle"},
                      {"L2", "TutoDrawQuad"},
                      {"L3", "TutoTriRect"},
                      {"L4", "TutoCbCircleToLength"},
                      {"L5", ""}});
    // One level for each case: L1 open and L3 finished give their badges, L2 is closed, L4 has no
    // state at all, and L5 is open but has no tutorial to give a badge.
    Scenes::BT_Level::m_DLevelState = {
        {"L1", LvState::Open}, {"L2", LvState::Closed}, {"L3", LvState::Finished}, {"L5", LvState::Open}};
    // L4 was never shown on the world map.
    book.Init();

    // The categories without badges are counted too.
    EXPECT_EQ(book.m_DBadgesPerCat.size(), 5u);
    EXPECT_EQ(Names(Category::Triangle),
              (std::vector<std::string>{"Redoriz.TriBase_Points_Name", "Redoriz.TriRect_Angle_Name",
                                        "Redoriz.Reciprocal_TriRect_Angle_Name"}));
    EXPECT_TRUE(Names(Category::Quad).empty());
    EXPECT_TRUE(Names(Category::Power).empty());
    // The two entries come from L1 and L3, in the order of the levels.
    ASSERT_EQ(book.m_LEvoDisplay.size(), 2u);
    EXPECT_EQ(book.m_LEvoDisplay[0].GetName(), "Redoriz.Triangulum");
    EXPECT_EQ(book.m_LEvoDisplay[1].GetName(), "Redoriz.TriRectus");
    EXPECT_EQ(book.currentCategory, Category::Goal);
}

TEST_F(RedorizContent, BeforeTheWorldMapShowedALevelTheBookIsEmpty)
{
    // No level state is set in this test, so L1 counts as not yet shown although its tutorial has
    // badges.
    AddChapter("A1", {{"L1", "TutoDrawTriangle"}});
    AddChapter("Unknown", {});
    chapters->chapters.pop_back(); // a chapter name the bank does not know is skipped
    // With the template unregistered, Init has to log the error, leave the path empty and carry
    // on. CreateBadgeCard then returns early on the empty path.
    Platform::Engine::ObjectTemplates::Unregister(Redoriz::CardPrefabPath);
    book.Init();
    for (const auto& [category, badges] : book.m_DBadgesPerCat) {
        EXPECT_TRUE(badges.empty());
    }
    EXPECT_TRUE(book.m_LEvoDisplay.empty());
    // Without the card template the book is still built.
    EXPECT_TRUE(Logged("error loading card prefab"));
    EXPECT_TRUE(book.m_CardPrefab.empty());
}

TEST_F(RedorizContent, ABadgeOfTwoTutorialsIsListedOnceWhereItWasFirstAdded)
{
    // The records must be loaded before one is edited, and the edit must survive Init, which uses
    // the same shared records.
    TutorialBank::InitBadgesInfoIfNecessary();
    // The first badge of TutoDrawTriangle now belongs to TutoTriRect as well. L1 therefore lists
    // it already, L2 would list it a second time, and L3 repeats the whole of L1; three names are
    // expected all the same.
    TutorialBank::GetBadgeInfo("TutoDrawTriangle")[0]->m_Tuto2 = "TutoTriRect";
    AddChapter("A1", {{"L1", "TutoTriRect"}, {"L2", "TutoDrawTriangle"}, {"L3", "TutoTriRect"}});
    Scenes::BT_Level::m_DLevelState = {{"L1", LvState::Open}, {"L2", LvState::Open}, {"L3", LvState::Open}};
    book.Init();
    EXPECT_EQ(Names(Category::Triangle),
              (std::vector<std::string>{"Redoriz.TriBase_Points_Name", "Redoriz.TriRect_Angle_Name",
                                        "Redoriz.Reciprocal_TriRect_Angle_Name"}));
    // Evolution entries are not repeated either: three levels give two.
    EXPECT_EQ(book.m_LEvoDisplay.size(), 2u);
}

// Runs both orders of the two levels and each level alone. The recto and verso columns hold the
// IsRecto value expected of each side; a side without a partner counts as a recto, whichever one
// it is.
TEST_F(RedorizContent, TheSideNamingTheOtherIsTheRectoWhateverTheOrder)
{
    const struct {
        const char* label;
        std::vector<std::pair<std::string, std::string>> levels;
        bool recto;
        bool verso;
        bool paired;
    } cases[] = {
        {"naming side first", {{"L1", "TutoCreateTriangleIso"}, {"L2", "TutoDbleClickOnTriangle"}}, true, false, true},
        {"named side first", {{"L1", "TutoDbleClickOnTriangle"}, {"L2", "TutoCreateTriangleIso"}}, true, false, true},
        {"naming side alone", {{"L1", "TutoCreateTriangleIso"}}, true, true, false},
        {"named side alone", {{"L1", "TutoDbleClickOnTriangle"}}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // SetUp runs once for the whole test, so each row clears the level states, the chapters
        // and the current book itself.
        Zovudedu::Testing::ResetGameState();
        chapters->chapters.clear();
        manager.currentBook = std::make_shared<Book>();
        AddChapter("A1", c.levels);
        for (const auto& [id, tuto] : c.levels) {
            Scenes::BT_Level::m_DLevelState[id] = LvState::Open;
        }
        book.Init();
        // ComputeAllBadgeButton appends, so buttons left from the row before would be kept and
        // paired again with the new ones.
        book.m_DBadgeBtPerCat.clear();
        book.ComputeAllBadgeButton();

        const auto recto = book.FindBadge(Category::Triangle, "Redoriz.Iso_Length_Name");
        const auto verso = book.FindBadge(Category::Triangle, "Redoriz.Reciprocal_Iso_Length_Name");
        // In the last two rows one of the sides is not in the book, and its checks and its column
        // are skipped.
        if (recto) {
            EXPECT_EQ(recto->IsRecto(), c.recto);
            EXPECT_EQ(recto->GetFlippedBadge() != nullptr, c.paired);
            // The partner is compared only in paired rows. Together with the same check on the
            // verso, this proves that the link runs both ways.
            EXPECT_TRUE(!c.paired || recto->GetFlippedBadge() == verso);
        }
        if (verso) {
            EXPECT_EQ(verso->IsRecto(), c.verso);
            EXPECT_EQ(verso->GetFlippedBadge() != nullptr, c.paired);
            EXPECT_TRUE(!c.paired || verso->GetFlippedBadge() == recto);
            // A verso wears the reciprocal frames, and so does its button.
            const std::string frame =
                c.verso ? "Images/Redoriz/Triangles/TRI_NORMAL" : "Images/Redoriz/Triangles/TRI_RECIP";
            // This compares pointers, so it relies on Load giving the same texture object for the
            // same path.
            EXPECT_EQ(verso->GetTexture(), Platform::Render::Texture::Load(frame));
            EXPECT_EQ(verso->GetButton()->texture, verso->GetTexture());
        }
        // The warning is due only when the naming side is present without the other, as in the
        // third row. The named side alone refers to no partner and logs nothing.
        EXPECT_EQ(Logged("couldn't find verso badge Redoriz.Reciprocal_Iso_Length_Name for Redoriz.Iso_Length_Name"),
                  recto && !verso);
        // Without this the third row's warning would still be found in the fourth, where none is
        // expected.
        logs.clear();
    }
}

TEST_F(RedorizContent, ARebuildCreatesThePairedVersoWithItsReciprocalFrames)
{
    AddChapter("A1", {{"L1", "TutoCreateTrapeze"}, {"L2", "TutoCbAngleOpposite"}});
    Scenes::BT_Level::m_DLevelState = {{"L1", LvState::Open}, {"L2", LvState::Open}};
    book.Init();
    book.ComputeAllBadgeButton();
    // Pairing marks the verso in its record, which the badges share and which outlives them. The
    // second Init makes new badges, and the new verso must wear the reciprocal frames from the
    // start.
    book.Init();
    const auto verso = book.FindBadge(Category::Quad, "Redoriz.Reciprocal_Trapez_Name");
    ASSERT_NE(verso, nullptr);
    EXPECT_FALSE(verso->IsRecto());
    EXPECT_EQ(verso->GetTexture(), Platform::Render::Texture::Load("Images/Redoriz/Quads/QUAD_RECIP"));
    EXPECT_EQ(verso->GetSelTexture(), Platform::Render::Texture::Load("Images/Redoriz/Quads/QUAD_select_RECIP"));
    // The comparisons above would also hold if both textures were null, so this makes sure that
    // one was really loaded.
    EXPECT_NE(verso->GetTexture(), nullptr);
}

TEST_F(RedorizContent, TheCurrentLevelAddsItsBadgesOnceAndFocusFindsTheirButtons)
{
    AddChapter("A1", {{"L1", "TutoCreateTriangleIso"}, {"L2", "TutoDbleClickOnTriangle"}});
    // L2 has no state yet, so the book starts with the one badge of L1.
    Scenes::BT_Level::m_DLevelState = {{"L1", LvState::Open}};
    book.Init();
    book.ComputeAllBadgeButton();
    ASSERT_EQ(book.m_DBadgeBtPerCat[Category::Triangle].size(), 1u);

    manager.currentChapter = chapters->chapters[0];
    // AddCurrentLevelBadge works from the current chapter and level, so L2 gives its badges here
    // without a world map state.
    progress.currentLevel = std::make_shared<Progression::LevelStatus>("L2");
    book.AddCurrentLevelBadge();
    // The second call must add nothing: one button from L1 and two from L2 make three.
    book.AddCurrentLevelBadge();
    const auto& buttons = book.m_DBadgeBtPerCat[Category::Triangle];
    // The second tutorial gives the reciprocal sides of two badges.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[1]->name, "BadgeBtTriangle1");
    EXPECT_EQ(buttons[1]->GetBadge()->GetName(), "Redoriz.Reciprocal_Iso_Length_Name");
    EXPECT_FALSE(buttons[1]->GetBadge()->IsRecto());
    // The badge that was already in the book gets its partner when the other side is added during
    // play.
    EXPECT_EQ(buttons[0]->GetBadge()->GetFlippedBadge(), buttons[1]->GetBadge());

    // The badge is looked up by its record. The book's own badge object goes into the focused
    // list, and its button is told to play its appearance.
    book.AddFocusedBadge(buttons[1]->GetBadge()->GetInfo());
    ASSERT_EQ(book.m_LFocusedBadge.size(), 1u);
    EXPECT_EQ(book.m_LFocusedBadge[0], buttons[1]->GetBadge());
    EXPECT_TRUE(buttons[1]->m_StartAppearAnim);

    // This badge's level is not in the book, so the focused list keeps its one entry and a warning
    // names the badge.
    book.AddFocusedBadge(TutorialBank::GetBadgeInfo("TutoDrawQuad")[0]);
    EXPECT_EQ(book.m_LFocusedBadge.size(), 1u);
    EXPECT_TRUE(Logged("couldnt find matching badge for Redoriz.QuadBase_Points_Name"));

    book.AddUltimateBadge();
    // Adding the ultimate badge twice leaves a single one in the Power list.
    book.AddUltimateBadge();
    ASSERT_EQ(book.m_DBadgesPerCat[Category::Power].size(), 1u);
    EXPECT_TRUE(book.m_DBadgesPerCat[Category::Power][0]->IsUltimateBadge());
}

// A badge won and not looked at in its level is news only there: the next level
// builds new badges and buttons, and its book opens as if nothing had been won.
TEST_F(RedorizContent, AFocusedBadgeOpensTheBookOnlyInTheLevelThatWonIt)
{
    AddChapter("A1", {{"L1", "TutoCreateTriangleIso"}});
    Scenes::BT_Level::m_DLevelState = {{"L1", LvState::Open}};
    manager.currentChapter = chapters->chapters[0];
    progress.currentLevel = std::make_shared<Progression::LevelStatus>("L1");
    // The page column is the category the book should open on, and selected tells whether the won
    // badge should be the selected one.
    const struct {
        const char* label;
        bool nextLevel;
        Category page;
        bool selected;
    } cases[] = {
        {"opened in the level that won it", false, Category::Triangle, true},
        {"opened in the next level", true, Category::Goal, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        book.Init();
        book.InitLevel();
        book.AddFocusedBadge(TutorialBank::GetBadgeInfo("TutoCreateTriangleIso")[0]);
        ASSERT_EQ(book.m_LFocusedBadge.size(), 1u);
        // The second Init has to drop the focused badge, because the badge and button it refers to
        // are replaced by new ones.
        if (c.nextLevel) {
            // The play scene of the next level, the book left closed.
            book.Init();
            book.InitLevel();
        }
        // No rule is given, so the focused list decides the page: Triangle while it holds the won
        // badge, Goal once it is empty.
        book.Open(std::string());
        EXPECT_EQ(book.currentCategory, c.page);
        const auto badge = book.FindBadge(Category::Triangle, "Redoriz.Iso_Length_Name");
        ASSERT_NE(badge, nullptr);
        // The badge is looked up after the last rebuild, so the pointers match only if the
        // selection refers to the current objects and not to earlier ones.
        EXPECT_EQ(book.m_SelectedBadge, c.selected ? badge : nullptr);
        EXPECT_EQ(book.m_SelectedButton, c.selected ? badge->GetButton() : nullptr);
        // The next row starts from a closed book, as a new level would.
        book.Close();
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels
