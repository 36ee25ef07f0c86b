// The play scene as the game runs it: a book of one three-level chapter (the
// shipped book's first levels and an isosceles proof level, under testdata/playscene
// before the game's own resource roots), the default profile's file store in a data folder of the test, the storage manager and the
// analytics facade, a frame loop on a virtual clock.

#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateJumpWin.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/shapes/ElementShapeQuadDiamond.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/play/GamingStatsMgr.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/badges/MathCard.h"
#include "game/levels/records/LevelTutoInfo.h"
#include "game/scenes/BT_Level.h"
#include "game/levels/badges/Redoriz.h"
#include "game/levels/badges/RedorizFlipButton.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/construction/display/input/InputShapeManager.h"
#include "game/construction/display/input/Morpher.h"
#include "platform/core/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/definitions/ActCbSelectLength.h"
#include "game/proofs/effects/lightning/ActionThunderAngle.h"
#include "game/proofs/effects/lightning/ActionThunderLength.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/goals/ActionBulleGoal.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/construction/display/picking/SelectorManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/proofs/effects/points/ActionCoinFromTo.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "game/proofs/effects/levelend/ActionEndLevel.h"
#include "game/scenes/IAppContextServiceLayer.h"
#include "game/scenes/AgeGatePopUp.h"
#include "game/scenes/AppStatusManager.h"
#include "game/foundation/text/TextManager.h"
#include "game/scenes/HelpPopup.h"
#include "game/scenes/Popup.h"
#include "game/tutorials/TutorialManager.h"
#include "game/testing/GameState.h"
#include "game/testing/PlayScene.h"

#include "platform/async/CompletionSource.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/os/Browser.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/input/InputInjector.h"
#include "platform/input/InputScript.h"
#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementLineSegment;
using Mirabon::Zovudedu::Display::Buttons::ButtonManager;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Testing::LogCapture;

// The count is read straight from the loaded level record, not from the goal manager's
// descriptors, so a test can tell whether setting up the goals has written into the record. The
// at(0) throws for a level without goals.
int chosenLevelGoal(ScPlayLevel& scene)
{
    return scene.chosenLevel->goals.at(0)->m_Nb;
}

// Constructed points at the corners and the segments that close them into a polygon.
void AddConstructedOutline(Mirabon::Zovudedu::Core::Elements::ElementGraphManager& graph,
                           const std::vector<Vector2>& corners)
{
    using Mirabon::Zovudedu::Core::Elements::ElementPoint;
    // The corner points go in before the segments that join them, as on a board where the ends of
    // a line are there first. Both loops pass the elements as Constructed, the state a finished
    // construction has.
    for (Vector2 p : corners) {
        graph.AddElt(ElementBase::Make<ElementPoint>(p, ElementBase::State::Constructed), 0, {}, true, false);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulo closes the outline: with three corners, i = 2 pairs corner 2 with corner (2 +
        // 1) % 3 = 0. A list of one corner would give a segment from the point to itself, so
        // callers pass at least three.
        const Vector2 p = corners[i], q = corners[(i + 1) % corners.size()];
        graph.AddElt(ElementBase::Make<ElementLineSegment>(p, q, ElementBase::State::Constructed), 0, {}, true, false);
    }
}

// The fixture that the tests on the running scene share. Scene() and Progress() are asked again
// after each scene change or restart, because a reference taken before belongs to the scene or
// game that has gone. Frames(n) without a second argument advances the virtual clock by 0.1 s a
// frame; tests that watch strokes, taps or morphs pass 0.02 instead.
class PlayScene : public Mirabon::Zovudedu::Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        // The set-up is spelled out here, with GameStateTest's part called by name, because the
        // resource roots must be exchanged between that step and SetUpGame. Were the game set up
        // first, its book would be looked up in the roots that were there before.
        GameStateTest::SetUp();
        savedRoots = Platform::Engine::Resources::Roots();
        auto roots = savedRoots;
        const char* testdata = std::getenv("ZOVUDEDU_TESTDATA");
        // Without the environment variable the data is found from this source file's own path, two
        // levels up: game/levels/play/ScPlayLevel_test.cpp gives game/levels, and the next line
        // adds testdata/playscene to it.
        const std::filesystem::path here = testdata != nullptr
                                               ? std::filesystem::path(testdata)
                                               : std::filesystem::path(__FILE__).parent_path().parent_path();
        roots.insert(roots.begin(), (here / "testdata" / "playscene").string());
        Platform::Engine::Resources::SetRoots(roots);
        // The data folder carries the run's random seed and the running test's name, so that two
        // tests do not read each other's profile when they run side by side.
        SetUpGame("zov-play-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        Start();
    }
    void TearDown() override
    {
        // The parent's tear-down comes first, so that whatever it stops still finds the test's
        // resource roots; the roots are put back once nothing of the game runs on them.
        PlaySceneTest::TearDown();
        Platform::Engine::Resources::SetRoots(savedRoots);
    }

    // Opens the chapter's proof level, whose goal is one isosceles triangle.
    ScPlayLevel& OpenProofLevel()
    {
        // The record is loaded and stored by name before the level is made current, since levels
        // otherwise load on first use. EXPECT is used here and below, not ASSERT, because gtest's
        // ASSERT macros can only leave a function that returns void.
        EXPECT_TRUE(LevelManager::Instance()->LoadAndStoreLevel("Ch1TriIso"));
        // The progress is moved to the chapter's third entry (index 2) and the replay handler then
        // opens the scene again on it. The order matters: the handler reopens whichever level is
        // current at that moment.
        Progress().LoadAndSetCurrentLevel(Progress().currentChapter->levels.at(2));
        Scene().OnButtonReplayClicked();
        Frames(3);
        EXPECT_EQ(Scene().chosenLevelId, "Ch1TriIso");
        // Scene() is asked again after the frames above, as the replay has put a new scene in the
        // old one's place. References a test took before calling this helper must not be used
        // afterwards.
        return Scene();
    }
    // The proof level past its intro, with the alternate-angle theorems on and a
    // segment from (200, 650) to (800, 650) drawn.
    LevelController& ProofBoardWithASegment()
    {
        using namespace Mirabon::Zovudedu::Core::Elements;
        using Mirabon::Zovudedu::Core::Proofs::ComboInputManager;
        // The board is handed out by reference and belongs to the scene that OpenProofLevel
        // returned; it is good until the next scene change.
        LevelController& board = *OpenProofLevel().levelController;
        Frames(200); // the intro
        EXPECT_FALSE(board.comboManager->inputManager->blockInput);
        // The assignment replaces the whole set, so the alternate-angle theorem is the single one
        // enabled, whatever the level's record turned on.
        board.comboManager->inputManager->enabledTheorems = {ComboInputManager::Theorem::AltIntAngles};
        auto& graph = *board.elementGraphManager;
        const Vector2 a{200, 650}, b{800, 650};
        // Both end points are added before the segment, so that the line lies between points the
        // board already knows.
        for (Vector2 p : {a, b}) {
            graph.AddElt(ElementBase::Make<ElementPoint>(p, ElementBase::State::Constructed), 0, {}, true, false);
        }
        graph.AddElt(ElementBase::Make<ElementLineSegment>(a, b, ElementBase::State::Constructed), 0, {}, true, false);
        // Twenty frames of 0.02 s, 0.4 s together, let the board take in the new elements before a
        // test taps on them.
        Frames(20, 0.02);
        return board;
    }
    // The proof level with its first bubbles gone, for a board set up again.
    ScPlayLevel& OpenProofLevelWithoutBubbles()
    {
        // The level's own bubbles are ended so that a later InitBubbleGoal starts from an empty
        // list; tests count on this when they compare the number of bubbles with the number of
        // goals they set.
        ScPlayLevel& scene = OpenProofLevel();
        using Mirabon::Zovudedu::Actions::ActionBulleGoal;
        // The loop runs over a copy of the static list. An aborted bubble leaves that list, which
        // would upset a loop over the list itself.
        for (auto* running : std::vector<ActionBulleGoal*>(ActionBulleGoal::m_LGoalBubble)) {
            running->Abort();
        }
        return scene;
    }
    // The shapes on the board at the start: the goals are made again with them.
    void StartWithShapes(ScPlayLevel& scene, const std::vector<std::shared_ptr<ElementBase>>& shapes)
    {
        for (const auto& shape : shapes) {
            scene.levelController->elementGraphManager->AddElt(shape, 0, {}, false, false);
        }
        // This has to follow the adding of the shapes, because it looks at what lies on the board
        // to make the goals: a level asking for one isosceles triangle with another already on the
        // board ends up with a goal of two.
        scene.InitBubbleGoal();
    }

    // Builds the level's goal segment as the segment tool inserts it.
    void BuildGoalSegment()
    {
        // The segment joins the first level's two given points, 200 units apart on one height. It
        // goes directly into the graph, so no stroke is recognised and no move is counted; the win
        // itself is noticed in a later frame, which the caller has to run.
        auto& graph = *Scene().levelController->elementGraphManager;
        graph.AddElt(ElementBase::Make<ElementLineSegment>(Vector2{412, 384}, Vector2{612, 384},
                                                           ElementBase::State::Constructed),
                     0, {}, true, false);
    }
    void Win(int moves)
    {
        auto& board = *Scene().levelController;
        // The counter is set before the frame that takes the forced win, since the stars are
        // worked out from it in that frame. Whatever the goals say, the state must be Won
        // afterwards. A failed ASSERT leaves this helper but not the test that called it.
        board.moveCounter = moves;
        board.forceWinState = true;
        Frames(1);
        ASSERT_EQ(board.state, LevelController::State::Won);
    }
    // The first level again, named with a drawing tutorial, its question behind
    // the button asked during the goal introduction, and stepped on until the
    // level's demonstration starts under that question: that demonstration.
    std::shared_ptr<Mirabon::Zovudedu::Core::Tutorials::TutoControl>
    DemonstrationUnderQuestion(const std::string& button)
    {
        // Levels load on first use: the first level names a drawing tutorial, then opens again.
        Scene().chosenLevel->tutoName = "TutoSegmentLine";
        Scene().OnButtonReplayClicked();
        Frames(3);
        ScPlayLevel& scene = Scene();
        // After three frames, 0.3 s, the goal introduction must still run. A tutorial already
        // under way would mean that the question below is asked too late to lie under the start of
        // the demonstration, so the helper gives up with a null pointer.
        if (scene.tutorialManager->currentTutorial) {
            ADD_FAILURE() << "still in the goal introduction";
            return nullptr;
        }
        TapOn(button);
        if (!scene.AnyPopupOpen()) {
            ADD_FAILURE() << "the question is asked";
            return nullptr;
        }
        // The wait is bounded at 40 frames, 4 s, so that a demonstration that never starts ends as
        // a failed expectation instead of a test that hangs. Callers still have to check the
        // pointer for null.
        for (int i = 0; i < 40 && !scene.tutorialManager->currentTutorial; ++i) {
            Frames(1);
        }
        EXPECT_NE(scene.tutorialManager->currentTutorial, nullptr) << "the demonstration starts under the question";
        return scene.tutorialManager->currentTutorial;
    }
    // Calls the button's click handler directly, without passing through the pointer input. Use it
    // where only the handler's effect matters; TapOn covers the way through the injected mouse,
    // where a popup or a blocked button manager can keep the press away.
    void TapButton(const std::string& name)
    {
        auto button = ButtonManager::Instance()->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        button->SimulateClickedUp();
        // The next-level button bounces for 0.24 s before its step runs.
        Frames(6);
    }
    // A press and a release of the mouse at the button's centre, as a child taps it.
    void TapOn(const std::string& name)
    {
        // The tap goes to the centre of the button's input rectangle as it is now, so the button
        // has to be in its place already; one that is still springing in may be missed.
        auto button = ButtonManager::Instance()->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        const auto rect = button->GetInputRect();
        const Vector2 pixel{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
        // Press and release are two script steps and so reach the game in different frames. The
        // eight frames after them, 0.8 s, cover both steps and leave time for what the click
        // starts.
        script->Then([pixel](Platform::Input::InputInjector& in) { in.PressMouseButton(0, pixel); });
        script->Then([pixel](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, pixel); });
        Frames(8);
    }
    void PressBack()
    {
        // The key goes through an injector of its own, beside the script. The frame is stepped by
        // hand rather than by Frames so that EndFrame comes right after the one frame that saw the
        // key go down; a second frame would otherwise see a new press again.
        Platform::Input::InputInjector in;
        in.PressKey(Platform::Input::KeyCode::Escape);
        loop->Step(0.1);
        // The test loop has no input system to close the frame's input.
        in.EndFrame();
        // The release needs its own EndFrame as well, so that no key change is left over for the
        // next press in the same test. The two frames at the end let a scene change take place.
        in.ReleaseKey(Platform::Input::KeyCode::Escape);
        in.EndFrame();
        Frames(2);
    }

    // Reads the saved profile from the disk, past the game's own objects. If the file cannot be
    // opened the result is an empty string, so a search for a level's name fails instead of
    // throwing.
    std::string ProfileFile() const
    {
        std::ifstream in(dataFolder / "data" / "Profile.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Frames until the goal bubbles of a proof level give proof input free.
    Mirabon::Zovudedu::Core::Proofs::ComboInputManager& ProofInputOnceFree()
    {
        // The wait ends as soon as proof input is free, after 200 frames (20 s) at the latest. The
        // reference handed back belongs to the current scene's board.
        auto& proof = *Scene().levelController->comboManager->inputManager;
        for (int i = 0; i < 200 && proof.blockInput; ++i) {
            Frames(1);
        }
        EXPECT_FALSE(proof.blockInput) << "the goal bubbles are done";
        return proof;
    }

    // The screen drawn into a black picture of its size, to read back.
    struct Canvas {
        // Making the picture the active render target sends the drawing of the following frames
        // into it, at one pixel per pointer pixel of the 1024 by 768 screen. Point filtering keeps
        // colours unmixed when they are read back.
        Canvas() : target(Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point))
        {
            Platform::Render::RenderTexture::SetActive(target);
        }
        // The active target is given up in the destructor, so a test that leaves early through an
        // ASSERT does not keep later frames drawing into a picture that has gone.
        ~Canvas() { Platform::Render::RenderTexture::SetActive(nullptr); }
        // Pointer coordinates count downwards and the picture's rows upwards, hence 767 - y: the
        // top line y = 0 is read from row 767 and the bottom line y = 767 from row 0. Coordinates
        // are not clamped, so callers stay inside the screen.
        Platform::Core::Color32 At(int x, int y) const { return target->GetPixel32(x, 767 - y); }
        // The rectangle's edges are cut to whole pixels, the right and lower ones excluded. A
        // rectangle of 300 by 40 at (100, 40) reads columns 100 to 399 and rows 40 to 79, 12000
        // pixels in reading order. Two readings can be compared index by index as long as their
        // rectangles are the same.
        std::vector<Platform::Core::Color32> Pixels(Platform::Core::Rect r) const
        {
            std::vector<Platform::Core::Color32> out;
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
                for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                    out.push_back(At(x, y));
                }
            }
            return out;
        }
        // A camera the scene renders by hand draws into the window; while the
        // answered guard lives, the named camera draws into this picture.
        struct Into {
            // Copying is deleted because a copy's destructor would take the camera off the picture
            // while the first guard is still in use. Through can still return the guard by value,
            // as the returned object is built directly in the caller's variable.
            explicit Into(std::shared_ptr<Platform::Render::Camera> used) : camera(std::move(used)) {}
            Into(const Into&) = delete;
            std::shared_ptr<Platform::Render::Camera> camera;
            // A null target sends the camera back to the window. The guard therefore has to be
            // kept in a named variable for as long as frames are to be drawn through it.
            ~Into() { camera->SetTargetTexture(nullptr); }
        };
        // Points the named object's camera at this picture and hands out the guard that undoes it.
        // The object must exist and carry a camera, as neither lookup is checked here.
        Into Through(const std::string& cameraObject) const
        {
            auto camera = Platform::Engine::World::Find(cameraObject)->GetComponent<Platform::Render::Camera>();
            camera->SetTargetTexture(target);
            return Into{camera};
        }
        // A world box's rectangle in pointer pixels (y down), as the camera shows it.
        static Platform::Core::Rect OnScreen(const Platform::Render::Camera& camera,
                                             const Platform::Render::Bounds& box)
        {
            // The camera's screen y counts upwards, so the box's upper corner gives the
            // rectangle's top. For corners at (100, 200) and (300, 260) on the screen the result
            // is x = 100, y = 768 - 260 = 508, width 200, height 60.
            const auto lo = camera.WorldToScreenPoint(box.min());
            const auto hi = camera.WorldToScreenPoint(box.max());
            return {lo.x, 768.0f - hi.y, hi.x - lo.x, hi.y - lo.y};
        }
        std::shared_ptr<Platform::Render::RenderTexture> target;
    };
    // The game's fonts, as the game binary sets them up before its first scene.
    struct Fonts {
        explicit Fonts(ScPlayLevel& scene) : scene(scene)
        {
            // The fonts are set up before the scene gets the pointer, so no frame can draw with a
            // font manager that is not ready.
            fonts.Initialize();
            scene.fontManager = &fonts;
        }
        ~Fonts()
        {
            // The pointer is cleared before the fonts are disposed of, the reverse of the
            // constructor's order. The guard holds the scene by reference, so it must be destroyed
            // while that scene is still open; a test must not change scenes under it.
            scene.fontManager = nullptr;
            fonts.Dispose();
        }
        ScPlayLevel& scene;
        Mirabon::Zovudedu::Utilities::FontManager fonts;
    };
    void Draw(Canvas& canvas)
    {
        // The picture keeps what earlier frames drew, so it is painted black first; otherwise
        // something that is no longer drawn would still be read back. The frame after it is short,
        // 0.02 s, so that animations hardly move between two drawings.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), canvas.target);
        Frames(1, 0.02);
    }
    // Pixels of two readings of one rectangle that differ by more than a rounding.
    static int Changed(const std::vector<Platform::Core::Color32>& a, const std::vector<Platform::Core::Color32>& b)
    {
        int changed = 0;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            // The three channel differences are added up and must exceed 6. From (10, 10, 10) to
            // (12, 12, 12) the sum is 6 and the pixel counts as the same; to (13, 12, 12) it is 7
            // and counts as changed. Alpha is left out, and of two lists of unequal length only
            // the common part is compared.
            changed += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 6 ? 1 : 0;
        }
        return changed;
    }

    // The resource roots as they were before the test, put back in TearDown; the roots are global
    // and would otherwise carry the test data into the next test.
    std::vector<std::string> savedRoots;
};

TEST_F(PlayScene, AWinIsWrittenAtOnceAndARestartFindsItAndOpensTheNextLevel)
{
    ScPlayLevel& scene = Scene();
    ASSERT_EQ(scene.chosenLevelId, "Ch1Segment") << "a fresh profile opens the first level";
    EXPECT_EQ(scene.levelNumber, "1");
    EXPECT_EQ(scene.chapterNumber, "1");
    Frames(30); // the goal fades in
    // Coins in the wallet are credited to the profile by the win. The 7 set here have to turn up
    // in the profile after the restart at the end.
    scene.levelController->wallet->SetCoins(7);
    BuildGoalSegment();
    Frames(2);
    ASSERT_EQ(scene.levelController->state, LevelController::State::Won);
    EXPECT_EQ(scene.levelResult.stars, (std::vector<bool>{true, true, true}))
        << "built by the test, not by a stroke: no move";
    // The file is read before Restart on purpose: a profile written only when the game shuts down
    // would pass the checks after the restart but fail this one.
    const std::string written = ProfileFile();
    EXPECT_NE(written.find("Ch1Segment"), std::string::npos) << "persisted in the win's frame";

    Restart();
    // A new reference is needed, since the scene from before the restart is gone. What follows is
    // read from the profile on the disk, not from objects the win has changed in memory.
    ScPlayLevel& again = Scene();
    EXPECT_EQ(again.chosenLevelId, "Ch1Circle") << "the first level not yet won";
    const auto& first = Progress().Status()->chapters.at(0)->levels.at(0);
    EXPECT_TRUE(first->isWon);
    EXPECT_TRUE(first->star1 && first->star2 && first->star3);
    EXPECT_EQ(Progress().Status()->Coins(), 7);
}

// Follows one triangle's face from the board to the goal row. The face is fetched once and held,
// so the checks after the win speak of the same object that was on the board before.
TEST_F(PlayScene, AtTheWinEachShapesFaceFliesToTheGoalRowAndJumpsThere)
{
    namespace Characters = Mirabon::Zovudedu::Core::Elements::Characters;
    ScPlayLevel& scene = Scene();
    Frames(30); // the goal fades in
    auto& graph = *scene.levelController->elementGraphManager;
    const auto tri = ElementBase::Make<Mirabon::Zovudedu::Core::Elements::ElementShapeTriBase>(
        Vector2{300, 500}, Vector2{500, 500}, Vector2{400, 330}, ElementBase::State::Constructed);
    graph.AddElt(tri, 0, {}, false, false);
    // The face does not exist until the triangle has been drawn, so frames have to pass between
    // adding the shape and asking for its character.
    Frames(2);
    const auto face = tri->GetCharacter();
    ASSERT_TRUE(face) << "made on the triangle's first draw";
    EXPECT_FALSE(face->IsHUD());

    Win(2);
    EXPECT_TRUE(face->IsHUD()) << "the face leaves the board for the goal row";
    EXPECT_EQ(Characters::ElementCharacterManager::Instance().GetLHUDCharacter().size(), 1u);
    // One and a half seconds are enough for the flight to end; before that the face would still be
    // in its flying state and the cast below would give null.
    Frames(15);
    EXPECT_TRUE(
        dynamic_cast<Characters::Behaviour::CharacterBehaviourStateJumpWin*>(face->GetBehavior()->GetCurrentState()))
        << "landed, jumping for joy";
    // The place is computed with the rule the scene's own function states for the first of one
    // face: (180, 738). As y counts downwards, the two checks hold the face between 658 and 738,
    // that is on the row or up to 80 above it.
    const Vector2 row = ScPlayLevel::CharacterWinTarget(1, 1, 1024, 768, true);
    EXPECT_LE(face->GetCenter().y, row.y);
    EXPECT_GE(face->GetCenter().y, row.y - 80.0f) << "never higher than a jump";
}

// Sets up one piece of each kind of proof effect, checks that the main ones are really there, and
// then looks for them again after the win. Without the checks before the win, empty lists
// afterwards would prove nothing.
TEST_F(PlayScene, TheWinEndsTheLightningTheSelectionsAndTheProofContext)
{
    using Mirabon::Zovudedu::Core::Elements::ElementLength;
    using Mirabon::Zovudedu::Core::Proofs::ComboDefinitionBank;
    ScPlayLevel& scene = Scene();
    Frames(30); // the goal fades in
    auto& board = *scene.levelController;
    const auto a =
        ElementBase::Make<ElementLength>(Vector2{100, 100}, Vector2{300, 100}, ElementBase::State::Constructed, false);
    const auto b =
        ElementBase::Make<ElementLength>(Vector2{300, 100}, Vector2{300, 300}, ElementBase::State::Constructed, false);
    board.elementGraphManager->AddElt(a, 0, {}, true, false);
    board.elementGraphManager->AddElt(b, 0, {}, true, false);
    // The effects last 30 s, far longer than the test runs, so they cannot simply have run out by
    // the time the lists are checked. This one is put in two places, the action manager and the
    // bank's static list, and the win has to clear both.
    auto thunder = std::make_shared<Mirabon::Zovudedu::Actions::ActionThunderLength>(30.0f, std::vector{a, b});
    board.actionManager->Add(thunder);
    ComboDefinitionBank::thunderLenghtActions.push_back(thunder);
    // The angle lightning goes into the bank's list alone, with no angles, so its check covers the
    // clearing of that static list without any drawing.
    ComboDefinitionBank::thunderAngleActions.push_back(std::make_shared<Mirabon::Zovudedu::Actions::ActionThunderAngle>(
        30.0f, Vector2{200, 200}, std::vector<Mirabon::Zovudedu::Actions::ActionThunderAngle::AnglePtr>{}));
    board.actionManager->Add(std::make_shared<Mirabon::Zovudedu::Actions::ActCbSelectLength>(a, 30.0f, 1.0f));
    // The context is opened on one of the two lengths, so that the win has a proof context to
    // leave.
    board.comboManager->contextManager->InitNewContext({a});
    Frames(1);
    ASSERT_EQ(board.actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionThunderLength>().size(), 1u);
    ASSERT_FALSE(board.comboManager->contextManager->currentContextElements.empty());

    Win(2);
    Frames(1);
    EXPECT_TRUE(ComboDefinitionBank::thunderLenghtActions.empty());
    EXPECT_TRUE(ComboDefinitionBank::thunderAngleActions.empty());
    EXPECT_TRUE(board.actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionThunderLength>().empty());
    EXPECT_TRUE(board.actionManager->GetLActFromType<Mirabon::Zovudedu::Actions::ActCbSelectBase>().empty());
    EXPECT_TRUE(board.comboManager->contextManager->currentContextElements.empty());
    EXPECT_TRUE(board.comboManager->inputManager->blockInput);
}

TEST_F(PlayScene, DrawingTheGoalSegmentWithAFingerWinsTheFirstLevel)
{
    ScPlayLevel& scene = Scene();
    ASSERT_EQ(scene.chosenLevelId, "Ch1Segment");
    Frames(30); // the goal fades in
    // From one given point to the other, as a child drags: the stroke recogniser
    // builds the segment through the level's segment tool.
    script->Drag(Vector2{412, 384}, Vector2{612, 384}, 30);
    // Sixty steps of 0.02 s make 1.2 s: the drag takes the first 30 or so, and the rest is for
    // recognising the stroke, building the segment and noticing the win.
    loop->Steps(60, 0.02);
    EXPECT_EQ(scene.levelController->state, LevelController::State::Won);
    EXPECT_NE(ProfileFile().find("Ch1Segment"), std::string::npos);
}

// One test walks through the whole life of a move: a tap that builds nothing, a stroke, undo,
// redo, the same stroke again, and the circle that wins. The counter is checked at every stage
// because the stars at the end are computed from it.
TEST_F(PlayScene, EachConstructionIsAMoveThatUndoAndRedoFollowAndTheStarsCountThem)
{
    // The second level: two points, the segment and circle tools, the circle the
    // goal, both move limits 1.
    Progress().LoadAndSetCurrentLevel(Progress().currentChapter->levels.at(1));
    Scene().OnButtonReplayClicked();
    Frames(3);
    ScPlayLevel& scene = Scene();
    ASSERT_EQ(scene.chosenLevelId, "Ch1Circle");
    Frames(30); // the goal fades in
    LevelController& board = *scene.levelController;
    const auto undo = ButtonManager::Instance()->GetButton("Undo");
    const auto redo = ButtonManager::Instance()->GetButton("Redo");
    ASSERT_TRUE(undo && redo);
    // The search compares a fresh probe segment with what is on the board, instead of holding a
    // pointer to the drawn one. Redo may bring back another object for the same line, and the
    // probe finds it all the same.
    const auto hasSegment = [&board] {
        const auto probe = ElementBase::Make<ElementLineSegment>(Vector2{512, 384}, Vector2{612, 384},
                                                                 ElementBase::State::Constructed);
        return board.elementGraphManager->FindIfEltAlreadyExistAndGetElt(probe, true) != nullptr;
    };
    const auto drawSegment = [this] {
        // The stroke takes 30 steps; the 45 steps of 0.02 s that follow, 0.9 s, cover it and the
        // building of the segment.
        script->Drag(Vector2{512, 384}, Vector2{612, 384}, 30);
        loop->Steps(45, 0.02);
    };

    script->Click(Vector2{300, 600});
    Frames(4);
    EXPECT_EQ(board.moveCounter, 0) << "a tap away from the points builds nothing";
    drawSegment();
    ASSERT_TRUE(hasSegment());
    EXPECT_EQ(board.moveCounter, 1);
    EXPECT_EQ(board.MovesTarget(), 1);
    // The greyed look of the two buttons is checked one frame after the move, which gives them a
    // frame to follow the new state.
    Frames(1);
    EXPECT_FALSE(undo->IsGreyed());
    EXPECT_TRUE(redo->IsGreyed());

    TapOn("Undo");
    EXPECT_FALSE(hasSegment());
    EXPECT_EQ(board.moveCounter, 0) << "undo takes the move back";
    EXPECT_TRUE(undo->IsGreyed());
    EXPECT_FALSE(redo->IsGreyed());
    TapOn("Redo");
    EXPECT_TRUE(hasSegment());
    EXPECT_EQ(board.moveCounter, 1) << "redo counts it again, the button taps none";
    // The same segment is drawn over itself. As the board already has it, nothing is added and the
    // counter has to stay at 1; a counted duplicate would cost the player a star.
    drawSegment();
    EXPECT_EQ(board.moveCounter, 1) << "a stroke over what is there changes nothing";

    // The circle, as a child draws it: to the radius' end, a rest, then a turn.
    script->Then([](Platform::Input::InputInjector& in) { in.PressMouseButton(0, Vector2{512, 384}); });
    // The pointer moves in steps of 15 from x = 527 and stops at 602, the sixth position, as 617
    // would be past the end. The last stretch to exactly 612 is made by the separate move after
    // the loop.
    for (int x = 527; x <= 612; x += 15) {
        const Vector2 p{static_cast<float>(std::min(x, 612)), 384.0f};
        script->Then([p](Platform::Input::InputInjector& in) { in.MoveMouse(p); });
    }
    script->Then([](Platform::Input::InputInjector& in) { in.MoveMouse(Vector2{612, 384}); });
    // The rest at the end of the radius is part of the gesture: the pointer stays where it is for
    // a few steps before it starts to turn.
    script->Wait(4);
    Vector2 last;
    // Five positions on the circle of radius 100 round (512, 384), 6 degrees apart. At 30 degrees
    // the pointer is at about (598.6, 434); as y counts downwards, the turn is clockwise on the
    // screen. The last position is kept for the release.
    for (int degrees = 6; degrees <= 30; degrees += 6) {
        const float a = static_cast<float>(degrees) * 3.14159265f / 180.0f;
        last = Vector2{512.0f + 100.0f * std::cos(a), 384.0f + 100.0f * std::sin(a)};
        script->Then([last](Platform::Input::InputInjector& in) { in.MoveMouse(last); });
    }
    script->Then([last](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, last); });
    loop->Steps(60, 0.02);
    ASSERT_EQ(board.state, LevelController::State::Won);
    // The count is one for the redone segment and one for the circle. Two is above both limits of
    // 1, so the win earns the first star and neither of the others.
    EXPECT_EQ(board.moveCounter, 2);
    EXPECT_EQ(scene.levelResult.stars, (std::vector<bool>{true, false, false})) << "two moves, both limits 1";
    EXPECT_FALSE(scene.levelStatus->star2 || scene.levelStatus->star3);
    Frames(1);
    EXPECT_FALSE(undo->IsVisible()) << "no undo once won";
}

TEST_F(PlayScene, AWonLevelFliesItsCoinsThenGlowsAndSpringsTheNextButtonWhichBouncesWhenPressed)
{
    ScPlayLevel& scene = Scene();
    Frames(30);
    auto& board = *scene.levelController;
    const int coinsBefore = Progress().Status()->Coins();
    script->Drag(Vector2{412, 384}, Vector2{612, 384}, 30);
    // A coin in flight is seen in many frames, so distinct flights are counted by putting their
    // addresses in a set. The pointers are used for counting and never followed.
    std::set<const void*> flights;
    std::shared_ptr<Mirabon::Zovudedu::Actions::ActionCoinFromTo> flight;
    // The loop advances one step at a time and looks after each, because a coin may start and land
    // within the 60 steps. The shared pointer keeps the last coin seen first in the list, so its
    // resting place can be checked after the action manager has let it go.
    for (int i = 0; i < 60; ++i) {
        loop->Steps(1, 0.02);
        const auto coins = board.actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionCoinFromTo>();
        for (const auto& coin : coins) {
            flights.insert(coin.get());
        }
        if (!coins.empty()) {
            flight = coins.front();
        }
    }
    ASSERT_EQ(board.state, LevelController::State::Won);
    EXPECT_GT(flights.size(), 0u) << "the drawn segment's coins fly to the wallet";
    ASSERT_NE(flight, nullptr);
    // The win comes before the stroke's draw-on has gathered its coins: the
    // player gets each one that flew all the same, a line's coin worth one.
    EXPECT_EQ(Progress().Status()->Coins(), coinsBefore + static_cast<int>(flights.size()));

    // The overlay waits for the faces on the goal row, then springs in.
    for (int i = 0; i < 100 && !scene.endLevelAction; ++i) {
        Frames(1, 0.05);
    }
    ASSERT_NE(scene.endLevelAction, nullptr);
    EXPECT_FALSE(flight->m_DoAction);
    EXPECT_EQ(flight->PositionNow(), flight->m_EndPos) << "landed on the wallet";
    auto& overlay = *scene.endLevelAction;
    const auto button = overlay.button();
    ASSERT_NE(button, nullptr);
    EXPECT_LT(overlay.m_AlphaValue, 0.5f) << "the glow fades in";
    EXPECT_GT(button->rotation, 20.0f) << "the button turns in";
    // After 0.6 s more, both animations must have come to rest on their exact end values: full
    // opacity and no rotation.
    Frames(6, 0.1);
    EXPECT_FLOAT_EQ(overlay.m_AlphaValue, 1.0f);
    EXPECT_FLOAT_EQ(button->rotation, 0.0f);
    // The resting size is the button picture's own size times 1.25. It is kept as the measure for
    // the pressed button below, which has to be smaller.
    const Vector2 full = button->Size();
    EXPECT_EQ(full, (Vector2{static_cast<float>(scene.playHarderButtonTexture->width()),
                             static_cast<float>(scene.playHarderButtonTexture->height())} *
                     1.25f));

    // Two presses in the same moment must lead to a single step. If the second one counted too,
    // the level after the next would open and the check for Ch1Circle below would fail.
    button->SimulateClickedUp();
    button->SimulateClickedUp();
    // This frame of 0.04 s lies inside the button's bounce of 0.24 s: the button is already
    // smaller while the level is still the old one. The 0.8 s that follow take it past the bounce.
    Frames(1, 0.04);
    EXPECT_LT(button->Size().x, full.x) << "pressed in";
    EXPECT_EQ(Scene().chosenLevelId, "Ch1Segment") << "the step waits for the bounce";
    Frames(8, 0.1);
    EXPECT_EQ(Scene().chosenLevelId, "Ch1Circle") << "one next level for two quick presses";
    EXPECT_EQ(Progress().currentLevel->id, "Ch1Circle");
    // The restart reads the profile from the disk, so the coins must have been saved and not
    // merely added in memory.
    Restart();
    EXPECT_EQ(Progress().Status()->Coins(), coinsBefore + static_cast<int>(flights.size())) << "saved";
}

// Taps on the proof board are resolved through a picture in which elements are looked up by
// position. The test first makes sure that the requests from the intro are worked off, and then
// that a tap in the middle of a length finds that length.
TEST_F(PlayScene, InTheProofLookATapOnALengthPicksItThroughThePickingPicture)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    ScPlayLevel& scene = Scene();
    LevelController& board = *scene.levelController;
    auto& picking = *board.elementGraphManager->elementColorCollisionManager;
    Frames(200); // the intro fades the board in and asks for the picture
    EXPECT_EQ(picking.m_ComputeCollision, 0) << "the intro's requests were taken up";
    EXPECT_FALSE(picking.m_GoComputeMap) << "the picture was drawn in the GUI pass";

    // A length over the level's two points, tapped half-way in the proof look.
    auto length =
        ElementBase::Make<ElementLength>(Vector2{412, 384}, Vector2{612, 384}, ElementBase::State::Starter, true);
    board.elementGraphManager->AddElt(length, 0, {}, true, false);
    // The first level is a construction level, so the proof look is switched on by hand. The
    // length is then put among the filtered elements, which are the ones offered to the proof.
    board.SetInputMode(LevelController::InputMode::Combo);
    board.comboManager->contextManager->filteredElements.push_back(length);
    Frames(20);
    script->Click(Vector2{512, 384});
    Frames(30, 0.02);
    // The search goes through the whole node list and compares pointers, so it is this very length
    // that has to be held and not another at the same place.
    bool held = false;
    for (const auto& node : board.comboManager->inputManager->inputCombos) {
        held = held || node->element == length;
    }
    EXPECT_TRUE(held) << "the tapped length is the proof sequence's node";
}

TEST_F(PlayScene, InTheProofLookTappingTheEqualSidesOfATriangleMorphsItAndTheGoalCountsIt)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    LevelController& board = *Scene().levelController;
    Frames(200); // the intro fades the board in
    auto& graph = *board.elementGraphManager;
    // The corner c lies above the middle of the base from a to b, so both slanting sides measure
    // about 234.3 (150 across and 180 up). The proof rests on the marked lengths below, which are
    // laid along these two sides.
    const Vector2 a{362, 600}, b{662, 600}, c{512, 420};
    AddConstructedOutline(graph, {a, b, c});
    const auto tri = ElementBase::Make<ElementShapeTriBase>(a, b, c, ElementBase::State::Constructed);
    graph.AddElt(tri, 0, {}, true, false);
    auto left = ElementBase::Make<ElementLength>(a, c, ElementBase::State::Starter, true);
    auto right = ElementBase::Make<ElementLength>(b, c, ElementBase::State::Starter, false);
    // Both lengths are given the group of the first one. The common group is what marks them as
    // equal to each other; with two different groups the taps would not show an isosceles
    // triangle.
    ElementLength::ColorSnakes({left, right}, left->m_GroupID);
    graph.AddElt(left, 0, {}, true, false);
    graph.AddElt(right, 0, {}, true, false);
    auto& goals = *board.comboManager->goalManager;
    // The first level has no proof goal, so one is put in here: a single isosceles triangle. This
    // is what lets the test check the counting at the end.
    goals.InitGoal({std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::TriIso, 1, -1)});
    board.SetInputMode(LevelController::InputMode::Combo);
    Frames(20);

    // The face is tapped first, which makes the triangle the proof's context, and then the middle
    // of each equal side. Board coordinates are turned into pointer pixels before the click. Each
    // tap gets 0.6 s to be taken up before the next.
    for (Vector2 at : {tri->m_RctFace.center(), (a + c) * 0.5f, (b + c) * 0.5f}) {
        script->Click(GUIUtility::AdaptRealToScreen(at));
        Frames(30, 0.02);
    }
    const auto& morphs = Mirabon::Zovudedu::Core::Proofs::ComboDefinitionBank::triangleShapeActions;
    // The size is asserted before morphs[0] is used. The list is a reference to the bank's static
    // list, so it shows what the proof has started by now.
    ASSERT_EQ(morphs.size(), 1u) << "the isosceles proof started its morph";
    EXPECT_TRUE(morphs[0]->m_ShapeTo->IsExactly<ElementShapeTriIso>());
    // In 2.4 s the morph runs to its end and the new shape takes the old one's place: the
    // isosceles triangle must be on the board and the plain one must not, although both cover the
    // same corners.
    Frames(120, 0.02);
    EXPECT_TRUE(graph.FindIfEltAlreadyExist(morphs[0]->m_ShapeTo,
                                            Mirabon::Zovudedu::Core::Display::SnapManager::AcceptSnap::All));
    EXPECT_FALSE(graph.FindIfEltAlreadyExist(tri, Mirabon::Zovudedu::Core::Display::SnapManager::AcceptSnap::All));
    EXPECT_EQ(goals.comboGoals[0]->descriptor->crtNb, 1) << "the goal bar counts the isosceles triangle";
    EXPECT_EQ(goals.comboGoals[0]->m_State, ComboGoalManager::GoalState::Won);
}

TEST_F(PlayScene, InTheProofLookTappingAQuadrilateralsFaceAndItsFourEqualSidesMakesItARhombus)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    LevelController& board = *Scene().levelController;
    Frames(200); // the intro fades the board in
    auto& graph = *board.elementGraphManager;
    // The four corners stand 150 from the centre (512, 384), so each side measures about 212.1.
    // The figure has right angles as well, but only the sides are tapped, so the proof yields a
    // diamond and not a square.
    const Vector2 a{512, 234}, b{662, 384}, c{512, 534}, d{362, 384};
    AddConstructedOutline(graph, {a, b, c, d});
    const std::vector<std::pair<Vector2, Vector2>> sides = {{a, b}, {b, c}, {c, d}, {d, a}};
    const auto quad = ElementBase::Make<ElementShapeQuadBase>(a, b, c, d, ElementBase::State::Constructed);
    graph.AddElt(quad, 0, {}, true, false);
    std::vector<std::shared_ptr<ElementLength>> lengths;
    for (auto [p, q] : sides) {
        // The last argument is true for the first length alone, as the vector is still empty then;
        // the other three get false. This follows the pattern of the triangle tests, where the
        // first of the equal sides is made with true.
        lengths.push_back(ElementBase::Make<ElementLength>(p, q, ElementBase::State::Starter, lengths.empty()));
    }
    ElementLength::ColorSnakes(lengths, lengths.front()->m_GroupID);
    for (const auto& length : lengths) {
        graph.AddElt(length, 0, {}, true, false);
    }
    auto& goals = *board.comboManager->goalManager;
    goals.InitGoal({std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::Diamond, 1, -1)});
    board.SetInputMode(LevelController::InputMode::Combo);
    Frames(20);

    // The face first: without it in the context the sides prove nothing.
    script->Click(GUIUtility::AdaptRealToScreen(quad->m_RctFace.center()));
    Frames(30, 0.02);
    const auto& context = board.comboManager->contextManager->currentContextElements;
    ASSERT_EQ(context.size(), 1u) << "the tapped face is the proof's context";
    EXPECT_EQ(context.front(), quad);
    // The fourth tap completes the proof. The sides are tapped in the order in which they run
    // round the figure, with 0.6 s for each.
    for (auto [p, q] : sides) {
        script->Click(GUIUtility::AdaptRealToScreen((p + q) * 0.5f));
        Frames(30, 0.02);
    }
    Frames(120, 0.02);
    bool rhombus = false;
    // The new shape is looked for by its exact class among the elements on the board, as the test
    // holds no pointer to it. The old quadrilateral is checked separately, since both at once
    // would mean a shape was added and not replaced.
    for (const auto& e : graph.GetFullElements(true)) {
        rhombus = rhombus || e->IsExactly<ElementShapeQuadDiamond>();
    }
    EXPECT_TRUE(rhombus) << "the quadrilateral became a rhombus";
    EXPECT_FALSE(graph.FindIfEltAlreadyExist(quad, Mirabon::Zovudedu::Core::Display::SnapManager::AcceptSnap::All));
    EXPECT_EQ(goals.comboGoals[0]->descriptor->crtNb, 1) << "the goal bar counts the rhombus";
}

// Goes through the bubble's stages by the clock: large in the middle, then small beside the guide,
// then emptied and popped by the proof. OpenProofLevel has already used up three frames, so the
// intro stands at about 0.3 s when the first checks are made.
TEST_F(PlayScene, AProofLevelIntroducesItsGoalAsABubbleAndTheTrianglesProofEmptiesIt)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Actions::ActionBulleGoal;
    using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    ScPlayLevel& scene = OpenProofLevel();
    LevelController& board = *scene.levelController;
    const auto bubble = ActionBulleGoal::GetActGoalFromType(ComboGoalManager::ComboType::TriIso);
    ASSERT_NE(bubble, nullptr) << "the goal's bubble";
    EXPECT_EQ(ActionBulleGoal::m_LGoalBubble.size(), 1u);
    EXPECT_EQ(bubble->m_Count, 1);
    EXPECT_EQ(bubble->m_State, ActionBulleGoal::BubbleState::Intro);
    EXPECT_EQ(bubble->m_TexPosCenter, (Vector2{512, 384})) << "alone, large in the middle";
    EXPECT_FLOAT_EQ(bubble->m_GlobalScale, 4.0f);
    EXPECT_TRUE(board.comboManager->inputManager->blockInput) << "no proof input during the intro";
    // With these 1.5 s the clock is at about 1.8 s, just short of the 2 s the bubble is shown; the
    // next 10 frames take it to about 2.8 s and the bubble must have moved.
    Frames(15);
    EXPECT_EQ(bubble->m_State, ActionBulleGoal::BubbleState::Intro) << "the first chapter shows it for 2 s";
    Frames(10);
    EXPECT_EQ(bubble->m_State, ActionBulleGoal::BubbleState::InGame);
    // The expected place is 0.2 * 1024 - 0.9 * 128 = 89.6 across and 0.8 * 768 = 614.4 down, in
    // the lower left of the screen.
    EXPECT_NEAR(bubble->m_TexPosCenter.x, 0.2f * 1024 - 0.9f * 128, 0.01f) << "beside a right-hander's character";
    EXPECT_NEAR(bubble->m_TexPosCenter.y, 0.8f * 768, 0.01f);
    EXPECT_FLOAT_EQ(bubble->m_GlobalScale, 1.0f);
    Frames(10);
    EXPECT_FALSE(board.comboManager->inputManager->blockInput);

    // The child traces the triangle and taps it and its two equal sides.
    auto& graph = *board.elementGraphManager;
    // The apex is above the middle of the base, so both sides measure about 269.3. The triangle is
    // put in as a plain one; it has to be proved before the goal counts it.
    const Vector2 apex{512, 234}, left{412, 484}, right{612, 484};
    const auto tri = ElementBase::Make<ElementShapeTriBase>(left, right, apex, ElementBase::State::Constructed);
    graph.AddElt(tri, 0, {}, true, false);
    auto sideL = ElementBase::Make<ElementLength>(left, apex, ElementBase::State::Starter, true);
    auto sideR = ElementBase::Make<ElementLength>(right, apex, ElementBase::State::Starter, false);
    ElementLength::ColorSnakes({sideL, sideR}, sideL->m_GroupID);
    graph.AddElt(sideL, 0, {}, true, false);
    graph.AddElt(sideR, 0, {}, true, false);
    Frames(20, 0.02);
    for (Vector2 at : {tri->m_RctFace.center(), (left + apex) * 0.5f, (right + apex) * 0.5f}) {
        script->Click(GUIUtility::AdaptRealToScreen(at));
        Frames(30, 0.02);
    }
    ASSERT_EQ(Mirabon::Zovudedu::Core::Proofs::ComboDefinitionBank::triangleShapeActions.size(), 1u)
        << "the proof morphs it";
    bool counted = false;
    // The icon shrinking below full size is the first visible sign that the triangle was counted.
    // The loop stops at that frame, or after 3 s, so that the next check still meets the bubble
    // while it is popping.
    for (int i = 0; i < 150 && !counted; ++i) {
        Frames(1, 0.02);
        counted = bubble->m_GoalScale < 1.0f;
    }
    ASSERT_TRUE(counted) << "the counted triangle takes the bubble's icon";
    EXPECT_EQ(ActionBulleGoal::GetActGoalFromType(ComboGoalManager::ComboType::TriIso), bubble) << "still popping";
    Frames(50, 0.02);
    EXPECT_EQ(bubble->m_Count, 0);
    EXPECT_TRUE(ActionBulleGoal::m_LGoalBubble.empty()) << "the emptied bubble popped";
    EXPECT_EQ(board.state, LevelController::State::Won);
}

// The board holds shapes before the goals are made. The goals must grow by them, the shapes must
// then be counted off, and the player is left with exactly what the level asked for.
TEST_F(PlayScene, ShapesOnTheBoardAtTheStartJoinTheGoalsAndAreCountedIntoTheirBubbles)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Actions::ActionBulleGoal;
    using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
    ScPlayLevel& scene = OpenProofLevelWithoutBubbles();
    LevelController& board = *scene.levelController;
    // One shape of the goal's kind, one of a kind the level has no goal for.
    const auto iso = ElementBase::Make<ElementShapeTriIso>(Vector2{412, 484}, Vector2{612, 484}, Vector2{512, 234},
                                                           ElementBase::State::Constructed);
    // The sides measure 200, about 148.7 and about 205.2, all different, so this triangle is of
    // the plain kind, for which the level has no goal of its own.
    const auto plain = ElementBase::Make<ElementShapeTriBase>(Vector2{100, 700}, Vector2{300, 700}, Vector2{150, 560},
                                                              ElementBase::State::Constructed);
    StartWithShapes(scene, {iso, plain});
    auto& goals = board.comboManager->goalManager->comboGoals;
    // One goal is raised and one is added: for isosceles triangles 1 from the level and 1 from the
    // board make 2, and the plain triangle brings a goal of 1. The raised number must stay out of
    // the level record, or a replay would start from 2.
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0]->descriptor->type, ComboGoalManager::ComboType::TriIso);
    EXPECT_EQ(goals[0]->descriptor->m_Nb, 2) << "the level's one and the board's";
    EXPECT_EQ(goals[1]->descriptor->type, ComboGoalManager::ComboType::Tri);
    EXPECT_EQ(goals[1]->descriptor->m_Nb, 1);
    EXPECT_EQ(chosenLevelGoal(scene), 1) << "the level record keeps its count";
    const auto isoBubble = ActionBulleGoal::GetActGoalFromType(ComboGoalManager::ComboType::TriIso);
    const auto triBubble = ActionBulleGoal::GetActGoalFromType(ComboGoalManager::ComboType::Tri);
    ASSERT_TRUE(isoBubble && triBubble);
    EXPECT_EQ(isoBubble->m_Count, 2);
    EXPECT_EQ(ActionBulleGoal::m_NbrBubble, 2);

    // The 8 s cover three stages: the intro, the counting and the refresh. Of the two isosceles
    // triangles one is counted, so the goal stays open with one icon left; the plain one is met at
    // once and its bubble goes.
    Frames(80); // the intro, the shapes counted one by one, the refresh
    EXPECT_EQ(goals[0]->descriptor->crtNb, 1);
    EXPECT_EQ(goals[0]->m_State, ComboGoalManager::GoalState::Open) << "one isosceles triangle still to make";
    EXPECT_EQ(goals[1]->m_State, ComboGoalManager::GoalState::Won);
    EXPECT_EQ(isoBubble->m_Count, 1);
    EXPECT_FLOAT_EQ(isoBubble->m_GoalScale, 1.0f) << "refreshed: one icon in the middle";
    EXPECT_EQ(ActionBulleGoal::GetActGoalFromType(ComboGoalManager::ComboType::Tri), nullptr) << "its bubble popped";
    EXPECT_EQ(isoBubble->m_Index, 1);
    EXPECT_EQ(board.comboManager->contextManager->currentContextElements.size(), 0u) << "the context is left";
    // A goal met by what was there from the start must not win the level while another is still
    // open.
    EXPECT_NE(board.state, LevelController::State::Won);
}

TEST_F(PlayScene, TwoGoalsOfOneKindInOtherGroupsEachCountDownTheirOwnBubble)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Actions::ActionBulleGoal;
    using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
    using Type = ComboGoalManager::ComboType;
    // One row of the table: the kind of goal, how many the goal asks for, and a maker for an item
    // that meets it. The maker is a function so that the element is made within the pass that uses
    // it, on the newly opened board.
    struct Case {
        Type type;
        int nb;
        std::function<std::shared_ptr<ElementBase>()> make;
    };
    const Case cases[] = {
        {Type::TriIso, 1,
         [] {
             return ElementBase::Make<ElementShapeTriIso>(Vector2{412, 484}, Vector2{612, 484}, Vector2{512, 234},
                                                          ElementBase::State::Constructed);
         }},
        {Type::Length, 2,
         [] {
             return ElementBase::Make<ElementLength>(Vector2{412, 384}, Vector2{612, 384}, ElementBase::State::Starter,
                                                     true);
         }},
    };
    for (const Case& c : cases) {
        ScPlayLevel& scene = OpenProofLevelWithoutBubbles();
        auto& goals = *scene.levelController->comboManager->goalManager;
        // The two goals are alike except for the group, 1 and 2, so a count that went by the kind
        // alone would hit the first goal. The bubbles have to be made after the goals, as they are
        // made from them.
        goals.InitGoal({std::make_shared<ComboGoalManager::ComboDescriptor>(c.type, c.nb, 1),
                        std::make_shared<ComboGoalManager::ComboDescriptor>(c.type, c.nb, 2)});
        scene.InitBubbleGoal();
        ASSERT_EQ(ActionBulleGoal::m_LGoalBubble.size(), 2u);
        // The bubbles in the goals' order.
        const auto first =
            std::static_pointer_cast<ActionBulleGoal>(ActionBulleGoal::m_LGoalBubble[0]->shared_from_this());
        // Taking a shared pointer from each bubble keeps it alive after it has popped and left the
        // list, so that its final count can be read below.
        const auto second =
            std::static_pointer_cast<ActionBulleGoal>(ActionBulleGoal::m_LGoalBubble[1]->shared_from_this());
        Frames(80); // the intro and the refresh

        // An item of the second group is made: the second goal's bubble pops.
        const auto item = c.make();
        // The group is set on the item before it is reported; it is the one thing that ties the
        // item to the second goal.
        item->m_GroupID = 2;
        // The whole number the goal asks for is reported in one call, 1 for the triangle and 2 for
        // the lengths, so the second goal is met at once.
        goals.ComputeGoalComplete(item, c.nb, false);
        Frames(60, 0.02);
        EXPECT_EQ(goals.comboGoals[0]->m_State, ComboGoalManager::GoalState::Open) << static_cast<int>(c.type);
        EXPECT_EQ(goals.comboGoals[1]->m_State, ComboGoalManager::GoalState::Won) << static_cast<int>(c.type);
        EXPECT_EQ(first->m_Count, c.nb) << "the first group's bubble keeps its icons";
        EXPECT_EQ(second->m_Count, 0);
        EXPECT_EQ(ActionBulleGoal::m_LGoalBubble, (std::vector<ActionBulleGoal*>{first.get()}))
            << "only the met goal's bubble popped";
    }
}

// The start chooses the level before the play scene opens; a play scene opened
// without a chosen level says so and still opens the first level not yet won.
TEST_F(PlayScene, APlaySceneOpenedWithoutAChosenLevelSaysSoAndOpensTheFirstLevelNotWon)
{
    EXPECT_EQ(Scene().chosenLevelId, "Ch1Segment");
    // Takes away the chosen level, as though the scene had been opened without one. The log
    // capture is made before the scene loads, since the message is written while the scene starts.
    Progress().currentLevel = nullptr;
    LogCapture log;
    Platform::Engine::SceneManager::LoadScene(ScPlayLevel::SceneName);
    Frames(2);
    EXPECT_TRUE(log.Contains("ScPlayLevel: no current level status or level record: opening the first level not won"));
    EXPECT_EQ(Scene().chosenLevelId, "Ch1Segment");
}

// Saved progress may hold an empty entry, or one naming a level no longer
// shipped; with every other level won, the scene opens a level it can load.
TEST_F(PlayScene, WithEveryLevelWonAnEmptyOrUnknownFirstEntryIsPassedOver)
{
    // The two kinds of bad entry are tried in separate passes on separate profiles, because the
    // first pass leaves a whole chapter won behind.
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty entry" : "unknown level");
        Scene();
        for (const auto& chapter : Progress().Status()->chapters) {
            for (const auto& level : chapter->levels) {
                if (level) {
                    level->isWon = true;
                }
            }
        }
        // Put before the first level: a shipped level the record lacked would come
        // back unwon and be opened.
        auto& levels = Progress().Status()->chapters.at(0)->levels;
        // In the first pass this stays null and is inserted as it is: the empty entry. In the
        // second it names a level that has no record and is marked as won, like the others, so
        // that no entry is left that counts as not yet won.
        std::shared_ptr<Mirabon::Zovudedu::Core::Progression::LevelStatus> first;
        if (!empty) {
            first = std::make_shared<Mirabon::Zovudedu::Core::Progression::LevelStatus>("Missing");
            first->isWon = true;
        }
        levels.insert(levels.begin(), first);
        // With no current level the scene has to search the saved progress itself. It must end on
        // Ch1Segment, the first entry behind the inserted one that can be loaded.
        Progress().currentLevel = nullptr;
        Platform::Engine::SceneManager::LoadScene(ScPlayLevel::SceneName);
        Frames(2);
        ASSERT_NE(Scene().chosenLevel, nullptr);
        EXPECT_EQ(Scene().chosenLevelId, "Ch1Segment");
        Stop();
        // The game is stopped before its data folder is removed, so that nothing is written into
        // it in between. The restart then begins with a new profile.
        std::filesystem::remove_all(dataFolder);
        Restart();
    }
}

TEST_F(PlayScene, StarsFollowTheTwoMoveLimitsIndependently)
{
    // The numbers of a case in the order of the table: the two limits, the moves made, and the two
    // stars expected. The first star is not listed, as a win gives it in any case.
    struct Case {
        int min1, min2, moves;
        bool star2, star3;
    };
    // The second star goes with min2 and the third with min1, the limit itself included. With
    // limits 3 and 5, four moves earn the second (4 is within 5) but not the third (4 is above 3).
    // The last row swaps the limits, 5 and 3, and the same four moves earn the third without the
    // second.
    const Case cases[] = {{3, 5, 3, true, true},
                          {3, 5, 4, true, false},
                          {3, 5, 5, true, false},
                          {3, 5, 6, false, false},
                          {5, 3, 4, false, true}};
    for (const Case& c : cases) {
        ScPlayLevel& scene = Scene();
        // The limits are written into the loaded record of the open scene, so they must be set
        // before Win, which runs the frame in which the stars are worked out.
        scene.chosenLevel->nbMovesMin1 = c.min1;
        scene.chosenLevel->nbMovesMin2 = c.min2;
        Win(c.moves);
        EXPECT_EQ(scene.levelResult.stars, (std::vector<bool>{true, c.star2, c.star3})) << c.moves << " moves";
        EXPECT_EQ(scene.levelStatus->star2, c.star2);
        EXPECT_EQ(scene.levelStatus->star3, c.star3);
        // A fresh profile for the next case.
        Stop();
        std::filesystem::remove_all(dataFolder);
        Restart();
    }
}

// The guide's mouth on the board, which waits with its renderer off.
TEST_F(PlayScene, TheWinShowsTheMouthWhetherItWaitedSwitchedOffOrWithItsRendererOff)
{
    for (const bool switchedOff : {true, false}) {
        SCOPED_TRACE(switchedOff ? "switched off" : "renderer off");
        Scene();
        auto* place = Platform::Engine::World::Find("ShepGo").get();
        ASSERT_NE(place, nullptr);
        ASSERT_EQ(place->transform().childCount(), 1) << "the chapter's guide";
        // The mouth is found through the guide placed under ShepGo, not by a search of the whole
        // world: the book has its own copy of the guide, and a global search could come upon that
        // one.
        auto* mouth = place->transform().GetChild(0)->Find("Bouche");
        ASSERT_NE(mouth, nullptr);
        const auto renderer = mouth->gameObject()->GetComponent<Platform::Render::Renderer>();
        ASSERT_FALSE(renderer->enabled()) << "closed until the win";
        // In the first pass the whole object is switched off on top of its disabled renderer; in
        // the second the renderer alone is off. The win has to turn on both, as either one left
        // off would keep the mouth hidden.
        mouth->gameObject()->SetActive(!switchedOff);
        Win(0);
        EXPECT_TRUE(mouth->gameObject()->activeInHierarchy());
        EXPECT_TRUE(renderer->enabled());
        Stop();
        std::filesystem::remove_all(dataFolder);
        Restart();
    }
}

// The chapter's guide stands on the board's background where the goal bubbles
// gather, in the lower left for a right-handed player and the lower right,
// turned about, for a left-handed one; the book's Goal page has its own copy.
TEST_F(PlayScene, TheChaptersGuideStandsWhereTheGoalBubblesGatherOnEachHandsSide)
{
    using Mirabon::Zovudedu::Actions::ActionBulleGoal;
    for (const bool rightHanded : {true, false}) {
        SCOPED_TRACE(rightHanded ? "right-handed" : "left-handed");
        // The hand is set before the level is opened, since the scene places the guide while it
        // starts. A change afterwards would leave the guide of this scene where it was.
        Progress().Status()->SetIsRightHanded(rightHanded);
        ScPlayLevel& scene = OpenProofLevel();
        Frames(5);
        ASSERT_FALSE(ActionBulleGoal::m_LGoalBubble.empty());
        // The bubbles' own gathering point serves as the measure, so the guide and the bubbles are
        // held together without the position being written down here a second time.
        const Vector2 gather = ActionBulleGoal::m_LGoalBubble.front()->m_CenterPerso;
        auto* place = Platform::Engine::World::Find("ShepGo").get();
        ASSERT_NE(place, nullptr);
        ASSERT_EQ(place->transform().childCount(), 1);
        const auto* guide = place->transform().GetChild(0);
        const auto* body = guide->Find("Body");
        ASSERT_NE(body, nullptr);
        // The camera answers with y counted upwards, while the gathering point counts downwards,
        // hence 768 - y in the comparison below. The guide's body may be up to 30 pixels off in
        // either direction.
        const auto at = Platform::Render::Camera::main()->WorldToScreenPoint(body->position());
        EXPECT_NEAR(at.x, gather.x, 30.0f);
        EXPECT_NEAR(768.0f - at.y, gather.y, 30.0f);
        EXPECT_EQ(at.x < 512.0f, rightHanded);
        // Turned about, its mouth still in front of its body.
        EXPECT_EQ(std::fabs(guide->localEulerAngles().y - 180.0f) < 0.5f, !rightHanded);
        const auto* mouth = guide->Find("Bouche");
        // A smaller z is nearer to the viewer here. When the guide is turned about by 180 degrees
        // its mouth would land behind the body unless it is moved as well, so the order is checked
        // for both hands.
        EXPECT_LT(mouth->position().z, body->position().z);
        EXPECT_EQ(body->gameObject()->layer(), ScPlayLevel::kForegroundLayer) << "drawn over the background";
        ASSERT_TRUE(scene.ultraLaser.lock()) << "the end-of-chapter beam";
        EXPECT_FALSE(scene.ultraLaser.lock()->activeSelf());

        // The board's foreground camera draws into the window; here into the
        // picture read back.
        Canvas canvas;
        {
            // The guard lives for this block only; when it closes, the camera goes back to the
            // window. The picture stays readable afterwards, as it belongs to the canvas.
            const auto foreground = canvas.Through("CamForeground");
            Draw(canvas);
        }
        // The sample is taken 40 pixels below the body's centre, where the coat is. Each channel
        // may be off by 12, which leaves room for rounding and blending.
        const auto coat = canvas.At(static_cast<int>(at.x), static_cast<int>(768.0f - at.y) + 40);
        EXPECT_NEAR(coat.r, 0xc0, 12) << "the coat of the first chapter's guide, drawn";
        EXPECT_NEAR(coat.g, 0x50, 12);
        EXPECT_NEAR(coat.b, 0x4d, 12);
        for (const auto& [name, picture] : {std::pair{"DR", "Images/1D"}, std::pair{"DL", "Images/1G"}}) {
            const auto side = Platform::Engine::World::Find(name);
            ASSERT_NE(side, nullptr) << name;
            EXPECT_EQ(side->GetComponent<Platform::Render::Renderer>()->material()->mainTexture(),
                      Platform::Render::Texture::Load(picture));
        }

        const auto& book = *scene.levelController->redoriz;
        ASSERT_NE(book.shepherd, nullptr);
        // The book has to own a separate guide on its own layer. With a shared one, moving the
        // guide for the book's page would move the one on the board.
        EXPECT_NE(book.shepherd.get(), guide->gameObject());
        EXPECT_EQ(book.shepherd->layer(), Redoriz::kBookLayer);
        EXPECT_EQ(Redoriz::GetUltraLaser(book.shepherd->transform()), nullptr) << "the book's copy has no beam";
    }
}

TEST_F(PlayScene, AReplayKeepsItsStarsAndPaysNothing)
{
    // The first win is made with no moves and an empty wallet: it earns the stars and brings no
    // coin, so any coin found later must come from the replay.
    Win(0);
    EXPECT_EQ(Progress().Status()->Coins(), 0);
    TapButton("Replay");
    ASSERT_TRUE(Scene().restartPopup->m_IsOpen);
    Scene().restartPopup->ClickPositiv();
    Frames(3);
    ScPlayLevel& replay = Scene();
    ASSERT_EQ(replay.chosenLevelId, "Ch1Segment") << "the same level again";
    EXPECT_FALSE(replay.isLevelComplete);
    // Limits of 0 make the replay's 4 moves too many for both stars, so this play by itself earns
    // neither. The stored stars have to stay, as the better result is kept.
    replay.chosenLevel->nbMovesMin1 = 0;
    replay.chosenLevel->nbMovesMin2 = 0;
    // On a first win the wallet's coins are credited to the profile. The 30 put in here show that
    // a level already won does not pay again.
    replay.levelController->wallet->SetCoins(30);
    Win(4);
    EXPECT_TRUE(replay.levelStatus->star2 && replay.levelStatus->star3) << "a worse replay takes no star";
    EXPECT_EQ(Progress().Status()->Coins(), 0) << "a replay pays nothing";
}

TEST_F(PlayScene, AFreeNextLevelIsUnlockedAPricedOneStaysLockedAndLeadsToTheLevelMenu)
{
    auto& levels = Progress().currentChapter->levels;
    // The next level is locked but has no price set, so the win alone has to open it.
    levels[1]->locked = true;
    Win(0);
    EXPECT_FALSE(levels[1]->locked);

    Restart();
    ASSERT_EQ(Scene().chosenLevelId, "Ch1Circle");
    // The list is fetched anew, since the one from before the restart belongs to the stopped game.
    // The lock and the price of 50 go on the third level, the one after the level now open, and
    // the profile has no coins to pay with.
    auto& again = Progress().currentChapter->levels;
    again[2]->locked = true;
    again[2]->coins = 50;
    Win(0);
    EXPECT_TRUE(again[2]->locked);
    // The button is there from 2.9 s after the win. These 3 s and the frame inside Win take the
    // clock to about 3.1 s, so the button exists when it is pressed.
    Frames(30);
    LogCapture log;
    TapButton("PlayNext");
    EXPECT_TRUE(log.Contains("Scene 'ScMenuLevel' is not built: opening 'ScPlayLevel'"));
    EXPECT_FALSE(log.Contains("no current level")) << "the level was chosen before the scene opened";
    EXPECT_EQ(Scene().chosenLevelId, "Ch1Segment") << "no level menu yet: the first level that can be played";
}

// Plays the chapter through to its end and compares the two kinds of win screen: the construction
// levels wait before they show the button, the proof level does not.
TEST_F(PlayScene, NextOpensTheNextLevelAndTheChaptersLastLevelSavesAndShowsItsButton)
{
    Win(0);
    ScPlayLevel& scene = Scene();
    // Win has run one frame, so this makes about 2.1 s and the button must still be missing; the
    // 15 frames after it make about 3.6 s, past the wait.
    Frames(20);
    EXPECT_EQ(scene.endLevelAction, nullptr) << "the button waits 2.9 s";
    Frames(15);
    ASSERT_NE(scene.endLevelAction, nullptr);
    // The first step goes through the pointer and so needs the button in its final place; the
    // later one calls the handler directly.
    TapOn("PlayNext");
    ASSERT_EQ(Scene().chosenLevelId, "Ch1Circle");
    Win(0);
    Frames(35);
    TapButton("PlayNext");

    // The last level: a proof level, whose simplified screen shows the button at once.
    ScPlayLevel& last = Scene();
    ASSERT_EQ(last.chosenLevelId, "Ch1TriIso");
    Win(0);
    // There is no level after the third, and the single frame below must be enough for both the
    // button and the guide's beam.
    EXPECT_EQ(Progress().GetNextCurrentLevel(), nullptr);
    Frames(1);
    ASSERT_NE(last.endLevelAction, nullptr);
    ASSERT_NE(last.ultraLaser.lock(), nullptr);
    EXPECT_TRUE(last.ultraLaser.lock()->activeInHierarchy()) << "the guide's beam ends the chapter";
    const auto button = last.endLevelAction->button();
    ASSERT_NE(button, nullptr);
    // The button's position is given as a share of the screen, half across and four fifths down,
    // and not in pixels.
    EXPECT_EQ(button->Position(), (Vector2{0.5f, 0.8f})) << "centred on the simplified screen";
    EXPECT_EQ(last.startMenuWinTime > 0.0f, true) << "no waits on the simplified screen";
    EXPECT_EQ(last.winSlotRects.size(), 3u);
    EXPECT_EQ(last.hasStarSoundPlayed, (std::vector<bool>{false, false, false})) << "no slots are drawn";

    // The restart reads the saved file, so the chapter's last win has to be stored although no
    // further level was opened after it.
    Restart();
    for (const auto& level : Progress().Status()->chapters.at(0)->levels) {
        EXPECT_TRUE(level->isWon) << level->id << " saved";
    }
    EXPECT_EQ(Scene().chosenLevelId, "Ch1Segment") << "all won: the first level";
}

TEST_F(PlayScene, LeavingToAGameSceneLeftOutOfTheBuildIsNoErrorButAnUnknownSceneIs)
{
    // Finds the first captured line that contains the fragment and hands out a pointer to it, or
    // null. The caller needs the line itself and not just the fact that it exists, because its
    // type is what tells a plain message from an error.
    const auto lineOf = [](const LogCapture& log, const std::string& fragment) -> const LogCapture::Line* {
        for (const auto& line : log.lines()) {
            if (line.message.find(fragment) != std::string::npos) {
                return &line;
            }
        }
        return nullptr;
    };
    // The opened scene's own start may log; only the scene change counts here.
    const auto errors = [](const LogCapture& log) {
        // Counts the lines that are both errors and about a scene change; the text "Scene '" picks
        // out the latter, so an unrelated error from the opened scene's start does not fail the
        // test.
        return std::count_if(log.lines().begin(), log.lines().end(), [](const LogCapture::Line& line) {
            return line.type == static_cast<int>(Platform::Core::LogType::Error) &&
                   line.message.find("Scene '") != std::string::npos;
        });
    };
    {
        // Each way of leaving has its own block and its own capture, so a message from the first
        // cannot satisfy the check for the second.
        ScPlayLevel& last = OpenProofLevel();
        Win(0);
        Frames(1);
        ASSERT_NE(last.endLevelAction, nullptr);
        LogCapture log;
        TapButton("PlayNext");
        const auto* line = lineOf(log, "Scene 'ScWorldMap' is not built: opening 'ScPlayLevel'");
        ASSERT_NE(line, nullptr) << "no next level: the world map, and the play scene in its place";
        EXPECT_EQ(line->type, static_cast<int>(Platform::Core::LogType::Log));
        EXPECT_EQ(errors(log), 0);
    }
    {
        LogCapture log;
        PressBack();
        const auto* line = lineOf(log, "Scene 'ScWorldMap' is not built: opening 'ScPlayLevel'");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->type, static_cast<int>(Platform::Core::LogType::Log));
        EXPECT_EQ(errors(log), 0);
    }
    LogCapture log;
    // The scene is asked for by a name that belongs to no scene of the game. It falls back to the
    // play scene like the others, but this time the line must be an error.
    Scene().LoadLevel("ScNoSuchScene", false);
    Frames(2);
    const auto* line = lineOf(log, "Scene 'ScNoSuchScene' is not built: opening 'ScPlayLevel'");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->type, static_cast<int>(Platform::Core::LogType::Error)) << "a name the game does not know";
}

TEST_F(PlayScene, EachEarnedStarSoundsOnceWhenItLandsAndUnearnedOnesStayAway)
{
    ScPlayLevel& scene = Scene();
    ASSERT_NE(scene.starSound, nullptr);
    // With both limits at 0, two moves leave only the first star, so one of the three slots has a
    // star to land and two do not.
    scene.chosenLevel->nbMovesMin1 = 0;
    scene.chosenLevel->nbMovesMin2 = 0;
    Win(2);
    ASSERT_EQ(scene.levelResult.stars, (std::vector<bool>{true, false, false}));
    // The win's own frame and these 13 make about 1.4 s: the slots are shown but the star has not
    // arrived, so no sound yet. Ten more frames, at about 2.4 s, must have seen it land.
    Frames(13); // past 1.2 s: the slots are first drawn
    EXPECT_GT(scene.startMenuWinTime, 0.0f);
    EXPECT_EQ(scene.hasStarSoundPlayed, (std::vector<bool>{false, false, false})) << "the star is still flying";
    Frames(10);
    EXPECT_EQ(scene.hasStarSoundPlayed, (std::vector<bool>{true, false, false}));
    // Another 2 s change nothing: the slots of the stars that were not earned stay silent however
    // long the screen is shown.
    Frames(20);
    EXPECT_EQ(scene.hasStarSoundPlayed, (std::vector<bool>{true, false, false}));
}

// The order of the messages matters here as well as their presence: the number of completed levels
// must be reported before the event, so that the event goes out with the level just won already
// counted.
TEST_F(PlayScene, CompleteLevelFollowsTheStoredRecordAndHintsOrReplaysSendNothing)
{
    LogCapture log;
    Win(0);
    const auto& lines = log.lines();
    std::ptrdiff_t property = -1, event = -1;
    // The loop notes the index of each message instead of asking whether it was logged, since the
    // indices are compared below. Both start at -1, which stands for not found.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].message == "User property: levels_completed = 1") {
            property = static_cast<std::ptrdiff_t>(i);
        }
        // A search backwards from position 0 can only match at the very start, so this asks
        // whether the line begins with the text. The full message is then compared, so that its
        // properties and their order are fixed too.
        if (lines[i].message.rfind("Analytics Event: Complete Level", 0) == 0) {
            event = static_cast<std::ptrdiff_t>(i);
            EXPECT_EQ(lines[i].message, "Analytics Event: Complete Level with properties [level_difficulty] = Normal, "
                                        "[level_index] = 0, [level_name] = Ch1Segment");
        }
    }
    ASSERT_GE(property, 0) << "the level just won is counted";
    EXPECT_GT(event, property);
    // One of the book's three levels is won: a third, printed with the digits of a float.
    EXPECT_TRUE(log.Contains("User property: game_completion_percentage = 0.33333334"));

    {
        // A capture of its own takes in just the calls of this block, so the win's messages above
        // do not get in the way.
        LogCapture counters;
        auto& stats = Mirabon::Zovudedu::Analytics::GamingStatsMgr::GetInstance();
        stats.NotifyLevelHelp();
        stats.LogLevelHelpCounter("hint");
        stats.LogLevelCounter("moves", 3, true);
        EXPECT_FALSE(counters.Contains("Analytics Event")) << "hint and counters send nothing";
        EXPECT_FALSE(counters.Contains("User property"));
    }
    LogCapture later;
    // A hint is reported and the level is then replayed: neither may bring another completion
    // message. The start of the new play is the one event expected.
    Mirabon::Zovudedu::Analytics::GamingStatsMgr::GetInstance().NotifyLevelHelp();
    TapButton("Replay");
    Scene().restartPopup->ClickPositiv();
    Frames(2);
    for (const auto& line : later.lines()) {
        EXPECT_NE(line.message.rfind("Analytics Event: Complete", 0), 0u) << line.message;
    }
    EXPECT_TRUE(later.Contains("Analytics Event: Start Level")) << "only the new start";
}

TEST_F(PlayScene, TheStartIsReportedWithThePlayersDifficultyByOneObjectThatOutlivesScenes)
{
    auto* stats = &Mirabon::Zovudedu::Analytics::GamingStatsMgr::GetInstance();
    // The difficulty is set before the replay, as the start message is sent when the level opens
    // and has to carry the player's setting at that time.
    Progress().Status()->SetDifficulty(Mirabon::Zovudedu::Core::Progression::Difficulty::Hard);
    LogCapture log;
    TapButton("Replay");
    Scene().restartPopup->ClickPositiv();
    Frames(2);
    EXPECT_TRUE(log.Contains("Analytics Event: Start Level with properties [level_difficulty] = Hard, [level_index] = "
                             "0, [level_name] = Ch1Segment"));
    // The address from before the replay is compared with the present one, which shows that the
    // statistics object outlived the scene. Its level pointer must have moved on to the new
    // scene's controller; the old one is gone.
    EXPECT_EQ(&Mirabon::Zovudedu::Analytics::GamingStatsMgr::GetInstance(), stats);
    EXPECT_EQ(stats->m_CurrentLevel, Scene().levelController.get());
}

TEST_F(PlayScene, TheBackKeyClosesAnOpenPopupFirstAndOtherwiseLeaves)
{
    TapOn("Back");
    ScPlayLevel& scene = Scene();
    ASSERT_TRUE(scene.backPopup->m_IsOpen) << "the menu button opens the back popup";
    // The tap lands on the replay button while the back question is open. It must do nothing, so
    // that two questions never stand over each other.
    TapOn("Replay");
    EXPECT_FALSE(scene.restartPopup->m_IsOpen) << "one popup at a time";
    // The first press of the back key is used up by the popup, and the scene stays. Only the
    // second one, with nothing left to close, leaves for the map.
    PressBack();
    EXPECT_FALSE(scene.backPopup->m_IsOpen);
    EXPECT_FALSE(scene.m_IsLeavingScene);
    LogCapture log;
    PressBack();
    EXPECT_TRUE(log.Contains("Scene 'ScWorldMap' is not built: opening 'ScPlayLevel'")) << "the map is on";
}

TEST_F(PlayScene, BackLeavesForTheLevelMenuWhenTheWorldMapIsOffAndForTheMapsFloorWhenOn)
{
    // The number of the floor is a static of the map scene and outlives the play scene. It is set
    // by hand so that the test knows which floor to expect.
    Mirabon::Zovudedu::Scenes::ScWorldMap::CurrentChapterNumber = 0;
    {
        LogCapture log;
        PressBack();
        EXPECT_TRUE(log.Contains("Scene 'ScWorldMap' is not built: opening 'ScPlayLevel'"));
        EXPECT_EQ(Mirabon::Zovudedu::Scenes::ScWorldMap::GoToChapter, 0)
            << "the map opens on the floor the level belongs to";
    }
    // The level menu switches the map off; a new run starts with the map on.
    Stop();
    // The switch is set between Stop and Start, so that it is in place before the new scene runs.
    // With the map off, the same key has to lead to the level menu.
    Mirabon::Zovudedu::Scenes::ScWorldMap::EnableWorldMap = false;
    Start();
    LogCapture log;
    PressBack();
    EXPECT_TRUE(log.Contains("Scene 'ScMenuLevel' is not built: opening 'ScPlayLevel'"));
}

TEST_F(PlayScene, NextAfterAChaptersLastLevelSendsTheMapToItsFloorAsJustFinishedAndOtherNextsDoNot)
{
    using Mirabon::Zovudedu::Scenes::ScWorldMap;
    // Floor 2 is chosen because it differs from the first floor, 0, and from -1, the value for no
    // floor, so a value that was merely left over or reset cannot pass for the right one.
    ScWorldMap::CurrentChapterNumber = 2;
    Win(0);
    Frames(35);
    TapButton("PlayNext");
    ASSERT_EQ(Scene().chosenLevelId, "Ch1Circle");
    // The step from the first to the second level stays inside the chapter and must leave the
    // map's three statics alone.
    EXPECT_FALSE(ScWorldMap::JustFinishChapter) << "a level of the same chapter follows";
    EXPECT_EQ(ScWorldMap::GoToChapter, -1);
    EXPECT_EQ(ScWorldMap::CurrentChapterNumber, 2) << "still the chapter the map started";

    OpenProofLevel();
    Win(0);
    Frames(1);
    LogCapture log;
    TapButton("PlayNext");
    EXPECT_TRUE(log.Contains("Scene 'ScWorldMap' is not built: opening 'ScPlayLevel'"));
    // The last level of the chapter was won for the first time, so the map gets both the floor to
    // open on and the mark that the chapter has just been finished.
    EXPECT_TRUE(ScWorldMap::JustFinishChapter) << "the map's next start moves on to the following floor";
    EXPECT_EQ(ScWorldMap::GoToChapter, 2) << "from the floor of the chapter just finished";

    // The map's tap on the last level again, won before: the next floor is open already.
    ScWorldMap::JustFinishChapter = false;
    // The statics are put back by hand to the state before the win. The level itself stays won in
    // the profile, and that is the difference this second round is about: the floor is set again,
    // the mark is not.
    ScWorldMap::GoToChapter = -1;
    ScWorldMap::CurrentChapterNumber = 2;
    OpenProofLevel();
    Win(0);
    Frames(1);
    TapButton("PlayNext");
    EXPECT_FALSE(ScWorldMap::JustFinishChapter) << "no unlock party again";
    EXPECT_EQ(ScWorldMap::GoToChapter, 2) << "the map opens on the chapter's floor";
    // The map's statics outlive the scene and the test, so they are reset for whichever test runs
    // next.
    ScWorldMap::ResetStatics();
}

TEST_F(PlayScene, AChapterPlayedFromTheGamesStartEndsOnItsFloorOfTheMap)
{
    using Mirabon::Zovudedu::Scenes::ScWorldMap;
    // Nothing in this test sets the floor. It has to come from the start of the game, which chose
    // the level; with -1 left in place the map would have no floor to move on from.
    EXPECT_EQ(ScWorldMap::CurrentChapterNumber, 0) << "the start chose a level of the first chapter";
    OpenProofLevel();
    Win(0);
    Frames(1);
    TapButton("PlayNext");
    EXPECT_TRUE(ScWorldMap::JustFinishChapter);
    EXPECT_EQ(ScWorldMap::GoToChapter, 0) << "a floor to move on from";
    ScWorldMap::ResetStatics();
}

// A host layer that asks for ratings and answers when the test says so.
class RatingHost : public Mirabon::Zovudedu::Scenes::IAppContextServiceLayer {
public:
    bool IsRequestRateAppEnabled() const override { return true; }
    Platform::Async::Task<> RequestRateApp() override
    {
        // Each call is counted, and the task handed out stays open until the test completes the
        // source below. The scene can therefore be watched while it waits.
        ++requests;
        return answer.GetTask();
    }
    std::shared_ptr<Quillet::Profiles::IProfile> SelectedProfile() const override { return nullptr; }
    bool HasExternalServiceOptionButton() const override { return false; }
    bool UsesExternalParentGate() const override { return false; }
    bool ShowParentZoneButton() const override { return false; }
    Mirabon::Zovudedu::Scenes::ServiceLayer Type() const override
    {
        return Mirabon::Zovudedu::Scenes::ServiceLayer::Default;
    }
    void GoToParentArea() override {}
    std::shared_ptr<Platform::Di::IDisposable> SetupLanguage(std::function<void(Language)>) override { return nullptr; }
    int requests = 0;
    // Completed by the test to play the part of the host's answer. A completed source stays
    // completed, so a further request needs a new one.
    Platform::Async::CompletionSource<> answer;
};

TEST_F(PlayScene, TheNextPressAfterTheFifthWonLevelAsksForARatingOnceWithButtonsHiddenForABoundedWait)
{
    // One host serves both passes, so its counter goes on: 1 after the first pass and 2 after the
    // second, hence the comparison with pass + 1.
    auto host = std::make_shared<RatingHost>();
    for (int pass = 0; pass < 2; ++pass) {
        const bool answers = pass == 0;
        ScPlayLevel& scene = Scene();
        scene.appContextServiceLayer = host;
        // A wait of 2 s keeps the second pass short; there the host never answers and the scene
        // must go on by itself.
        scene.rateAppTimeout = 2.0f;
        // Four more won levels in the book: this win is the fifth.
        auto& chapter = *Progress().currentChapter;
        // The chapter is cut to its three own levels before the extra ones are added. Four extra
        // won levels and the win below make five, the number at which the rating is asked for.
        chapter.levels.resize(3); // the shipped levels only
        for (int i = 0; i < 4; ++i) {
            auto extra =
                std::make_shared<Mirabon::Zovudedu::Core::Progression::LevelStatus>("Extra" + std::to_string(i));
            extra->isWon = true;
            chapter.levels.push_back(extra);
        }
        Win(0);
        Frames(35);
        // The button's size is kept before the press, since hidden buttons are recognised by a
        // size of zero and must come back to exactly this one.
        const auto replaySize = scene.replayLevelButton->Size();
        LogCapture log;
        TapButton("PlayNext");
        ASSERT_EQ(host->requests, pass + 1);
        // The scene's address is still the same, so the press went to the rating request and did
        // not open the next level.
        EXPECT_EQ(&Scene(), &scene) << "the press does not start the next level";
        EXPECT_EQ(scene.replayLevelButton->Size(), (Vector2{0, 0}));
        EXPECT_EQ(scene.backButton->Size(), (Vector2{0, 0}));
        EXPECT_EQ(scene.endLevelAction->button()->Size(), (Vector2{0, 0}));
        if (answers) {
            host->answer.TrySetResult();
            Frames(1);
            EXPECT_TRUE(log.Contains("requesting review result:()"));
        } else {
            // After the 0.6 s inside TapButton this comes to about 1.6 s, still within the 2 s,
            // and the buttons stay hidden. With 1.5 s more the wait has run out and they must be
            // back although no answer came.
            Frames(10);
            EXPECT_EQ(scene.replayLevelButton->Size(), (Vector2{0, 0})) << "still waiting after 1 s";
            Frames(15);
        }
        EXPECT_EQ(scene.replayLevelButton->Size(), replaySize) << "the buttons come back";
        // The second press on the same button now opens the next level, and the host's count must
        // not rise.
        TapButton("PlayNext");
        EXPECT_EQ(host->requests, pass + 1) << "once per scene";
        EXPECT_EQ(Scene().chosenLevelId, "Ch1Circle");
        // A new source replaces the completed one; otherwise the second pass would get its answer
        // at once and never reach the end of the wait.
        host->answer = {};
        // A fresh profile for the second pass.
        Stop();
        std::filesystem::remove_all(dataFolder);
        Restart();
    }
}

TEST(PlaySceneRules, MoveLabelsAndVictoryPlaces)
{
    EXPECT_EQ(ScPlayLevel::MovesLabel(1), "1 move");
    EXPECT_EQ(ScPlayLevel::MovesLabel(0), "0 moves");
    EXPECT_EQ(ScPlayLevel::MovesLabel(5), "5 moves");
    // For the right hand the single face stands at 180 and for the left at its mirror place, 1024
    // - 180 = 844. The second of two stands 50 further in, at 230. The row is 30 above the lower
    // edge: 768 - 30 = 738.
    EXPECT_EQ(ScPlayLevel::CharacterWinTarget(1, 1, 1024, 768, true), (Vector2{180, 738})) << "150 from the start";
    EXPECT_EQ(ScPlayLevel::CharacterWinTarget(1, 1, 1024, 768, false), (Vector2{844, 738}));
    EXPECT_EQ(ScPlayLevel::CharacterWinTarget(2, 2, 1024, 768, true), (Vector2{230, 738}));
}

// The intro shows the board's shapes as the context one by one, with input open
// again, then leaves the context; a context the child chose meanwhile stays, also
// when the child tapped the very shape shown.
TEST_F(PlayScene, TheIntroLeavesOnlyItsOwnContextAndKeepsTheOneTheChildChose)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    for (const bool tapShown : {false, true}) {
        SCOPED_TRACE(tapShown ? "the shape shown" : "the other shape");
        if (tapShown) {
            // The second pass needs a game without the first one's board and bubbles, so the
            // fixture is torn down and set up by hand inside the test.
            TearDown();
            SetUp();
        }
        ScPlayLevel& scene = OpenProofLevelWithoutBubbles();
        LevelController& board = *scene.levelController;
        const auto first = ElementBase::Make<ElementShapeTriBase>(Vector2{100, 700}, Vector2{300, 700},
                                                                  Vector2{150, 560}, ElementBase::State::Constructed);
        const auto last = ElementBase::Make<ElementShapeTriBase>(Vector2{700, 700}, Vector2{900, 700},
                                                                 Vector2{850, 560}, ElementBase::State::Constructed);
        StartWithShapes(scene, {first, last});
        auto& context = *board.comboManager->contextManager;
        // The shape in the context is compared by its place and not by its pointer, so the answer
        // does not depend on whether the context holds this object or another one for the same
        // triangle. It must be the only element there.
        const auto shows = [&context](const std::shared_ptr<ElementBase>& shape) {
            return context.currentContextElements.size() == 1 &&
                   context.currentContextElements.front()->IsSamePlace(shape.get());
        };
        // The shapes are shown one after another, so the loop waits for the second one, at most 8
        // s in steps of 0.02 s. The short steps catch the moment while the intro still runs.
        for (int i = 0; i < 400 && !shows(last); ++i) {
            Frames(1, 0.02);
        }
        ASSERT_TRUE(shows(last)) << "the intro shows the last shape";
        ASSERT_FALSE(board.comboManager->inputManager->blockInput);

        // The harder case is the second: the child taps the shape the intro is showing, so the
        // context looks the same before and after the tap. The intro must still notice that it is
        // no longer its own.
        const auto& chosen = tapShown ? last : first;
        script->Click(GUIUtility::AdaptRealToScreen(chosen->GetRctFace().center()));
        Frames(10, 0.02);
        ASSERT_TRUE(shows(chosen)) << "the child's tap chose the triangle";
        // Three seconds take the board past the end of the intro, at which it clears the context
        // it has set itself.
        Frames(150, 0.02); // past the intro's end
        EXPECT_TRUE(shows(chosen)) << "the intro left the child's context alone";
    }
}

// Reaches the proof level the way a player does, through two wins and the next button, and wins it
// by a real proof and not by the forced win. This is the path on which the goal, the win test and
// the saving have to work together.
TEST_F(PlayScene, TheIsoscelesLevelIsWonByTappingTheEqualSidesOfItsTriangle)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    // The chapter's third level, a proof level whose one goal is an isosceles triangle.
    Win(0);
    Frames(35);
    TapOn("PlayNext");
    Win(0);
    Frames(35);
    TapButton("PlayNext");
    ScPlayLevel& scene = Scene();
    ASSERT_EQ(scene.chosenLevelId, "Ch1TriIso");
    LevelController& board = *scene.levelController;
    // The level switches its board to the proof look by itself, unlike the first level in the
    // tests above, where the mode is set by hand.
    ASSERT_EQ(board.inputMode, LevelController::InputMode::Combo);
    const auto& goals = *board.comboManager->goalManager;
    ASSERT_EQ(goals.comboGoals.size(), 1u) << "the level's own goal";
    EXPECT_EQ(goals.comboGoals[0]->descriptor->type, ComboGoalManager::ComboType::TriIso);
    Frames(200); // the intro
    EXPECT_EQ(board.state, LevelController::State::Started) << "the goal is open";

    // The level's triangle with its two equal sides marked, as the child sees them.
    auto& graph = *board.elementGraphManager;
    const Vector2 apex{512, 234}, left{412, 484}, right{612, 484};
    const auto tri = ElementBase::Make<ElementShapeTriBase>(apex, left, right, ElementBase::State::Constructed);
    // The triangle is added after the goals were made, so it does not raise the level's goal as a
    // shape lying there from the start would.
    graph.AddElt(tri, 0, {}, true, false);
    auto sideL = ElementBase::Make<ElementLength>(apex, left, ElementBase::State::Starter, true);
    auto sideR = ElementBase::Make<ElementLength>(apex, right, ElementBase::State::Starter, false);
    ElementLength::ColorSnakes({sideL, sideR}, sideL->m_GroupID);
    graph.AddElt(sideL, 0, {}, true, false);
    graph.AddElt(sideR, 0, {}, true, false);
    Frames(20, 0.02);
    // An isosceles triangle with marked sides is on the board, but nothing has been tapped. The
    // level must still be open, as the proof counts and not the shape.
    EXPECT_EQ(board.state, LevelController::State::Started);

    for (Vector2 at : {tri->m_RctFace.center(), (apex + left) * 0.5f, (apex + right) * 0.5f}) {
        script->Click(GUIUtility::AdaptRealToScreen(at));
        Frames(30, 0.02);
    }
    // Three seconds let the morph finish, the goal count the new triangle, and the board notice
    // the win.
    Frames(150, 0.02);
    EXPECT_EQ(goals.comboGoals[0]->m_State, ComboGoalManager::GoalState::Won);
    ASSERT_EQ(board.state, LevelController::State::Won) << "the win test sees the proved shape's goal";
    // The entry is read from the saved status by its index, and its id is checked to make sure
    // that it is the proof level. After the restart the same entry comes from the file.
    const auto& third = Progress().Status()->chapters.at(0)->levels.at(2);
    EXPECT_EQ(third->id, "Ch1TriIso");
    EXPECT_TRUE(third->isWon);
    Restart();
    EXPECT_TRUE(Progress().Status()->chapters.at(0)->levels.at(2)->isWon) << "saved at the win";
}

// With the alternate-angle theorems on, a tap on a drawn line makes its carrier
// the proof context (the secant an angle is slid along); a tap away from every
// line leaves no context.
TEST_F(PlayScene, WithTheAlternateAngleTheoremATapOnALineMakesItsCarrierTheContext)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    LevelController& board = ProofBoardWithASegment();
    auto& context = *board.comboManager->contextManager;

    // The tap falls 2 units below the line at y = 650, as a finger seldom hits a line exactly; it
    // has to count for the line all the same.
    script->Click(GUIUtility::AdaptRealToScreen(Vector2{500, 652}));
    Frames(30, 0.02);
    ASSERT_EQ(context.currentContextElements.size(), 1u) << "the tapped line";
    const auto& chosen = context.currentContextElements.front();
    EXPECT_TRUE(ElementKind::Is(*chosen, EltKind::CargoLine)) << chosen->GetClassName();
    // The touch at (350, 650) lies on the drawn segment but away from the tap, so it shows that
    // the context is a line along the segment and not just something at the tapped spot.
    EXPECT_TRUE(chosen->DoTouch({350, 650}, 1.0f)) << "the carrier of the drawn segment";
    EXPECT_TRUE(context.contextDefine);

    // The second tap is more than 500 units above the line, out of reach of any element the test
    // has drawn.
    script->Click(GUIUtility::AdaptRealToScreen(Vector2{900, 120}));
    Frames(30, 0.02);
    EXPECT_TRUE(context.currentContextElements.empty()) << "a tap on no line ends the context";
}

// The shapes root outlives scenes: what a level's proof effects hung on it
// goes with the level, not onto the next screens.
TEST_F(PlayScene, LeavingAProofLevelWithALineChosenTakesItsSparklesAlong)
{
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    LevelController& board = ProofBoardWithASegment();
    script->Click(GUIUtility::AdaptRealToScreen(Vector2{500, 652}));
    Frames(30, 0.02);
    ASSERT_EQ(board.comboManager->contextManager->currentContextElements.size(), 1u);
    const auto shapes = Platform::Engine::World::Find("Shapes");
    ASSERT_TRUE(shapes);
    // Weak pointers are kept so that the test itself does not hold the objects alive; a shared
    // pointer would make the check below meaningless.
    std::vector<std::weak_ptr<Platform::Engine::GameObject>> hung;
    for (auto* child : shapes->transform().children()) {
        hung.push_back(child->gameObject()->weak_from_this());
    }
    ASSERT_FALSE(hung.empty()) << "the chosen line's sparkles";

    PressBack();
    Frames(30, 0.02);
    for (const auto& weak : hung) {
        const auto object = weak.lock();
        // The object may be freed or merely marked as destroyed. Its name is asked for only when
        // the check fails, and then the object is known to exist, so the message never follows a
        // null pointer.
        EXPECT_TRUE(!object || object->IsDestroyed()) << object->name();
    }
}

// The back key within the third of a second that a traced triangle's stroke takes
// to slide onto it: the pens outlive the scene, and the morph ends on the next
// board's first frame, which must open as its level has it.
TEST_F(PlayScene, AShapeTracedJustBeforeTheBackKeyStaysOffTheNextBoard)
{
    using Mirabon::Zovudedu::Core::Display::InputShapeManager;
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    Frames(30); // the goal fades in
    LevelController& board = *Scene().levelController;
    const std::vector<Vector2> corners{{362, 600}, {662, 600}, {512, 420}};
    AddConstructedOutline(*board.elementGraphManager, corners);
    // A finished stroke around the triangle, handed to the recogniser as a drag's end does.
    auto& pens = Mirabon::Zovudedu::Input::TouchPenManager::Instance();
    // The stroke is put together by hand: a drag is started and ended, and its points are then
    // added one by one. This gives a finished stroke without the frames a scripted drag would
    // take, so the test knows exactly how far the morph has come.
    pens.DragStart();
    const auto pen = pens.touches.back();
    pen->DragEnd();
    // The first corner comes again at the end, so the stroke is closed. The points are converted
    // to the camera's coordinates, in which the pen keeps its line.
    for (Vector2 p : {corners[0], corners[1], corners[2], corners[0]}) {
        const auto cam = GUIUtility::V2RealToV3Cam(p);
        pen->AddPointToLineRenderer({cam.x, cam.y});
    }
    ASSERT_TRUE(pen->IsDrawn());
    InputShapeManager::Segments sides;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        sides.push_back(ElementBase::Make<ElementLineSegment>(corners[i], corners[(i + 1) % corners.size()],
                                                              ElementBase::State::Constructed));
    }
    // The triangle is asked for directly, with its three sides, as if the stroke had been
    // recognised. The pen's morpher then holds the new triangle, which joins the board when the
    // morph is over.
    board.inputShapeManager->CreateTri(sides);
    const auto traced = pen->m_Morpher->m_ToAdd;
    ASSERT_TRUE(traced) << "the triangle's morph started";
    Frames(3); // 0.9 of the morph: the next frame ends it
    // The history of points is still there, which shows that the morph is running. Had it ended
    // already, the triangle would be on the old board and the test would check nothing.
    ASSERT_FALSE(pen->m_LPointHistory.empty()) << "still morphing";

    PressBack();
    const LevelController& next = *Scene().levelController;
    EXPECT_TRUE(pen->m_LPointHistory.empty()) << "the morph ended on the next board";
    // The traced triangle must not be found on the new board by its place, nor its pointer in the
    // new context: it was meant for the board that is gone.
    EXPECT_FALSE(next.elementGraphManager->FindIfEltAlreadyExist(
        traced, Mirabon::Zovudedu::Core::Display::SnapManager::AcceptSnap::All))
        << "the traced triangle is no element of the next board";
    const auto& context = next.comboManager->contextManager->currentContextElements;
    EXPECT_EQ(std::count(context.begin(), context.end(), traced), 0) << "nor its proof context";
}

// The buttons that ask the play scene's two questions, and the popups they open.
const struct {
    // The name under which the button manager knows the button, so that a test can tap it.
    const char* button;
    // A pointer to the scene's member and not to a popup. The table can be filled before any scene
    // exists, and each use looks up the popup of the scene that is open at that time.
    std::shared_ptr<Mirabon::Zovudedu::Scenes::Popup> ScPlayLevel::*popup;
} kPopupButtons[] = {{"Back", &ScPlayLevel::backPopup}, {"Replay", &ScPlayLevel::restartPopup}};

// The hint button opens the hint popup, whose buttons come and go with it; the
// other popups, the back key and the win put it away.
TEST_F(PlayScene, AnOpenPopupKeepsTapsOffTheProofBoardAndItsNoIsNoTapOnTheBoard)
{
    // Checks the same two spots in three states: with the popup open, with the tap on its answer,
    // and after it has closed. The last step shows that the spot really reaches the board, without
    // which the unchanged counts before it would prove little.
    ScPlayLevel& scene = OpenProofLevel();
    auto& proof = ProofInputOnceFree();
    // Beside the popup's box, and its "No" answer: both over the board.
    const Vector2 beside{100.0f, 650.0f}, no{602.0f, 429.0f};
    for (const auto& c : kPopupButtons) {
        SCOPED_TRACE(c.button);
        // The counter is kept anew for each popup, since the last tap of the previous round has
        // raised it by one.
        const int taps = proof.boardTaps;
        TapOn(c.button);
        const Mirabon::Zovudedu::Scenes::Popup& popup = *(scene.*c.popup);
        ASSERT_TRUE(popup.m_IsOpen);
        EXPECT_TRUE(proof.blockInput);
        script->Click(beside);
        Frames(8);
        EXPECT_TRUE(popup.m_IsOpen);
        EXPECT_EQ(proof.boardTaps, taps) << "a tap beside the popup stays off the board";
        script->Click(no);
        Frames(8);
        EXPECT_FALSE(popup.m_IsOpen) << "No closes it";
        EXPECT_EQ(proof.boardTaps, taps) << "and is no tap on the board";
        EXPECT_FALSE(proof.blockInput);
        script->Click(beside);
        Frames(8);
        EXPECT_EQ(proof.boardTaps, taps + 1) << "taps reach the board again";
    }
}

// On a construction board the test draws the stroke that would win the level. If it reached the
// board under a popup, the level would be over, so the final stroke with all popups gone must win
// and shows that it is the right one.
TEST_F(PlayScene, AnOpenPopupKeepsTapsAndStrokesOffAConstructionBoard)
{
    ScPlayLevel& scene = Scene();
    ASSERT_EQ(scene.chosenLevelId, "Ch1Segment");
    Frames(30); // the goal fades in
    LevelController& board = *scene.levelController;
    auto& graph = *board.elementGraphManager;
    const Vector2 beside{100.0f, 650.0f}, no{602.0f, 429.0f};
    for (const auto& c : kPopupButtons) {
        SCOPED_TRACE(c.button);
        // The elements are counted before the popup opens. Comparing numbers catches any element
        // that was built, a stray point as well as the segment.
        const std::size_t elements = graph.GetFullElements(true).size();
        TapOn(c.button);
        ASSERT_TRUE((scene.*c.popup)->m_IsOpen);
        // The winning stroke and a tap, both beside the popup's box.
        script->Drag(Vector2{412, 384}, Vector2{612, 384}, 30);
        script->Click(beside);
        // This time covers the 30 steps of the stroke and the click scripted behind it, and leaves
        // some for building, before the popup is answered.
        loop->Steps(60, 0.02);
        script->Click(no);
        loop->Steps(20, 0.02);
        EXPECT_FALSE((scene.*c.popup)->m_IsOpen);
        EXPECT_EQ(graph.GetFullElements(true).size(), elements) << "nothing was built";
        EXPECT_EQ(board.moveCounter, 0) << "nor a move counted";
        EXPECT_NE(board.state, LevelController::State::Won);
    }
    // The hint popup stands over the board too; the stroke starts between its buttons.
    const std::size_t elements = graph.GetFullElements(true).size();
    TapOn("HelpOpenClose");
    ASSERT_TRUE(board.helpManager->GetIsOpen());
    script->Drag(Vector2{412, 384}, Vector2{612, 384}, 30);
    loop->Steps(60, 0.02);
    // The hint popup is not one of the two questions and is closed by a button of its own, so it
    // is checked outside the loop, with the same stroke.
    EXPECT_EQ(graph.GetFullElements(true).size(), elements) << "nothing was built under the hint popup";
    EXPECT_EQ(board.moveCounter, 0);
    EXPECT_NE(board.state, LevelController::State::Won);
    TapOn("HelpPopupClose");
    ASSERT_FALSE(board.helpManager->GetIsOpen());
    script->Drag(Vector2{412, 384}, Vector2{612, 384}, 30);
    loop->Steps(60, 0.02);
    EXPECT_EQ(board.state, LevelController::State::Won) << "the stroke wins once the popups are gone";
}

TEST_F(PlayScene, NoStrokeIsTakenBeforeTheBoardHasFadedInPastHalfOpacity)
{
    // A new play of the level: its goal fades in from nothing.
    Scene().OnButtonReplayClicked();
    // Between two scenes there may be no level controller for a moment, so the pointer is tested
    // before the opacity is read. The board counts as faint up to an opacity of 0.1.
    const auto faint = [this] {
        const auto* board = Scene().levelController.get();
        return board != nullptr && board->elementGraphManager->alphaForeground <= 0.1f;
    };
    // Waits in steps of 0.02 s until the newly opened board is there and still faint, for 4 s at
    // most. The ASSERT after it tells a missed moment from a found one.
    for (int i = 0; i < 200 && !faint(); ++i) {
        loop->Steps(1, 0.02);
    }
    auto* graph = Scene().levelController->elementGraphManager.get();
    ASSERT_LE(graph->alphaForeground, 0.1f);
    // This stroke has 8 steps instead of the usual 30, so that it is over while the board is still
    // below half opacity; the ASSERT further down makes sure that it was.
    script->Drag(Vector2{412, 384}, Vector2{612, 384}, 8);
    while (!script->Done()) {
        loop->Steps(1, 0.02);
    }
    ASSERT_LE(graph->alphaForeground, 0.5f) << "the stroke ended while the board was still faint";
    loop->Steps(60, 0.02);
    EXPECT_NE(Scene().levelController->state, LevelController::State::Won) << "the goal segment was not built";
    // Besides the missing win, the board is asked for a piece of line starting at the stroke's
    // first point towards the second. There must be none, so the stroke was dropped and not merely
    // left uncounted.
    EXPECT_FALSE(graph->GetSubSegFromPntDir(Vector2{412, 384}, Vector2{1, 0}, -1.0f));

    script->Drag(Vector2{412, 384}, Vector2{612, 384}, 8);
    loop->Steps(60, 0.02);
    EXPECT_EQ(Scene().levelController->state, LevelController::State::Won) << "the same stroke once the board shows";
}

// A bar tool takes the board's taps while it is current: the tap on its bar button
// starts it (once), and the tap it finishes with builds its construction and nothing
// else; the stroke recogniser draws again from the next tap.
TEST_F(PlayScene, TheTapThatFinishesABarToolMakesNoPointAndTheNextTapDrawsAgain)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using State = ElementBase::State;
    // The first level again, with the point tool and the Circle To Length bar tool.
    Scene().chosenLevel->tools = {"Point", "Segment", "Circle To Length"};
    // The tools are written into the loaded record and the level is opened again, as the scene
    // builds its tool bar from the record when it starts.
    Scene().OnButtonReplayClicked();
    Frames(30); // the board opens and the goal fades in
    LevelController& board = *Scene().levelController;
    auto& graph = *board.elementGraphManager;
    auto& tools = *board.ruleManager;
    // A circle and its drawn radius, away from the level's points.
    const Vector2 centre{300, 300}, end{400, 300};
    for (Vector2 p : {centre, end}) {
        graph.AddElt(ElementBase::Make<ElementPoint>(p, State::Constructed), 0, {}, true, false);
    }
    graph.AddElt(ElementBase::Make<ElementLineSegment>(centre, end, State::Constructed), 0, {}, true, false);
    graph.AddElt(ElementBase::Make<ElementCircle>(centre, end, State::Constructed), 0, {}, true, false);
    Frames(2);
    // Takes a pixel and not a button's name, since the taps go to the tool bar and to the board
    // alike. Press and release fall into different frames.
    const auto tap = [this](Vector2 pixel) {
        script->Then([pixel](Platform::Input::InputInjector& in) { in.PressMouseButton(0, pixel); });
        script->Then([pixel](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, pixel); });
        Frames(8);
    };

    tap(tools.ruleButtonMap.at("RlCircleToLength").button->GetInputRect().center());
    ASSERT_EQ(tools.currentRule, tools.GetRuleByName("RlCircleToLength"));
    // Both counts are taken after the tool was started, so a point made by the tap on the tool bar
    // would be in them already and cannot hide in the comparison below.
    const std::size_t points = graph.GetLPoint().size();
    const std::size_t lengths = graph.elementLengthManager->m_LEltLength.size();
    // The point (300, 205) is 95 from the centre, 5 inside the circle's line and near enough to
    // pick it, and about 138 from the end of the radius, so no point is hit.
    tap(ScreenOf({300, 205})); // on the circle, away from its points
    EXPECT_EQ(tools.currentRule, nullptr) << "the tool finished";
    EXPECT_EQ(graph.elementLengthManager->m_LEltLength.size(), lengths + 1) << "on the radius";
    EXPECT_EQ(graph.GetLPoint().size(), points) << "the finishing tap made no point where it fell";

    // The tool has finished, so this tap on an empty part of the board goes to the point tool. It
    // shows that the recogniser took up its work again and was not left switched off.
    tap(ScreenOf({700, 600}));
    EXPECT_EQ(graph.GetLPoint().size(), points + 1) << "the next tap draws a point";
}

// The level-name label: the long form in a development build while the hint
// popup is open, and always from size 2; a production build's short form only
// while the hints are open. Its text changing changes the pixels where it is drawn.
TEST_F(PlayScene, TheLevelNameShowsBesideTheOpenHintsAndAtLargeSizesAlways)
{
    using Mirabon::Zovudedu::Scenes::AppStatusManager;
    ScPlayLevel& scene = Scene();
    Frames(30);
    Canvas canvas;
    Fonts fonts(scene);
    const auto label =
        Mirabon::Zovudedu::Utilities::GUIUtility::AdaptToScreenR(Platform::Core::Rect(120, 0, 600, 100), false);
    // The label is recognised by its effect: the level number is changed from 1 to 8, and if the
    // label is drawn, some pixels in its rectangle change. With the label hidden both drawings are
    // the same, whatever else is in the rectangle.
    const auto drawnChange = [&] {
        scene.levelNumber = "1";
        Draw(canvas);
        const auto before = canvas.Pixels(label);
        scene.levelNumber = "8";
        Draw(canvas);
        return Changed(before, canvas.Pixels(label)) > 0;
    };
    // Both settings are static and outlive the scene, so their values are kept here and put back
    // after the table.
    const bool prod = AppStatusManager::m_ProdVersion;
    const int size = ScPlayLevel::levelNameSize;
    const struct {
        const char* label;
        bool production;
        int size;
        bool hintsOpen;
        bool shown;
    } cases[] = {
        {"development, size 1, hints shut", false, 1, false, false},
        {"development, size 1, hints open", false, 1, true, true},
        {"development, size 2, hints shut", false, 2, false, true},
        {"production, size 2, hints shut", true, 2, false, false},
        {"production, size 2, hints open", true, 2, true, true},
    };
    auto& hints = *scene.levelController->helpManager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        AppStatusManager::m_ProdVersion = c.production;
        ScPlayLevel::levelNameSize = c.size;
        // The hint button toggles, so it is tapped only when the popup is not yet in the state the
        // case asks for.
        if (hints.GetIsOpen() != c.hintsOpen) {
            TapOn("HelpOpenClose");
            Frames(10); // the popup's pop-in
        }
        ASSERT_EQ(hints.GetIsOpen(), c.hintsOpen);
        EXPECT_EQ(drawnChange(), c.shown);
    }
    AppStatusManager::m_ProdVersion = prod;
    ScPlayLevel::levelNameSize = size;
}

TEST_F(PlayScene, TheHintButtonOpensThePopupThatOtherPopupsTheBackKeyAndTheWinClose)
{
    ScPlayLevel& scene = Scene();
    HelpManager& hints = *scene.levelController->helpManager;
    auto popup = Platform::Engine::World::FindObjectOfType<Mirabon::Zovudedu::Scenes::HelpPopup>(true);
    ASSERT_NE(popup, nullptr);
    // The popup and the manager have to know each other: the manager opens and closes the popup it
    // holds, so the one found in the world must be that same one.
    EXPECT_EQ(hints.helpPopup.lock(), popup) << "the popup registers with the board's hint manager";
    const auto at = popup->gameObject()->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1.0f) << "under the hint button, at the top centre";
    EXPECT_GT(at.y, 300.0f);
    // The button's centre through the main camera (one world unit a pixel).
    const Platform::Core::Rect button = hints.m_BtHpOpCl->GetScreenRect();
    // The button's place counts down from the top of the screen and the popup's up from the
    // middle, at one unit a pixel. A button centre 50 pixels from the top of a screen 768 high
    // gives 384 - 50 = 334.
    EXPECT_NEAR(at.y, Platform::Screen::Screen::height() / 2.0f - (button.y + button.height / 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(at.z, -5.0f) << "in front of the board";
    // The popup's buttons must not exist while it is shut, or taps on the board would meet them.
    EXPECT_FALSE(ButtonManager::Instance()->ButtonExists("HelpPopupNextRule"));
    EXPECT_EQ(scene.chosenLevelId, "Ch1Segment");
    EXPECT_EQ(hints.player->GetLRuleUsedToResolveLevel(), std::vector<std::string>{"Segment"})
        << "the level's record is loaded with the level";

    TapOn("HelpOpenClose");
    ASSERT_TRUE(hints.GetIsOpen());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(scene.levelController->comboManager->inputManager->blockInput);
    for (const char* name : {"HelpPopupClose", "HelpPopupNextRule", "HelpPopupAllRules", "HelpPopupSupport"}) {
        EXPECT_TRUE(ButtonManager::Instance()->ButtonExists(name)) << name;
    }
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the pop-in shows it again";
    TapOn("HelpPopupNextRule");
    auto& book = *scene.levelController->redoriz;
    // Book and hint popup share the screen, and opening the one has to close the other. While the
    // book is open the hint button sleeps, and the book's close wakes it.
    EXPECT_TRUE(book.IsOpened()) << "the next-rule button opens the badge book";
    EXPECT_FALSE(hints.GetIsOpen()) << "and the book puts the hint popup away";
    EXPECT_FALSE(hints.m_BtHpOpCl->active);
    book.Close();
    EXPECT_TRUE(hints.m_BtHpOpCl->active) << "closing the book gives the hint button back";
    TapOn("HelpOpenClose");
    ASSERT_TRUE(hints.GetIsOpen());
    TapOn("HelpPopupClose");
    EXPECT_FALSE(hints.GetIsOpen());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(ButtonManager::Instance()->ButtonExists("HelpPopupNextRule"));
    // Closing by its own button has to undo everything that opening did: the popup is shut, its
    // buttons are gone and proof input is free again.
    EXPECT_FALSE(scene.levelController->comboManager->inputManager->blockInput);

    TapOn("HelpOpenClose");
    PressBack();
    EXPECT_FALSE(hints.GetIsOpen()) << "the back key closes the hint popup first";
    EXPECT_FALSE(scene.m_IsLeavingScene);

    TapOn("HelpOpenClose");
    // The replay button is tapped while the hints are open. The question takes over: the hints
    // close, but their closing must not free the proof input, which the question needs blocked
    // now.
    TapOn("Replay");
    EXPECT_FALSE(hints.GetIsOpen()) << "another popup puts the hint popup away";
    EXPECT_FALSE(hints.m_BtHpOpCl->active);
    EXPECT_TRUE(scene.levelController->comboManager->inputManager->blockInput)
        << "the question keeps the taps off past the hints' close";
    scene.restartPopup->Close();
    EXPECT_TRUE(hints.m_BtHpOpCl->active);

    TapOn("HelpOpenClose");
    // The win is the last of the ways to close the popup. Afterwards the hint button has to stay
    // off, unlike after the other ways.
    Win(3);
    EXPECT_FALSE(hints.GetIsOpen());
    EXPECT_FALSE(hints.m_BtHpOpCl->active) << "no hints after the win";
}

// The open hint popup shows its four buttons over its background: each one hidden
// changes most of its own rectangle on the screen.
TEST_F(PlayScene, TheOpenHintPopupShowsItsButtonsOverItsBackground)
{
    using Mirabon::Zovudedu::Scenes::HelpPopup;
    Frames(30);
    auto popup = Platform::Engine::World::FindObjectOfType<HelpPopup>(true);
    ASSERT_NE(popup, nullptr);
    TapOn("HelpOpenClose");
    ASSERT_TRUE(popup->IsOpen());
    Frames(10); // the popup's pop-in
    Canvas canvas;
    for (const auto& button :
         {popup->closeButton, popup->nextRuleButton, popup->allRulesButton, popup->supportButton}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->name);
        // The rectangle is taken once and used for both pictures, so the comparison covers the
        // same pixels with and without the button.
        const Platform::Core::Rect where = button->GetScreenRect();
        Draw(canvas);
        const auto shown = canvas.Pixels(where);
        button->visible = false;
        Draw(canvas);
        const auto hidden = canvas.Pixels(where);
        button->visible = true;
        // More than a third of the rectangle's pixels have to change. For a button of 90 by 90
        // that is more than 2700 of 8100; the rest may be see-through or happen to match the
        // background.
        EXPECT_GT(Changed(shown, hidden), static_cast<int>(where.width * where.height / 3.0f))
            << "the button is drawn over the popup's background";
    }
}

// The support button opens the parents' gate; only a press held on the gate past
// its hold time opens the support page. A short press, a press beside it, a slide
// off it or a reopened popup close it without passing.
TEST_F(PlayScene, TheHintSupportButtonOpensTheSupportPageOnlyThroughAHeldParentsGate)
{
    using Mirabon::Zovudedu::Scenes::AgeGatePopUp;
    using Mirabon::Zovudedu::Scenes::HelpPopup;
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    std::vector<std::string> opened;
    // The opener is replaced so that no browser starts; addresses are collected in a local vector
    // instead. The lambda refers to that vector, which is why the opener is reset at the end,
    // before the vector goes.
    Platform::Os::Browser::SetOpenerForTesting([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto popup = Platform::Engine::World::FindObjectOfType<HelpPopup>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->m_AgeGate, nullptr);
    AgeGatePopUp& gate = *popup->m_AgeGate;
    const Vector2 centre = GUIUtility::AdaptToScreenR(gate.m_Rect, false).center();
    // The same x as the gate's centre but only 20 pixels below the top of the screen, outside the
    // gate's rectangle.
    const Vector2 beside{centre.x, 20.0f};
    const auto press = [this](Vector2 at) {
        script->Then([at](Platform::Input::InputInjector& in) { in.PressMouseButton(0, at); });
    };
    const auto release = [this](Vector2 at) {
        script->Then([at](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, at); });
    };
    // Opens the popup when needed and then the gate, from whichever state the previous step has
    // left. The ASSERT inside leaves the lambda and not the test.
    const auto openGate = [&] {
        if (!popup->IsOpen()) {
            TapOn("HelpOpenClose");
        }
        TapOn("HelpPopupSupport");
        ASSERT_TRUE(gate.IsOpened()) << "the support button opens the gate";
    };

    openGate();
    EXPECT_FALSE(ButtonManager::Instance()->m_IsActive) << "nothing beside the open gate answers";
    press(centre);
    // The press is held for about 1 s, short of the gate's hold time. The gate closes at the
    // release and must not pass.
    Frames(10); // 1 s
    release(centre);
    Frames(2);
    EXPECT_FALSE(gate.IsOpened()) << "a short press closes it";
    EXPECT_TRUE(ButtonManager::Instance()->m_IsActive);

    openGate();
    press(beside);
    Frames(2);
    EXPECT_FALSE(gate.IsOpened()) << "a press beside it closes it";
    release(beside);
    Frames(2);
    EXPECT_TRUE(popup->IsOpen()) << "and reaches no popup button";

    openGate();
    press(centre);
    Frames(5);
    // The pointer leaves the gate while the button is still down, after half a second. Coming off
    // the gate has to end the hold, so that a child cannot pass by dragging about.
    script->Then([beside](Platform::Input::InputInjector& in) { in.MoveMouse(beside); });
    Frames(2);
    EXPECT_FALSE(gate.IsOpened()) << "sliding off closes it";
    release(beside);
    Frames(2);

    openGate();
    // The back key closes the popup with the gate still up. The gate must not be there when the
    // popup is opened again, as it would cover the buttons.
    PressBack(); // closes the popup
    TapOn("HelpOpenClose");
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(gate.IsOpened()) << "reopening the popup closes the gate";
    EXPECT_TRUE(opened.empty()) << "no support page yet";

    openGate();
    press(centre);
    // Now the hold lasts 2.5 s and the page opens while the finger is still down. The release
    // afterwards must not open it a second time.
    Frames(25); // 2.5 s
    EXPECT_EQ(opened, std::vector<std::string>{HelpPopup::supportFaqEndpoint}) << "held: the support page opens";
    EXPECT_FALSE(gate.IsOpened());
    release(centre);
    Frames(2);
    EXPECT_EQ(opened.size(), 1u);
    Platform::Os::Browser::SetOpenerForTesting(nullptr);
}

// In a developer run the hint manager shows its mode button, which switches
// between playing the recorded hints and recording new ones.
TEST_F(PlayScene, InADeveloperRunTheHelpModeButtonSwitchesBetweenPlayingAndRecordingHints)
{
    HelpManager& hints = *Scene().levelController->helpManager;
    EXPECT_FALSE(ButtonManager::Instance()->ButtonExists(HelpManager::ModeButtonName)) << "not in the game";

    // A developer session of a development build, also where the tests are built
    // with NDEBUG (a production build shows no mode button).
    const bool prod = Mirabon::Zovudedu::Scenes::AppStatusManager::m_ProdVersion;
    Mirabon::Zovudedu::Scenes::AppStatusManager::m_ProdVersion = false;
    // A small guard puts the version flag back when the test ends, also when an ASSERT leaves it
    // early.
    struct Restore {
        bool prod;
        ~Restore() { Mirabon::Zovudedu::Scenes::AppStatusManager::m_ProdVersion = prod; }
    } restore{prod};
    Platform::Core::Application::SetEditor(true);
    // The manager is set up a second time, because it decides in Init whether its mode button is
    // made; a change of the editor flag alone would not bring the button.
    hints.Init();
    Frames(1);
    ASSERT_TRUE(ButtonManager::Instance()->ButtonExists(HelpManager::ModeButtonName));
    const auto rect = ButtonManager::Instance()->GetButton(HelpManager::ModeButtonName)->GetScreenRect();
    // The button is centred at about nine tenths of the screen's width, 921.6 on a screen of 1024,
    // with 41 pixels allowed either way: half the button's width and one more.
    EXPECT_NEAR(rect.center().x, 0.9f * static_cast<float>(Platform::Screen::Screen::width()), 41.0f);
    EXPECT_NEAR(rect.width, 80.0f, 1.0f);
    TapOn(HelpManager::ModeButtonName);
    EXPECT_EQ(hints.mode, HelpManager::HelpManagerMode::HpRecord);
    TapOn(HelpManager::ModeButtonName);
    EXPECT_EQ(hints.mode, HelpManager::HelpManagerMode::HpPlay);
    // After going to recording and back, the player must hold the level's recorded solution again
    // and not an empty one.
    EXPECT_EQ(hints.player->GetLRuleUsedToResolveLevel(), std::vector<std::string>{"Segment"}) << "the record again";
    HelpManager::SetActive(false);
    EXPECT_FALSE(ButtonManager::Instance()->GetButton(HelpManager::ModeButtonName)->active) << "the switch hides it";
    HelpManager::SetActive(true);
}

// The question takes the hint button away; its close gives it back unless a
// tutorial still runs, which gives it back itself at its success.
TEST_F(PlayScene, ClosingAQuestionGivesTheHintButtonBackOnceTheTutorialHasSucceeded)
{
    ScPlayLevel& scene = Scene();
    HelpManager& hints = *scene.levelController->helpManager;
    for (const bool succeeded : {false, true}) {
        SCOPED_TRACE(succeeded ? "after its bravo" : "still running");
        // The tutorial is put in by hand instead of waiting for a real one. It may be interrupted,
        // so that the question can be asked at all, and the bravo flag tells the two passes apart.
        auto tutorial = std::make_shared<Mirabon::Zovudedu::Core::Tutorials::TutoControl>();
        tutorial->m_CanBeInterrupted = true;
        tutorial->m_ShowBravo = succeeded;
        scene.tutorialManager->currentTutorial = tutorial;
        // The hint button is switched on before each pass, since the first pass leaves it off.
        hints.m_BtHpOpCl->active = true;
        TapOn("Replay");
        ASSERT_TRUE(scene.restartPopup->m_IsOpen);
        EXPECT_FALSE(hints.m_BtHpOpCl->active);
        scene.restartPopup->ClickNegativ();
        // Closing the question gives the button back exactly when the tutorial has had its
        // success; in the other case the tutorial still holds it.
        EXPECT_EQ(hints.m_BtHpOpCl->active, succeeded);
    }
    scene.tutorialManager->currentTutorial = nullptr;
}

// A tutorial that cannot be interrupted plays scripted moves: they mark no
// solution step and reach no recorder. Another tutorial tests its goal.
TEST_F(PlayScene, ATutorialThatCannotBeInterruptedDropsRuleReports)
{
    // Counts how often the tutorial is asked to test its goal. The override does nothing else, so
    // no tutorial logic runs in the test.
    struct CountingTutorial : Mirabon::Zovudedu::Core::Tutorials::TutoControl {
        void TestBravo() override { ++bravos; }
        int bravos = 0;
    };
    ScPlayLevel& scene = Scene();
    HelpManager& hints = *scene.levelController->helpManager;
    auto& graph = *scene.levelController->elementGraphManager;
    for (const bool interruptible : {false, true}) {
        auto tutorial = std::make_shared<CountingTutorial>();
        tutorial->m_CanBeInterrupted = interruptible;
        scene.tutorialManager->currentTutorial = tutorial;
        // The two passes use different heights, 650 and 600, so the second does not meet the point
        // the first has left on the board.
        const float y = interruptible ? 600.0f : 650.0f;
        const auto made = ElementBase::Make<Mirabon::Zovudedu::Core::Elements::ElementPoint>(
            Vector2{900, y}, ElementBase::State::Constructed);
        // The step has two elements, and only the first of them is put on the board by the rule.
        // The step is therefore not done by the report alone, and the second call, ValidateRule,
        // has something to complete.
        auto step = std::make_shared<HelpRule>();
        step->name = "Iso_Length";
        step->elements = {made, ElementBase::Make<Mirabon::Zovudedu::Core::Elements::ElementPoint>(
                                    Vector2{950, y}, ElementBase::State::Constructed)};
        const std::vector<std::shared_ptr<HelpRule>> steps{step};

        hints.mode = HelpManager::HelpManagerMode::HpPlay;
        hints.player->Init(&steps);
        graph.AddElt(made->Clone(), 0, {}, true, false);
        HelpManager::NotifyRuleExecuted("Iso_Length", made);
        hints.player->ValidateRule("Iso_Length", step->elements);
        // With a scripted tutorial the report was dropped, so the step lacks its first half and
        // stays open. With the other tutorial both halves are in and the step is done.
        EXPECT_EQ(hints.player->doneRules[0], interruptible);

        hints.mode = HelpManager::HelpManagerMode::HpRecord;
        hints.recorder->rules.clear();
        HelpManager::NotifyRuleExecuted("Iso_Length", made, made);
        EXPECT_EQ(hints.recorder->rules.size(), interruptible ? 1u : 0u);
        // Two reports are made in a pass, one while playing hints and one while recording. Both
        // reach a tutorial that can be interrupted, none the other.
        EXPECT_EQ(tutorial->bravos, interruptible ? 2 : 0) << "every report lets the tutorial test its goal";
    }
    scene.tutorialManager->currentTutorial.reset();
}

// A child who knows the level draws its goal before the goal introduction ends,
// where the level's tutorial would start.
TEST_F(PlayScene, ALevelWonDuringTheGoalIntroductionStartsNoTutorialAndKeepsItsInput)
{
    // Levels load on first use: the first level names a drawing tutorial, then opens again.
    Scene().chosenLevel->tutoName = "TutoSegmentLine";
    Scene().OnButtonReplayClicked();
    Frames(3);
    ScPlayLevel& scene = Scene();
    ASSERT_TRUE(scene.LevelHasTutorial());
    // The win comes within the first second, before the point at which the introduction would hand
    // over to the tutorial. The 4 s after it go well past that point.
    Win(1);
    Frames(40); // past the introduction's end
    EXPECT_EQ(scene.tutorialManager->currentTutorial, nullptr) << "no demonstration over the victory screen";
    EXPECT_TRUE(scene.backButton->active) << "the menu button still leaves";
    EXPECT_TRUE(ButtonManager::Instance()->GetButton("Replay")->IsVisible());
    // The pen and the book button outlast this level. A tutorial starting now would take them
    // away, and with the level over nothing would give them back.
    EXPECT_TRUE(Mirabon::Zovudedu::Input::TouchPenManager::Instance().m_IsActive) << "the next boards' pen";
    EXPECT_TRUE(scene.levelController->redoriz->IsBtOpenActive()) << "the profile's book opens on the next boards";
}

// A question asked during the goal introduction is still open when the level's
// demonstration starts: its "No" must not give the board back under the hand.
TEST_F(PlayScene, AQuestionAnsweredNoDuringADemonstrationLeavesTheBoardBlocked)
{
    using Mirabon::Zovudedu::Input::MouseController;
    for (const auto& c : kPopupButtons) {
        SCOPED_TRACE(c.button);
        const auto tutorial = DemonstrationUnderQuestion(c.button);
        ASSERT_NE(tutorial, nullptr);
        ScPlayLevel& scene = Scene();
        Mirabon::Zovudedu::Scenes::Popup& popup = *(scene.*c.popup);
        ASSERT_TRUE(popup.m_IsOpen);
        // The answer is given through the popup's handler, so it does not depend on taps being let
        // through during the demonstration.
        popup.ClickNegativ();
        Frames(1);
        ASSERT_FALSE(popup.m_IsOpen);
        // This has to hold for the checks below to mean anything: the demonstration is still
        // going, so the blocked board is its doing and no leftover of the question.
        ASSERT_FALSE(tutorial->CanBeInterrupted()) << "still demonstrating";
        const auto& proof = *scene.levelController->comboManager->inputManager;
        EXPECT_FALSE(MouseController::m_ZoomControl);
        EXPECT_FALSE(MouseController::m_MoveControl);
        EXPECT_TRUE(proof.blockInput);
        // Ends the demonstration at once. The three settings it held must now be free, which also
        // shows that the closed question has left nothing blocked behind.
        tutorial->ForceInGameMode();
        EXPECT_TRUE(MouseController::m_ZoomControl) << "the hand-over gives the board back";
        EXPECT_TRUE(MouseController::m_MoveControl);
        EXPECT_FALSE(proof.blockInput);
    }
}

// The restart question answered Yes under a demonstration: the level opens
// again, and its board starts with the input the demonstration had taken.
TEST_F(PlayScene, ARestartAnsweredYesDuringADemonstrationOpensTheBoardWithItsInput)
{
    const auto tutorial = DemonstrationUnderQuestion("Replay");
    ASSERT_NE(tutorial, nullptr);
    ScPlayLevel& scene = Scene();
    ASSERT_TRUE(scene.restartPopup->m_IsOpen);
    ASSERT_FALSE(tutorial->CanBeInterrupted());
    scene.restartPopup->ClickPositiv();
    Frames(3);
    ScPlayLevel& again = Scene();
    // The old scene is compared by its address only. Everything after this line uses the new
    // scene, whose board has to start with pen and book, although the demonstration that took them
    // was cut off without a hand-over.
    ASSERT_NE(&again, &scene) << "the level opened again";
    ASSERT_EQ(again.tutorialManager->currentTutorial, nullptr) << "still in its goal introduction";
    EXPECT_TRUE(Mirabon::Zovudedu::Input::TouchPenManager::Instance().m_IsActive) << "the pen draws";
    EXPECT_TRUE(again.levelController->redoriz->IsBtOpenActive()) << "the profile's book opens";
}

// The other order: the demonstration under the question ends first, by its
// hand-over or by the win; the board waits for the question's answer.
TEST_F(PlayScene, ADemonstrationEndingUnderAnOpenQuestionLeavesTheBoardToItsAnswer)
{
    using Mirabon::Zovudedu::Input::MouseController;
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "the win" : "the hand-over");
        const auto tutorial = DemonstrationUnderQuestion("Back");
        ASSERT_NE(tutorial, nullptr);
        ScPlayLevel& scene = Scene();
        Mirabon::Zovudedu::Scenes::Popup& popup = *scene.backPopup;
        ASSERT_TRUE(popup.m_IsOpen);
        if (won) {
            Win(1);
        } else {
            // The hand-over normally gives the board back. Here the question is still open, so it
            // has to leave the board blocked for now and let the answer free it.
            tutorial->ForceInGameMode();
        }
        ASSERT_TRUE(tutorial->CanBeInterrupted()) << "the demonstration is over";
        ASSERT_TRUE(popup.m_IsOpen);
        const auto& proof = *scene.levelController->comboManager->inputManager;
        EXPECT_FALSE(MouseController::m_ZoomControl) << "nothing moves the board under the question";
        EXPECT_FALSE(MouseController::m_MoveControl);
        EXPECT_TRUE(proof.blockInput);
        popup.ClickNegativ();
        Frames(1);
        ASSERT_FALSE(popup.m_IsOpen);
        EXPECT_TRUE(MouseController::m_ZoomControl) << "No gives the board back";
        EXPECT_TRUE(MouseController::m_MoveControl);
        // After the win proof taps stay off, and after the hand-over they come back; zoom and pan
        // return in both cases.
        EXPECT_EQ(proof.blockInput, won) << "without proof taps on the victory screen";
    }
}

// A question asked while a proof level shows its goal bubbles: each of the two
// leaves proof taps off while the other still holds them.
TEST_F(PlayScene, AQuestionDuringTheGoalBubblesKeepsProofTapsOffUntilBothAreDone)
{
    for (const bool answeredFirst : {true, false}) {
        SCOPED_TRACE(answeredFirst ? "No before the bubbles are done" : "the bubbles done under the question");
        ScPlayLevel& scene = OpenProofLevel();
        const auto& proof = *scene.levelController->comboManager->inputManager;
        ASSERT_TRUE(proof.blockInput) << "the goal bubbles are shown";
        // Opened without a touch, which would cut the bubbles short.
        scene.backPopup->Open();
        // The two orders of ending are tried one after the other. In the first the question goes
        // and the bubbles remain; in the second the 6 s run the bubbles' introduction out under
        // the open question.
        if (answeredFirst) {
            scene.backPopup->ClickNegativ();
            Frames(1);
            EXPECT_TRUE(proof.blockInput) << "the bubbles still hold the taps";
        } else {
            Frames(60); // past the bubbles' introduction
            EXPECT_TRUE(proof.blockInput) << "the question still holds the taps";
            scene.backPopup->ClickNegativ();
        }
        // In both orders input must become free in the end. In the first it still has to wait for
        // the bubbles, so the helper runs frames until then.
        ProofInputOnceFree();
    }
}

// The hints or the badge book opened while a proof level shows its goal bubbles,
// in either order of the two ends: neither gives proof taps back while the other
// still holds them.
TEST_F(PlayScene, HintsOrTheBookDuringTheGoalBubblesKeepProofTapsOffUntilBothAreDone)
{
    using Mirabon::Zovudedu::Actions::ActionBulleGoal;
    using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
    // A case says which of the two is opened, the book or the hints, and whether it is closed
    // before the bubbles are done. The four rows are the four combinations.
    struct Case {
        const char* name;
        bool book;
        bool closedFirst;
    };
    const Case cases[] = {
        {"the hints closed before the bubbles are done", false, true},
        {"the bubbles done under the hints", false, false},
        {"the book closed before the bubbles are done", true, true},
        {"the bubbles done under the book", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScPlayLevel& scene = OpenProofLevel();
        LevelController& board = *scene.levelController;
        const auto& proof = *board.comboManager->inputManager;
        const auto bubble = ActionBulleGoal::GetActGoalFromType(ComboGoalManager::ComboType::TriIso);
        ASSERT_NE(bubble, nullptr);
        ASSERT_EQ(bubble->m_State, ActionBulleGoal::BubbleState::Intro);
        ASSERT_TRUE(proof.blockInput) << "the goal bubbles are shown";
        // Through the buttons' handlers, without a touch, which would cut the bubbles short.
        const auto toggle = [&] {
            if (c.book) {
                board.redoriz->OnClickBtRedoriz();
            } else {
                board.helpManager->m_BtHpOpCl->SimulateClickedUp();
            }
        };
        // Answers for whichever of the two the case is about, so the steps below read the same for
        // both.
        const auto open = [&] { return c.book ? board.redoriz->IsOpened() : board.helpManager->GetIsOpen(); };
        toggle();
        ASSERT_TRUE(open());
        if (c.closedFirst) {
            Frames(2);
            toggle();
            ASSERT_FALSE(open());
            // While the bubble is in its intro the input is checked before each frame, so that a
            // short gap in the block would be noticed and not just its end state. After 40 frames
            // the loop gives up.
            for (int i = 0; i < 40 && bubble->m_State == ActionBulleGoal::BubbleState::Intro; ++i) {
                ASSERT_TRUE(proof.blockInput) << "the bubbles still hold the taps";
                Frames(1);
            }
            ASSERT_EQ(bubble->m_State, ActionBulleGoal::BubbleState::InGame);
            EXPECT_TRUE(proof.blockInput) << "until a second after they move beside the character";
            ProofInputOnceFree();
        } else {
            // The 6 s take the bubble into the game while the hints or the book are still open.
            // Closing them has to free the input in the same moment, without another frame, since
            // nothing else holds it any more.
            Frames(60); // past the bubbles' introduction
            ASSERT_EQ(bubble->m_State, ActionBulleGoal::BubbleState::InGame);
            EXPECT_TRUE(proof.blockInput) << "the open hints or book still hold the taps";
            toggle();
            ASSERT_FALSE(open());
            EXPECT_FALSE(proof.blockInput) << "closing them gives the taps back";
        }
    }
}

} // namespace

// [SECTION] The badge book over the board

class BadgeBookScene : public PlayScene {
protected:
    // Asks for the book anew at each call. Every scene has its own, and several tests change
    // levels between two uses.
    Redoriz& Book() { return *Scene().levelController->redoriz; }
    // The book button's centre in pointer pixels (y down).
    Vector2 BookButtonPixel()
    {
        // The scene holds the button weakly, so it is locked first. The position is read through
        // the camera at the time of the call, as it belongs to an object in the world and not to
        // the button manager.
        auto button = Scene().redorizButton.lock();
        EXPECT_NE(button, nullptr);
        const auto at = Platform::Render::Camera::main()->WorldToScreenPoint(button->transform().position());
        return {at.x, static_cast<float>(Platform::Screen::Screen::height()) - at.y};
    }
    // A click with frames of 0.02 s, six by default, so that a test sees the state soon after the
    // release. Tests that wait for the card to turn pass 40, which makes 0.8 s.
    void Click(Vector2 pixel, int frames = 6)
    {
        script->Click(pixel);
        Frames(frames, 0.02);
    }
    void OpenWithItsButton()
    {
        Frames(30); // the goal fades in
        Click(BookButtonPixel());
        ASSERT_TRUE(Book().IsOpened());
    }
    // The first chapter's first two levels teach these tutorials, whose badges
    // the book holds once each level is reached.
    static void GiveTheFirstTwoLevelsTutorials(const std::string& first, const std::string& second)
    {
        auto chapter = ChapterBank::Instance()->GetChapter("Chapter1");
        ASSERT_NE(chapter, nullptr);
        // The list and the map say the same thing in two forms, and both are replaced, so that no
        // lookup still finds the shipped tutorials.
        chapter->levelTutorials = {std::make_shared<LevelTutoInfo>("Ch1Segment", first),
                                   std::make_shared<LevelTutoInfo>("Ch1Circle", second)};
        chapter->levelTutorialMap = {{"Ch1Segment", first}, {"Ch1Circle", second}};
    }
    // The isosceles badge and its reverse, each from one of the first two
    // levels' tutorials, the first level won: the book open on the Triangle page.
    void OpenTheTrianglePageWithTheIsoscelesPair()
    {
        GiveTheFirstTwoLevelsTutorials("TutoCreateTriangleIso", "TutoDbleClickOnTriangle");
        // The book collects its badges when the scene starts, so the level is opened again after
        // the tutorials were changed. The win and the next level then bring the second tutorial's
        // badges as well.
        Scene().OnButtonReplayClicked();
        Frames(3);
        Win(0);
        Scene().PlayNextLevel();
        Frames(3);
        OpenWithItsButton();
        // From the Goal page the first tap leads to Evolution and the second to Triangle.
        TapOn("CatUp");
        TapOn("CatUp");
        ASSERT_EQ(Book().currentCategory, Redoriz::Category::Triangle);
    }
    void Swipe(float dx)
    {
        // The drag starts on the page and moves sideways only, in 3 steps. A positive dx is a
        // swipe to the right.
        const Vector2 from{400.0f, 400.0f};
        script->Drag(from, from + Vector2{dx, 0.0f}, 3);
        Frames(10, 0.02);
    }

public:
    // Builds an entry for the evolution page without the tutorial bank. It is public and static
    // because a plain TEST below uses it too, outside this fixture.
    static std::shared_ptr<Mirabon::Zovudedu::Core::Tutorials::TutorialBank::EvoInfo> Entry(Vector2 centre,
                                                                                            bool nameOnRight)
    {
        auto info = std::make_shared<Mirabon::Zovudedu::Core::Tutorials::TutorialBank::EvoInfo>();
        info->m_Name = "Shape.TriIso";
        info->m_FamillyStr = "TRI";
        info->m_MathName = "Shape.TriIso";
        info->m_CharTexPath = "Images/Redoriz/Evolution/Shield_TRI";
        info->m_ShieldValuePath = "Images/Redoriz/Evolution/Shield_QUA";
        // There is no picture under this path, so the card has to cope with a missing symbol; the
        // rest of the entry uses pictures that do exist.
        info->m_SymboleTexPath = "Images/Redoriz/Nothing";
        info->m_CenterPos = centre;
        info->m_ShieldOffPos = {30.0f, -60.0f};
        info->m_LineOffPos = {4.0f, 18.0f};
        info->m_IsNameOnRight = nameOnRight;
        info->m_NbrEqualSide = 2;
        info->m_NbrEqualAngle = 2;
        return info;
    }
};

TEST_F(BadgeBookScene, TheOpeningTapIsNoOutsideTapAndReleasesCloseOnlyOnTheOverlay)
{
    OpenWithItsButton();
    Frames(5, 0.02);
    EXPECT_TRUE(Book().IsOpened()) << "the release that opened the book is not taken as a tap outside";
    EXPECT_EQ(Book().currentCategory, Redoriz::Category::Goal);

    // The title's tap area is filled in when the book is drawn, hence the check for a width above
    // zero before its centre is used.
    const auto title = Book().m_RTitleTap;
    ASSERT_GT(title.width, 0.0f);
    Click({title.x + title.width / 2.0f, title.y + title.height / 2.0f});
    EXPECT_TRUE(Book().IsOpened()) << "the title above the page belongs to the book";
    Click({512.0f, 400.0f});
    EXPECT_TRUE(Book().IsOpened()) << "a tap on the page";

    // The point lies 10 pixels from the left edge, on the darkened board and not on the page. It
    // closes the book, and the two clicks after it show that the book's button opens and closes it
    // in turn.
    Click({10.0f, 400.0f});
    EXPECT_FALSE(Book().IsOpened()) << "a release on the dark overlay closes it";
    Click(BookButtonPixel());
    EXPECT_TRUE(Book().IsOpened());
    Click(BookButtonPixel());
    EXPECT_FALSE(Book().IsOpened()) << "the book button closes it too";
}

TEST_F(BadgeBookScene, OpenedInTheMiddleOfALevelItsGoalBubblesShowWhatIsLeft)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Actions::ActionBulleGoal;
    using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
    ScPlayLevel& scene = OpenProofLevelWithoutBubbles();
    auto& goals = *scene.levelController->comboManager->goalManager;
    // Three isosceles triangles and one plain one are asked for. The book's bubbles are made right
    // after the board's, from the same goals, before anything has been counted.
    goals.InitGoal({std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::TriIso, 3, -1),
                    std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::Tri, 1, -1)});
    scene.InitBubbleGoal();
    Book().InitBubbleGoal();
    Frames(80);
    // One of three isosceles triangles made, and the one plain triangle: its goal is met.
    const auto made = ElementBase::Make<ElementShapeTriIso>(Vector2{412, 484}, Vector2{612, 484}, Vector2{512, 234},
                                                            ElementBase::State::Constructed);
    // One isosceles triangle and the plain one are reported while the book is shut. The first goal
    // goes from 3 to 2, the second is met and its bubble pops.
    goals.ComputeGoalComplete(made, 1, false);
    const auto plain = ElementBase::Make<ElementShapeTriBase>(Vector2{100, 700}, Vector2{300, 700}, Vector2{150, 560},
                                                              ElementBase::State::Constructed);
    goals.ComputeGoalComplete(plain, 1, false);
    Frames(60, 0.02);
    ASSERT_EQ(goals.comboGoals[0]->descriptor->crtNb, 1);
    ASSERT_EQ(goals.comboGoals[1]->m_State, ComboGoalManager::GoalState::Won);
    Click(BookButtonPixel());
    ASSERT_TRUE(Book().IsOpened());
    Frames(10, 0.02);
    ASSERT_EQ(ActionBulleGoal::m_LGoalBubble.size(), 1u);
    // The book has kept up although it was closed: its own list must have lost the met goal's
    // bubble and show 2 on the remaining one, the same as the board.
    ASSERT_EQ(ActionBulleGoal::m_LGoalBubbleRedoriz.size(), 1u) << "the met goal's bubble is gone from the book too";
    EXPECT_EQ(ActionBulleGoal::m_LGoalBubble[0]->m_Count, 2);
    EXPECT_EQ(ActionBulleGoal::m_LGoalBubbleRedoriz[0]->m_Count, 2) << "two triangles left, as on the board";
}

TEST_F(BadgeBookScene, OneSwipeOfAHundredPixelsTurnsOnePageAndShorterOnesNone)
{
    OpenWithItsButton();
    // The limit is 100 pixels and includes the value itself: 99 turn nothing and 100 turn one
    // page. The longer swipe of 160 must also turn a single page.
    Swipe(99.0f);
    EXPECT_EQ(Book().currentCategory, Redoriz::Category::Goal) << "99 pixels";
    Swipe(100.0f);
    EXPECT_EQ(Book().currentCategory, Redoriz::Category::Power) << "to the right: the previous page, once";
    Swipe(-160.0f);
    EXPECT_EQ(Book().currentCategory, Redoriz::Category::Goal) << "to the left: the next one";
    EXPECT_TRUE(Book().IsOpened()) << "a swipe is no tap outside";

    // The arrows cycle the same way.
    TapOn("CatUp");
    EXPECT_EQ(Book().currentCategory, Redoriz::Category::Evolution);
    // Two taps down from Evolution lead over Goal to Power, the same order in which the swipes
    // went.
    TapOn("CatDown");
    TapOn("CatDown");
    EXPECT_EQ(Book().currentCategory, Redoriz::Category::Power);
    Book().Close();
    Frames(2);
    EXPECT_FALSE(ButtonManager::Instance()->GetButton("CatUp")->active) << "the arrows sleep while the book is shut";
}

TEST_F(BadgeBookScene, WhileOpenTheBoardTakesNoStrokeZoomOrPanAndClosingGivesThemBack)
{
    using Mirabon::Zovudedu::Input::MouseController;
    // The hint system's button, active as the level leaves it.
    auto help = ButtonManager::Instance()->GetButton("HelpOpenClose");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->active);
    OpenWithItsButton();
    // Opening the book takes away six things: the hint button, zoom, pan, the pen, the recogniser
    // for shapes and proof taps. The checks go through them one by one, and the stroke after them
    // tests the effect as a whole.
    EXPECT_FALSE(help->active);
    EXPECT_FALSE(MouseController::m_ZoomControl);
    EXPECT_FALSE(MouseController::m_MoveControl);
    EXPECT_FALSE(Mirabon::Zovudedu::Input::TouchPenManager::Instance().m_IsActive);
    EXPECT_FALSE(Scene().levelController->inputShapeManager->isActive);
    EXPECT_TRUE(Scene().levelController->comboManager->inputManager->blockInput) << "no proof taps";

    const std::size_t before = Scene().levelController->elementGraphManager->GetFullElements(true).size();
    script->Drag(Vector2{412, 384}, Vector2{612, 384}, 30);
    loop->Steps(60, 0.02);
    EXPECT_EQ(Scene().levelController->elementGraphManager->GetFullElements(true).size(), before)
        << "the goal segment drawn over the open book is not built";
    EXPECT_NE(Scene().levelController->state, LevelController::State::Won);

    // Opened again while open, then closed: the hint button is as it was first.
    Book().Open(std::string());
    Frames(2);
    Click(BookButtonPixel());
    ASSERT_FALSE(Book().IsOpened());
    EXPECT_TRUE(help->active);
    EXPECT_TRUE(MouseController::m_ZoomControl);
    EXPECT_TRUE(MouseController::m_MoveControl);
    EXPECT_TRUE(Scene().levelController->inputShapeManager->isActive);
    script->Drag(Vector2{412, 384}, Vector2{612, 384}, 30);
    loop->Steps(60, 0.02);
    EXPECT_EQ(Scene().levelController->state, LevelController::State::Won) << "strokes reach the board again";
}

TEST_F(BadgeBookScene, AWinWithTheBookOpenLeavesTheHintButtonAndProofTapsOff)
{
    ScPlayLevel& scene = OpenProofLevel();
    auto& proof = ProofInputOnceFree();
    auto help = ButtonManager::Instance()->GetButton("HelpOpenClose");
    ASSERT_NE(help, nullptr);
    // The hint button is switched on by hand, so that the book has an active button to remember.
    // The win closes the book, and this close must not bring it back.
    help->active = true;
    Click(BookButtonPixel());
    ASSERT_TRUE(Book().IsOpened());
    Win(0);
    EXPECT_FALSE(Book().IsOpened());
    EXPECT_FALSE(help->active) << "no hints after the win";
    EXPECT_TRUE(proof.blockInput) << "no proof taps after the win";
    // The tap after the win goes to a free part of the board and must not be counted, which tests
    // the blocked input by its effect.
    const int taps = proof.boardTaps;
    Click({100.0f, 650.0f});
    EXPECT_EQ(proof.boardTaps, taps);
    EXPECT_TRUE(scene.isLevelComplete);
}

// The current tool's drawing and the selection ring belong to the board: the
// open book's page hides them. Each is first seen drawn on the bare board.
TEST_F(BadgeBookScene, TheToolAndTheSelectionAreDrawnUnderTheOpenBook)
{
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    Frames(30);
    Canvas canvas;
    Fonts fonts(Scene());
    auto& tools = *Scene().levelController->ruleManager;
    // StartRule below takes the first rule, so the list must not be empty. The rectangle after
    // this line is where the current tool writes its name.
    ASSERT_FALSE(tools.rules.empty());
    const Platform::Core::Rect toolName{100, 40, 300, 40};
    Draw(canvas);
    const auto bare = canvas.Pixels(toolName);
    tools.StartRule(0);
    Draw(canvas);
    ASSERT_GT(Changed(bare, canvas.Pixels(toolName)), 0) << "the current tool names itself on the board";
    Book().Open(std::string());
    Frames(5, 0.02);
    Draw(canvas);
    const auto overBook = canvas.Pixels(toolName);
    // The tool is taken away while the book stays open. If the two pictures are the same, nothing
    // of the tool was visible over the book in the first of them.
    tools.currentRule = nullptr;
    Draw(canvas);
    EXPECT_EQ(Changed(overBook, canvas.Pixels(toolName)), 0) << "nothing of the tool over the book";
    Book().Close();
    Frames(2, 0.02);

    // The selection ring, in its cyan, on its circle round the finger.
    auto& selector = *Scene().levelController->selectorManager;
    selector.m_IsActive = true;
    // Counts cyan pixels in the nine columns round the ring's rightmost point, four to either
    // side, so that a slightly different radius after rounding is still found. Position and radius
    // are converted to the screen first.
    const auto ringPixels = [&] {
        Draw(canvas);
        const Vector2 centre = GUIUtility::AdaptRealToScreen(selector.m_Pos);
        const float radius = selector.m_SelectDistance * GUIUtility::AdaptScreenWidthFactor();
        int cyan = 0;
        for (int dx = -4; dx <= 4; ++dx) {
            const auto p = canvas.At(static_cast<int>(centre.x + radius) + dx, static_cast<int>(centre.y));
            cyan += p.r < 60 && p.g > 200 && p.b > 200 ? 1 : 0;
        }
        return cyan;
    };
    // The ring follows the pointer, so the pointer is moved onto the board, and the ring must be
    // seen there before its absence over the book says anything.
    script->Then([](Platform::Input::InputInjector& in) { in.MoveMouse({500.0f, 420.0f}); });
    Frames(3, 0.02);
    ASSERT_GT(ringPixels(), 0) << "the ring on the board";
    Book().Open(std::string());
    Frames(5, 0.02);
    EXPECT_EQ(ringPixels(), 0) << "no ring over the book";
    selector.m_IsActive = false;
}

TEST_F(BadgeBookScene, AnInactiveHintButtonStaysOffAfterTheBook)
{
    // A button of the same name that is already off takes the place of the hint button. The book
    // must then restore what it found and not simply switch the button on.
    auto help = std::make_shared<Mirabon::Zovudedu::Display::Buttons::Button>("HelpOpenClose");
    help->active = false;
    ButtonManager::Instance()->AddButton(help);
    OpenWithItsButton();
    Book().Close();
    EXPECT_FALSE(help->active);
}

TEST_F(BadgeBookScene, TheBackKeyAPopupAndTheWinCloseOnlyTheBook)
{
    OpenWithItsButton();
    PressBack();
    EXPECT_FALSE(Book().IsOpened());
    EXPECT_FALSE(Scene().m_IsLeavingScene) << "the back key closed only the book";

    Click(BookButtonPixel());
    ASSERT_TRUE(Book().IsOpened());
    // The question is opened while the book is open. Closing the book would give proof taps back,
    // but the question needs them off, and this must win.
    Scene().backPopup->Open();
    Frames(2);
    EXPECT_FALSE(Book().IsOpened()) << "a popup closes the book";
    EXPECT_FALSE(Scene().redorizButton.lock()->activeSelf()) << "and hides its button";
    EXPECT_TRUE(Scene().levelController->comboManager->inputManager->blockInput)
        << "the question keeps the taps off past the book's close";
    Scene().backPopup->Close();
    Frames(2);
    EXPECT_TRUE(Scene().redorizButton.lock()->activeSelf());

    Click(BookButtonPixel());
    ASSERT_TRUE(Book().IsOpened());
    Win(0);
    EXPECT_FALSE(Book().IsOpened()) << "the win closes it";
}

TEST_F(BadgeBookScene, ATapOnACharacterOpensItsMathCardAndTheNextPressOnlyClosesIt)
{
    OpenWithItsButton();
    // The entry is put straight into the page's list, so the test does not depend on which
    // characters the shipped levels have reached by now.
    Book().m_LEvoDisplay.emplace_back(Entry({300.0f, 400.0f}, true));
    TapOn("CatUp");
    ASSERT_EQ(Book().currentCategory, Redoriz::Category::Evolution);

    const Vector2 character{300.0f, 400.0f}; // a 4:3 screen maps reference units to pixels one to one
    Click(character);
    ASSERT_NE(Book().m_IDCardInstance, nullptr) << "the tapped character's card";
    auto card = Book().m_IDCardInstance->GetComponent<MathCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_Latin->text(), "ISOSCELES TRIANGLE");
    EXPECT_EQ(card->m_Family->text(), "Family : TRI") << "the family code itself, untranslated";
    EXPECT_EQ(card->m_NbrEqualSide->text(), "2");
    EXPECT_EQ(card->m_NbrAngleRight->text(), "0");
    EXPECT_EQ(Book().m_IDCardInstance->transform().localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    const auto shape = card->m_Shape->transform().localScale();
    EXPECT_FALSE(std::isnan(shape.x)) << "a missing symbol picture keeps a finite scale";
    EXPECT_EQ(shape, (Vector3{7.5f, 1.0f, 7.5f}));
    // The picture's scale keeps its proportions: 64 wide and 72 high give 7 * 64 / 72, about 6.22,
    // across.
    EXPECT_FLOAT_EQ(card->m_Char->transform().localScale().x, 7.0f * 64.0f / 72.0f);

    Click(character);
    // The press that closes the card falls on the character below it. It must not open the card
    // again in the same click, which is why a third click is needed.
    EXPECT_EQ(Book().m_IDCardInstance, nullptr) << "a press on the character only closes the card";
    Click(character);
    ASSERT_NE(Book().m_IDCardInstance, nullptr);
    PressBack();
    EXPECT_EQ(Book().m_IDCardInstance, nullptr) << "the back key removes the card";
    EXPECT_TRUE(Book().IsOpened()) << "and leaves the book open";
    Click(character);
    ASSERT_NE(Book().m_IDCardInstance, nullptr);
    TapOn("CatUp");
    EXPECT_EQ(Book().m_IDCardInstance, nullptr) << "another page removes it";
}

TEST_F(BadgeBookScene, InTouchModeAFingerGoingDownOnACharacterOpensItsCardAndTheNextOneOnlyClosesIt)
{
    OpenWithItsButton();
    Book().m_LEvoDisplay.emplace_back(Entry({300.0f, 400.0f}, true));
    TapOn("CatUp");
    ASSERT_EQ(Book().currentCategory, Redoriz::Category::Evolution);

    // Fingers do not press the mouse.
    Mirabon::Zovudedu::Input::MouseFinger::m_IsMultiTouch = true;
    const Vector2 character{300.0f, 400.0f};
    // The taps are a sequence and not separate cases: each starts from the card as the one before
    // has left it, open or closed.
    const struct {
        const char* name;
        Vector2 at;
        bool cardShown;
    } taps[] = {
        {"a finger on the page beside the character", {512.0f, 400.0f}, false},
        {"a finger on the character", character, true},
        {"the next finger, on the character too, only closes the card", character, false},
        {"then one opens it again", character, true},
        {"and one beside it closes it", {512.0f, 400.0f}, false},
    };
    for (const auto& t : taps) {
        script->TouchTap(t.at);
        Frames(6, 0.02);
        EXPECT_EQ(Book().m_IDCardInstance != nullptr, t.cardShown) << t.name;
    }
    EXPECT_TRUE(Book().IsOpened()) << "finger taps on the page leave the book open";
}

TEST(BadgeBookEvolutionPage, ANameOnTheRightMovesByFourFifthsOfTheTriangleShieldForEveryFamily)
{
    Mirabon::Zovudedu::Testing::ResetGameState();
    Redoriz book(nullptr, nullptr);
    // The two shields have different widths, 64 and 90. The shift must be 0.8 * 64 = 51.2 for both
    // families; a shift by the family's own shield would give 72 for the second and be noticed.
    book.m_TexShieldTri = Platform::Render::Texture::Create(64, 72);
    book.m_TexShieldQua = Platform::Render::Texture::Create(90, 72);
    book.m_TexDottedLine = Platform::Render::Texture::Create(140, 6);
    for (const char* family : {"TRI", "QUA"}) {
        auto left = BadgeBookScene::Entry({300.0f, 400.0f}, false);
        left->m_FamillyStr = family;
        auto right = std::make_shared<Mirabon::Zovudedu::Core::Tutorials::TutorialBank::EvoInfo>(*left);
        right->m_IsNameOnRight = true;
        // The book is made without a scene, as the layout needs nothing but the entry and the
        // three pictures. The two entries are the same but for the side of the name, so any
        // difference between the layouts comes from that.
        const auto a = book.GetEvoLayout(Redoriz::EvoDisplay(left));
        const auto b = book.GetEvoLayout(Redoriz::EvoDisplay(right));
        EXPECT_FLOAT_EQ(a.name.x, 300.0f + 30.0f + 4.0f) << family;
        EXPECT_FLOAT_EQ(b.name.x - a.name.x, 0.8f * 64.0f) << family;
        EXPECT_FLOAT_EQ(b.family.x - a.family.x, 0.8f * 64.0f) << family;
        // Worked out, the name is at 400 - 60 + 18 + 12 = 370 and the family at 400 - 60 + 18 - 30
        // = 328.
        EXPECT_EQ(a.name.y, 400.0f - 60.0f + 18.0f + 12.0f) << "two line heights below the line";
        EXPECT_EQ(a.family.y, 400.0f - 60.0f + 18.0f - 30.0f);
        EXPECT_EQ(book.GetEvoShieldTex(family),
                  std::string(family) == "TRI" ? book.m_TexShieldTri : book.m_TexShieldQua);
    }
    EXPECT_EQ(MathCard::PictureScale(nullptr, 7.0f), (Vector3{7.0f, 1.0f, 7.0f})) << "no picture: no NaN";
    // A picture without any size would lead to a division of zero by zero; the scale has to fall
    // back to the plain height.
    EXPECT_EQ(MathCard::PictureScale(Platform::Render::Texture::Create(0, 0), 7.5f), (Vector3{7.5f, 1.0f, 7.5f}));
    Mirabon::Zovudedu::Testing::ResetGameState();
}

TEST_F(BadgeBookScene, ThePlaySceneWritesTheLevelStatesSoTheBookHoldsTheBadgesOfReachedLevels)
{
    using Mirabon::Zovudedu::Scenes::BT_Level;
    GiveTheFirstTwoLevelsTutorials("TutoDrawTriangle", "TutoCreateTriangleIso");
    Scene().OnButtonReplayClicked();
    Frames(3);
    // Gives the names of the badges on the Triangle page of the book that is open at the time, so
    // the same lambda serves both levels.
    const auto triangles = [this] {
        std::vector<std::string> names;
        for (const auto& badge : Book().m_DBadgesPerCat[Redoriz::Category::Triangle]) {
            names.push_back(badge->GetName());
        }
        return names;
    };
    EXPECT_EQ(BT_Level::m_DLevelState.at("Ch1Segment"), BT_Level::LvState::Open) << "the level played";
    EXPECT_EQ(BT_Level::m_DLevelState.at("Ch1Circle"), BT_Level::LvState::Closed);
    ASSERT_EQ(triangles().size(), 1u) << "only the open level's tutorial gives badges";

    Win(0);
    // The next level is opened through the scene's own step, without waiting for the button. The
    // book of the new scene must then hold the badges of both levels.
    Scene().PlayNextLevel();
    Frames(3);
    ASSERT_EQ(Scene().chosenLevelId, "Ch1Circle");
    EXPECT_EQ(BT_Level::m_DLevelState.at("Ch1Segment"), BT_Level::LvState::Open)
        << "won while open: the map's next start gives it its point";
    EXPECT_EQ(triangles().size(), 2u) << "the won level and the one played now";

    OpenWithItsButton();
    TapOn("CatUp");
    TapOn("CatUp");
    ASSERT_EQ(Book().currentCategory, Redoriz::Category::Triangle);
    auto first = ButtonManager::Instance()->GetButton("BadgeBtTriangle0");
    ASSERT_NE(first, nullptr) << "the page's badges are buttons";
    EXPECT_TRUE(first->active);
    // The page chooses its first badge by itself when it is opened, so that a card is shown at
    // once.
    EXPECT_EQ(Book().m_SelectedBadge, Book().m_DBadgesPerCat[Redoriz::Category::Triangle].front());
}

TEST_F(BadgeBookScene, TheGoalPageHoldsTheProofLevelsGoalBubblesAndItsGoalText)
{
    using Mirabon::Zovudedu::Actions::ActionBulleGoal;
    OpenProofLevel();
    Frames(40);
    ASSERT_EQ(ActionBulleGoal::m_LGoalBubbleRedoriz.size(), Scene().chosenLevel->goals.size())
        << "one book bubble per goal, beside the goal page's character";
    EXPECT_EQ(ActionBulleGoal::m_LGoalBubbleRedoriz.front()->comboType, Scene().chosenLevel->goals.front()->type);
    EXPECT_EQ(ActionBulleGoal::m_LGoalBubbleRedoriz.front()->m_CenterPerso, Book().GoalBubbleCentre());

    auto goalText = Platform::Engine::World::Find("RedorizGoaText")->GetComponent<Platform::Render::TextMesh>();
    Click(BookButtonPixel());
    ASSERT_TRUE(Book().IsOpened());
    ASSERT_EQ(Book().currentCategory, Redoriz::Category::Goal);
    EXPECT_TRUE(goalText->enabled()) << "the goal page shows its text";
    EXPECT_EQ(goalText->text(), "Goal of the level");
    {
        // Letters dark on the page's cream paper (at least 120 levels darker in
        // every channel), drawn by the book's camera into the picture read back.
        Canvas canvas;
        // The guard is kept in a variable for the whole block, since the camera is also needed to
        // find the text's rectangle on the screen.
        const auto book = canvas.Through("CamRedoRiz");
        Draw(canvas);
        // Counts the pixels that are dark in all three channels at once. The limits differ by
        // channel because the paper's colour does: cream has less blue than red.
        int dark = 0;
        for (const auto& p : canvas.Pixels(Canvas::OnScreen(*book.camera, goalText->bounds()))) {
            dark += p.r < 120 && p.g < 110 && p.b < 100 ? 1 : 0;
        }
        EXPECT_GT(dark, 150) << "the goal text can be read";
    }
    TapOn("CatUp");
    EXPECT_FALSE(goalText->enabled()) << "no other page does";
    TapOn("CatDown");
    EXPECT_TRUE(goalText->enabled());
    Book().Close();
    EXPECT_FALSE(goalText->enabled());
}

// The card of the chosen badge, drawn over the page: its picture stands the right
// way up on each face (read against the picture's own pixels, within a rounding
// of 12 a channel) and its name is written in letters as tall as the page's.
TEST_F(BadgeBookScene, EachFaceOfTheBadgeCardShowsItsPictureUprightAndItsNameLegibly)
{
    // A failed ASSERT in the helper would only end the helper. The macro looks for such a failure
    // and ends this test too, before it works with a page that was never opened.
    ASSERT_NO_FATAL_FAILURE(OpenTheTrianglePageWithTheIsoscelesPair());
    Canvas canvas;
    Fonts fonts(Scene());
    const auto book = canvas.Through("CamRedoRiz");
    const auto onScreen = [&](const Platform::Render::Bounds& box) { return Canvas::OnScreen(*book.camera, box); };
    struct Face {
        const char* badge;
        Vector2 button;
    } const faces[] = {{"Redoriz.Iso_Length_Name", {248, 272}}, {"Redoriz.Reciprocal_Iso_Length_Name", {302, 272}}};
    for (const auto& face : faces) {
        SCOPED_TRACE(face.badge);
        // The first badge may be chosen already; a click on the chosen one is avoided, so that the
        // card does not move again. For the other the click gets 0.8 s for the card to turn.
        if (Book().m_SelectedBadge->GetName() != face.badge) {
            Click(face.button, 40); // the card turns to the tapped side
        }
        ASSERT_EQ(Book().m_SelectedBadge->GetName(), face.badge);
        const bool recto = Book().m_SelectedBadge->IsRecto();
        const auto& picture = recto ? Book().m_RectoPicRenderer : Book().m_VersoPicRenderer;
        const auto& name = recto ? Book().m_RectoNameText : Book().m_VersoNameText;
        const auto texture = Book().m_SelectedBadge->GetCardTexture();
        ASSERT_NE(texture, nullptr);
        Draw(canvas);

        // Each opaque pixel of the picture, sampled on a grid, against the drawn
        // screen as it stands and as it would stand upside down.
        const auto rect = onScreen(picture->bounds());
        // The picture must be drawn at its own size, within 2 pixels. Without this the comparison
        // by position below would meet the wrong pixels.
        ASSERT_NEAR(rect.width, static_cast<float>(texture->width()), 2.0f);
        int opaque = 0;
        int upright = 0;
        int upsideDown = 0;
        const auto near = [](Platform::Core::Color32 a, Platform::Core::Color32 b) {
            return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
        };
        // The picture is sampled at about 19 places in each direction, which leaves out the outer
        // edge, where rounding and smoothing would disturb the colours.
        for (float fy = 0.05f; fy < 1.0f; fy += 0.05f) {
            for (float fx = 0.05f; fx < 1.0f; fx += 0.05f) {
                const auto drawn =
                    canvas.At(static_cast<int>(rect.x + fx * rect.width), static_cast<int>(rect.y + fy * rect.height));
                const int tx = static_cast<int>(fx * static_cast<float>(texture->width()));
                // The texture's rows count from the bottom and the screen's from the top. At fy =
                // 0.05 of a picture 100 high, the upright reading takes row 95 and the one for an
                // upside-down picture row 5.
                const auto top =
                    texture->GetPixel32(tx, static_cast<int>((1.0f - fy) * static_cast<float>(texture->height())));
                const auto bottom =
                    texture->GetPixel32(tx, static_cast<int>(fy * static_cast<float>(texture->height())));
                if (top.a == 255) {
                    ++opaque;
                    upright += near(drawn, top) ? 1 : 0;
                }
                upsideDown += bottom.a == 255 && near(drawn, bottom) ? 1 : 0;
            }
        }
        ASSERT_GT(opaque, 20);
        // Nine tenths of the opaque samples have to match the upright picture. The reverse reading
        // may match in part, since pictures are often symmetric, but must stay below three
        // quarters of the upright number.
        EXPECT_GE(upright, opaque * 9 / 10) << "the picture as drawn";
        EXPECT_LT(upsideDown, upright * 3 / 4) << "not as it stands upside down";

        // The name's dark brown letters.
        int ink = 0;
        for (const auto& pixel : canvas.Pixels(onScreen(name->bounds()))) {
            ink += pixel.r < 120 && pixel.g < 90 && pixel.b < 60 ? 1 : 0;
        }
        EXPECT_GE(name->bounds().size().y, 20.0f);
        EXPECT_GT(ink, 200) << "letters to read";
    }
}

// The book's title stays on one line above the page's header in a language
// whose title is wider than the title's rectangle.
TEST_F(BadgeBookScene, ALongTitleStaysOnOneLineAboveThePagesHeader)
{
    using Mirabon::Zovudedu::Localization::TextManager;
    using Mirabon::Zovudedu::Scenes::AppStatusManager;
    AppStatusManager::SetCurrentLanguage(TextManager::Language::German);
    ASSERT_EQ(TextManager::Get("Redoriz.Title"), "Meine Abzeichen");
    OpenWithItsButton();
    Canvas canvas;
    Fonts fonts(Scene());
    auto* const kept = Book().fontManager;
    // The book has a font manager pointer of its own beside the scene's, so it is exchanged for
    // the one frame that is drawn and put back at once.
    Book().fontManager = &fonts.fonts;
    Draw(canvas);
    Book().fontManager = kept;
    const auto white = [&](Platform::Core::Rect band) {
        int count = 0;
        for (const auto& p : canvas.Pixels(band)) {
            count += p.r > 235 && p.g > 235 && p.b > 235 ? 1 : 0;
        }
        return count;
    };
    // The first band covers y from 32 to 82, where the title belongs, and the second from 86 to
    // 106, where a second line would run into the header. White pixels must be in the one and none
    // at all in the other.
    EXPECT_GT(white({250.0f, 32.0f, 524.0f, 50.0f}), 300) << "the title, in its band";
    EXPECT_EQ(white({250.0f, 86.0f, 524.0f, 20.0f}), 0) << "nothing of it over the header";
    // The language is a global setting and is put back to English, which other tests expect in
    // their texts.
    AppStatusManager::SetCurrentLanguage(TextManager::Language::English);
}

// The flip button that slides out below a two-sided badge's card turns the card
// when clicked: the book's camera, which places it on the screen, is drawn by
// the book by hand and stays disabled.
TEST_F(BadgeBookScene, AClickOnTheSlidOutFlipButtonTurnsTheCard)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheTrianglePageWithTheIsoscelesPair());
    // The test first moves to a badge with a single side and then to a two-sided one, so that the
    // flip buttons really slide out in this test and are not there from the start.
    Click({502, 272}, 40); // a single badge
    ASSERT_EQ(Book().m_SelectedBadge->GetName(), "Redoriz.Reciprocal_Equil_Length_Name");
    Click({248, 272}, 40); // a two-sided one: the flip buttons slide out
    ASSERT_EQ(Book().m_SelectedBadge->GetName(), "Redoriz.Iso_Length_Name");
    const auto flip = Book().m_FlipBtRectoGO->GetComponent<RedorizFlipButton>();
    ASSERT_NE(flip, nullptr);
    const auto rect = flip->ScreenRect();
    // No rectangle is given when the button cannot be placed on the screen, so this is asserted
    // before the rectangle's centre is clicked.
    ASSERT_TRUE(rect.has_value()) << "placed through the book's camera";
    Click(rect->center(), 40);
    EXPECT_EQ(Book().m_SelectedBadge->GetName(), "Redoriz.Reciprocal_Iso_Length_Name");
    const auto turn = Book().m_CardGO->transform().localRotation();
    // A rotation can be written as a quaternion or its negative, so the amount of the dot product
    // is taken. Above 0.9999 the two rotations differ by less than about 1.6 degrees.
    EXPECT_GT(
        std::fabs(Platform::Core::Quaternion::Dot(turn, Platform::Core::Quaternion::Euler({90.0f, 0.0f, 180.0f}))),
        0.9999f)
        << "resting on its verso";
}

// The hint names a rule that no badge of the book names (the first level's drawing
// step): the book opens as its button opens it, on the Goal page with its text.
TEST_F(BadgeBookScene, AHintOnARuleWithoutABadgeOpensTheGoalPageWithItsText)
{
    HelpManager& hints = *Scene().levelController->helpManager;
    ASSERT_EQ(hints.player->GetNextRuleName(), "Segment");
    auto goalText = Platform::Engine::World::Find("RedorizGoaText")->GetComponent<Platform::Render::TextMesh>();
    // Both hint buttons that lead to the book are tried. The book is closed again at the end of a
    // round, which gives back the hint button that the next round taps.
    for (const char* button : {"HelpPopupNextRule", "HelpPopupAllRules"}) {
        SCOPED_TRACE(button);
        TapOn("HelpOpenClose");
        ASSERT_TRUE(hints.GetIsOpen());
        TapOn(button);
        ASSERT_TRUE(Book().IsOpened());
        EXPECT_EQ(Book().currentCategory, Redoriz::Category::Goal);
        EXPECT_TRUE(goalText->enabled()) << "not an empty page";
        EXPECT_EQ(goalText->text(), "Goal of the level");
        Book().Close();
    }
}

namespace {

// The play scene's two questions and their answers are asked in the game's language.
TEST_F(PlayScene, TheBackAndRestartQuestionsAreAskedInTheGamesLanguage)
{
    using Mirabon::Zovudedu::Localization::TextManager;
    using Mirabon::Zovudedu::Scenes::AppStatusManager;
    ScPlayLevel& scene = Scene();
    Frames(3);
    // A row holds the language and the four texts expected in it: the two questions and the two
    // answers.
    struct Row {
        TextManager::Language language;
        const char* leave;
        const char* restart;
        const char* yes;
        const char* no;
    } const rows[] = {
        {TextManager::Language::French, "Quitter le niveau ?", "Recommencer le niveau ?", "Oui", "Non"},
        {TextManager::Language::English, "Leave the level?", "Start the level again?", "Yes", "No"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.leave);
        // The language is chosen while the scene runs, as the options do.
        AppStatusManager::SetCurrentLanguage(row.language);
        // The popups were made with the scene, before the language was changed, so the question
        // has to be fetched when the popup opens; a text fixed at the start would still be in the
        // old language.
        for (const auto& c : kPopupButtons) {
            TapOn(c.button);
            ASSERT_TRUE((scene.*c.popup)->m_IsOpen);
            // The table's member pointer tells which of the two questions is meant, so the
            // expected text is chosen by comparing it with the back popup's.
            EXPECT_EQ((scene.*c.popup)->question, c.popup == &ScPlayLevel::backPopup ? row.leave : row.restart);
            (scene.*c.popup)->Close();
            Frames(2);
        }
        // The two answers are checked through the text lookup, after both popups have been closed.
        EXPECT_EQ(TextManager::Get("Popup.Yes"), row.yes);
        EXPECT_EQ(TextManager::Get("Popup.No"), row.no);
    }
}

} // namespace
