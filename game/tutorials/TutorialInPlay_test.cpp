// Tutorials in the real play scene of the shipped book, driven by scripted input:
// the two-angle tutorial of the chapter's first level of two angles (its blocked
// demonstration, the hand read back in pixels, the hand-over, the replays and
// what interrupts them, the stop button), and a tutorial with a target switch for
// the success test and the badges it flies into the book.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/construction/display/input/InputShapeManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionShowText.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/records/LevelTutoInfo.h"
#include "game/levels/badges/Redoriz.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/badges/ActionBadgeToRedoriz.h"
#include "game/testing/PlayScene.h"
#include "game/tutorials/TutoCbAngle.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutorialBank.h"
#include "game/tutorials/TutorialManager.h"

#include "platform/core/Time.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Levels::LevelController;
using Platform::Core::Color32;
using Platform::Core::Time;
using Platform::Core::Vector2;
using State = TutoCbAngle::State;
using Zovudedu::Display::Buttons::ButtonManager;

// The hand pictures' skin (scripts/generate-tutorial-pictures), read back within this tolerance.
constexpr Color32 Skin{244, 194, 143, 255};
constexpr int Tolerance = 24;
// From the point a hand points at to the middle of its palm.
constexpr Vector2 PalmOffset{26.0f, 65.0f};

// Fixture for tutorials in the running play scene. Its helpers reach the managers through Scene(),
// which exists once SetUp has called Start, so a test may use Board() and Tutorials() without
// opening another level. Time moves only when a test steps frames, which is why durations can be
// checked to a few hundredths of a second.
class TutorialInPlay : public Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // The name joins gtest's random seed and the test's own name, so two tests of this class
        // never share one in a run. Without shuffling the seed is 0 and the names begin with
        // zov-tuto-0-.
        SetUpGame("zov-tuto-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        Start();
    }
    void TearDown() override
    {
        // DrawnAt makes its own texture the render target. Clearing the target first keeps the
        // base's teardown and the next test from drawing into a leftover one.
        Platform::Render::RenderTexture::SetActive(nullptr);
        PlaySceneTest::TearDown();
    }

    // Opens the level as the level menu would: its chapter current, then a replay.
    void Open(const std::string& id)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // carries on after the failure is recorded.
        ASSERT_TRUE(OpenLevel(id)) << "no chapter holds " << id;
        Frames(1, 0.02);
        ASSERT_EQ(Scene().chosenLevelId, id);
    }
    // The level of two angles, with its tutorial started.
    TutoCbAngle& OpenAngleLevel()
    {
        Open("Ch4TriIso30");
        // EXPECT is used because gtest's ASSERT macros need a function that returns void, and this
        // one returns a reference.
        EXPECT_TRUE(StepUntil([&] { return Angle() != nullptr; }, 10.0f)) << "started after the goal introduction";
        // The tutorial belongs to the manager's shared pointer. The reference holds only while
        // something still owns it, so a test that ends the tutorial or leaves the scene must keep
        // a pointer of its own or stop using it.
        return *Angle();
    }

    TutorialManager& Tutorials() { return *Scene().tutorialManager; }
    LevelController& Board() { return *Scene().levelController; }
    // Null when no tutorial is current or when the current one has another class, since
    // dynamic_cast passes null through. Tests use this as a wait condition.
    TutoCbAngle* Angle() { return dynamic_cast<TutoCbAngle*>(Tutorials().currentTutorial.get()); }
    static float Now() { return Time::time(); }

    // Frames of 0.02 s until the condition holds, for at most that many seconds.
    bool StepUntil(const std::function<bool()>& done, float seconds)
    {
        // The limit is in game time, which Frames moves on, so a slow machine doesn't cause a
        // timeout.
        const float end = Now() + seconds;
        while (!done()) {
            // The condition is tested before the time. One that already holds costs no frame, and
            // one met by the last frame still counts.
            if (Now() > end) {
                return false;
            }
            Frames(1, 0.02);
        }
        return true;
    }

    // Counts the matching texts that the board's action manager holds at this moment, including
    // those nested in series or parallels. It is no record of all texts ever shown, so tests read
    // it soon after the event.
    int Texts(const std::string& key)
    {
        int n = 0;
        for (const auto& text : Board().actionManager->GetActionsOfTypeRecursive<Actions::ActionShowText>()) {
            n += text->m_Text == key;
        }
        return n;
    }

    // Each switch that blocked mode turns off, as it reads now.
    std::vector<std::pair<std::string, bool>> Switches()
    {
        // True means the input works. blockInput has the opposite sense and is therefore negated.
        // The first entry needs a current tutorial. The pen and the two mouse flags are shared by
        // the whole process, while the others belong to this board, scene or tutorial.
        return {
            {"interruptible", Angle() ? Angle()->m_CanBeInterrupted : Tutorials().currentTutorial->m_CanBeInterrupted},
            {"pen", Input::TouchPenManager::Instance().m_IsActive},
            {"shape input", Board().inputShapeManager->isActive},
            {"proof input", !Board().comboManager->inputManager->blockInput},
            {"zoom", Input::MouseController::m_ZoomControl},
            {"pan", Input::MouseController::m_MoveControl},
            {"back button", Scene().backButton->active}};
    }
    void ExpectSwitches(bool on)
    {
        for (const auto& [what, value] : Switches()) {
            EXPECT_EQ(value, on) << what;
        }
    }

    // The tutorial timeline's drawing pass alone, on black, read back rows from the top.
    Color32 DrawnAt(Vector2 p)
    {
        auto target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        // OnGUI draws into the active target and ReadPixels copies from it, so the target must
        // stay set until the copy is taken.
        Platform::Render::RenderTexture::SetActive(target);
        Tutorials().OnGUI();
        auto copy = Platform::Render::Texture::Create(1024, 768);
        copy->ReadPixels({0, 0, 1024, 768}, 0, 0);
        Platform::Render::RenderTexture::SetActive(nullptr);
        // The pixel array starts at the bottom row while p.y counts down from the top. For p =
        // (100, 65) the row is 767 - 65 = 702 and the index is 702 * 1024 + 100 = 718948. The
        // point must lie within 1024 by 768.
        Color32 c =
            copy->GetPixels32()[static_cast<std::size_t>((767 - static_cast<int>(p.y)) * 1024 + static_cast<int>(p.x))];
        // Alpha is forced to opaque, as in the expected colours, so that a comparison turns on the
        // colour alone.
        c.a = 255;
        return c;
    }
    Vector2 Palm(const TutoCbAngle& tuto, int which)
    {
        const auto& angle = which == 1 ? tuto.m_Angle1 : tuto.m_Angle2;
        // The offset is in standard screen units, so the angle's position is converted before it
        // is added. An angle at (400, 300) on the standard screen has its palm at (426, 365).
        return Utilities::GUIUtility::AdaptRealToStd(angle->GetMidPos()) + PalmOffset;
    }
};

// Follows one demonstration through its states, from Intro by FadeIn, Click1 and Click2 to InGame.
// The switches are read at both ends, and the hand is looked for in the pixels at each tap.
TEST_F(TutorialInPlay, TheDemonstrationBlocksTheBoardShowsTheHandAndHandsOver)
{
    TutoCbAngle& tuto = OpenAngleLevel();
    ASSERT_TRUE(tuto.m_Angle1 && tuto.m_Angle2) << "the board's two angles";
    // The tutorial's own start time is used, because OpenAngleLevel notices the start only between
    // frames.
    const float start = tuto.m_StartTime;
    Frames(1, 0.02);
    ExpectSwitches(false);
    EXPECT_EQ(Board().replayValue, "Inst.Stop");
    ASSERT_TRUE(ButtonManager::Instance()->GetButton("CloseTuto"));
    EXPECT_FALSE(ButtonManager::Instance()->GetButton("Replay")->IsVisible()) << "the stop button takes its place";

    ASSERT_TRUE(StepUntil([&] { return tuto.m_State != State::Intro; }, 2.0f));
    // The tolerance covers one frame of 0.02 s, by which the change of state may be seen late, and
    // some rounding.
    EXPECT_NEAR(Now() - start, 1.0f, 0.03f) << "the first demonstration after 1.0 s, not 2.5 s";
    EXPECT_EQ(tuto.m_State, State::FadeIn);

    // A touch while blocked changes nothing.
    script->Click(Platform::Core::Vector2{150.0f, 650.0f});
    // Both press and release must have been played before the state is read. The two frames after
    // them leave time for a late reaction to show.
    ASSERT_TRUE(StepUntil([&] { return script->Done(); }, 1.0f));
    Frames(2, 0.02);
    // The demonstration runs on while the click is played and may have left FadeIn, so the test
    // only rules out the state a hand-over would give.
    EXPECT_NE(tuto.m_State, State::InGame);
    EXPECT_FALSE(tuto.m_CanBeInterrupted);

    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::Click1; }, 3.0f));
    EXPECT_TRUE(Platform::Testing::ColourNear(DrawnAt(Palm(tuto, 1)), Skin, Tolerance)) << "the hand taps angle 1";
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::Click2; }, 3.0f));
    EXPECT_TRUE(Platform::Testing::ColourNear(DrawnAt(Palm(tuto, 2)), Skin, Tolerance)) << "then angle 2";

    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 3.0f));
    EXPECT_EQ(Texts("Tuto.YourTurn"), 1);
    Frames(1, 0.02);
    ExpectSwitches(true);
    EXPECT_EQ(Board().replayValue, "Inst.Replay");
    // This is the pixel that showed skin during Click2. The pass is drawn on black, so black here
    // means that nothing of the tutorial covers it any more.
    EXPECT_TRUE(Platform::Testing::ColourNear(DrawnAt(Palm(tuto, 2)), Color32{0, 0, 0, 255}, Tolerance))
        << "no hand between replays";
    // One second of frames, enough for the stop button to go and the Replay button to return.
    Frames(50, 0.02);
    EXPECT_FALSE(ButtonManager::Instance()->GetButton("CloseTuto")) << "the stop button has left";
    EXPECT_TRUE(ButtonManager::Instance()->GetButton("Replay")->IsVisible());
    EXPECT_FALSE(tuto.m_ShowBravo) << "both angles stay found: no success for this tutorial";
}

TEST_F(TutorialInPlay, ReplaysComeEveryThreeSecondsAndATouchOrZoomEndsThemAtOnce)
{
    TutoCbAngle& tuto = OpenAngleLevel();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 8.0f));
    const float handOver = Now();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::FadeIn; }, 4.0f));
    EXPECT_NEAR(Now() - handOver, 3.0f, 0.05f);

    const Vector2 away{150.0f, 650.0f};
    // Both cases only queue input. The inner lambdas run later, as frames step the script, so they
    // hold their own copy of the point.
    const struct {
        const char* what;
        std::function<void()> interrupt;
    } cases[] = {
        {"touch", [&] { script->Then([away](Platform::Input::InputInjector& in) { in.PressMouseButton(0, away); }); }},
        {"zoom",
         [&] {
             // The pointer is moved first so that the wheel turns over the same point that the
             // touch case presses.
             script->Then([away](Platform::Input::InputInjector& in) { in.MoveMouse(away); });
             script->Wheel({0.0f, 1.0f});
         }},
    };
    // Each pass begins in the FadeIn of a replay and ends in the FadeIn of the next one, so the
    // second case needs no fresh level.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::MoveToAngle1; }, 4.0f));
        ASSERT_TRUE(tuto.m_TutoMoveHand);
        c.interrupt();
        // Ten frames leave room for the script to deliver the input and for the tutorial to react
        // to it.
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 0.2f)) << "ended at once";
        // The hand runs on an action manager of its own, so a changed tutorial state alone would
        // not prove that it has stopped.
        EXPECT_EQ(tuto.m_TutoMoveHand->mActionManager.GetNbAction(), 0) << "the hand is ended";
        // Queued in both cases, though only the touch case has a button down.
        script->Then([away](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, away); });
        ASSERT_TRUE(StepUntil([&] { return script->Done(); }, 1.0f));
        Frames(1, 0.02);
        // The wait is measured from the end of the input, not from the interruption. The tolerance
        // of 0.06 s is three frames, for the steps between the release and this reading.
        const float released = Now();
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::FadeIn; }, 4.0f));
        EXPECT_NEAR(Now() - released, 3.0f, 0.06f) << "the next replay 3 s later";
    }
}

TEST_F(TutorialInPlay, TheStopButtonWaitsOutTheIntroThenHandsOverAtOnce)
{
    TutoCbAngle& tuto = OpenAngleLevel();
    const auto stop = ButtonManager::Instance()->GetButton("CloseTuto");
    ASSERT_TRUE(stop);
    stop->SimulateClickedUp();
    Frames(1, 0.02);
    // The click was given a full frame to act, so an unchanged state means it was ignored rather
    // than not yet handled.
    EXPECT_EQ(tuto.m_State, State::Intro) << "nothing in the intro";
    EXPECT_FALSE(tuto.m_CanBeInterrupted);

    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::MoveToAngle1; }, 3.0f));
    stop->SimulateClickedUp();
    // No frame runs between the click and these checks: the hand-over happens inside the call.
    EXPECT_EQ(tuto.m_State, State::InGame);
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
    EXPECT_EQ(Texts("Tuto.YourTurn"), 1);

    // The manager lets go of the tutorial here, so tuto is not read afterwards. IsRunning looks
    // only at the open flag, which EndTutorial leaves set, while IsBlocking also needs a current
    // tutorial.
    Tutorials().EndTutorial();
    EXPECT_TRUE(Tutorials().IsRunning());
    EXPECT_FALSE(Tutorials().IsBlocking());
}

TEST_F(TutorialInPlay, LeavingDuringTheDemonstrationGivesTheBoardItsInputBack)
{
    TutoCbAngle& tuto = OpenAngleLevel();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::MoveToAngle1; }, 3.0f));
    // Keeps the tutorial alive if leaving the scene makes the manager drop it, so that tuto can
    // still be read below.
    const auto keep = Tutorials().currentTutorial;
    Scene().OnButtonBackClicked(true);
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
    EXPECT_EQ(tuto.m_State, State::InGame);
    // The pen and zoom flags are shared by the whole process and outlast this board. Left off,
    // they would stay off on the next one.
    EXPECT_TRUE(Input::TouchPenManager::Instance().m_IsActive) << "the next board's pen";
    EXPECT_TRUE(Input::MouseController::m_ZoomControl);
}

// A child's last stroke may finish drawing itself just after the demonstration
// has started: the win then ends the tutorial while it blocks the board.
TEST_F(TutorialInPlay, AWinDuringTheDemonstrationGivesBackWhatTheBlockTookButNoProofTaps)
{
    TutoCbAngle& tuto = OpenAngleLevel();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::MoveToAngle1; }, 3.0f));
    ASSERT_FALSE(Board().redoriz->IsBtOpenActive()) << "blocked";
    // A right triangle without its right angle shown is still to prove: it is lit
    // until the win, and the hand-over would light it again.
    auto& graph = *Board().elementGraphManager;
    // The legs run along the axes from (100, 650), 100 wide and 80 high, so the right angle is at
    // the first corner.
    const std::shared_ptr<Elements::ElementShapeBase> open = Elements::ElementBase::Make<Elements::ElementShapeTriRect>(
        Vector2{100.0f, 650.0f}, Vector2{200.0f, 650.0f}, Vector2{100.0f, 730.0f},
        Elements::ElementBase::State::Constructed);
    graph.AddElt(open, 0, {}, false, false);
    graph.InitShapeProperties();
    // The entry must exist before the win. Otherwise its absence afterwards would prove nothing.
    ASSERT_TRUE(graph.shapeActionMap.contains(open));

    // Makes the board count as won on the next frame, without any solution being drawn.
    Board().forceWinState = true;
    Frames(1, 0.02);
    ASSERT_EQ(Board().state, LevelController::State::Won);
    for (const auto& [what, on] : Switches()) {
        // The expected value is false for the proof input and true for every other switch.
        EXPECT_EQ(on, what != "proof input") << what << ": the victory screen keeps only proof taps off";
    }
    EXPECT_TRUE(Board().redoriz->IsBtOpenActive()) << "the profile's book opens on the next boards";
    EXPECT_TRUE(ButtonManager::Instance()->GetButton("Replay")->IsVisible());
    EXPECT_FALSE(graph.shapeActionMap.contains(open)) << "no lightning over the victory screen";
    EXPECT_EQ(Texts("Tuto.YourTurn"), 0) << "no turn to hand over";
    Frames(50, 0.02);
    EXPECT_FALSE(ButtonManager::Instance()->GetButton("CloseTuto")) << "the stop button has left";
    EXPECT_TRUE(Scene().backButton->active) << "the menu button leaves the victory screen";
}

TEST_F(TutorialInPlay, WithNothingToShowTheStopButtonStillHandsTheBoardOver)
{
    // The book's first level has no angle: the tutorial finds nothing to show.
    ASSERT_TRUE(Board().elementGraphManager->GetLAngle().empty());
    // The tutorial is started by hand on the level that SetUp left open, without going through the
    // level's own introduction.
    ASSERT_TRUE(Tutorials().StartTutorial("TutoCbAngle"));
    auto& tuto = *Angle();
    // 75 frames are 1.5 s, longer than the 1.0 s intro, so the tutorial has had its chance to look
    // for angles.
    Frames(75, 0.02);
    // The state and the block are separate: InGame is reached here without a hand-over, and only
    // the click below lifts the block and shows the text.
    EXPECT_EQ(tuto.m_State, State::InGame);
    EXPECT_FALSE(tuto.m_CanBeInterrupted) << "blocked until the stop button";
    ButtonManager::Instance()->GetButton("CloseTuto")->SimulateClickedUp();
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
    EXPECT_EQ(Texts("Tuto.YourTurn"), 1);
}

// A tutorial whose target test the case switches.
class TargetTutorial : public TutoControl {
public:
    // TestBravo takes a missing target as success. The target starts as present, so success cannot
    // come before the test removes it.
    bool FindTargetForAction() override { return target; }
    bool target = true;
};

TEST_F(TutorialInPlay, SuccessShowsBravoOnceAndFliesTheBadgesFirstAtOnceTheOthersLater)
{
    // Three badges for the level's tutorial, as its chapter names it.
    const std::string name = "TutoThreeBadges";
    auto& tutorials = session->manager->currentChapter->levelTutorials;
    // The level's tutorial is entered both in the chapter's list, ahead of any other entry, and in
    // its map by level id, so that the two agree.
    tutorials.insert(tutorials.begin(), std::make_shared<Levels::LevelTutoInfo>(Progress().currentLevel->id, name));
    session->manager->currentChapter->levelTutorialMap[Progress().currentLevel->id] = name;
    TutorialBank::InitBadgesInfoIfNecessary();
    std::vector<std::string> names;
    // The names are collected in the bank's order, which is the order expected in the book below.
    for (int i : {1, 3, 5}) {
        TutorialBank::m_LBadgeInfo[static_cast<std::size_t>(i)]->m_Tuto2 = name;
        names.push_back(TutorialBank::m_LBadgeInfo[static_cast<std::size_t>(i)]->m_Name);
    }

    auto tuto = std::make_shared<TargetTutorial>();
    // The factory has no name for this class, so the test does by hand what StartTutorial does:
    // set the current tutorial, open the manager, then restart.
    Tutorials().currentTutorial = tuto;
    Tutorials().isTutorialOpen = true;
    Tutorials().RestartTutorial();
    Frames(1, 0.02);
    tuto->target = false;
    // The target is already gone, so only the block holds success back. The next check turns this
    // round, with the block lifted and the target present.
    tuto->TestBravo();
    EXPECT_FALSE(tuto->m_ShowBravo) << "nothing while blocked";

    tuto->ForceInGameMode();
    tuto->target = true;
    tuto->TestBravo();
    EXPECT_FALSE(tuto->m_ShowBravo) << "nothing while the target is still there";

    tuto->target = false;
    tuto->TestBravo();
    // The second call has the same conditions as the first and must add neither another text nor
    // another set of badges.
    tuto->TestBravo();
    EXPECT_TRUE(tuto->m_ShowBravo);
    EXPECT_EQ(Texts("Tuto.Bravo"), 1) << "once";
    std::vector<std::string> focused;
    for (const auto& badge : Board().redoriz->m_LFocusedBadge) {
        focused.push_back(badge->GetName());
    }
    EXPECT_EQ(focused, names) << "all three new in the book at once";

    // Only the top level is searched: one parallel group is expected, with a series for each
    // badge.
    const auto groups = Board().actionManagerBadge->GetActionsOfType<Actions::ActionParallel>();
    ASSERT_EQ(groups.size(), 1u);
    std::vector<std::shared_ptr<Actions::ActionSerie>> flights;
    for (const auto& child : groups[0]->children()) {
        flights.push_back(std::dynamic_pointer_cast<Actions::ActionSerie>(child));
        ASSERT_TRUE(flights.back());
    }
    ASSERT_EQ(flights.size(), 3u);
    auto flying = [&] {
        std::vector<bool> out;
        for (const auto& f : flights) {
            // The index is negative while a series has no current action, so it is checked before
            // it is used. A badge that is waiting or has finished reads false.
            out.push_back(f->GetCurrentAction() >= 0 &&
                          std::dynamic_pointer_cast<Actions::ActionBadgeToRedoriz>(
                              f->children()[static_cast<std::size_t>(f->GetCurrentAction())]) != nullptr);
        }
        return out;
    };
    // The three steps end at 0.1 s, 1.1 s and 1.3 s, on either side of the 1.2 s delay. The first
    // badge is checked only at the start, since its flight may be over later.
    Frames(5, 0.02);
    EXPECT_EQ(flying(), (std::vector<bool>{true, false, false})) << "the first flies at once";
    Frames(50, 0.02);
    EXPECT_FALSE(flying()[1] || flying()[2]) << "still waiting at 1.1 s";
    Frames(10, 0.02);
    EXPECT_TRUE(flying()[1] && flying()[2]) << "the other two together 1.2 s later";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
