/*
 * Plays complete level boards in a headless window and checks when a level is won, what counts as
 * a move, how coins, zoom and input modes behave, and what the GUI and rain show. A test makes a
 * level record with LevelOf, starts it with Play, adds elements with Build and moves time on with
 * Frame, then reads the controller's fields directly. What is built or queued between two frames
 * is judged by the next Frame, so the order of those calls is part of what is tested. The drawing
 * test reads pixels back from a render texture held by Canvas.
 */
#include "game/testing/LevelBoard.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/play/UndoManager.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/levelend/ActionLvlRain.h"

#include "game/foundation/buttons/Button.h"
#include "platform/render/Texture.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/testing/HeadlessWindow.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Levels::Testing {
namespace {

using Proofs::ComboGoalManager;
using State = LevelController::State;

// Runs during static initialisation, so the window is registered before a test body asks for
// textures or a screen.
const bool g_Window = Platform::Testing::HeadlessWindow::Register();

TEST_F(LevelBoard, ALevelWithoutTargetsOrGoalsIsWonOnTheFirstFrameAndTheHookRunsOnce)
{
    // Two plain points leave nothing to reach, so the first win test passes. The second frame and
    // the direct call then meet a board already in Won, and the hook count must stay at 1.
    auto& level = Play(LevelOf({Pnt(100, 100), Pnt(300, 100)}));
    EXPECT_EQ(level.state, State::Started);
    Frame();
    EXPECT_EQ(level.state, State::Won);
    // The scene adds its end-of-level delays to stateTime, so it has to hold the time of the
    // winning frame.
    EXPECT_FLOAT_EQ(level.stateTime, Platform::Core::Time::time());
    Frame();
    level.ComputeLevelFinished();
    EXPECT_EQ(scene->completed, 1);
}

TEST_F(LevelBoard, StartingElementsComeBackAsGoalsAndConstructedOnesStayOff)
{
    auto done = Pnt(100, 100, EltState::TargetComplete);
    auto second = Pnt(200, 100, EltState::Target2);
    auto built = Pnt(300, 100, EltState::Constructed);
    auto starter = Pnt(400, 100, EltState::Starter);
    // Four records go in and three elements come out: the constructed point is dropped, which
    // moves the starter from index 3 to index 2.
    auto& level = Play(LevelOf({done, second, built, starter}));
    const auto& elts = level.elementGraphManager->m_LElt;
    ASSERT_EQ(elts.size(), 3u);
    EXPECT_EQ(elts[0]->m_State, EltState::Target) << "a stored completed goal is a goal again";
    EXPECT_EQ(elts[1]->m_State, EltState::Target2);
    EXPECT_EQ(elts[2]->m_State, EltState::Starter);
    EXPECT_NE(elts[0], done) << "the board holds clones";
    EXPECT_EQ(done->m_State, EltState::TargetComplete) << "the level record is not changed";
    // The undo history already holds one entry before any stroke: the starting board, to which
    // undo can return.
    ASSERT_EQ(level.undoManager->m_LLElt.size(), 1u);
    EXPECT_NE(level.undoManager->m_LLElt[0][0], elts[0]) << "the first snapshot holds clones";
    EXPECT_TRUE(level.undoManager->m_LLElt[0][0]->IsSamePlace(elts[0].get()));
    // Changes the live element after the snapshot was taken. If the two shared one object, the
    // stored state would change with it and undo would bring back a goal already completed.
    elts[0]->SetState(EltState::TargetComplete, true);
    EXPECT_EQ(level.undoManager->m_LLElt[0][0]->m_State, EltState::Target) << "a goal completed later leaves the start";
}

TEST_F(LevelBoard, ALevelIsWonByBuildingItsGoalElements)
{
    auto& level = Play(LevelOf({Pnt(500, 400, EltState::Target)}));
    Frame();
    EXPECT_EQ(level.state, State::Started);
    // The point (500, 400) lies on this line, since y is 400 all along it, and on the later one,
    // where x is 500. The crossing of the two completes the goal.
    Build(Line({0, 400}, {1000, 400}));
    Frame();
    EXPECT_EQ(level.state, State::Started) << "one line makes it a second-step goal";
    Build(Line({500, 0}, {500, 700}));
    Frame();
    EXPECT_EQ(level.state, State::Won);
    EXPECT_EQ(scene->completed, 1);
    EXPECT_EQ(level.moveCounter, 2) << "each construction is a move, counted before the win test";
}

TEST_F(LevelBoard, AStrokeThatWinsJustAsTheDelayedWinTestRunsIsStillAMove)
{
    auto& level = Play(LevelOf({Pnt(500, 400, EltState::Target)}));
    Frame();
    Build(Line({0, 400}, {1000, 400}));
    Frame();
    ASSERT_EQ(level.moveCounter, 1);
    // What an ended draw-on leaves on the main timeline: the win test, which this
    // frame runs before the board records the stroke built since the last frame.
    auto later = std::make_shared<Actions::ActionSerie>();
    // The wait has to run out within the next frame, or the delegate would not reach the win test
    // ahead of the board's own bookkeeping.
    later->AddAction(std::make_shared<Actions::ActionWait>(0.05f));
    auto test = std::make_shared<Actions::ActionDelegate>();
    test->StartActionEvent.Add([this] { board->ComputeLevelFinished(); });
    later->AddAction(test);
    level.actionManager->Add(later);
    // Built after the delegate is queued and before the frame, so the stroke is on the board but
    // not yet counted when the early win test runs.
    Build(Line({500, 0}, {500, 700}));
    Frame();
    ASSERT_EQ(level.state, State::Won);
    EXPECT_EQ(level.moveCounter, 2) << "the winning stroke counts against the star limits";
    // One snapshot for the start and one for each of the two strokes; the winning stroke must not
    // be lost from the history either.
    EXPECT_EQ(level.undoManager->m_LLElt.size(), 3u);
}

TEST_F(LevelBoard, OnlyAConstructionInPlayIsAMove)
{
    using Mode = LevelController::Mode;
    using Input = LevelController::InputMode;
    struct Case {
        Mode mode;
        Input input;
        int moves;
    };
    // The same line is drawn in three settings: it counts 1 in play with the rule, 0 in play with
    // proof input, and 0 in the editor.
    const Case cases[] = {{Mode::Play, Input::Rule, 1}, {Mode::Play, Input::Combo, 0}, {Mode::Editor, Input::Rule, 0}};
    for (const Case& c : cases) {
        auto& level = Play(LevelOf({Pnt(500, 400, EltState::Target)}), c.mode);
        level.SetInputMode(c.input);
        Frame();
        // The line at y = 100 misses the target at (500, 400), so the level stays open and the
        // count comes from the construction alone.
        Build(Line({0, 100}, {1000, 100}));
        Frame();
        EXPECT_EQ(level.moveCounter, c.moves) << static_cast<int>(c.mode) << " " << static_cast<int>(c.input);
        if (c.input == Input::Combo) {
            // Going back to the rule must not make the board catch up on elements added before the
            // switch; the next frame would otherwise count the line.
            level.SetInputMode(Input::Rule);
            Frame();
            EXPECT_EQ(level.moveCounter, 0) << "what was added in proof input counts no move later";
        }
    }
}

TEST_F(LevelBoard, GoalsMustAllBeWonAndTheForcedWinStillWaitsForBadgeFlights)
{
    auto lvl = LevelOf({Pnt(500, 400, EltState::Target)});
    // Asks for one square. The -1 stands where the scene passes a shape's group id, so this goal
    // is tied to no shape.
    lvl->goals = {std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::Square, 1, -1)};
    auto& level = Play(lvl);
    const auto& goals = level.comboManager->goalManager->comboGoals;
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_NE(goals[0]->descriptor, lvl->goals[0]) << "the board's goal counts on its own copy";
    EXPECT_TRUE(goals[0]->descriptor->IsSame(*lvl->goals[0]));

    // The wait of 0.3 s outlasts the first frame. The 0.25 s step and one more frame take it past
    // its end, and the win still pending from forceWinState then goes through.
    level.actionManagerBadge->Add(std::make_shared<Actions::ActionWait>(0.3f));
    level.forceWinState = true;
    Frame();
    EXPECT_EQ(level.state, State::Started) << "a badge flight is playing";
    Frame(0.25);
    Frame();
    EXPECT_EQ(level.state, State::Won) << "forced, with a target and a goal left";
    // Winning uses up the flag; left set, it would force a later win test as well.
    EXPECT_FALSE(level.forceWinState);

    // A board with no target elements, so the goal list alone decides. Marking the goal as won by
    // hand is then enough for the next frame.
    auto again = LevelOf({});
    again->goals = lvl->goals;
    auto& second = Play(again);
    Frame();
    EXPECT_EQ(second.state, State::Started) << "an open goal";
    second.comboManager->goalManager->comboGoals[0]->m_State = ComboGoalManager::GoalState::Won;
    Frame();
    EXPECT_EQ(second.state, State::Won);
}

TEST_F(LevelBoard, AProvedShapeWinsOnceTheGoalEffectHasBookedIt)
{
    auto lvl = LevelOf({});
    lvl->inputMode = LevelController::InputMode::Combo;
    lvl->goals = {std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::TriIso, 1, -1)};
    auto& level = Play(lvl);
    Frame();
    EXPECT_EQ(level.state, State::Started);
    // What the end of an isosceles proof's morph does with the new shape.
    const auto iso = ElementBase::Make<Elements::ElementShapeTriIso>(Vector2{300, 500}, Vector2{700, 500},
                                                                     Vector2{500, 200}, EltState::Constructed);
    Build(iso);
    level.comboManager->goalManager->CheckCompleteGoalAuto(iso);
    Frame(0.25);
    EXPECT_EQ(level.state, State::Started) << "the goal effect is still on its way";
    // After the first 0.25 s the goal is still unbooked; a further 0.375 s, in two steps, is
    // enough for the effect to arrive and the win test to see it.
    Frame(0.25);
    Frame(0.125);
    EXPECT_EQ(level.state, State::Won);
    // Reporting the same shape again, with a full second for any effect to land, must not complete
    // the level a second time.
    level.comboManager->goalManager->CheckCompleteGoalAuto(iso);
    Frame(1.0);
    EXPECT_EQ(scene->completed, 1);
}

TEST_F(LevelBoard, ALevelLoadedAgainOnTheSameBoardKeepsNoProofKindsOfTheLastOne)
{
    auto first = LevelOf({});
    first->combos = {"Square"};
    first->theorems = {"OppAngles"};
    auto& level = Play(first, LevelController::Mode::Editor);
    // The record says "Square" while the manager is asked by element name, so this also covers the
    // translation between the two.
    ASSERT_TRUE(level.comboManager->goalManager->IsComboTypeEnabled("ElementShapeQuadSquare"));
    ASSERT_TRUE(level.comboManager->inputManager->IsTheoremActive(Proofs::ComboInputManager::Theorem::OppAngles));

    // The editor's way to another level: the managers again, then the level.
    level.Initialize();
    level.Load(LevelOf({}));
    EXPECT_FALSE(level.comboManager->goalManager->IsComboTypeEnabled("ElementShapeQuadSquare"));
    EXPECT_FALSE(level.comboManager->inputManager->IsTheoremActive(Proofs::ComboInputManager::Theorem::OppAngles));
    // The static instance must point at the rebuilt manager; code that reaches proofs through it
    // would otherwise still use the previous one.
    EXPECT_EQ(Proofs::ComboManager::instance, level.comboManager.get());
}

TEST_F(LevelBoard, TheFrameStepsTimelinesBeforeTheWinTestAndTheCountDownAfterIt)
{
    auto goal = Pnt(500, 400, EltState::Target);
    auto& level = Play(LevelOf({goal}));
    // The completion hook starts the count-down from 25 coins. One step takes 2 away, so 23 at the
    // end of the winning frame shows that the wallet is stepped after the win test.
    level.wallet->SetCoins(25);
    scene->onComplete = [this] { board->wallet->StartAnimation(); };

    // The main timeline completes the goal in the frame's first step.
    auto complete = std::make_shared<Actions::ActionDelegate>();
    complete->StartActionEvent.Add(
        [this] { board->elementGraphManager->m_LElt[0]->SetState(EltState::TargetComplete, false); });
    Frame();
    EXPECT_EQ(level.state, State::Started);
    // Queued between two frames, so it runs in the timeline step of the next one, ahead of that
    // frame's win test.
    level.actionManager->Add(complete);
    Frame();
    EXPECT_EQ(level.state, State::Won) << "the win test sees what the timelines did this frame";
    EXPECT_EQ(level.wallet->GetCoins(), 23) << "the count-down started by the hook steps in the same frame";
}

TEST_F(LevelBoard, TheCountDownStepsOnlyInPlay)
{
    for (const auto mode : {LevelController::Mode::Editor, LevelController::Mode::Porte}) {
        // The unreached target keeps the level from being won, so nothing but the explicit
        // StartAnimation could move the coins.
        auto& level = Play(LevelOf({Pnt(1, 1, EltState::Target)}), mode);
        level.wallet->SetCoins(10);
        level.wallet->StartAnimation();
        Frame();
        EXPECT_EQ(level.wallet->GetCoins(), 10);
    }
}

TEST_F(LevelBoard, TheMovesCounterTargetsTheThirdStarThenTheSecond)
{
    auto lvl = LevelOf({});
    lvl->nbMovesMin1 = 8;
    lvl->nbMovesMin2 = 12;
    auto& level = Play(lvl);
    struct Case {
        int moves, target;
        const LevelController::TexturePtr* background;
    };
    // With limits 8 and 12, up to and including 8 moves the counter aims at 8, and from 9 to 12 at
    // 12. Above 12 the target stays 12 and only the background changes.
    const Case cases[] = {{0, 8, &level.moveTextureBackground1},
                          {8, 8, &level.moveTextureBackground1},
                          {10, 12, &level.moveTextureBackground2},
                          {12, 12, &level.moveTextureBackground2},
                          {13, 12, &level.moveTextureBackground3}};
    for (const auto& c : cases) {
        level.moveCounter = c.moves;
        EXPECT_EQ(level.MovesTarget(), c.target) << c.moves << " moves";
        EXPECT_EQ(level.MovesBackground(), *c.background) << c.moves << " moves";
    }
    ASSERT_TRUE(level.moveTextureBackground1);
    EXPECT_NE(level.moveTextureBackground1, level.moveTextureBackground2);
    // The background is centred on x = 512, the middle of the 1024-wide reference screen, and the
    // label starts 55 units left of that centre.
    EXPECT_FLOAT_EQ(level.movesBackgroundRect.x, 512.0f - level.moveTextureBackground1->width() / 2.0f);
    EXPECT_FLOAT_EQ(level.movesLabelRect.x, level.movesBackgroundRect.center().x - 55.0f);
}

TEST_F(LevelBoard, TheStartZoomFollowsTheScreensAspect)
{
    EXPECT_FLOAT_EQ(LevelController::StartZoom(1.0f, 2048, 1536), 1.0f);
    // The zoom shrinks by the ratio of 4:3 to the screen's aspect: 1920 x 1080 is 16:9, and (4/3)
    // / (16/9) = 0.75. The two 4:3 sizes leave the zoom as it was.
    EXPECT_FLOAT_EQ(LevelController::StartZoom(1.0f, 1920, 1080), 0.75f);
    EXPECT_FLOAT_EQ(LevelController::StartZoom(1.5f, 1024, 768), 1.5f);
    // A zero width or height would make the aspect zero, infinite or undefined; the zoom must
    // still come out finite and positive.
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 768}, std::pair{1024, 0}}) {
        const float zoom = LevelController::StartZoom(1.2f, w, h);
        EXPECT_TRUE(std::isfinite(zoom) && zoom > 0.0f) << w << " x " << h;
    }

    // Set before Play, because the start zoom is worked out from the screen while the level is
    // loaded.
    Platform::Screen::Screen::SetSize(1920, 1080);
    auto lvl = LevelOf({});
    lvl->zoomPos = {400.0f, 300.0f};
    Play(lvl);
    EXPECT_FLOAT_EQ(Utilities::GUIUtility::zoomFactor, 0.75f);
    // The pointer code keeps its own start zoom and position; if they differed from those used for
    // drawing, touches would land beside the elements.
    EXPECT_FLOAT_EQ(Input::MouseController::m_ZoomFactorInitial, 0.75f);
    EXPECT_EQ(Utilities::GUIUtility::zoomPosition, (Vector2{400.0f, 300.0f}));
    EXPECT_EQ(Input::MouseController::m_ZoomPosInitial, (Vector2{400.0f, 300.0f}));
}

TEST_F(LevelBoard, TheLevelsInputModeAndTheSwitchButton)
{
    auto lvl = LevelOf({});
    lvl->inputMode = LevelController::InputMode::Combo;
    auto& level = Play(lvl);
    EXPECT_EQ(level.inputMode, LevelController::InputMode::Combo);
    EXPECT_EQ(Skins::SkinManager::Instance().GetStyle(), "Night");
    ASSERT_TRUE(level.switchModeButton);
    EXPECT_EQ(level.switchModeButton->name, "SwitchMode");
    level.switchModeButton->SimulateClickedUp();
    EXPECT_EQ(level.inputMode, LevelController::InputMode::Rule);
    EXPECT_EQ(Skins::SkinManager::Instance().GetStyle(), "Day");
    // The button shows the mode it leads to: in rule mode it carries the proof picture.
    EXPECT_EQ(level.switchModeButton->texture, level.switchModeComboTexture);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels::Testing

namespace Mirabon::Zovudedu::Core::Levels::Testing {
namespace {

// A 512 x 384 screen, half the reference screen, whose GUI pass draws into a
// black render texture.
struct Canvas {
    static constexpr int kW = 512;
    static constexpr int kH = 384;
    // Point filtering keeps the pixels unblended, so colours can be compared with small
    // tolerances.
    Canvas() : target(Platform::Render::RenderTexture::Create(kW, kH, 0, Platform::Render::FilterMode::Point))
    {
        Platform::Screen::Screen::SetSize(kW, kH);
        // Against a 1024 x 768 reference, this screen halves each coordinate.
        Utilities::GUIUtility::SetIpadScreen({1024.0f, 768.0f});
        Platform::Gui::GUI::Reset();
        Clear();
        Platform::Render::RenderTexture::SetActive(target);
    }
    ~Canvas()
    {
        // The target is released first, so nothing drawn later can go into this canvas's texture.
        Platform::Render::RenderTexture::SetActive(nullptr);
        Platform::Gui::GUI::Reset();
    }
    void Clear() { Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target); }
    // The pixel under a reference-screen point.
    Platform::Core::Color32 AtReference(Vector2 p) const
    {
        // The reference point (512, 384) becomes (256, 192) on this screen. GUI rows count from
        // the top and texture rows from the bottom, so the row read is 384 - 1 - 192 = 191.
        const Platform::Core::Rect r = Utilities::GUIUtility::AdaptToScreenR({p.x, p.y, 1.0f, 1.0f}, false);
        return target->GetPixel32(static_cast<int>(r.x), kH - 1 - static_cast<int>(r.y));
    }
    std::shared_ptr<Platform::Render::RenderTexture> target;
};

bool Near(Platform::Core::Color32 c, int r, int g, int b, int tolerance = 12)
{
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST_F(LevelBoard, InPlayTheRuleModeShowsTheWalletAndTheMovesCounterAndProofsHideThem)
{
    Canvas canvas;
    auto lvl = LevelOf({Pnt(900, 700, EltState::Target)});
    lvl->nbMovesMin1 = 8;
    lvl->nbMovesMin2 = 12;
    auto& level = Play(lvl);
    const Vector2 counter = level.movesBackgroundRect.center();
    // Samples the wallet 120 units in from its left edge, at mid-height.
    const Vector2 wallet{level.wallet->RectCoinBgTex().x + 120.0f, level.wallet->RectCoinBgTex().center().y};

    level.OnGUI();
    EXPECT_TRUE(Near(canvas.AtReference(counter), 0x3f, 0xa3, 0x4d)) << "the green counter at 0 moves ";
    EXPECT_TRUE(Near(canvas.AtReference(wallet), 0xf6, 0xe7, 0xc1)) << "the wallet's background";

    level.moveCounter = 13;
    // Wiping the picture between passes matters: a counter that is no longer drawn would otherwise
    // leave its old pixels behind and seem to be there.
    canvas.Clear();
    level.OnGUI();
    EXPECT_TRUE(Near(canvas.AtReference(counter), 0xd8, 0x34, 0x2c)) << "red above the second target";

    level.SetInputMode(LevelController::InputMode::Combo);
    canvas.Clear();
    level.OnGUI();
    // The wide tolerance makes this check stricter, since the pixel has to be clearly different
    // from the counter's red.
    EXPECT_FALSE(Near(canvas.AtReference(counter), 0xd8, 0x34, 0x2c, 40));
    EXPECT_FALSE(Near(canvas.AtReference(wallet), 0xf6, 0xe7, 0xc1, 40));
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels::Testing

namespace Mirabon::Zovudedu::Core::Levels::Testing {
namespace {

TEST_F(LevelBoard, RainPlaysADropSoundOnTheRainTimelineOnlyInRainyWeather)
{
    auto ambience = Platform::Engine::GameObject::Create("Ambience")->AddComponent<Audio::AudioAmbientManager>();
    auto& level = Play(LevelOf({Pnt(1, 1, EltState::Target)}));
    // Lets more than the first drop's delay go by in dry weather, so that one frame of rain is
    // enough for a drop.
    for (int frame = 0; frame < 12; ++frame) {
        Frame();
    }
    EXPECT_EQ(level.actionManagerRain->GetNbAction(), 0) << "dry weather";

    ambience->GetAmbientMeteoTimeline().state = Audio::AmbientMeteoTimeline::MeteoState::Rain;
    Frame();
    const auto drops = level.actionManagerRain->GetActionsOfType<Actions::ActionPlaySound>();
    ASSERT_EQ(drops.size(), 1u) << "the first drop after a second";
    EXPECT_EQ(level.actionManagerRain->GetActionsOfType<Actions::ActionLvlRain>().size(), 1u) << "with its mark";
    EXPECT_FLOAT_EQ(level.lastRainTime, Platform::Core::Time::time());
    EXPECT_GE(level.currentDelayBetweenRain, 0.0f);
    EXPECT_LE(level.currentDelayBetweenRain, 2.0f);

    // The ambience is still set to rain, so the editor board gets drops from its own timers; their
    // marks must appear without any sound action.
    auto& editor = Play(LevelOf({Pnt(1, 1, EltState::Target)}), LevelController::Mode::Editor);
    for (int frame = 0; frame < 12; ++frame) {
        Frame();
    }
    EXPECT_GT(editor.lastRainTime, 0.0f);
    EXPECT_TRUE(editor.actionManagerRain->GetActionsOfType<Actions::ActionPlaySound>().empty())
        << "the editor's drops are silent";
    EXPECT_FALSE(editor.actionManagerRain->GetActionsOfType<Actions::ActionLvlRain>().empty()) << "but they show";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels::Testing
