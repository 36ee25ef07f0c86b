// The board scene's direction markers, driven by scripted input: the base of the
// triangle and its parallel through the apex carry a pair of one group; in the
// proof look a tap on the base's marker selects it, and "M" makes the pair dance.
// Drawing the base again makes it blink. In the proof look both markers wear
// their faces.
#include "BoardDemoScene.h"
#include "BoardDemoSceneTest.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/characters/ElementCharacterMac.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/proofs/effects/highlights/ActionHighLightElt.h"
#include "game/proofs/effects/markers/ActionHighlightMacaron.h"
#include "game/proofs/effects/markers/ActionMacaronAltInterne.h"
#include "game/testing/GameState.h"
#include "game/testing/HueShift.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;

// `macs` is a plain pointer into the current level, so it holds only until the board is torn down.
// SetUp fetches it again, which the test that rebuilds its board halfway depends on.
class BoardSceneMarkers : public Demo::Testing::BoardDemoSceneTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base's SetUp returns from here too, before `level` is used.
        ASSERT_NO_FATAL_FAILURE(BoardDemoSceneTest::SetUp());
        macs = level->elementGraphManager->elementMacaronManager.get();
    }
    // Finds a marker by its height, within 1 of the base's y of 560, or gives null. Where two
    // markers lie on the base, the first in the list is returned, the one of the apex's pair. The
    // tests fetch it before the dance, since a dancing marker changes its position.
    std::shared_ptr<ElementMacaron> OnBase() const
    {
        for (const auto& m : macs->m_LMac) {
            if (std::abs(m->m_Pnt.y - 560.0f) < 1.0f) {
                return m;
            }
        }
        return nullptr;
    }

    ElementMacaronManager* macs = nullptr;
};

TEST_F(BoardSceneMarkers, TheParallelsCarryAPairAndATapOnTheBasesMarkerSelectsIt)
{
    // The pair of the apex's parallel, then the pair of the parallel below the base.
    ASSERT_EQ(macs->m_LMac.size(), 4u);
    // Markers 0 and 1 form the first pair; marker 2 begins the second, so its group has to differ.
    EXPECT_EQ(macs->m_LMac[0]->m_GroupID, macs->m_LMac[1]->m_GroupID);
    EXPECT_NE(macs->m_LMac[0]->m_GroupID, macs->m_LMac[2]->m_GroupID);
    const auto marker = OnBase();
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->m_Pnt.x, 400.0f, 1e-3f) << "level with the position the pair was made at";

    auto& proof = *level->comboManager;
    ElementBase::ElementList shapes;
    for (const auto& e : level->elementGraphManager->GetFullElements(true)) {
        if (ElementKind::Is(*e, EltKind::Shape)) {
            shapes.push_back(e);
        }
    }
    ASSERT_EQ(shapes.size(), 1u);
    // The triangle is made the context directly, without a tap, before the look changes; the only
    // click of this test is the one on the marker.
    proof.contextManager->InitNewContext(shapes);

    script.Key(Platform::Input::KeyCode::Space);
    Play();
    ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo);
    EXPECT_NE(marker->GetCharacter(), nullptr) << "its first draw in the proof look gave it its character";

    script.Click(marker->m_Pnt);
    // Runs just until the click has been played, at most 400 frames, so that the frames sampled
    // below follow directly on the tap.
    for (int i = 0; i < 400 && !script.Done(); ++i) {
        loop->Step(kFrame);
    }
    // Both flags stay set once seen: the node and the highlight may show in different frames and
    // need not last until the twenty-fifth.
    bool held = false;
    bool glowing = false;
    for (int i = 0; i < 25; ++i) {
        loop->Step(kFrame);
        for (const auto& node : proof.inputManager->inputCombos) {
            held = held || node->element == marker;
        }
        glowing = glowing ||
                  !level->actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionHighlightMacaron>().empty();
    }
    EXPECT_TRUE(held) << "the tapped marker is the proof sequence's node";
    EXPECT_TRUE(glowing) << "its selection swells it and glows";
}

TEST_F(BoardSceneMarkers, TheMarkersDanceOnMAndArePickableAgainAfterwards)
{
    const auto marker = OnBase();
    ASSERT_NE(marker, nullptr);
    // A copy, since the marker's own position changes during the dance and is compared with this
    // one twice: different in the middle, equal at the end.
    const Vector2 start = marker->m_Pnt;
    script.Key(Platform::Input::KeyCode::M);
    for (int i = 0; i < 100 && !script.Done(); ++i) {
        loop->Step(kFrame);
    }
    // Ten frames on, the dance is under way but not over, so the checks below see its middle
    // state.
    loop->Steps(10, kFrame);
    using Dance = Mirabon::Zovudedu::Actions::ActionMacaronAltInterne;
    ASSERT_EQ(level->actionManager->GetActionsOfType<Dance>().size(), 1u);
    EXPECT_FALSE(marker->m_DrawCollision) << "not picked while it dances";
    EXPECT_NE(marker->m_Pnt, start);
    EXPECT_TRUE(Platform::Engine::World::Find("MeshPara")) << "the band between the parallels lights up";

    // Long enough for the dance to end by itself; picking, position and band must then all be as
    // before it.
    loop->Steps(160, kFrame);
    EXPECT_TRUE(level->actionManager->GetActionsOfType<Dance>().empty());
    EXPECT_TRUE(marker->m_DrawCollision);
    EXPECT_NEAR(marker->m_Pnt.x, start.x, 1e-3f) << "back where it stood";
    EXPECT_FALSE(Platform::Engine::World::Find("MeshPara")) << "the band is gone";
}

// Plays the same course twice, ending the triangle's context once by cancelling it and once by
// starting another. The second pass builds a new board, so nothing the first one left behind can
// affect its count.
TEST_F(BoardSceneMarkers, InTheTrianglesContextTheDancesHighlightsEndWithTheContext)
{
    // Captures the fixture and not the level, so after the rebuild it counts the actions of the
    // new level.
    const auto highlights = [this] {
        return level->actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionHighlightMacaron>().size();
    };
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "another context");
        if (!cancel) {
            TearDown();
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        // Taken inside the loop, after the rebuild; a reference from the first pass would point
        // into the level torn down.
        auto& contexts = *level->comboManager->contextManager;
        for (const auto& e : level->elementGraphManager->GetFullElements(true)) {
            if (ElementKind::Is(*e, EltKind::Shape)) {
                contexts.InitNewContext({e});
            }
        }
        const auto marker = OnBase();
        ASSERT_NE(std::find(contexts.filteredElements.begin(), contexts.filteredElements.end(), marker),
                  contexts.filteredElements.end())
            << "the base's marker is offered by the triangle";
        script.Key(Platform::Input::KeyCode::M);
        Play(200); // the dance is over, the highlights' glow too
        // Highlights must still be running here, or finding none at the end would say nothing
        // about the context.
        ASSERT_GT(highlights(), 0u) << "the bolts from the triangle keep them on";
        if (cancel) {
            contexts.CancelCurrentContext();
        } else {
            // The parallel through the apex.
            ElementBase::ElementList parallel;
            // Picks the line whose first point lies within 1 of y 200, the apex's height. The kind
            // is tested first, because the static cast is only valid for lines.
            for (const auto& e : level->elementGraphManager->GetFullElements(true)) {
                if (ElementKind::Is(*e, EltKind::Line) &&
                    std::abs(static_cast<const ElementLineBase&>(*e).m_P1.y - 200.0f) < 1.0f) {
                    parallel = {e};
                }
            }
            ASSERT_EQ(parallel.size(), 1u);
            contexts.InitNewContext(parallel);
        }
        // The highlights get two frames to end after the context has gone.
        loop->Steps(2, kFrame);
        EXPECT_EQ(highlights(), 0u);
    }
}

TEST_F(BoardSceneMarkers, DrawingTheBaseAgainMakesTheExistingBaseBlinkAndRest)
{
    // The existing base is looked up before the stroke, from its left end at (250, 560) towards
    // the right, so that the alpha checked at the end belongs to the old line.
    const auto base = level->elementGraphManager->GetSubSegFromPntDir({250, 560}, {1, 0}, -1.0f);
    ASSERT_NE(base, nullptr);
    script.Drag({250, 560}, {780, 560}, 30);
    bool blinked = false;
    // Stops only when the stroke is finished and a blink was seen, so a blink that starts some
    // frames after the release still counts; without one the loop gives up after 400 frames.
    for (int i = 0; i < 400 && !(script.Done() && blinked); ++i) {
        loop->Step(kFrame);
        blinked = blinked ||
                  !level->actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionHighLightElt>().empty();
    }
    EXPECT_TRUE(blinked) << "the line drawn twice blinks";
    loop->Steps(150, kFrame);
    EXPECT_TRUE(level->actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionHighLightElt>().empty());
    EXPECT_FLOAT_EQ(base->m_SkinBase->GetColorA(), 0.25f) << "five blinks, a fade, then its resting alpha";
}

// Draws the characters alone into a black texture and reads single pixels from it, so that neither
// the board nor the markers' own drawing can supply the expected colours.
TEST_F(BoardSceneMarkers, InTheProofLookBothMarkersWearTheirFacesInTheirGroupsColour)
{
    namespace Characters = Mirabon::Zovudedu::Core::Elements::Characters;
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    script.Key(Platform::Input::KeyCode::Space);
    for (int i = 0; i < 100 && !script.Done(); ++i) {
        loop->Step(kFrame);
    }
    // Some frames in the proof look, since a marker gets its character when it is first drawn
    // there.
    loop->Steps(5, kFrame);
    ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo);
    ASSERT_EQ(macs->m_LMac.size(), 4u) << "two pairs";

    auto target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
    Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
    Platform::Render::RenderTexture::SetActive(target);
    Characters::ElementCharacterManager::Instance().Draw();
    Platform::Render::RenderTexture::SetActive(nullptr);
    // Screen positions count y from the top, the texture's rows from the bottom: y 560 is read
    // from row 207, y 0 from row 767.
    const auto pixel = [&target](Vector2 screen) {
        return target->GetPixel32(static_cast<int>(screen.x), 767 - static_cast<int>(screen.y));
    };

    // Body colours by group, filled once per marker and compared after the loop.
    std::map<int, std::vector<Platform::Core::Color32>> bodies;
    for (const auto& marker : macs->m_LMac) {
        const auto face = std::dynamic_pointer_cast<Characters::ElementCharacterMac>(marker->GetCharacter());
        ASSERT_NE(face, nullptr) << "the marker's own face";
        ASSERT_TRUE(face->CanDraw());
        EXPECT_EQ(face->m_RBody, marker->GetDrawRect()) << "the face stands where the marker does";
        // Offsets from the body's centre, through the breathing's scale about it.
        const Vector2 pivot = face->GetBodyPivot();
        const Vector2 scale = face->GetGlobalScale();
        // Maps a board position to where the breathing face shows it: first to the screen, then
        // scaled about the pivot. With the pivot at x 400 and a scale of 1.1, screen x 410 becomes
        // 411. Without this the samples near an edge, such as the eye's white, could miss their
        // part.
        const auto at = [&](Vector2 board) {
            const Vector2 s = GUIUtility::AdaptRealToScreen(board);
            return Vector2{pivot.x + (s.x - pivot.x) * scale.x, pivot.y + (s.y - pivot.y) * scale.y};
        };
        // The eye's "#ffffff" above the pupil's ink "#1d1d2b", within 8 per channel.
        EXPECT_TRUE(Platform::Testing::RgbNear(pixel(at(face->m_EyeCenter - Vector2{0.0f, 0.9f * face->m_EyeRadius})),
                                               {255, 255, 255, 255}, 8))
            << "the eye's white";
        EXPECT_TRUE(Platform::Testing::RgbNear(pixel(at(face->m_PupilCenter)), Platform::Testing::Hex("#1d1d2b"), 8))
            << "the pupil";
        // Below the eye, inside the round body: the body's red, "#e53935", through the
        // face's hue-shift material (within 8 per channel for the read-back).
        const auto body = pixel(at(face->m_RBody.center() + Vector2{0.0f, 0.25f * face->m_RBody.width}));
        ASSERT_TRUE(face->m_Material);
        // The expected red goes through the hue shift of this marker's own material, so the check
        // holds for whatever colour its group has.
        EXPECT_TRUE(Platform::Testing::RgbNear(
            body, Mirabon::Zovudedu::Testing::HueShifted(Platform::Testing::Hex("#e53935"), *face->m_Material), 8))
            << "the body in its group's colour";
        bodies[marker->m_GroupID].push_back(body);
    }
    // One group, one colour (within 8 per channel for the read-back).
    ASSERT_EQ(bodies.size(), 2u);
    // Each group must have given exactly two colours before they are compared by index.
    for (const auto& [group, pair] : bodies) {
        ASSERT_EQ(pair.size(), 2u) << "group " << group;
        EXPECT_TRUE(Platform::Testing::ColourNear(pair[0], pair[1], 8)) << "group " << group;
    }
}

} // namespace
