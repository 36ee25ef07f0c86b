/*
 * Checks on a running scene when ribbons are built, rebuilt, hidden, recoloured and removed, and
 * how the feedback line shapes itself. Visibility depends on an element's time stamp, so the
 * helpers stamp the drawn elements before they step the loop; the carrier helpers also call Draw,
 * which gives new pieces their ribbons. RibbonVertices and RibbonOutline then read what the trail
 * last built, and tests compare that with an earlier copy or with the skin's present points.
 */
#include "game/elements/skins/fx/SkinFxMeshBehaviour.h"
#include "game/elements/skins/fx/SkinLineWisplet.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/SkinLengthBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/display/FxTrail.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/BoardScene.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Skins;
using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Display::ShapeManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Display::FxTrail;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using Platform::Render::Material;
using Platform::Render::Renderer;
using State = ElementBase::State;

// One step of the loop in seconds; the frame counts in the hiding tests are multiples of it.
constexpr double kFrame = 1.0 / 30.0;

// An element whose outline is a plain stroke, standing for lengths.
class Stroke : public ElementBase {
public:
    // Stroke is neither a line class nor a circle, so Init leaves m_CanRecompute true and its
    // ribbon follows the skin's requests.
    std::optional<std::vector<Vector2>> GetPntShape() const override { return points; }
    std::vector<Vector2> points{{400, 384}, {600, 384}};
};

class SkinMeshes : public Mirabon::Zovudedu::Testing::BoardSceneTest {
protected:
    void SetUp() override
    {
        BoardSceneTest::SetUp();
        BoardScene(320, 240, false);
    }

    // Steps frames, the elements drawn in each.
    void Frames(int count, const std::vector<ElementBase*>& drawn)
    {
        for (int i = 0; i < count; ++i) {
            for (ElementBase* e : drawn) {
                // Stamped with the time the coming step will reach, so the element counts as drawn
                // in that very frame and not one frame earlier.
                e->m_TimeStamp = Time::time() + static_cast<float>(kFrame);
            }
            loop->Step(kFrame);
        }
    }

    // The filled slots of a carrier.
    static std::vector<ElementBase*> Pieces(const ElementCargoLine& cargo)
    {
        std::vector<ElementBase*> drawn;
        for (const auto& piece : cargo.m_LSubElt) {
            // Slots can be empty, so the count of this list is the number of real pieces. The
            // pointers are borrowed and hold as long as the carrier keeps its pieces.
            if (piece) {
                drawn.push_back(piece.get());
            }
        }
        return drawn;
    }

    // Steps frames, the carrier and its pieces drawn in each.
    void DrawCarrier(int count, ElementCargoLine& cargo)
    {
        for (int i = 0; i < count; ++i) {
            // Draw comes before the step, so that a piece made by a split has its ribbon when the
            // frame is updated. The pieces are listed again in each round for the same reason.
            cargo.Draw();
            Frames(1, Pieces(cargo));
        }
    }

    // The pieces of every carrier of the board.
    static std::vector<ElementBase*> Pieces(const ElementGraphManager& graph)
    {
        std::vector<ElementBase*> drawn;
        for (const auto& piece : graph.GetLSubEltFromCargo()) {
            drawn.push_back(piece.get());
        }
        return drawn;
    }

    // Steps frames, every carrier of the board and their pieces drawn in each.
    void DrawBoard(int count, const ElementGraphManager& graph)
    {
        for (int i = 0; i < count; ++i) {
            for (const auto& carrier : graph.GetLCargo()) {
                carrier->Draw();
            }
            // One step for the whole board, after all carriers are drawn: the clock moves by one
            // frame however many carriers there are.
            Frames(1, Pieces(graph));
        }
    }

    static float RibbonWidth(const GameObject& ribbon)
    {
        const auto trail = ribbon.GetComponent<FxTrail>();
        const auto& v = trail->m_TheMesh->vertices();
        // The first two vertices lie across the ribbon's start, so their distance is its full
        // width. at() throws on an empty mesh instead of reading past its end.
        return (v.at(0) - v.at(1)).magnitude();
    }
};

TEST_F(SkinMeshes, AVisibleLengthIsRebuiltTwiceAsWideButASegmentIsNot)
{
    SkinManager::Instance().SetStyle("Default");
    auto length = ElementBase::Make<Stroke>();
    auto lengthSkin = std::make_shared<SkinLengthBase>(length.get());
    length->m_SkinBase = lengthSkin;
    auto segment = ElementBase::Make<ElementLineSegment>(Vector2{400, 500}, Vector2{600, 500}, State::Starter);
    auto segmentSkin = segment->GetSkinLine();

    auto lengthRibbon = ShapeManager::Instance().CreateRibbonMeshFromSkin(lengthSkin);
    auto segmentRibbon = ShapeManager::Instance().CreateRibbonMeshFromSkin(segmentSkin);
    ASSERT_TRUE(lengthRibbon && segmentRibbon);
    const float base = RibbonWidth(*lengthRibbon);
    EXPECT_GT(base, 0.0f) << "built at once when bound";
    EXPECT_NEAR(RibbonWidth(*segmentRibbon), base, 1e-3f) << "both 5 units either side";
    // Init runs in a visible frame, so after these two it is settled that the segment ignores
    // requests, before the factors change.
    Frames(2, {length.get(), segment.get()});

    // ComputeMesh multiplies width by this factor, so a rebuilt ribbon doubles. Both skins get the
    // same factor, which leaves the kind of element as the reason for the different results.
    lengthSkin->SetWidthMeshFactor(2.0f);
    segmentSkin->SetWidthMeshFactor(2.0f);
    Frames(1, {length.get(), segment.get()});
    EXPECT_NEAR(RibbonWidth(*lengthRibbon), 2.0f * base, 1e-3f);
    EXPECT_NEAR(RibbonWidth(*segmentRibbon), base, 1e-3f) << "line ribbons are built once";
}

// Every ribbon's vertices, by the skin it follows.
std::map<const SkinEltBase*, std::vector<Platform::Core::Vector3>> RibbonVertices()
{
    std::map<const SkinEltBase*, std::vector<Platform::Core::Vector3>> ribbons;
    for (const auto& mesh : World::FindObjectsOfType<Fx::SkinFxMeshBehaviour>()) {
        const auto trail = mesh->GetComponent<FxTrail>();
        if (mesh->m_SkinLB && trail && trail->m_TheMesh) {
            // A copy of the vertices, so a map taken earlier keeps the old shape when the mesh is
            // built again. The skin's address is the key, which lets two maps be matched piece by
            // piece.
            ribbons[mesh->m_SkinLB.get()] = trail->m_TheMesh->vertices();
        }
    }
    return ribbons;
}

// The polyline a piece's ribbon was last built from, or none without a ribbon.
std::optional<std::vector<Vector2>> RibbonOutline(const ElementBase& piece)
{
    const auto mesh = piece.m_SkinBase
                          ? std::dynamic_pointer_cast<Fx::SkinFxMeshBehaviour>(piece.m_SkinBase->GetMeshBehaviour())
                          : nullptr;
    if (!mesh || !mesh->m_Trail) {
        return std::nullopt;
    }
    // The trail keeps the points of its last build. A ribbon that was not rebuilt therefore still
    // gives the old ends, which is what the callers look for.
    return mesh->m_Trail->m_LPnt;
}

TEST_F(SkinMeshes, SplittingACarrierPieceRebuildsOnlyTheShortenedPiecesRibbon)
{
    // A drawn carrier of three pieces; a crossing point then splits the middle one.
    auto cargo = ElementBase::Make<ElementCargoLine>(Vector2{300, 400}, Vector2{700, 400});
    // Four points on one line: the segment added next is cut into 300 to 450, 450 to 550 and 550
    // to 700.
    for (const float x : {300.0f, 450.0f, 550.0f, 700.0f}) {
        ASSERT_TRUE(cargo->AddElt(ElementBase::Make<ElementPoint>(Vector2{x, 400}, State::Constructed)));
    }
    cargo->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{300, 400}, Vector2{700, 400}, State::Starter));
    ASSERT_EQ(Pieces(*cargo).size(), 3u);
    DrawCarrier(3, *cargo);
    const auto before = RibbonVertices();
    ASSERT_EQ(before.size(), 3u);

    // The point at 500 falls inside the piece from 450 to 550, so three pieces become four while
    // the outer two keep their ends.
    ASSERT_TRUE(cargo->AddElt(ElementBase::Make<ElementPoint>(Vector2{500, 400}, State::Constructed)));
    ASSERT_EQ(Pieces(*cargo).size(), 4u);
    DrawCarrier(3, *cargo);
    const auto after = RibbonVertices();
    ASSERT_EQ(after.size(), 4u) << "the new half gets a ribbon of its own on its first draw";
    // After the split slot 3 holds the piece that was there before, now shorter, and slot 2 the
    // new half; the last two checks confirm that slot 2's skin was unknown earlier.
    const auto& shortened = *cargo->m_LSubElt[3];
    for (const auto& [skin, vertices] : before) {
        ASSERT_TRUE(after.count(skin));
        if (skin == shortened.m_SkinBase.get()) {
            EXPECT_NE(after.at(skin), vertices) << "the split piece's ribbon is built again";
        } else {
            EXPECT_EQ(after.at(skin), vertices) << "a piece the split did not touch keeps its ribbon";
        }
    }
    // Different vertices alone would not show that the new shape is the right one, so the outline
    // is also compared with the skin's present points.
    EXPECT_EQ(RibbonOutline(shortened), shortened.m_SkinBase->GetLPntShape()) << "at the piece's new ends";
    const auto* half = cargo->m_LSubElt[2]->m_SkinBase.get();
    ASSERT_TRUE(after.count(half));
    EXPECT_FALSE(before.count(half));
}

TEST_F(SkinMeshes, SplitPiecesOfATargetLineAreDrawnAtTheTargetsWidth)
{
    // A clone's skin starts at the looks' base width of 5; its first draw gives
    // it the target's 10 before the width is read, also when the clone is split
    // again and its ribbon rebuilt.
    for (const char* look : {"Night", "Day", "Tobrin"}) {
        SCOPED_TRACE(look);
        // Each look starts from a fresh game state and scene, so ribbons and style of the look
        // before cannot affect it.
        Mirabon::Zovudedu::Testing::ResetGameState();
        BoardScene(320, 240, false);
        SkinManager::Instance().SetStyle(look);
        auto cargo = ElementBase::Make<ElementCargoLine>(Vector2{300, 400}, Vector2{700, 400});
        for (const float x : {300.0f, 700.0f}) {
            ASSERT_TRUE(cargo->AddElt(ElementBase::Make<ElementPoint>(Vector2{x, 400}, State::Constructed)));
        }
        cargo->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{300, 400}, Vector2{700, 400}, State::Target));
        DrawCarrier(3, *cargo);
        // The point at 500 cuts the line in two, then the one at 400 cuts the left half again: 300
        // to 400, 400 to 500 and 500 to 700 remain. One of the pieces thus comes from a piece that
        // was itself split.
        for (const float x : {500.0f, 400.0f}) {
            ASSERT_TRUE(cargo->AddElt(ElementBase::Make<ElementPoint>(Vector2{x, 400}, State::Constructed)));
            DrawCarrier(3, *cargo);
        }
        ASSERT_EQ(Pieces(*cargo).size(), 3u);
        for (ElementBase* piece : Pieces(*cargo)) {
            SCOPED_TRACE(piece->m_ID);
            const auto mesh = std::dynamic_pointer_cast<Fx::SkinFxMeshBehaviour>(piece->m_SkinBase->GetMeshBehaviour());
            ASSERT_TRUE(mesh && mesh->m_Trail);
            EXPECT_FLOAT_EQ(piece->m_SkinBase->GetWidth(), 10.0f);
            // The skin's width can be right while the ribbon was built too early with the base
            // width, so the width stored at the last build is checked as well.
            EXPECT_FLOAT_EQ(mesh->m_Trail->m_Width, 10.0f) << "every split piece's ribbon is a target's";
        }
    }
}

TEST_F(SkinMeshes, OnABoardACrossingSegmentLeavesEveryRibbonOnItsPiecesEnds)
{
    // A segment drawn for some frames, then a segment crossing its middle: the
    // crossing point splits the drawn piece in two, in every look.
    for (const char* look : {"Night", "Day", "Tobrin", "Vorrel", "Rastell", "Default"}) {
        SCOPED_TRACE(look);
        Mirabon::Zovudedu::Testing::ResetGameState();
        BoardScene(320, 240, false);
        SkinManager::Instance().SetStyle(look);
        auto level = std::make_unique<LevelController>();
        ElementGraphManager& graph = *level->elementGraphManager;
        // The last four arguments are the same for all additions here, so the lambda leaves just
        // the element to vary.
        const auto add = [&](const std::shared_ptr<ElementBase>& e) { return graph.AddElt(e, 0, {}, true, false); };
        const auto segment = [](Vector2 a, Vector2 b) {
            return ElementBase::Make<ElementLineSegment>(a, b, State::Constructed);
        };
        // The end points go in before their segment, in the same order for both segments.
        ASSERT_TRUE(add(ElementBase::Make<ElementPoint>(Vector2{100, 300}, State::Constructed)));
        ASSERT_TRUE(add(ElementBase::Make<ElementPoint>(Vector2{500, 300}, State::Constructed)));
        ASSERT_TRUE(add(segment({100, 300}, {500, 300})));
        DrawBoard(3, graph);
        ASSERT_EQ(Pieces(graph).size(), 1u);
        // The address is remembered to recognise this piece after the split. The carrier goes on
        // holding it, so the pointer can be compared later.
        ElementBase* const drawnFirst = Pieces(graph)[0];
        ASSERT_TRUE(RibbonOutline(*drawnFirst));

        ASSERT_TRUE(add(ElementBase::Make<ElementPoint>(Vector2{300, 100}, State::Constructed)));
        ASSERT_TRUE(add(ElementBase::Make<ElementPoint>(Vector2{300, 500}, State::Constructed)));
        ASSERT_TRUE(add(segment({300, 100}, {300, 500})));
        DrawBoard(3, graph);
        // The segments meet at (300, 300), where both are cut: 100 to 300 and 300 to 500 on each.
        ASSERT_EQ(Pieces(graph).size(), 4u) << "two halves on each carrier";
        bool sawShortened = false;
        for (ElementBase* piece : Pieces(graph)) {
            const auto& segment = static_cast<const ElementLineSegment&>(*piece);
            SCOPED_TRACE(segment.m_ID);
            const auto outline = RibbonOutline(*piece);
            ASSERT_TRUE(outline) << "every drawn piece has a ribbon";
            EXPECT_EQ(*outline, piece->m_SkinBase->GetLPntShape()) << "the ribbon follows the piece's ends";
            // If a split replaced the drawn piece by two new ones, their fresh ribbons would fit
            // anyway. Finding the old address again proves that an existing ribbon was brought up
            // to date.
            sawShortened = sawShortened || piece == drawnFirst;
        }
        EXPECT_TRUE(sawShortened) << "the first piece was split, not replaced";
        // The level goes before the next round resets the game state and builds a new scene.
        level.reset();
    }
}

TEST_F(SkinMeshes, ResettingEveryMeshLeavesOneRibbonObjectPerElement)
{
    // Undo, redo and the eraser reset every element's display: the old ribbons
    // must leave the scene, or every reset adds a hidden copy of the board.
    auto level = std::make_unique<LevelController>();
    ElementGraphManager& graph = *level->elementGraphManager;
    const auto add = [&](const std::shared_ptr<ElementBase>& e) { return graph.AddElt(e, 0, {}, true, false); };
    for (const auto& [a, b] :
         {std::pair{Vector2{100, 300}, Vector2{500, 300}}, {Vector2{300, 100}, Vector2{300, 500}}}) {
        ASSERT_TRUE(add(ElementBase::Make<ElementPoint>(a, State::Constructed)));
        ASSERT_TRUE(add(ElementBase::Make<ElementPoint>(b, State::Constructed)));
        ASSERT_TRUE(add(ElementBase::Make<ElementLineSegment>(a, b, State::Constructed)));
    }
    const std::vector<ElementBase*> pieces = Pieces(graph);
    ASSERT_EQ(pieces.size(), 4u);
    // Counts mesh components over the whole scene and not by piece, so a ribbon left behind by a
    // reset adds to the number.
    const auto ribbons = [] { return World::FindObjectsOfType<Fx::SkinFxMeshBehaviour>(true).size(); };
    DrawBoard(3, graph);
    const std::size_t before = ribbons();
    // At least, not exactly, four: the scene may hold ribbons that belong to no piece, and the
    // later comparison is with this measured number.
    ASSERT_GE(before, pieces.size()) << "every drawn piece has its ribbon";
    for (int reset = 0; reset < 3; ++reset) {
        // The reset drops the old ribbons, the drawing makes new ones, and the end of the frame
        // clears what was destroyed. If each reset left its four old ribbons behind, three rounds
        // would add twelve.
        graph.ResetEltMesh();
        DrawBoard(3, graph);
        World::Instance().EndOfFrame();
    }
    EXPECT_EQ(ribbons(), before);
    for (ElementBase* piece : pieces) {
        // An equal count could also come from old ribbons that stayed while no new ones were made,
        // so each piece is asked for its own.
        EXPECT_TRUE(RibbonOutline(*piece)) << piece->m_ID << " is drawn again with a ribbon of its own";
    }
    level.reset();
}

TEST_F(SkinMeshes, ErasedPiecesTakeTheirRibbonsOutOfTheScene)
{
    // Two crossing segments, each split in two; then one segment is erased,
    // and then the crossing point, which merges the other segment's halves.
    auto level = std::make_unique<LevelController>();
    ElementGraphManager& graph = *level->elementGraphManager;
    const auto add = [&](const std::shared_ptr<ElementBase>& e) { return graph.AddElt(e, 0, {}, true, false); };
    std::vector<std::shared_ptr<ElementBase>> segments;
    for (const auto& [a, b] :
         {std::pair{Vector2{100, 300}, Vector2{500, 300}}, {Vector2{300, 100}, Vector2{300, 500}}}) {
        ASSERT_TRUE(add(ElementBase::Make<ElementPoint>(a, State::Constructed)));
        ASSERT_TRUE(add(ElementBase::Make<ElementPoint>(b, State::Constructed)));
        segments.push_back(ElementBase::Make<ElementLineSegment>(a, b, State::Constructed));
        ASSERT_TRUE(add(segments.back()));
    }
    const auto ribbons = [] {
        std::size_t live = 0;
        for (const auto& mesh : World::FindObjectsOfType<Fx::SkinFxMeshBehaviour>(true)) {
            // An object already marked as destroyed counts as 0 even if the search still finds its
            // component.
            live += mesh->gameObject()->IsDestroyed() ? 0 : 1;
        }
        return live;
    };
    // Taken before the first draw, so ribbons not made for these pieces cancel out of the sums
    // below.
    const std::size_t empty = ribbons();
    DrawBoard(3, graph);
    ASSERT_EQ(Pieces(graph).size(), 4u);
    EXPECT_EQ(ribbons(), empty + 4);

    // Erasing the second segment takes its two pieces away. The crossing point stays and goes on
    // cutting the first segment, so two pieces are left, not one.
    ASSERT_TRUE(graph.RemoveElt(segments[1], true));
    DrawBoard(3, graph);
    World::Instance().EndOfFrame();
    ASSERT_EQ(Pieces(graph).size(), 2u);
    EXPECT_EQ(ribbons(), empty + 2) << "the erased segment's two pieces";

    // The test did not add this point; it came from the crossing of the two segments.
    const auto crossing = graph.GetPoint(Vector2{300, 300});
    ASSERT_TRUE(crossing);
    // Without the display reset the eraser asks for: the merged piece's ribbon
    // still follows its new ends.
    ASSERT_TRUE(graph.RemoveElt(crossing, false));
    DrawBoard(3, graph);
    World::Instance().EndOfFrame();
    ASSERT_EQ(Pieces(graph).size(), 1u);
    EXPECT_EQ(ribbons(), empty + 1) << "the merged halves";
    // The merged piece reaches from 100 to 500 again, so a ribbon still built for one half would
    // fail here.
    EXPECT_EQ(RibbonOutline(*Pieces(graph)[0]), Pieces(graph)[0]->m_SkinBase->GetLPntShape());
    level.reset();
}

TEST_F(SkinMeshes, AMeshHidesWhenItsElementIsNoLongerDrawnAndShowsWhenDrawnAgain)
{
    auto length = ElementBase::Make<Stroke>();
    auto skin = std::make_shared<SkinLengthBase>(length.get());
    length->m_SkinBase = skin;
    auto ribbon = ShapeManager::Instance().CreateRibbonMeshFromSkin(skin);
    auto renderer = ribbon->GetComponent<Renderer>();
    Frames(2, {length.get()});
    EXPECT_TRUE(renderer->enabled());
    // Seven frames without a stamp are clearly past the limit of five frame times, so rounding of
    // the clock does not decide the result.
    Frames(7, {});
    EXPECT_FALSE(renderer->enabled()) << "more than five frame times since the last draw";
    Frames(1, {length.get()});
    EXPECT_TRUE(renderer->enabled());

    // The element is stamped again in the next frame, so the hiding comes from the cut link
    // between skin and element and not from its age.
    length->DestroySkin();
    Frames(1, {length.get()});
    EXPECT_FALSE(renderer->enabled()) << "a skin whose element let it go is invisible";
}

TEST_F(SkinMeshes, MaterialChangesReachTheRendererInTheNextVisibleFrame)
{
    auto length = ElementBase::Make<Stroke>();
    auto skin = std::make_shared<SkinLengthBase>(length.get());
    length->m_SkinBase = skin;
    // Two materials with the same shader and values: the change is noticed by comparing pointers,
    // not contents.
    auto first = std::make_shared<Material>("Flat/Color");
    auto second = std::make_shared<Material>("Flat/Color");
    skin->SetMaterial(first);
    auto ribbon = ShapeManager::Instance().CreateRibbonMeshFromSkin(skin);
    auto renderer = ribbon->GetComponent<Renderer>();
    auto mesh = ribbon->GetComponent<Fx::SkinFxMeshBehaviour>();
    // Binding happens when the ribbon is made, Start runs with the first frame. The flag and the
    // style name are therefore still unset here.
    EXPECT_FALSE(mesh->m_ObjectIsCreated);
    Frames(1, {length.get()});
    EXPECT_TRUE(mesh->m_ObjectIsCreated);
    EXPECT_EQ(mesh->m_SkinStylePrec, "Night");
    EXPECT_EQ(renderer->sharedMaterial(), first);

    Frames(7, {});
    // The skin has its new material while the mesh is hidden. The mesh does not note it, so the
    // difference is still there when the element is drawn again.
    skin->SetMaterial(second);
    Frames(2, {});
    EXPECT_EQ(renderer->sharedMaterial(), first) << "not while hidden";
    Frames(1, {length.get()});
    EXPECT_EQ(renderer->sharedMaterial(), second);
}

TEST_F(SkinMeshes, APainterRibbonShowsItsStateColourAndTakesTheNextState)
{
    using Platform::Core::Color32;
    using Platform::Render::RenderTexture;
    ShapeManager::Instance().InitScene(); // the mesh camera
    SkinManager::Instance().SetStyle("Rastell");
    auto segment = ElementBase::Make<ElementLineSegment>(Vector2{200, 384}, Vector2{800, 384}, State::Constructed);
    // Drawing once makes the ribbon; afterwards the time stamps set by Frames are enough to keep
    // it visible.
    segment->Draw();
    const auto mesh = segment->m_SkinBase->GetMeshBehaviour();
    ASSERT_TRUE(mesh) << "the segment's ribbon";
    auto picture = RenderTexture::Create(320, 240, 0, Platform::Render::FilterMode::Point);
    // The ribbon's middle, board (500, 384), on the picture of the mesh camera.
    const auto shown = [&] {
        Frames(1, {segment.get()});
        ShapeManager::Instance().DrawCollisionCam(picture);
        // Board units are scaled by 0.3125 here: 500 gives 156.25 and 384 gives 120. The row is
        // counted from the other edge, hence 239 - 120 = 119.
        return picture->GetPixel32(156, 239 - 120);
    };
    // The painter's colours of a built and of a context element, over the black of
    // the picture: the ribbon's middle is three pixels wide, so within 3 per channel.
    EXPECT_TRUE(Platform::Testing::RgbNear(shown(), {60, 155, 235, 255}, 3)) << "built, from the first frame";
    // No Draw call follows the new state, so the colour has to reach the existing ribbon through
    // the frame update alone.
    segment->SetState(State::Contextible, true);
    EXPECT_TRUE(Platform::Testing::RgbNear(shown(), {0, 255, 255, 255}, 3)) << "the next frame after the new state";
    segment->SetState(State::Constructed, true);
    EXPECT_TRUE(Platform::Testing::RgbNear(shown(), {60, 155, 235, 255}, 3));
    EXPECT_EQ(Material::Find("Skin/Rastell/Fx/RastellMat")->color(), Platform::Core::Color::white())
        << "the look's shared material keeps its white";
}

TEST_F(SkinMeshes, AlphaChangesTouchThisMeshOnlyAndReadZeroOnceTheObjectIsGone)
{
    auto shared = std::make_shared<Material>("Flat/Color");
    std::vector<std::shared_ptr<ElementBase>> elements;
    std::vector<std::shared_ptr<GameObject>> ribbons;
    for (int i = 0; i < 2; ++i) {
        auto e = ElementBase::Make<Stroke>();
        auto skin = std::make_shared<SkinLengthBase>(e.get());
        // Both skins get the same material object, so a change written to it by mistake would show
        // on the second ribbon too.
        skin->SetMaterial(shared);
        e->m_SkinBase = skin;
        ribbons.push_back(ShapeManager::Instance().CreateRibbonMeshFromSkin(skin));
        elements.push_back(e);
    }
    Frames(1, {elements[0].get(), elements[1].get()});
    auto a = ribbons[0]->GetComponent<Fx::SkinFxMeshBehaviour>();
    auto b = ribbons[1]->GetComponent<Fx::SkinFxMeshBehaviour>();
    a->SetColorAlpha(0.3f);
    EXPECT_FLOAT_EQ(a->GetColorAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(b->GetColorAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f) << "the theme's shared material is untouched";
    // These frames run the material comparison again. The skin's material is still the one in
    // m_MatPrec, so the mesh keeps its own with alpha 0.3.
    Frames(2, {elements[0].get(), elements[1].get()});
    EXPECT_FLOAT_EQ(a->GetColorAlpha(), 0.3f) << "an unchanged skin material does not reset the mesh";

    a->SetColor({1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(a->GetColorAlpha(), 0.5f);

    // The variable a keeps the component alive after its object is gone, which is the case the
    // next calls are meant for.
    elements[0]->m_SkinBase->Kill();
    Frames(1, {});
    EXPECT_EQ(a->GetColorAlpha(), 0.0f);
    a->SetColorAlpha(0.7f); // nothing to change any more
}

TEST_F(SkinMeshes, BindingIgnoresNoneAndTheSkinLearnsItsMesh)
{
    auto skin = std::make_shared<SkinLineBase>();
    auto object = GameObject::Create("Mesh");
    // The object gets no renderer, so this also shows that binding works without one.
    auto mesh = object->AddComponent<Fx::SkinMeshEltBaseBehaviour>();
    mesh->SetSkin(nullptr);
    EXPECT_EQ(mesh->m_SkinLB, nullptr);
    // Moved away from its starting value, whose red is 0, so that the reset by SetSkin can be seen
    // at all.
    mesh->m_ColorPrec = {1, 1, 1, 1};
    mesh->SetSkin(skin);
    EXPECT_EQ(mesh->m_SkinLB, skin);
    EXPECT_EQ(skin->GetMeshBehaviour(), mesh);
    EXPECT_EQ(mesh->m_ColorPrec.r, 0.0f);
    auto other = GameObject::Create("Mesh2")->AddComponent<Fx::SkinMeshEltBaseBehaviour>();
    other->SetSkin(skin);
    EXPECT_EQ(skin->GetMeshBehaviour(), other) << "a skin bound again forgets the old mesh";
}

// --- the drawing feedback line ---

TEST_F(SkinMeshes, FeedbackCircleHas361PointsClosingOnTheFirst)
{
    Fx::SkinLineWisplet line;
    line.SetPointsFromCircle({100, 200}, {150, 200});
    const auto points = line.GetLPntShape();
    // 360 steps of one degree plus the closing point, which the loop adds because its rounded sum
    // is still just under a full turn.
    ASSERT_EQ(points.size(), 361u);
    EXPECT_NEAR(points.front().x, 150.0f, 1e-4f);
    EXPECT_NEAR(points.front().y, 200.0f, 1e-4f);
    // The tolerance is wider than at the front, as the angle is a sum of 360 rounded steps by now.
    EXPECT_NEAR(points.back().x, 150.0f, 1e-2f);
    EXPECT_NEAR(points.back().y, 200.0f, 1e-2f);
    // Point 90 is a quarter turn on: from (150, 200) round the centre (100, 200) with radius 50 to
    // (100, 250).
    EXPECT_NEAR(points[90].x, 100.0f, 1e-2f);
    EXPECT_NEAR(points[90].y, 250.0f, 1e-2f);
}

TEST_F(SkinMeshes, FeedbackWidthKeepsItsScreenSizeWhenZoomedIn)
{
    Fx::SkinLineWisplet line;
    struct Case {
        float zoom;
        float width;
    };
    // 10 is divided by the zoom but by no less than 1, so zoom 2 gives 5 and zoom 0.5 still 10.
    // The last case leaves the shared zoomFactor at 1.
    for (const Case c : {Case{2.0f, 5.0f}, Case{0.5f, 10.0f}, Case{1.0f, 10.0f}}) {
        GUIUtility::zoomFactor = c.zoom;
        EXPECT_FLOAT_EQ(line.GetWidth(), c.width) << c.zoom;
    }
}

TEST_F(SkinMeshes, FeedbackLooksValidOrNotAndAnEmptyLineIsTwoZeroPoints)
{
    Fx::SkinLineWisplet line;
    // Both statics are checked first, or the comparisons below would also hold if both materials
    // were missing.
    ASSERT_TRUE(Fx::SkinLineWisplet::m_MatFee && Fx::SkinLineWisplet::m_MatFeeFat);
    EXPECT_EQ(line.GetMaterial(), Material::Find("Skin/Vorrel/EltLine/MatWisplet"));
    EXPECT_EQ(line.m_PatchLength, 64.0f) << "one texture repeat per texture width";
    line.SetStateValid(true);
    EXPECT_EQ(line.GetMaterial(), Material::Find("Skin/Vorrel/EltLine/MatWispletFat"));
    line.SetStateValid(false);
    EXPECT_EQ(line.GetMaterial(), Material::Find("Skin/Vorrel/EltLine/MatWisplet"));
    EXPECT_EQ(line.GetNbAtlasLine(), 25);
    EXPECT_EQ(line.element, nullptr);

    const auto points = line.GetLPntShape();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], Vector2(0, 0));
    // GetLPntShape is not a plain read: on an empty line it stores the two points it returns.
    EXPECT_EQ(line.m_LPnt.size(), 2u) << "the zero points stay in the line's own list";

    line.SetPoints({1, 2}, {3, 4});
    auto clone = std::static_pointer_cast<Fx::SkinLineWisplet>(line.Clone());
    EXPECT_EQ(clone->m_Width, 10.0f);
    EXPECT_TRUE(clone->m_LPnt.empty()) << "a clone is a new line";
}

TEST_F(SkinMeshes, AVisibleFeedbackLineIsRebuiltEveryFrameAndAHiddenOneNot)
{
    auto line = std::make_shared<Fx::SkinLineWisplet>();
    auto ribbon = ShapeManager::Instance().CreateRibbonMeshFromSkin(line);
    ASSERT_TRUE(ribbon);
    auto renderer = ribbon->GetComponent<Renderer>();
    auto trail = ribbon->GetComponent<FxTrail>();
    // The ribbon was already built at binding, from two zero points; this frame only settles that
    // it is hidden.
    Frames(1, {});
    EXPECT_FALSE(renderer->enabled()) << "hidden until the drawing input shows it";

    line->SetPoints({512, 384}, {612, 384});
    line->SetVisible(true);
    Frames(1, {});
    EXPECT_TRUE(renderer->enabled());
    ASSERT_EQ(trail->m_LPnt.size(), 2u);
    EXPECT_EQ(trail->m_LPnt[1], Vector2(612, 384));

    // The points move with no call to the mesh. A visible line asks for a rebuild each frame, so
    // one step is enough to bring 712 into the trail.
    line->SetPoints({512, 384}, {712, 384});
    Frames(1, {});
    EXPECT_EQ(trail->m_LPnt[1], Vector2(712, 384));

    line->SetVisible(false);
    // Points set while hidden stay in the line and leave the trail as it was, so its end is still
    // at 712 and not at 5.
    line->SetPoints({0, 0}, {5, 5});
    Frames(1, {});
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(trail->m_LPnt[1], Vector2(712, 384)) << "not rebuilt while hidden";
}

TEST_F(SkinMeshes, ResettingTheFeedbackLineGivesItANewRibbon)
{
    // Held by a shared_ptr because Reset calls shared_from_this.
    auto line = std::make_shared<Fx::SkinLineWisplet>();
    auto first = ShapeManager::Instance().CreateRibbonMeshFromSkin(line);
    // Holding the old mesh keeps its address in use, so a different pointer after the reset surely
    // means a new component.
    const auto firstMesh = line->GetMeshBehaviour();
    line->Reset();
    ASSERT_TRUE(line->GetMeshBehaviour());
    EXPECT_NE(line->GetMeshBehaviour(), firstMesh);
}

} // namespace
