// The chapter and level menus in a run composed as the game composes it (banks,
// level manager, the default profile's store under the storage manager), on a
// 1024 x 768 screen with taps played as mouse presses and releases.

#include "game/foundation/buttons/ButtonManager.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/menus/ChapterButton.h"
#include "game/scenes/menus/LevelButton.h"
#include "game/scenes/menus/ScMenuChapter.h"
#include "game/scenes/menus/ScMenuLevel.h"
#include "game/testing/PlayScene.h"

#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using Core::Levels::Book;
using Core::Levels::Chapter;
using Core::Progression::LevelStatus;
using Display::Buttons::ButtonManager;
using Platform::Core::Vector2;

// Levels of the shipped book, so that an open level can be started.
const std::vector<std::string> kShippedLevels{"Ch1Segment",  "Ch1Roof", "Ch1Triangle", "Ch1Points",
                                              "Ch1HalfLine", "Ch1Line", "Ch1Circle"};

// Gives each test a game session, a frame loop and scripted input, plus helpers to prepare a
// chapter, open a scene and tap. Tests with several cases call Fresh between them instead of
// repeating SetUp.
class MenusTest : public Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        Testing::PlaySceneTest::SetUp();
        // The test's own name is part of the argument, so no two tests here set up the game under
        // the same name.
        SetUpGame("zov-menus-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        loop = std::make_unique<Platform::Testing::TestLoop>();
        input = std::make_unique<Platform::Input::InputSystem>(nullptr);
        script = std::make_unique<Platform::Input::InputScript>();
        loop->loop().AddClient(input.get());
        loop->loop().AddClient(script.get());
        Platform::Screen::Screen::SetSize(1024, 768);
        session = std::make_unique<Testing::PlaySession>();
        RegisterScenes();
    }
    // The three scenes these tests move between: both menus and the level scene that an open level
    // leads to. Fresh calls it again after resetting the game state.
    static void RegisterScenes()
    {
        Platform::Engine::SceneManager::Register(ScMenuChapter::SceneName, ScMenuChapter::BuildScene);
        Platform::Engine::SceneManager::Register(ScMenuLevel::SceneName, ScMenuLevel::BuildScene);
        Platform::Engine::SceneManager::Register(Core::Levels::ScPlayLevel::SceneName,
                                                 Core::Levels::ScPlayLevel::BuildScene);
    }
    // The scenes and the class-wide state of the game as at start, the run kept: its
    // profile's progress registers again, with the record it holds.
    void Fresh()
    {
        // Fetched before the reset and handed back afterwards, so coins and chapter records carry
        // over from case to case. A case that depends on them has to set them itself.
        const auto status = Progress().Status();
        Testing::ResetGameState();
        Progress().Initialize();
        Progress().SetStatus(status);
        Platform::Screen::Screen::SetSize(1024, 768);
        RegisterScenes();
    }

    // A chapter of these levels, made current, with its status holding these
    // records in their order.
    std::shared_ptr<Chapter> CurrentChapter(const std::vector<std::string>& ids,
                                            const std::vector<LevelStatus>& saved = {})
    {
        auto chapter = std::make_shared<Chapter>("Menus");
        chapter->levelIds = ids;
        session->chapters->chapters.push_back(chapter);
        // The status is created from the chapter's level list, so levelIds must be filled by then.
        // Without saved records it stays as created.
        auto status = Progress().Status()->GetOrCreateChapterStatus(*chapter);
        if (!saved.empty()) {
            // Replaces the list instead of adding to it, because a status kept through Fresh can
            // still hold an earlier case's records. The new list may disagree with levelIds, which
            // the rebuild test relies on.
            status->levels.clear();
            for (const auto& level : saved) {
                status->levels.push_back(std::make_shared<LevelStatus>(level));
            }
        }
        session->manager->SetCurrentChapter(chapter);
        return chapter;
    }
    // Runs two frames after the request, so that the scene's controller can be looked up when this
    // returns.
    void Open(const char* scene)
    {
        Platform::Engine::SceneManager::LoadScene(scene);
        Frames(2);
    }
    // The reference does not keep the menu alive. Tests stop using it, and the buttons reached
    // through it, once a tap has left the scene.
    template <typename T>
    T& Menu()
    {
        auto menu = Platform::Engine::World::FindObjectOfType<T>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Press and release are queued as separate steps, and the three frames let both play out and
    // the menu react before the test checks anything.
    void TapAt(Vector2 pixel)
    {
        script->Then([pixel](Platform::Input::InputInjector& in) { in.PressMouseButton(0, pixel); });
        script->Then([pixel](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, pixel); });
        Frames(3);
    }
    void TapOn(LevelButton& button) { TapAt(button.GetInputRect().center()); }
    std::string ProfileFile() const
    {
        // Reads what is on disk and not the status in memory. A file that cannot be opened gives
        // an empty text, which the searches then fail to match.
        std::ifstream in(dataFolder / "data" / "Profile.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static LevelStatus Status(const std::string& id, bool locked, int coins, bool won = false)
    {
        LevelStatus status(id);
        status.locked = locked;
        status.coins = coins;
        status.isWon = won;
        return status;
    }
};

// The cases take the first and last button on both sides of the change from nine to ten. Button 9
// of 10 is in the right column, 0.6 * 1024 = 614.4, and in row 4, (0.25 + 0.28) * 768 = 407.04.
// Button 10 of 11 starts row 5 on the left, at 0.6 * 768 = 460.8.
TEST_F(MenusTest, ChaptersStayInOneColumnUpToNineAndTakeTwoFromTen)
{
    struct Case {
        int chapters;
        int index;
        Vector2 centre;
    };
    // Centres in reference units: (0.5, 0.25 + 0.07 i), else (0.4 + 0.2 (i mod 2), 0.25 + 0.07 (i div 2)).
    const Case cases[] = {
        {9, 0, {512.0f, 192.0f}},  {9, 8, {512.0f, 622.08f}},  {10, 0, {409.6f, 192.0f}},
        {10, 1, {614.4f, 192.0f}}, {10, 9, {614.4f, 407.04f}}, {11, 10, {409.6f, 460.8f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapters << " chapters, button " << c.index);
        Fresh();
        auto book = std::make_shared<Book>();
        for (int i = 0; i < c.chapters; ++i) {
            auto chapter = std::make_shared<Chapter>("C" + std::to_string(i));
            chapter->levelIds = {"Ch1Segment", "Ch1Roof"};
            session->chapters->chapters.push_back(chapter);
            book->chapterNames.push_back(chapter->name);
        }
        // A name the chapter bank does not know is left out of the list.
        book->chapterNames.insert(book->chapterNames.begin() + 1, "Unknown");
        // With the unknown name in it, the book of nine chapters lists ten names. The expected
        // single column at x = 512 thus also shows that the layout counts the chapters found and
        // not the names.
        session->manager->currentBook = book;
        Open(ScMenuChapter::SceneName);
        const auto& buttons = Menu<ScMenuChapter>().chapterButtons();
        ASSERT_EQ(static_cast<int>(buttons.size()), c.chapters);
        const auto rect = buttons[static_cast<size_t>(c.index)]->GetRect();
        EXPECT_NEAR(rect.center().x, c.centre.x, 0.01f);
        EXPECT_NEAR(rect.center().y, c.centre.y, 0.01f);
        EXPECT_EQ(rect.width, 240.0f);
        EXPECT_EQ(rect.height, 50.0f);
        // The unknown name stood between C0 and C1, so finding C1 at index 1 shows that it leaves
        // no gap.
        EXPECT_EQ(buttons[1]->chapter()->name, "C1");
        EXPECT_NE(ButtonManager::Instance()->GetButton("Back"), nullptr);
    }
}

TEST_F(MenusTest, AChapterButtonShowsItsLevelsWonAndOpensItsLevelMenu)
{
    // Two of the three records are won, which gives the 2/3 in the label. The third is locked and
    // still counts in the total.
    auto chapter = CurrentChapter(
        {"Ch1Segment", "Ch1Roof", "Ch1Triangle"},
        {Status("Ch1Segment", false, 0, true), Status("Ch1Roof", false, 0, true), Status("Ch1Triangle", true, 0)});
    session->manager->currentBook = std::make_shared<Book>();
    session->manager->currentBook->chapterNames = {"Menus"};
    // CurrentChapter has already made this chapter current. Clearing it means that only the tap
    // can account for the chapter being current again below.
    session->manager->SetCurrentChapter(nullptr);
    Open(ScMenuChapter::SceneName);
    auto& menu = Menu<ScMenuChapter>();
    ASSERT_EQ(menu.chapterButtons().size(), 1u);
    EXPECT_EQ(menu.chapterButtons()[0]->name, "Menus   2/3");
    TapAt(menu.chapterButtons()[0]->GetInputRect().center());
    EXPECT_EQ(session->manager->currentChapter, chapter);
    // The old menu has to be gone as well as the new one present: the level menu replaces the
    // chapter menu and is not laid over it.
    EXPECT_EQ(Platform::Engine::World::FindObjectOfType<ScMenuChapter>(), nullptr);
    EXPECT_NE(Platform::Engine::World::FindObjectOfType<ScMenuLevel>(), nullptr);
}

// Seven levels are the fewest that need a second row. Index 5 ends the first row at 200 + 5 * 140
// = 900, and index 6 goes back to x = 200, 150 units lower.
TEST_F(MenusTest, LevelsFillRowsOfSixAndAnEmptyChapterKeepsItsBackButton)
{
    CurrentChapter(kShippedLevels);
    Open(ScMenuLevel::SceneName);
    const auto& buttons = Menu<ScMenuLevel>().levelButtons();
    ASSERT_EQ(buttons.size(), 7u);
    // The fallback picture is 300 x 270: buttons of 100 x 90.
    const Vector2 size = buttons[0]->Size();
    EXPECT_EQ(size, (Vector2{100.0f, 90.0f}));
    EXPECT_EQ(buttons[0]->GetRect().center(), (Vector2{200.0f, 250.0f}));
    EXPECT_EQ(buttons[5]->GetRect().center(), (Vector2{200.0f + 5 * 140.0f, 250.0f}));
    EXPECT_EQ(buttons[6]->GetRect().center(), (Vector2{200.0f, 250.0f + 150.0f}));
    EXPECT_EQ(buttons[6]->name, "LevelCh1Circle");
    // The size checked above is therefore that of the fallback picture, a third of it each way.
    EXPECT_FALSE(buttons[0]->textureExists);
    // Stars: a third of the 90-pixel texture, the row centred 10 units under the button.
    EXPECT_EQ(buttons[0]->starRects[0], (Platform::Core::Rect{155.0f, 305.0f, 30.0f, 30.0f}));
    EXPECT_FALSE(ScMenuLevel::isFirstLaunch);

    Fresh();
    CurrentChapter({});
    Open(ScMenuLevel::SceneName);
    EXPECT_TRUE(Menu<ScMenuLevel>().levelButtons().empty());
    ASSERT_NE(ButtonManager::Instance()->GetButton("Back"), nullptr);
    Frames(3);
    // Clicks through the button manager and not by a tap, so this part does not depend on where
    // the Back button is placed.
    ButtonManager::Instance()->GetButton("Back")->SimulateClickedUp();
    Frames(3);
    EXPECT_NE(Platform::Engine::World::FindObjectOfType<ScMenuChapter>(), nullptr);
}

// The prices and coins surround the limit: one coin short buys nothing, the exact price leaves 0,
// and 5 coins leave 5 - 3 = 2. Price 0 shows that a level without a price cannot be had for free,
// even with coins to spare.
TEST_F(MenusTest, ALockedLevelIsBoughtOnlyWithEnoughCoinsAndOpensAtTheNextTap)
{
    struct Case {
        const char* what;
        int price;
        int coins;
        bool bought;
        int coinsAfter;
    };
    const Case cases[] = {
        {"price 0: greyed, taps ignored", 0, 5, false, 5},
        {"price 3 with 2 coins", 3, 2, false, 2},
        {"price 3 with 5 coins", 3, 5, true, 2},
        {"price 3 with exactly 3 coins", 3, 3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Has to follow Fresh, which keeps the profile and with it the coins left by the previous
        // case.
        Progress().Status()->SetCoins(c.coins);
        CurrentChapter({"Ch1Segment", "Ch1Roof"}, {Status("Ch1Segment", false, 0), Status("Ch1Roof", true, c.price)});
        Open(ScMenuLevel::SceneName);
        auto& menu = Menu<ScMenuLevel>();
        // The second level is the locked one, the first is open from the start.
        auto& button = *menu.levelButtons()[1];
        EXPECT_EQ(button.IsGreyed(), c.price == 0);
        EXPECT_EQ(button.IsCoinsLocked(), c.price > 0);

        TapOn(button);
        EXPECT_EQ(Progress().Status()->Coins(), c.coinsAfter);
        EXPECT_EQ(button.levelStatus()->locked, !c.bought);
        // The tap may change the state only by a purchase: without one a priced level stays
        // coin-locked, and a greyed one was never coin-locked.
        EXPECT_EQ(button.IsCoinsLocked(), c.price > 0 && !c.bought);
        EXPECT_FALSE(menu.IsLeavingScene()) << "buying does not start the level";
        if (c.bought) {
            // On disk before anything else happens: a quit now keeps both.
            const std::string file = ProfileFile();
            // The key that follows is part of the pattern, so a coins value followed by any other
            // key does not match.
            EXPECT_TRUE(
                std::regex_search(file, std::regex("\"coins\":" + std::to_string(c.coinsAfter) + ",\"difficulty\"")))
                << file;
            // Excluding the closing brace keeps the match inside one record, so another level's
            // open lock cannot satisfy it.
            EXPECT_TRUE(std::regex_search(file, std::regex("\\{\"id\":\"Ch1Roof\"[^}]*\"locked\":false")));
            // Later than a double tap, which the button takes as such.
            Frames(10);
            TapOn(button);
            ASSERT_NE(Progress().currentLevel, nullptr);
            EXPECT_EQ(Progress().currentLevel->id, "Ch1Roof");
            EXPECT_EQ(Platform::Engine::World::FindObjectOfType<ScMenuLevel>(), nullptr);
            EXPECT_NE(Platform::Engine::World::FindObjectOfType<Core::Levels::ScPlayLevel>(), nullptr);
        }
    }
}

// Four records go in and three come out, one for each level of the chapter. The order changes too:
// Ch1Triangle is saved first but listed last, and has to keep its price of 4 on the way.
TEST_F(MenusTest, TheStatusListIsRebuiltInTheChaptersOrderAndALostStatusComesBackOpen)
{
    // Ch1Roof's record was lost, Ch9Gone left the chapter, Ch1Segment is listed twice.
    auto chapter = CurrentChapter({"sub/Ch1Segment", "Ch1Roof", "Ch1Triangle"},
                                  {Status("Ch1Triangle", true, 4), Status("Ch9Gone", false, 0, true),
                                   Status("Ch1Segment", false, 0, true), Status("Ch1Segment", true, 7)});
    Open(ScMenuLevel::SceneName);
    const auto& levels = Menu<ScMenuLevel>().chapterStatus()->levels;
    ASSERT_EQ(levels.size(), 3u);
    // The chapter lists this level as "sub/Ch1Segment" while its record carries the bare id, so
    // the two have to be matched without the folder.
    EXPECT_EQ(levels[0]->id, "Ch1Segment");
    EXPECT_TRUE(levels[0]->isWon) << "the first record of an id is kept";
    EXPECT_EQ(levels[1]->id, "Ch1Roof");
    // The level whose record was lost comes back open, without a price and not won, so the player
    // is not shut out of it.
    EXPECT_FALSE(levels[1]->locked);
    EXPECT_EQ(levels[1]->coins, 0);
    EXPECT_FALSE(levels[1]->isWon);
    EXPECT_EQ(levels[2]->id, "Ch1Triangle");
    EXPECT_EQ(levels[2]->coins, 4);
    EXPECT_EQ(Progress().currentChapter, Menu<ScMenuLevel>().chapterStatus());
    // The lists hold shared pointers, which compare by address: the menu and the profile must
    // share the very same records, not equal copies.
    EXPECT_EQ(Progress().Status()->GetOrCreateChapterStatus(*chapter)->levels, levels);
}

// "ZOVUX" shows that the whole nickname has to match and not just its beginning. The last case
// repeats an accepted nickname in production, where it is refused.
TEST_F(MenusTest, TesterNicknamesMatchInAnyCaseInDevelopmentBuildsOnly)
{
    struct Case {
        const char* nickname;
        bool production;
        bool tester;
    };
    const Case cases[] = {
        {"ZOVU", false, true},   {"zovu", false, true}, {"Testeur", false, true},
        {"ZOVUX", false, false}, {"", false, false},    {"ZOVU", true, false},
    };
    // The flag is class-wide and would otherwise keep the last case's value for the tests that run
    // after this one.
    const bool production = AppStatusManager::m_ProdVersion;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.nickname << "\" production " << c.production);
        AppStatusManager::m_ProdVersion = c.production;
        EXPECT_EQ(ScMenuLevel::IsTesterNickname(c.nickname), c.tester);
    }
    AppStatusManager::m_ProdVersion = production;
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
