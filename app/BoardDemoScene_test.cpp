// The board scene as the game shows it, driven by scripted pointer input: the
// player draws with the stroke recogniser, and the eraser waits on its button.
#include "BoardDemoScene.h"
#include "BoardDemoSceneTest.h"

#include "game/construction/display/input/InputRuleManager.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/construction/display/input/Morpher.h"
#include "game/construction/display/input/InputShapeManager.h"
#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/construction/tools/RuleManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/ElementCharacterTriangle.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateIdle.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/ElementKind.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/definitions/ActCbSelectLength.h"
#include "game/proofs/definitions/ActionContext.h"
#include "game/proofs/effects/drawing/ActionDrawLine3.h"
#include "game/proofs/effects/zones/ActionSablier.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/testing/GameState.h"

#include "platform/engine/SceneManager.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/screen/Screen.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementLineSegment;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;

// Each test starts from the sample board, whose triangle has its base from (250, 560) to (780,
// 560) and its apex at (515, 200), and the tapped coordinates are worked out from those corners.
// Input is queued on the script and takes effect as frames are stepped, so results are read after
// Play or after a hand-written stepping loop. Such loops are used where an effect is too brief to
// be found after Play's settling frames. Construction tests stay in the opening mode, while proof
// tests switch to Combo first, and the state is then read from the level's managers.
class BoardSceneDrawing : public Demo::Testing::BoardDemoSceneTest {
protected:
    // Makes a loose segment as a search key and asks the graph whether it already holds its equal.
    // The key itself is not added here, so asking twice gives the same answer.
    bool HasSegment(Vector2 a, Vector2 b) const
    {
        return level->elementGraphManager->FindIfEltAlreadyExist(
            ElementBase::Make<ElementLineSegment>(a, b, ElementBase::State::Constructed),
            Mirabon::Zovudedu::Core::Display::SnapManager::AcceptSnap::All);
    }
};

TEST_F(BoardSceneDrawing, ATapMakesAPointAndADragFromAPointToItBuildsTheSegment)
{
    const Vector2 top{515, 200};
    const Vector2 fresh{850, 250};
    // The board already has points of its own, so the test compares against this count and not
    // against a fixed number.
    const std::size_t points = level->elementGraphManager->GetLPoint().size();
    script.Click(fresh);
    Play();
    ASSERT_EQ(level->elementGraphManager->GetLPoint().size(), points + 1) << "the tap made a point";
    EXPECT_FALSE(HasSegment(top, fresh));

    // Runs from the triangle's apex to the point just made, so both ends of the expected segment
    // exist before the stroke begins.
    script.Drag(top, fresh, 30);
    Play();
    EXPECT_TRUE(HasSegment(top, fresh));
    EXPECT_FALSE(level->inputRuleManager->isDragging);
}

TEST_F(BoardSceneDrawing, AStrokeIsDrawnOnWithASparkleAndCompletesTheGoalPointsItPasses)
{
    using State = ElementBase::State;
    const Vector2 top{515, 200};
    const Vector2 fresh{850, 250};
    script.Click(fresh);
    Play();
    // The midpoint, (682.5, 225), lies on the straight path of the drag, so the stroke has to pass
    // through it.
    auto goal = ElementBase::Make<Mirabon::Zovudedu::Core::Elements::ElementPoint>((top + fresh) * 0.5f, State::Target);
    level->elementGraphManager->AddElt(goal, 0, {}, false, false);

    script.Drag(top, fresh, 30);
    bool sparkled = false;
    // Goes on until the script has run out and the sparkle has been seen, with 400 frames, or 8 s,
    // as the limit if it never shows.
    for (int i = 0; i < 400 && !(script.Done() && sparkled); ++i) {
        loop->Step(kFrame);
        // Once true it stays true, because the drawing action is expected to be gone again by the
        // end of the test.
        sparkled =
            sparkled ||
            !level->actionManager->GetActionsOfTypeRecursive<Mirabon::Zovudedu::Actions::ActionDrawLine3>().empty();
    }
    EXPECT_TRUE(sparkled) << "the stroke is drawn on";
    loop->Steps(30, kFrame);
    ASSERT_TRUE(HasSegment(top, fresh));
    EXPECT_EQ(goal->GetState(), State::Target2) << "one stroke through a goal point";
    EXPECT_TRUE(level->actionManager->GetActionsOfTypeRecursive<Mirabon::Zovudedu::Actions::ActionDrawLine3>().empty());
    // With the drawing action over, no piece may be left hidden; the message gives the id of one
    // that is.
    for (const auto& piece : level->elementGraphManager->GetLSubEltFromCargo()) {
        EXPECT_TRUE(piece->m_DrawElt) << piece->m_ID;
    }
}

TEST_F(BoardSceneDrawing, TheEraserIsCurrentOnlyWhileItsButtonHoldsIt)
{
    auto& tools = *level->ruleManager;
    EXPECT_EQ(tools.currentRule, nullptr) << "the player draws by default";
    const auto button = Mirabon::Zovudedu::Display::Buttons::ButtonManager::Instance()->GetButton("Eraser");
    ASSERT_TRUE(button);
    button->SimulateClickedUp();
    EXPECT_EQ(tools.currentRule, tools.eraserRule);
    // A second click on the same button puts the tool down, and currentRule is already null before
    // another frame runs.
    button->SimulateClickedUp();
    EXPECT_EQ(tools.currentRule, nullptr);
    // The input mode is read after a frame has passed, unlike currentRule, which is checked
    // straight after the click.
    loop->Step(kFrame);
    EXPECT_EQ(level->inputRuleManager->mode, Mirabon::Zovudedu::Core::Display::InputRuleManager::Mode::Draw)
        << "drawing resumes";
}

TEST_F(BoardSceneDrawing, TheAngleButtonHoldsTheAngleToolAndTwoTappedSidesGetTheirAngle)
{
    auto& tools = *level->ruleManager;
    const auto button = Mirabon::Zovudedu::Display::Buttons::ButtonManager::Instance()->GetButton("Angle");
    ASSERT_TRUE(button);
    button->SimulateClickedUp();
    // Has to be an ASSERT, since the next line goes through the pointer.
    ASSERT_TRUE(tools.currentRule);
    EXPECT_EQ(tools.currentRule->GetClassName(), "RlCreateAngle");
    const int anglesBefore = level->elementGraphManager->GetNbAngle();
    const std::size_t points = level->elementGraphManager->GetLPoint().size();

    // The base of the triangle, then its right side: the angle at their shared corner (780, 560).
    script.Click({400, 560});
    Play();
    // After one side the tool is still held and waits for the second; it is let go once the angle
    // exists.
    EXPECT_EQ(tools.currentRule->m_State, Mirabon::Zovudedu::Core::Rules::RlBase::State::Clic1Done);
    // The middle of the right side: halfway between (780, 560) and (515, 200).
    script.Click({647.5f, 380.0f});
    Play();
    ASSERT_EQ(level->elementGraphManager->GetNbAngle(), anglesBefore + 1);
    const auto angle = level->elementGraphManager->GetLAngle().back();
    EXPECT_LT(Vector2::Distance(angle->m_Pnt, {780, 560}), 0.1f);
    EXPECT_EQ(tools.currentRule, nullptr) << "the tool is done; drawing resumes";
    // The tool lets go on this very tap, so the tap could also have reached the drawing input and
    // left a point there. The unchanged count shows that it did not.
    EXPECT_EQ(level->elementGraphManager->GetLPoint().size(), points) << "the tap that finished it made no point";

    // In the proof look a tap on the new angle selects its two lines and shows the hourglass.
    script.Key(Platform::Input::KeyCode::Space);
    Play();
    ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo);
    // Starts at the corner and goes 30 pixels along the bisector, which lands between the two
    // sides and away from both lines.
    const Vector2 inside = angle->m_Pnt + angle->GetBissecDir().normalized() * 30.0f;
    script.Click(inside);
    Play();
    const auto hourglasses = level->actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionSablier>();
    ASSERT_EQ(hourglasses.size(), 1u) << "a tap at " << inside.x << ", " << inside.y;
    // Compared as the same object, so an hourglass on some other angle of the board would fail.
    EXPECT_EQ(hourglasses[0]->m_AngleSource, angle);
    EXPECT_EQ(hourglasses[0]->m_LActZone.size(), 2u) << "not a right angle: its zone and the opposite one";
    EXPECT_EQ(level->comboManager->contextManager->currentContextElements.size(), 2u);
}

TEST_F(BoardSceneDrawing, InTheNightLookTapsGoToTheProofInputAndATapOnNothingDropsTheContext)
{
    auto& proof = *level->comboManager;
    ASSERT_TRUE(proof.contextManager->contextDefine == false);
    // The triangle as the play scene selects the shapes of a board at its start.
    Mirabon::Zovudedu::Core::Elements::ElementBase::ElementList shapes;
    for (const auto& e : level->elementGraphManager->GetFullElements(true)) {
        if (Mirabon::Zovudedu::Core::Elements::ElementKind::Is(*e, Mirabon::Zovudedu::Core::Elements::EltKind::Shape)) {
            shapes.push_back(e);
        }
    }
    ASSERT_EQ(shapes.size(), 1u) << "the sample board holds its triangle";
    // Sets the context directly and not with a tap, so the test depends on how a context is
    // dropped and not on how one is picked.
    proof.contextManager->InitNewContext(shapes);
    ASSERT_TRUE(proof.contextManager->contextDefine);

    // Right of the triangle's last corner at x 780 and below its base at y 560, so the tap misses
    // the shape.
    script.Click({900, 650});
    Play();
    EXPECT_TRUE(proof.contextManager->contextDefine) << "construction taps leave the proof context alone";

    // The mode is set by a direct call here, where other tests press Space. The same spot is then
    // tapped again, this time as proof input.
    level->SetInputMode(LevelController::InputMode::Combo);
    script.Click({900, 650});
    Play();
    EXPECT_FALSE(proof.contextManager->contextDefine) << "a proof tap on nothing cancels the context";
}

TEST_F(BoardSceneDrawing, InTheNightLookATapOnALengthOfTheTriangleAddsItToTheProofSequence)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    auto& proof = *level->comboManager;
    ElementBase::ElementList shapes;
    std::shared_ptr<ElementBase> left;
    for (const auto& e : level->elementGraphManager->GetFullElements(true)) {
        if (ElementKind::Is(*e, EltKind::Shape)) {
            shapes.push_back(e);
        }
        // Keeps the first length in the graph's order. The tap further down lands on the left
        // side, so the test relies on that side's length being listed first.
        if (ElementKind::Is(*e, EltKind::Length) && !left) {
            left = e;
        }
    }
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_TRUE(left) << "the sample board holds the triangle's equal sides";
    proof.contextManager->InitNewContext(shapes);

    script.Key(Platform::Input::KeyCode::Space);
    Play();
    ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo) << "Space switches to the proof look";
    // The side from (250, 560) to (515, 200), tapped half-way.
    script.Click({382.5f, 380.0f});
    Play();
    bool held = false;
    // Looks through the whole sequence for the very element found on the board; an equal but
    // separate length would not count.
    for (const auto& node : proof.inputManager->inputCombos) {
        held = held || node->element == left;
    }
    EXPECT_TRUE(held) << "the tapped length is the proof sequence's node";
}

TEST_F(BoardSceneDrawing, TheTriangleWearsItsFaceAwakeAndItsEyesMove)
{
    namespace Characters = Mirabon::Zovudedu::Core::Elements::Characters;
    auto& faces = Characters::ElementCharacterManager::Instance();
    ASSERT_EQ(faces.GetLNonHUDCharacter().size(), 1u) << "the triangle's face, made on its first draw";
    const auto face = faces.GetLNonHUDCharacter().front();
    EXPECT_TRUE(std::dynamic_pointer_cast<Characters::ElementCharacterTriangle>(face));
    ASSERT_TRUE(face->GetCrtTexBody()) << "our body picture";
    EXPECT_TRUE(face->CanDraw());
    // A plain pointer into the face's behaviour, not owned here. It is read again in the loop at
    // the end, so the face has to be kept until then.
    auto* idle =
        dynamic_cast<Characters::Behaviour::CharacterBehaviourStateIdle*>(face->GetBehavior()->GetCurrentState());
    ASSERT_NE(idle, nullptr) << "awake";

    // Drawn into a picture: the eye's white above the resting pupil, wherever the
    // breathing's scale about the centre of gravity puts it.
    {
        // The same size as the board's 1024 by 768 screen, so screen positions can be used as
        // pixel positions without scaling.
        auto target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
        // Black gives a known ground that neither check accepts: the pupil's ink differs from it
        // by 29, 29 and 43 per channel, well beyond the tolerance of 8.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        Platform::Render::RenderTexture::SetActive(target);
        faces.Draw();
        // The target is released before the loop below steps more frames, which would otherwise
        // draw into this picture.
        Platform::Render::RenderTexture::SetActive(nullptr);
        using Mirabon::Zovudedu::Utilities::GUIUtility;
        const Vector2 pivot = face->GetBodyPivot();
        // Screen y grows downwards, so the subtraction goes up from the eye's centre. At 0.9 of
        // the radius the point is still inside the eye but near its rim, clear of the pupil.
        const Vector2 white =
            GUIUtility::AdaptRealToScreen(face->m_EyeCenter - Vector2{0.0f, 0.9f * face->m_EyeRadius});
        const Vector2 scale = face->GetGlobalScale();
        // Applies the face's scale about the pivot by hand. With a scale of 1.3, a point 20 pixels
        // above the pivot is drawn 26 pixels above it.
        const Vector2 at{pivot.x + (white.x - pivot.x) * scale.x, pivot.y + (white.y - pivot.y) * scale.y};
        // The eye's "#ffffff" above the pupil's ink "#1d1d2b", within 8 per channel.
        const auto pixel = target->GetPixel32(static_cast<int>(at.x), 767 - static_cast<int>(at.y));
        EXPECT_TRUE(Platform::Testing::RgbNear(pixel, {255, 255, 255, 255}, 8)) << "the eye's white";
        const Vector2 pupil = GUIUtility::AdaptRealToScreen(face->m_PupilCenter);
        const Vector2 pat{pivot.x + (pupil.x - pivot.x) * scale.x, pivot.y + (pupil.y - pivot.y) * scale.y};
        // The picture's rows count from the bottom and the screen's from the top, so screen row 0
        // is read at row 767.
        const auto dark = target->GetPixel32(static_cast<int>(pat.x), 767 - static_cast<int>(pat.y));
        EXPECT_TRUE(Platform::Testing::RgbNear(dark, Platform::Testing::Hex("#1d1d2b"), 8)) << "the pupil";
    }

    // Within its rest of 2 to 3 s it looks around or blinks; it breathes all along.
    bool eyesMoved = false;
    float widest = 0.0f;
    // 200 frames of 0.02 s make 4 s, longer than the longest rest of 3 s, so one eye movement must
    // fall within the loop.
    for (int i = 0; i < 200 && !eyesMoved; ++i) {
        loop->Step(kFrame);
        eyesMoved = idle->m_CrtEyeAnim != nullptr;
        // The loop ends with the first eye movement, so the breathing has to pass 1.3 in the
        // frames up to then.
        widest = std::max(widest, face->GetGlobalScale().x);
    }
    EXPECT_TRUE(eyesMoved);
    EXPECT_GT(widest, 1.3f) << "breathing";
}

TEST_F(BoardSceneDrawing, InTheNightLookTappingTheTwoEqualSidesMorphsTheTriangleAndTheGoalCountsIt)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Core::Proofs::ComboDefinitionBank;
    auto& goals = *level->comboManager->goalManager;
    // An ASSERT, because the goal is read by index 0 at the end of the test.
    ASSERT_EQ(goals.comboGoals.size(), 1u) << "the sample level's isosceles goal";
    script.Key(Platform::Input::KeyCode::Space);
    Play();
    ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo);
    // The triangle's face (beside the goal line through its apex), then its two
    // equal sides half-way.
    script.Click({470.0f, 440.0f});
    Play();
    ASSERT_TRUE(level->comboManager->contextManager->contextDefine) << "the triangle is the context";
    script.Click({382.5f, 380.0f});
    // Queued right behind the first side's tap, with no settling frames between. The two spots are
    // 265 pixels apart and must be taken as two taps, not as a double tap.
    script.Click({647.5f, 380.0f});
    Play();
    ASSERT_EQ(ComboDefinitionBank::triangleShapeActions.size(), 1u) << "the isosceles proof started its morph";
    // Copied here, so the later look at m_Morphing does not depend on what the list holds once the
    // morph is over.
    const auto morph = ComboDefinitionBank::triangleShapeActions[0];
    EXPECT_TRUE(morph->m_ShapeTo->IsExactly<ElementShapeTriIso>());
    // 120 frames are 2.4 s, by which time the morph must have finished and changed the board.
    loop->Steps(120, kFrame);
    EXPECT_FALSE(morph->m_Morphing);
    bool iso = false;
    bool plain = false;
    // Both flags are gathered over the full list, so a board that kept the plain triangle beside
    // the new one would fail too.
    for (const auto& e : level->elementGraphManager->GetFullElements(true)) {
        iso = iso || e->IsExactly<ElementShapeTriIso>();
        plain = plain || e->IsExactly<ElementShapeTriBase>();
    }
    EXPECT_TRUE(iso) << "the isosceles triangle replaced the plain one";
    EXPECT_FALSE(plain);
    // Exactly 1: the proof has to be counted, and counted once.
    EXPECT_EQ(goals.comboGoals[0]->descriptor->crtNb, 1);
    EXPECT_TRUE(goals.IsGameWon());
}

TEST_F(BoardSceneDrawing, InTheNightLookTheContextTriangleGlowsAndTappedEqualLengthsPulseTogether)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    using Mirabon::Zovudedu::Actions::ActCbSelectLength;
    auto& proof = *level->comboManager;
    ElementBase::ElementList shapes;
    std::vector<std::shared_ptr<ElementBase>> lengths;
    for (const auto& e : level->elementGraphManager->GetFullElements(true)) {
        if (ElementKind::Is(*e, EltKind::Shape)) {
            shapes.push_back(e);
        }
        if (ElementKind::Is(*e, EltKind::Length)) {
            lengths.push_back(e);
        }
    }
    ASSERT_EQ(shapes.size(), 1u);
    // Guards the two index reads below. Index 0 is taken as the left side and 1 as the right, so
    // the test relies on the graph listing them in that order.
    ASSERT_EQ(lengths.size(), 2u) << "the triangle's two equal sides";
    const auto& left = lengths[0];
    const auto& right = lengths[1];

    script.Key(Platform::Input::KeyCode::Space);
    Play();
    ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo);
    // The triangle as the play scene selects it at the start: it glows with
    // sparkles along its three sides.
    proof.contextManager->InitNewContext(shapes);
    const auto highlight = proof.contextManager->actionContext;
    ASSERT_TRUE(highlight);
    // One particle line for each side of the triangle.
    EXPECT_EQ(highlight->m_ParticleLine.size(), 3u);

    // Each tap pulses its length to 1.5 times its width; the second, of the same
    // colour, starts the first one's pulse over.
    const auto widest = [&](const std::shared_ptr<ElementBase>& l, Vector2 at) {
        script.Click(at);
        float most = 0.0f;
        // The factor rests at 1 and most starts at 0, so the second condition makes sure that at
        // least one frame is sampled even if the script is already done.
        for (int i = 0; i < 400 && (!script.Done() || most < 1.0f); ++i) {
            loop->Step(kFrame);
            most = std::max(most, l->m_SkinBase->GetWidthMeshFactor());
        }
        // As many frames as Play would settle for, but sampled one by one, since a peak between
        // the tap and the last frame would otherwise be missed.
        for (int i = 0; i < 25; ++i) {
            loop->Step(kFrame);
            most = std::max(most, l->m_SkinBase->GetWidthMeshFactor());
        }
        return most;
    };
    // The limit of 1.4 is a little under the peak of 1.5, which may fall between two sampled
    // frames.
    EXPECT_GT(widest(left, {382.5f, 380.0f}), 1.4f) << "the left side pulses";
    const auto pulses = level->actionManager->GetActionsOfType<ActCbSelectLength>();
    ASSERT_EQ(pulses.size(), 1u);
    // Another 1.5 s after the half second spent in the lambda puts the left pulse about 2 s into
    // its 3 s, so it has come down and has room to rise.
    loop->Steps(75, kFrame);
    // Has to be read before the right side is tapped, because that tap is what starts the left
    // pulse over.
    const float leftBefore = left->m_SkinBase->GetWidthMeshFactor();
    EXPECT_GT(widest(right, {647.5f, 380.0f}), 1.4f) << "the right side pulses";
    EXPECT_GT(left->m_SkinBase->GetWidthMeshFactor(), leftBefore) << "the left one rose again";
    // One action per length: starting the left pulse over must not leave a further action behind.
    EXPECT_EQ(level->actionManager->GetActionsOfType<ActCbSelectLength>().size(), 2u);
    EXPECT_EQ(proof.inputManager->inputCombos.size(), 2u);
    // The pulses settle back after their 3 s.
    loop->Steps(200, kFrame);
    // 200 frames are 4 s, longer than a pulse, so the factor must be back at its resting value and
    // not just near it.
    EXPECT_FLOAT_EQ(left->m_SkinBase->GetWidthMeshFactor(), 1.0f);
    EXPECT_FLOAT_EQ(right->m_SkinBase->GetWidthMeshFactor(), 1.0f);
}

// A stroke through the corners in turn, one mouse move a frame, 8 pixels apart.
void Trace(Platform::Input::InputScript& script, const std::vector<Vector2>& corners)
{
    // The position is copied into the step, because steps run later, when the script is played,
    // and the caller's list may be gone by then. The list must hold at least one corner, as
    // front() on an empty vector is undefined.
    script.Then([at = corners.front()](Platform::Input::InputInjector& in) { in.PressMouseButton(0, at); });
    for (std::size_t c = 1; c < corners.size(); ++c) {
        const Vector2 a = corners[c - 1];
        const Vector2 b = corners[c];
        // From (250, 560) to (780, 560) is 530 pixels, which gives 66 steps of just over 8. The
        // minimum of 1 keeps two equal corners from causing a division by zero below.
        const int steps = std::max(1, static_cast<int>(Vector2::Distance(a, b) / 8.0f));
        for (int i = 1; i <= steps; ++i) {
            // Counting from 1 leaves out the starting corner, where the pointer already is, and
            // the last step lands on b, so corners are hit and not cut.
            const Vector2 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
            script.Then([p](Platform::Input::InputInjector& in) { in.MoveMouse(p); });
        }
    }
    script.Then([at = corners.back()](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, at); });
}

// Returns the board's own elements in the graph's order and not copies, so callers can compare
// results to see whether the same shape is still there.
std::vector<std::shared_ptr<ElementBase>> Shapes(const LevelController& level)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    std::vector<std::shared_ptr<ElementBase>> found;
    for (const auto& e : level.elementGraphManager->GetFullElements(true)) {
        if (ElementKind::Is(*e, EltKind::Shape)) {
            found.push_back(e);
        }
    }
    return found;
}

TEST_F(BoardSceneDrawing, InTheNightLookATriangleTracedThroughItsPointsMorphsTheStrokeAndIsTheContext)
{
    const Vector2 a{250, 560}, b{780, 560}, c{515, 200};
    // The sample's own triangle leaves the board, so the traced one is new.
    const auto sample = Shapes(*level);
    ASSERT_EQ(sample.size(), 1u);
    // With the sample still there, the trace would select it instead of building a shape, as the
    // day-look test below shows.
    level->elementGraphManager->RemoveElt(sample.front());
    ASSERT_TRUE(Shapes(*level).empty());

    script.Key(Platform::Input::KeyCode::Space);
    Play();
    ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo);
    // Ends where it began, so the outline is closed. The three sides take 66, 55 and 55 moves,
    // which fits well within the 400 frames allowed below.
    Trace(script, {a, b, c, a});
    bool morphed = false;
    // Play would add half a second of frames and so run past the morph, which lasts a third of a
    // second.
    for (int i = 0; i < 400 && !script.Done(); ++i) {
        loop->Step(kFrame);
    }
    // The morph starts at the drag's end and slides the stroke for a third of a second.
    const auto& pens = Mirabon::Zovudedu::Input::TouchPenManager::Instance().touches;
    ASSERT_FALSE(pens.empty());
    // Copied, so the pen used for the trace stays at hand while frames are stepped, whatever
    // happens to the list of touches.
    const auto pen = pens.back();
    // The morph has five frames, a tenth of a second, to begin after the script has run out.
    for (int i = 0; i < 5 && !morphed; ++i) {
        loop->Step(kFrame);
        morphed = pen->m_Morpher->isMorphing;
    }
    ASSERT_TRUE(morphed) << "the traced stroke morphs";
    EXPECT_TRUE(Shapes(*level).empty()) << "the shape waits for the morph";
    // Kept from here on, so the stroke can still be asked at the end of the test whether it was
    // destroyed.
    const auto stroke = pen->m_CurrentShapeDrawnByUser;
    ASSERT_TRUE(stroke) << "the stroke is drawn on the board";
    // A third of a second is about 17 frames, so 20 take the morph past its end, where the
    // triangle is added.
    loop->Steps(20, kFrame);

    const auto shapes = Shapes(*level);
    ASSERT_EQ(shapes.size(), 1u) << "the morph added the triangle";
    EXPECT_TRUE(shapes.front()->IsExactly<Mirabon::Zovudedu::Core::Elements::ElementShapeTriBase>());
    const auto& context = level->comboManager->contextManager->currentContextElements;
    ASSERT_EQ(context.size(), 1u);
    EXPECT_EQ(context.front(), shapes.front()) << "the traced triangle is the proof context";
    const auto corners = shapes.front()->GetPntShape();
    ASSERT_TRUE(corners);
    // Each expected corner is looked for among all the shape's points, so neither the starting
    // corner nor the direction matters. The 0.01 tolerance demands the board's points and not
    // merely places near them.
    for (const Vector2 corner : {a, b, c}) {
        bool found = false;
        for (const Vector2 p : *corners) {
            found = found || Vector2::Distance(p, corner) < 0.01f;
        }
        EXPECT_TRUE(found) << corner.x << ", " << corner.y;
    }
    loop->Steps(60, kFrame);
    EXPECT_TRUE(stroke->IsDestroyed()) << "the stroke faded out";
}

TEST_F(BoardSceneDrawing, TracingTheSampleTriangleInTheDayLookSelectsItWithoutASecondCopy)
{
    const Vector2 a{250, 560}, b{780, 560}, c{515, 200};
    const auto sample = Shapes(*level);
    ASSERT_EQ(sample.size(), 1u);
    // Starts at the apex, and no Space is pressed before it, so the trace is made in the
    // construction look.
    Trace(script, {c, a, b, c});
    Play();
    // Together with Play's settling frames this is over a second, so a copy added late, at the end
    // of a morph, would be on the board by now.
    loop->Steps(30, kFrame);
    // Compares the lists element by element as pointers, so a second triangle fails the check and
    // so does an equal one put in the sample's place.
    EXPECT_EQ(Shapes(*level), sample);
    const auto& context = level->comboManager->contextManager->currentContextElements;
    ASSERT_EQ(context.size(), 1u);
    EXPECT_EQ(context.front(), sample.front());
}

} // namespace
