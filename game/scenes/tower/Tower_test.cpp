// The tower, its door and the chapter-end amulet sequence in a run composed as
// the game composes it, on a 1024 x 768 screen with a virtual clock.

#include "game/scenes/tower/AmuletManager.h"
#include "game/scenes/tower/AmuletVictory.h"
#include "game/scenes/tower/DoorBoard.h"
#include "game/scenes/tower/ScChapterEnd.h"
#include "game/scenes/tower/ScLevelPorte.h"
#include "game/scenes/tower/ScTower.h"
#include "game/scenes/tower/TowerScroll.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Book.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/progress/ChapterStatus.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/scenes/menus/ScMenuChapter.h"
#include "game/scenes/menus/ScMenuLevel.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/testing/PlayScene.h"

#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using Core::Levels::Book;
using Core::Levels::Chapter;
using Display::Buttons::ButtonManager;
using Platform::Core::Vector2;
using Utilities::GUIUtility;
using Mode = ScTower::Mode;
using StateV = ScTower::StateV;

// --- the fling, on its own ---

struct FlingCase {
    const char* what;
    float y;
    float speed;
    // A negative value means the resting place is not checked. The two bouncing cases use -1
    // because for them only the turn at the bound and the speed matter.
    float expectedEnd; // where the view comes to rest
    bool bounced;      // the bound was hit and the speed turned at half
};

TEST(TowerScroll, AFlingStopsOnTheTargetWithinOneAndAHalfSecondsAndBouncesOtherwise)
{
    // The travel time to a target is 2d/v under steady braking, and Release aims only when that is
    // at most 1.5 s and the target lies ahead. The cases sit on both sides of these conditions:
    // 1.45 s and 1.2 s are aimed, 2.9 s is not, and in the last two d has the opposite sign to the
    // speed.
    const FlingCase cases[] = {
        // d = 4724 - 4000 = 724; 2d/v = 1.45 s: aimed at the lower target.
        {"down onto the lower target", 4000.0f, 1000.0f, 4724.0f, false},
        // d = -300; 2d/v = 1.2 s: aimed at the upper target.
        {"up onto the upper target", 300.0f, -500.0f, 0.0f, false},
        // 2d/v = 2.9 s: too far, slows at its own speed per second and stops
        // short, 500 further.
        {"down, too slow to reach the target in time", 3276.0f, 1000.0f, 3776.0f, false},
        // Already past the lower target: no aim, and the bound 4824 turns it.
        {"down, from below the target", 4750.0f, 500.0f, -1.0f, true},
        // The upper target lies behind a fling going up from above it: no aim,
        // the view never speeds up and the bound turns it.
        {"up, with the target behind", -100.0f, -400.0f, -1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TowerScroll scroll;
        // These limits apply to every case. Each bound lies beyond its target, by 150 above and
        // 100 below, so a view can rest past a target and still be inside the column.
        scroll.m_TargetUp = 0.0f;
        scroll.m_TargetDown = 4724.0f;
        scroll.m_BornUp = -150.0f;
        scroll.m_BornDown = 4824.0f;
        // Release is called directly, without a pan before it, so the case sets the exact speed.
        // m_IsScrolling stays false, and the steps that follow go straight to the fling branch.
        scroll.Release(c.y, c.speed);
        float y = c.y;
        bool turned = false;
        float maxSpeed = std::abs(c.speed);
        // Step sets m_Vy to exactly zero when the speed crosses zero, lands on its target or falls
        // to 5 or less, so comparing with 0.0f is a sound end condition. The cap of 2000 frames
        // keeps a fling that does not settle from hanging the run.
        for (int frame = 0; frame < 2000 && scroll.m_Vy != 0.0f; ++frame) {
            const float before = scroll.m_Vy;
            y = scroll.Step(y, false, 1.0f / 60.0f);
            // Only a bounce gives speeds of opposite sign on both sides of one step. Plain braking
            // through zero is cut to zero inside Step, which makes the product zero and does not
            // count as a turn.
            if (before * scroll.m_Vy < 0.0f) {
                turned = true;
                // Step brakes first and halves afterwards, so the new speed is a little under half
                // of the old one. In the case from 4750, the tenth frame goes from 425 to 416.7
                // and turns to -208.3, against an ideal -212.5; the tolerance covers that one
                // frame of braking.
                EXPECT_NEAR(scroll.m_Vy, -0.5f * before, std::abs(before) * 0.05f + 20.0f);
            }
            maxSpeed = std::max(maxSpeed, std::abs(scroll.m_Vy));
            // The clamp at the end of Step holds the returned y on the bound even in the frame
            // whose movement went past it.
            EXPECT_GE(y, scroll.m_BornUp);
            EXPECT_LE(y, scroll.m_BornDown);
        }
        EXPECT_EQ(scroll.m_Vy, 0.0f);
        EXPECT_EQ(turned, c.bounced);
        EXPECT_LE(maxSpeed, std::abs(c.speed)) << "a fling never speeds up";
        if (c.expectedEnd >= 0.0f) {
            // An aimed fling must end exactly on its target, because Step assigns m_AimedAt to y.
            // The unaimed one gets a margin of 10: each step moves with the speed from before
            // braking, so 1000 units per second over 60 frames travels about 508 instead of 500.
            EXPECT_NEAR(y, c.expectedEnd, c.expectedEnd == 3776.0f ? 10.0f : 0.0f) << "where the fling ends";
        }
    }
}

TEST(TowerScroll, APanSamplesTheViewAndASlowReleaseStaysPut)
{
    // m_TargetUp keeps its default of 0, which is also the upper target in the fling cases.
    TowerScroll scroll;
    scroll.m_TargetDown = 4724.0f;
    scroll.m_BornUp = -150.0f;
    scroll.m_BornDown = 4824.0f;
    EXPECT_EQ(scroll.Step(120.0f, true, 0.016f), 120.0f);
    EXPECT_TRUE(scroll.m_IsScrolling);
    // Released without a sample apart: no speed, the view stays where the pan left it.
    EXPECT_EQ(scroll.Step(130.0f, false, 0.016f), 130.0f);
    // The first step without a pan handles the release: it clears the scrolling flag and takes the
    // speed from the slider, but does not move the view yet.
    EXPECT_FALSE(scroll.m_IsScrolling);
    EXPECT_EQ(scroll.m_Vy, 0.0f);
    // Beyond the bounds the view is held on them.
    EXPECT_EQ(scroll.Step(9000.0f, false, 0.016f), 4824.0f);
}

TEST(AmuletManager, TwelveNamesAndAnIndexOutsideGivesTheFirst)
{
    // The index is expected to fall back to the first name on both sides of the range: 12 is one
    // past the last valid index and -1 one before the first.
    EXPECT_EQ(AmuletManager::GetNb(), 12);
    EXPECT_EQ(AmuletManager::GetName(0), "Length");
    EXPECT_EQ(AmuletManager::GetName(5), "carre");
    EXPECT_EQ(AmuletManager::GetName(11), "rectangle");
    EXPECT_EQ(AmuletManager::GetName(12), "Length");
    EXPECT_EQ(AmuletManager::GetName(-1), "Length");
    struct Case {
        int position;
        int amulet;
    };
    // The same fallback applies from a chapter's place in the book to its amulet: 0 to 11 map to
    // themselves, while -1, 12 and 30 give amulet 0.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{7, 7}, Case{11, 11}, Case{12, 0}, Case{30, 0}}) {
        EXPECT_EQ(AmuletVictory::AmuletIndexFor(c.position), c.amulet) << "book position " << c.position;
    }
}

// --- the scenes ---

class TowerTest : public Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        Testing::PlaySceneTest::SetUp();
        SetUpGame("zov-tower");
        loop = std::make_unique<Platform::Testing::TestLoop>();
        // The input system and the script are both clients of the loop, so queued presses and
        // touches are played out while Frames runs. A test queues its input first and then
        // advances the frames.
        input = std::make_unique<Platform::Input::InputSystem>(nullptr);
        script = std::make_unique<Platform::Input::InputScript>();
        loop->loop().AddClient(input.get());
        loop->loop().AddClient(script.get());
        Platform::Screen::Screen::SetSize(1024, 768);
        session = std::make_unique<Testing::PlaySession>();
        // LoadScene finds a scene by its name, so the scenes these tests pass through are
        // registered before one is loaded. ScLevelPorte is left to its own test, which needs a
        // builder with an extra argument.
        Platform::Engine::SceneManager::Register(ScTower::SceneName, ScTower::BuildScene);
        Platform::Engine::SceneManager::Register(ScChapterEnd::SceneName, ScChapterEnd::BuildScene);
        Platform::Engine::SceneManager::Register(ScMenuLevel::SceneName, ScMenuLevel::BuildScene);
        Platform::Engine::SceneManager::Register(ScMenuChapter::SceneName, ScMenuChapter::BuildScene);
        Platform::Engine::SceneManager::Register(Core::Levels::ScPlayLevel::SceneName,
                                                 Core::Levels::ScPlayLevel::BuildScene);
    }
    // A book of that many chapters of two shipped levels each, the first current.
    std::vector<std::shared_ptr<Chapter>> MakeBook(int n)
    {
        auto book = std::make_shared<Book>();
        std::vector<std::shared_ptr<Chapter>> made;
        for (int i = 0; i < n; ++i) {
            auto chapter = std::make_shared<Chapter>("T" + std::to_string(i));
            // Every chapter lists the same two level ids. Progress is kept per chapter, so the
            // tests can still finish one chapter and leave another open.
            chapter->levelIds = {"Ch1Segment", "Ch1Roof"};
            // The book holds only names, so the chapter itself also has to be in the session's
            // chapter list. This appends: calling MakeBook twice on one session would leave two
            // chapters named T0 in that list unless it is cleared between the calls.
            session->chapters->chapters.push_back(chapter);
            book->chapterNames.push_back(chapter->name);
            made.push_back(chapter);
        }
        session->manager->currentBook = book;
        session->manager->SetCurrentChapter(made.front());
        return made;
    }
    // The amulet victory of the first of two chapters, the map off: a release ends
    // the chapter into the chapter list.
    void ShowAmuletVictoryWithTheMapOff()
    {
        MakeBook(2);
        // These are class-wide values, set before the component is created so that they already
        // hold when it starts.
        ScWorldMap::EnableWorldMap = false;
        ScWorldMap::CurrentChapterNumber = 1;
        auto object = Platform::Engine::GameObject::Create(AmuletVictory::ObjectName);
        object->AddComponent<AmuletVictory>();
        Frames(2);
    }
    // The reference is to a component of the loaded scene, so it is good only until the next scene
    // is loaded; a test that loads again takes a new one.
    ScTower& OpenTower()
    {
        Platform::Engine::SceneManager::LoadScene(ScTower::SceneName);
        Frames(2);
        auto tower = Platform::Engine::World::FindObjectOfType<ScTower>();
        EXPECT_NE(tower, nullptr);
        return *tower;
    }
    static void Release(const char* button)
    {
        // ASSERT_NE returns from this helper only, not from the calling test, so an unknown button
        // name is reported and the test goes on to its next check.
        auto found = ButtonManager::Instance()->GetButton(button);
        ASSERT_NE(found, nullptr) << button;
        found->SimulateClickedUp();
    }
    static std::vector<std::string> EnabledModeLayers()
    {
        // The result follows the order of kModes and covers the mode layers alone; other layers of
        // the button manager do not show up in it. Comparing with a list of one name proves both
        // that this layer is on and that the other five are off.
        std::vector<std::string> on;
        for (const Mode m : ScTower::kModes) {
            if (ButtonManager::Instance()->IsLayerEnabled(ScTower::ModeName(m))) {
                on.emplace_back(ScTower::ModeName(m));
            }
        }
        return on;
    }
};

TEST_F(TowerTest, StartsOnItsStartScreenOrOnTheChaptersWhenTheLevelMenuAskedWithOnlyThatLayer)
{
    MakeBook(3);
    auto& first = OpenTower();
    EXPECT_EQ(first.CurrentMode(), Mode::Start);
    EXPECT_EQ(EnabledModeLayers(), std::vector<std::string>{"Start"});
    // Without a request from another scene m_ModeToLoad is Start, and the view stands on that
    // mode's anchor at once, with no transition.
    EXPECT_EQ(GUIUtility::zoomPosition, (Vector2{480.0f, -100.0f}));
    EXPECT_EQ(GUIUtility::zoomFactor, 2.0f);

    // The level menu's start asks the tower to open on its chapters.
    Platform::Engine::SceneManager::LoadScene(ScMenuLevel::SceneName);
    Frames(2);
    // The request is a class-wide value, so it survives the load that replaces the menu with the
    // tower.
    EXPECT_EQ(ScTower::m_ModeToLoad, Mode::Chapter);
    auto& tower = OpenTower();
    EXPECT_EQ(tower.CurrentMode(), Mode::Chapter);
    EXPECT_EQ(EnabledModeLayers(), std::vector<std::string>{"Chapter"});
    EXPECT_EQ(GUIUtility::zoomFactor, 0.45f);
    EXPECT_EQ(GUIUtility::zoomPosition.y, 80.0f);
    // Stage 7 - k holds the book's chapter k; stages past the book hold none.
    EXPECT_EQ(tower.Stages()[7].chapter->name, "T0");
    EXPECT_EQ(tower.Stages()[5].chapter->name, "T2");
    EXPECT_EQ(tower.Stages()[4].chapter, nullptr);
    // The lower scroll target is the top of the bottom stage, which holds the first chapter, and
    // the bound lies 100 below it.
    EXPECT_EQ(tower.Stages()[7].rect.y, 4724.0f);
    EXPECT_EQ(tower.Scroll().m_TargetDown, 4724.0f);
    EXPECT_EQ(tower.Scroll().m_BornDown, 4824.0f);
}

TEST_F(TowerTest, PlayAfterOneReturnToTheStartScreenAnimatesToTheStartHeight)
{
    MakeBook(2);
    auto& tower = OpenTower();
    Release("Play");
    // The mode changes inside the click itself, before a frame has run. The frames that follow
    // play the transition to its end.
    EXPECT_EQ(tower.CurrentMode(), Mode::Transition);
    Frames(15);
    EXPECT_EQ(tower.CurrentMode(), Mode::Chapter);
    // The first visit uses the chapter view's own height of 80. After a return to the start screen
    // the same button ends at -100, the height of the start view, as the last check shows.
    EXPECT_EQ(GUIUtility::zoomPosition, (Vector2{512.0f, 80.0f}));

    Release("BtBackToStart");
    Frames(15);
    EXPECT_EQ(tower.CurrentMode(), Mode::Start);
    Release("Play");
    Frames(15);
    EXPECT_EQ(tower.CurrentMode(), Mode::Chapter);
    EXPECT_EQ(GUIUtility::zoomPosition, (Vector2{512.0f, -100.0f}));
}

TEST_F(TowerTest, TheBackKeyLeadsToTheStartScreenAndFromThereToTheTitle)
{
    MakeBook(2);
    auto& tower = OpenTower();
    Release("Play");
    Frames(15);
    ASSERT_EQ(tower.CurrentMode(), Mode::Chapter);
    // The chapter view's back leads to another mode of the same scene, so it needs frames for the
    // transition. On the start screen back leaves the scene, which is visible right after the
    // call.
    tower.OnButtonBackClicked(false);
    Frames(15);
    EXPECT_EQ(tower.CurrentMode(), Mode::Start);
    EXPECT_FALSE(tower.IsLeavingScene());
    tower.OnButtonBackClicked(false);
    EXPECT_TRUE(tower.IsLeavingScene()) << "the start screen goes back to the title";
}

TEST_F(TowerTest, DoorButtonsAnswerOnlyBehindTheDoorAndAWonShapeTurnsItsDoorGold)
{
    MakeBook(2);
    // The states are made before the tower loads so that one door can be opened by hand. Loading
    // keeps states that already exist, so door 3 is still open when its button is built.
    ScTower::CreateDoorStates();
    (*ScTower::m_BtVState)[3] = StateV::Unlock;
    auto& tower = OpenTower();
    Release("Play");
    Frames(15);
    ASSERT_EQ(tower.CurrentMode(), Mode::Chapter);
    EXPECT_FALSE(ButtonManager::Instance()->IsLayerEnabled("Door")) << "hidden outside the door";
    // The click is simulated on the button object directly, so this checks that the door refuses
    // it by itself and does not merely depend on the pointer missing a hidden layer.
    tower.Doors()[3]->SimulateClickedUp();
    EXPECT_TRUE(tower.DoorBoardOf()->TrackedShape().empty()) << "no answer outside the door";

    tower.ChangeMode(Mode::Door);
    Frames(15);
    ASSERT_EQ(tower.CurrentMode(), Mode::Door);
    EXPECT_EQ(EnabledModeLayers(), std::vector<std::string>{"Door"});
    // One more frame is run in the door mode before the buttons' visibility is read.
    Frames(1);
    EXPECT_FALSE(tower.Doors()[0]->visible) << "a locked door stays hidden";
    EXPECT_TRUE(tower.Doors()[3]->visible);
    tower.Doors()[3]->SimulateClickedUp();
    EXPECT_EQ(tower.DoorBoardOf()->TrackedShape(), "centrale");
    EXPECT_TRUE(tower.Doors()[3]->m_Selected);

    // Back to the chapters: the door's state outlives the scene, the board does not.
    Release("BtBackToChapter2");
    Frames(15);
    EXPECT_EQ(tower.CurrentMode(), Mode::Chapter);
    // Leaving the door empties the board, while the states stay in the class-wide array.
    EXPECT_EQ(tower.DoorBoardOf()->ElementCount(), 0u);
    EXPECT_EQ((*ScTower::m_BtVState)[3], StateV::Unlock);
}

TEST_F(TowerTest, DoorsOfChaptersFinishedInTheProgressOpenTheFirstTimeInAProcess)
{
    auto chapters = MakeBook(4);
    // Chapter 1 has both its levels won. Chapter 0 gets only the first of its two, and chapter 2
    // has no progress at all, so of these three only chapter 1 may open.
    auto status = Progress().Status()->GetOrCreateChapterStatus(*chapters[1]);
    for (auto& level : status->levels) {
        level->isWon = true;
    }
    Progress().Status()->GetOrCreateChapterStatus(*chapters[0])->levels.front()->isWon = true;
    // Saved before its chapter gained a second level: the one level it lists is won.
    auto saved = std::make_shared<Core::Progression::ChapterStatus>(chapters[3]->name);
    // This status lists one level while the chapter names two. Checking only the listed levels
    // would find them all won and open the door, so the chapter's own level list has to decide.
    saved->levels.push_back(std::make_shared<Core::Progression::LevelStatus>("Ch1Segment"));
    saved->levels.front()->isWon = true;
    Progress().Status()->chapters.push_back(saved);
    OpenTower();
    ASSERT_TRUE(ScTower::m_BtVState);
    EXPECT_EQ((*ScTower::m_BtVState)[0], StateV::Locked) << "a chapter half done";
    EXPECT_EQ((*ScTower::m_BtVState)[1], StateV::Unlock);
    EXPECT_EQ((*ScTower::m_BtVState)[2], StateV::Locked);
    EXPECT_EQ((*ScTower::m_BtVState)[3], StateV::Locked) << "its new level is still to play";
    // Later starts in the same process keep what the doors became.
    (*ScTower::m_BtVState)[2] = StateV::Won;
    // The second load must not compute the states again: chapter 2 has no wins in the progress, so
    // a new computation would turn Won back into Locked.
    OpenTower();
    EXPECT_EQ((*ScTower::m_BtVState)[2], StateV::Won);
}

TEST_F(TowerTest, StageCentresFollowTheBookAndAChapterPastTheAnchorsGetsTheDoors)
{
    // Eleven chapters are more than the eight stages, so the book has chapters with no stage of
    // their own.
    auto chapters = MakeBook(11);
    const Chapter stranger("NotInTheBook");
    EXPECT_EQ(ScTower::GetStageIndexFromChapterPto(chapters[4].get()), 4);
    EXPECT_EQ(ScTower::GetStageIndexFromChapterPto(&stranger), -1);
    // Entry 0 of m_APos is the door, and chapter k uses entry 8 - k: chapter 0 gives entry 8 at
    // (36, 4995), chapter 7 gives entry 1 at (79, 765). Chapter 10 would give -2, so it gets the
    // door's anchor, as does a chapter outside the book.
    EXPECT_EQ(ScTower::GetStageCenterFromChapterPto(chapters[0].get()), (Vector2{36.0f, 4995.0f}));
    EXPECT_EQ(ScTower::GetStageCenterFromChapterPto(chapters[7].get()), (Vector2{79.0f, 765.0f}));
    EXPECT_EQ(ScTower::GetStageCenterFromChapterPto(&stranger), (Vector2{96.0f, 271.0f}));
    EXPECT_EQ(ScTower::GetStageCenterFromChapterPto(chapters[10].get()), (Vector2{96.0f, 271.0f}));
}

struct SequenceCase {
    const char* what;
    // The door's state when the sequence starts and when it has ended. The pair with Won on both
    // sides guards against the sequence lowering a gold door to merely open.
    StateV before;
    StateV after;
};

TEST_F(TowerTest, TheAmuletSequenceCarriesThePlayerIntoTheTowerAndOpensTheChaptersDoor)
{
    for (const auto& c : {SequenceCase{"a locked door opens", StateV::Locked, StateV::Unlock},
                          SequenceCase{"a won door stays gold", StateV::Won, StateV::Won}}) {
        SCOPED_TRACE(c.what);
        // Both cases run in one test, so the second has to start from a reset game. The screen
        // size and the scenes used here are then set up again.
        Testing::ResetGameState();
        Platform::Screen::Screen::SetSize(1024, 768);
        Platform::Engine::SceneManager::Register(ScTower::SceneName, ScTower::BuildScene);
        Platform::Engine::SceneManager::Register(ScChapterEnd::SceneName, ScChapterEnd::BuildScene);
        // The session is shared by both passes and MakeBook appends to its list, so the first
        // pass's chapters have to go before the same four names are added again.
        session->chapters->chapters.clear();
        auto chapters = MakeBook(4);
        session->manager->SetCurrentChapter(chapters[2]);
        ScTower::CreateDoorStates();
        (*ScTower::m_BtVState)[2] = c.before;

        Platform::Engine::SceneManager::LoadScene(ScChapterEnd::SceneName);
        Frames(30);
        // The screen darkened, then the tower came, shown about the chapter's stage.
        EXPECT_EQ(ScTower::m_ModeToLoad, Mode::Demo);
        auto tower = Platform::Engine::World::FindObjectOfType<ScTower>();
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(tower->CurrentMode(), Mode::Demo);
        auto amulet = Platform::Engine::World::FindObjectOfType<AmuletVictory>();
        ASSERT_NE(amulet, nullptr) << "the amulet outlives the load of the tower";
        // The amulet follows the current chapter's position in the book, here 2, which is also the
        // index of the door checked below.
        EXPECT_EQ(amulet->m_AmuletIndex, 2);

        // These frames cover the rest of the demonstration and the move to the door. By then the
        // amulet object has to be gone, and the request for the demonstration replaced.
        Frames(120);
        EXPECT_EQ(tower->CurrentMode(), Mode::Door);
        EXPECT_EQ((*ScTower::m_BtVState)[2], c.after);
        EXPECT_EQ(ScTower::m_ModeToLoad, Mode::Chapter) << "the next start does not replay the demonstration";
        EXPECT_EQ(Platform::Engine::World::FindObjectOfType<AmuletVictory>(), nullptr);
    }
}

TEST_F(TowerTest, TheBackKeyDuringTheAmuletDemonstrationNeitherLeavesNorLosesTheChaptersDoor)
{
    auto chapters = MakeBook(4);
    session->manager->SetCurrentChapter(chapters[2]);
    ScTower::CreateDoorStates();
    Platform::Engine::SceneManager::LoadScene(ScChapterEnd::SceneName);
    Frames(30);
    auto tower = Platform::Engine::World::FindObjectOfType<ScTower>();
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->CurrentMode(), Mode::Demo);
    // A child pressing back twice while the amulet flies.
    for (int press = 0; press < 2; ++press) {
        // Back is pressed in the middle of the demonstration, and the frames after it give a
        // wrongly started transition or scene change time to show. Leaving here would cut the
        // sequence off before the chapter's door is opened.
        tower->OnButtonBackClicked(false);
        Frames(15);
        EXPECT_EQ(tower->CurrentMode(), Mode::Demo) << "press " << press;
        EXPECT_FALSE(tower->IsLeavingScene()) << "press " << press;
    }
    Frames(120);
    EXPECT_EQ(tower->CurrentMode(), Mode::Door);
    EXPECT_EQ((*ScTower::m_BtVState)[2], StateV::Unlock);
    EXPECT_EQ(Platform::Engine::World::FindObjectOfType<AmuletVictory>(), nullptr);
}

TEST_F(TowerTest, WithoutTheFullSequenceAReleaseEndsTheChapterInTheChapterListWhenTheMapIsOff)
{
    ShowAmuletVictoryWithTheMapOff();
    // Press and release are separate script steps, since the chapter ends on the release and not
    // on the press.
    script->Then([](Platform::Input::InputInjector& in) { in.PressMouseButton(0, Vector2{500.0f, 400.0f}); });
    script->Then([](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, Vector2{500.0f, 400.0f}); });
    Frames(4);
    EXPECT_TRUE(ScWorldMap::JustFinishChapter);
    EXPECT_EQ(ScWorldMap::GoToChapter, 1);
    EXPECT_NE(Platform::Engine::World::FindObjectOfType<ScMenuChapter>(), nullptr);
}

TEST_F(TowerTest, InTouchModeALiftedFingerEndsTheChapterAfterTheAmuletButACancelledOneDoesNot)
{
    ShowAmuletVictoryWithTheMapOff();
    Input::MouseFinger::m_IsMultiTouch = true;
    using Platform::Input::InputInjector;
    // The finger's number is known only once the scripted press has run, so the steps share this
    // variable by reference. It has to outlive the frames that play them.
    int finger = -1;
    const auto press = [&finger](InputInjector& in) { finger = in.BeginTouch(Vector2{500.0f, 400.0f}); };
    script->Then(press);
    script->Then([&finger](InputInjector& in) { in.CancelTouch(finger); });
    Frames(4);
    EXPECT_FALSE(ScWorldMap::JustFinishChapter) << "a call that cancels the finger ends nothing";

    // The same victory screen takes a second touch, which shows that the cancelled one neither
    // ended the chapter nor left the screen deaf to the next finger.
    script->Then(press);
    script->Then([&finger](InputInjector& in) { in.EndTouch(finger); });
    Frames(4);
    EXPECT_TRUE(ScWorldMap::JustFinishChapter);
    EXPECT_EQ(ScWorldMap::GoToChapter, 1);
    EXPECT_NE(Platform::Engine::World::FindObjectOfType<ScMenuChapter>(), nullptr);
}

TEST_F(TowerTest, TheLastWinOfAChapterWithTheMapOffPlaysTheAmuletIntoTheTower)
{
    auto chapters = MakeBook(2);
    // Boards of the chapters' level names, so that the play scene opens one.
    for (const char* id : {"Ch1Segment", "Ch1Roof"}) {
        // An empty board under each level id is enough: the play scene needs something to open,
        // and the win is reached through the next button without solving anything.
        session->levels->levels.push_back(DoorBoard::GetEmptyPto(id));
    }
    ScWorldMap::EnableWorldMap = false;
    session->manager->SetCurrentChapter(chapters[1]);
    auto status = Progress().Status()->GetOrCreateChapterStatus(*chapters[1]);
    Progress().currentChapter = status;
    // The last level of the chapter is the current one, so asking for the next level has nowhere
    // to go within the chapter and ends it.
    Progress().currentLevel = status->levels.back();
    Platform::Engine::SceneManager::LoadScene(Core::Levels::ScPlayLevel::SceneName);
    Frames(3);
    Scene().OnButtonPlayNextClicked(Core::Levels::ScPlayLevel::WantedDifficulty::Same);
    // This one wait spans several scenes: the chapter's end, the tower's demonstration and the
    // arrival at the door.
    Frames(200);
    auto tower = Platform::Engine::World::FindObjectOfType<ScTower>();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->CurrentMode(), Mode::Door);
    EXPECT_EQ((*ScTower::m_BtVState)[1], StateV::Unlock);
}

TEST_F(TowerTest, TheDoorScenesVortexRidesToTheDoorAtAThousandUnitsASecondThenZoomsIn)
{
    MakeBook(3);
    // This is the first level in the session's list, the one that door 0 is expected to open
    // further down.
    session->levels->levels.push_back(DoorBoard::GetEmptyPto("FirstOfTheBank"));
    // BuildScene takes a second argument here, so a lambda supplies it. With false the scene comes
    // up without its intro, as the check after the load confirms.
    Platform::Engine::SceneManager::Register(
        ScLevelPorte::SceneName, [](Platform::Engine::Scene& scene) { ScLevelPorte::BuildScene(scene, false); });
    Platform::Engine::SceneManager::LoadScene(ScLevelPorte::SceneName);
    Frames(25);
    auto scene = Platform::Engine::World::FindObjectOfType<ScLevelPorte>();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->Intro());
    // The entry animation ends 300 below the lowest chapter: 230 x (3 + 2) + 300.
    EXPECT_NEAR(GUIUtility::zoomPosition.y, 1450.0f, 0.5f);
    EXPECT_EQ(scene->Stages().front().chapter->name, "T2") << "the last chapter is topmost";
    for (const auto& door : scene->Doors()) {
        EXPECT_EQ(door->m_Opacite, 0.0f) << "hidden outside the door";
    }
    // The call is made outside the door mode on purpose: the board must keep its "Empty" level.
    // The same call after the zoom loads the real one.
    scene->OpenDoor(0);
    EXPECT_EQ(scene->Board()->Controller().level->name, "Empty") << "no answer outside the door";

    scene->ZoomIn();
    EXPECT_TRUE(scene->Zooming());
    // A frame lasts 0.1 s here, so at 1000 units a second the view moves 100 per frame. Four
    // frames take it from 1450 to about 1050, and the margin of 101 allows for one frame more or
    // less.
    Frames(4);
    // 0.4 s of the 0.763 s ride from y 1450 to the vortex at 687.
    EXPECT_NEAR(GUIUtility::zoomPosition.y, 1050.0f, 101.0f);
    EXPECT_EQ(GUIUtility::zoomFactor, 1.5f) << "the zoom waits for the ride";
    // About 0.36 s of the ride remains and the zoom follows it, so two seconds are enough for
    // both.
    Frames(20);
    EXPECT_EQ(scene->CurrentMode(), ScLevelPorte::Mode::Door);
    EXPECT_EQ(GUIUtility::zoomPosition, (Vector2{513.0f, 384.0f}));
    EXPECT_GT(scene->Doors()[0]->m_Opacite, 0.0f);
    scene->OpenDoor(0);
    EXPECT_EQ(scene->Board()->Controller().level->name, "FirstOfTheBank");

    scene->ZoomOut();
    Frames(15);
    EXPECT_EQ(scene->CurrentMode(), ScLevelPorte::Mode::Chapter);
    // The mode is back first, and the doors' opacity is checked one frame later.
    Frames(1);
    EXPECT_EQ(scene->Doors()[0]->m_Opacite, 0.0f);
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
