/*
 * Checks the quadrilateral shapes: creation by class name from JSON, cloning, corner order,
 * drawing, and the test by which a kind tells whether its marks are complete. Plain cases build
 * shapes straight from corners, while the board cases use an editor-mode board whose graph manager
 * receives lengths, angles and markers. In the completeness cases the shape itself stays off the
 * board and is asked the same question again as marks pile up, so the order of steps inside a test
 * matters. The drawing cases add the shape first, draw it, then read the skin, face and character
 * the draw set up.
 */
#include "game/elements/shapes/ElementShapeQuadBase.h"

#include "game/elements/ElementFactory.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementLayerManager.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/ElementCharacterQuad.h"
#include "game/elements/characters/ElementCharacterTrapeze.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeQuadDiamond.h"
#include "game/elements/shapes/ElementShapeQuadParallelogram.h"
#include "game/elements/shapes/ElementShapeQuadRect.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/json/Json.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Characters::ElementCharacterManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using State = ElementBase::State;

class QuadTest : public Mirabon::Zovudedu::Testing::GameStateTest {};

// Each name goes through four stages: parsed JSON to an object, the object to its data, that data
// to a second object, and the first object to a clone. Class name and place must survive all of
// them, so a kind whose Clone is inherited from its base would fail here on the class name.
TEST_F(QuadTest, EverySixKindIsMadeByNameAndKeepsItsClassThroughJsonAndClone)
{
    struct Case {
        const char* name;
        // Null means that no picture may be loaded right after reading; otherwise it is the exact
        // name expected of the texture.
        const char* face; // none for the plain quadrilateral before its first draw
    };
    const Case cases[] = {
        {"ElementShapeQuadBase", nullptr},
        {"ElementShapeQuadDiamond", "Skin/ShapesHead/inZeGame/Losange"},
        {"ElementShapeQuadParallelogram", "Skin/ShapesHead/inZeGame/Parallelogramme"},
        {"ElementShapeQuadRect", "Skin/ShapesHead/inZeGame/Rectangle"},
        {"ElementShapeQuadSquare", "Skin/ShapesHead/inZeGame/Carre"},
        {"ElementShapeQuadTrapeze", "Skin/ShapesHead/inZeGame/Trapeze"},
    };
    for (const Case& c : cases) {
        // The corners form a square of side 200, so the same four points suit the square, the
        // rectangle and the looser kinds alike.
        const std::string text = std::string(R"({"m_Name":")") + c.name +
                                 R"(","m_State":"Target","m_LPnt":[{"x":100,"y":100},{"x":300,"y":100},)"
                                 R"({"x":300,"y":300},{"x":100,"y":300}]})";
        const auto value = Mirabon::Zovudedu::Json::Json::Deserialize(text);
        const auto read = ElementFactory::Instance().Deserialize(value.AsObject());
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->GetClassName(), c.name);
        EXPECT_EQ(read->GetState(), State::Target);
        EXPECT_TRUE(ElementKind::Is(*read, EltKind::Shape)) << c.name;
        auto* quad = dynamic_cast<ElementShapeQuadBase*>(read.get());
        // An assertion, because the pointer is dereferenced below; a failed cast has to end the
        // test here.
        ASSERT_NE(quad, nullptr) << c.name;
        if (c.face != nullptr) {
            ASSERT_TRUE(quad->m_FaceTex) << c.name << ": our face picture is found";
            EXPECT_EQ(quad->m_FaceTex->name(), c.face);
        } else {
            EXPECT_FALSE(quad->m_FaceTex);
        }
        // The corners are already known at this point, yet the face rectangle is still the default
        // one: reading from JSON does not work it out.
        EXPECT_EQ(quad->GetRctFace(), Rect()) << "no face rectangle before the first draw";

        const auto data = read->GetData();
        const auto again = ElementFactory::Instance().Deserialize(&data);
        // The second object is compared with the first, not with the text, so this checks that
        // GetData writes what Deserialize can read back.
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetClassName(), c.name);
        EXPECT_TRUE(again->IsSamePlace(read.get())) << c.name;
        const auto clone = read->Clone();
        EXPECT_EQ(clone->GetClassName(), c.name);
        EXPECT_TRUE(clone->IsSamePlace(read.get())) << c.name;
    }
}

// The corners span 100 to 300 on both axes, so the centre is (200, 200). The centre square has
// half the shortest distance as its side, 200 / 2 = 100, and starts at 200 - 50 = 150 on each
// axis.
TEST_F(QuadTest, CornersAreSortedAroundTheCentreWhoseSquareHoldsTheFace)
{
    // Given crosswise; the shortest distance from the first corner is 200.
    const auto quad = ElementBase::Make<ElementShapeQuadBase>(Vector2{100, 100}, Vector2{300, 300}, Vector2{300, 100},
                                                              Vector2{100, 300}, State::Constructed);
    const auto sorted = ElementFunction::TriPntFromShape({{100, 100}, {300, 300}, {300, 100}, {100, 300}});
    EXPECT_EQ(quad->GetPntShape(), sorted) << "in angle order around the centre";
    // In sorted order corners 0 and 2 face each other, as do 1 and 3, so both distances are
    // diagonals of about 283.
    EXPECT_EQ(Vector2::Distance(sorted[0], sorted[2]), Vector2::Distance(sorted[1], sorted[3])) << "diagonals apart";
    EXPECT_EQ(quad->m_RctCenter, Rect(150, 150, 100, 100));
    EXPECT_EQ(quad->GetRctFace(), quad->m_RctCenter);
    // A finger far outside the shape still snaps to the middle.
    EXPECT_EQ(quad->Snap({0, 0}), quad->m_Middle);
}

// Gives each test a fresh board, so the marks one test adds are not there for the next.
class QuadOnBoard : public QuadTest {
protected:
    ElementGraphManager& Graph() { return *board.elementGraphManager; }
    void AddLength(Vector2 a, Vector2 b)
    {
        Graph().AddElt(ElementBase::Make<ElementLength>(a, b, State::Constructed, false));
    }
    // Puts a right angle on each of four corners, which must be given in order around the shape.
    // The arms run to the next corner, (i + 1) % 4, and the previous one, (i + 3) % 4. For corner
    // 0 of the square at (100, 100) they are (200, 0) and (0, 200).
    void AddRightAngles(const std::vector<Vector2>& c)
    {
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector2 v = c[i];
            Graph().AddElt(
                ElementBase::Make<ElementAngleRight>(v, c[(i + 1) % 4] - v, c[(i + 3) % 4] - v, State::Constructed));
        }
    }
    // The line only serves to build the marker and is not put on the board. Markers sharing a
    // group number declare their sides parallel to each other.
    void AddMarker(Vector2 a, Vector2 b, int group)
    {
        const auto line = ElementBase::Make<ElementLine>(a, b, State::Constructed);
        auto marker = ElementBase::Make<ElementMacaron>(*line);
        marker->SetGroupID(group);
        Graph().AddElt(marker);
    }
    LevelController board{LevelController::Mode::Editor};
};

// All four sides are about 141 long, but the shape's own geometry does not settle the answer: it
// turns from true to false and back only because lengths are added to the board.
TEST_F(QuadOnBoard, ARhombusWantsNoneOrAllFourSides)
{
    const Vector2 a{200, 100}, b{300, 200}, c{200, 300}, d{100, 200};
    const auto rhombus = ElementBase::Make<ElementShapeQuadDiamond>(a, b, c, d, State::Constructed);
    EXPECT_TRUE(rhombus->AllMyPropertiesArePresent()) << "no lengths";
    AddLength(a, b);
    AddLength(b, c);
    EXPECT_FALSE(rhombus->AllMyPropertiesArePresent()) << "two of four";
    AddLength(c, d);
    AddLength(d, a);
    EXPECT_TRUE(rhombus->AllMyPropertiesArePresent()) << "all four";
}

// Square and rectangle share the same corners and the same board, so any difference between their
// answers comes from the rule of the kind. After two lengths the square refuses while the
// rectangle still accepts.
TEST_F(QuadOnBoard, ASquareWantsItsFourRightAnglesAndNoneOrAllSides)
{
    const std::vector<Vector2> c = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    const auto square = ElementBase::Make<ElementShapeQuadSquare>(c[0], c[1], c[2], c[3], State::Constructed);
    const auto rect = ElementBase::Make<ElementShapeQuadRect>(c[0], c[1], c[2], c[3], State::Constructed);
    EXPECT_FALSE(square->AllMyPropertiesArePresent()) << "no angles";
    EXPECT_FALSE(rect->AllMyPropertiesArePresent());
    AddRightAngles(c);
    EXPECT_TRUE(square->AllMyPropertiesArePresent()) << "four right angles, no lengths";
    EXPECT_TRUE(rect->AllMyPropertiesArePresent());
    AddLength(c[0], c[1]);
    AddLength(c[1], c[2]);
    EXPECT_FALSE(square->AllMyPropertiesArePresent()) << "four angles and two lengths";
    EXPECT_TRUE(rect->AllMyPropertiesArePresent()) << "a rectangle ignores lengths";
}

// Sides a-b and d-c both run along (200, 0), and b-c and a-d along (50, 150). Even so, the shape
// is complete only once each opposite pair carries markers of one common group.
TEST_F(QuadOnBoard, AParallelogramWantsMarkersOnBothPairsOfOppositeSides)
{
    const Vector2 a{100, 100}, b{300, 100}, c{350, 250}, d{150, 250};
    const auto para = ElementBase::Make<ElementShapeQuadParallelogram>(a, b, c, d, State::Constructed);
    EXPECT_FALSE(para->AllMyPropertiesArePresent());
    AddMarker(a, b, 1);
    AddMarker(c, d, 1);
    EXPECT_FALSE(para->AllMyPropertiesArePresent()) << "one pair marked";
    AddMarker(b, c, 2);
    AddMarker(d, a, 3);
    EXPECT_FALSE(para->AllMyPropertiesArePresent()) << "the other pair in two different groups";
    // The test does not take the group 3 marker off this side; adding one of group 2, to match
    // side b-c, is enough.
    AddMarker(d, a, 2);
    EXPECT_TRUE(para->AllMyPropertiesArePresent());
}

// Covers both ways of settling the pair: a marker's direction compared with side 0-1, and the
// corners alone. The lambda returns the ends of both parallel sides in one list, so a wrong pair
// or a wrong corner order shows in a single comparison.
TEST_F(QuadTest, ATrapeziumSettlesItsParallelPairFromTheMarkerOrItsCorners)
{
    const Vector2 c0{0, 0}, c1{300, 0}, c2{200, 100}, c3{100, 100};
    auto pair = [](ElementShapeQuadTrapeze& t) {
        Vector2 a, b, c, d;
        t.GetFirstParallel(a, b);
        t.GetSecondParallel(c, d);
        return std::vector<Vector2>{a, b, c, d};
    };
    // One marker serves all the cases, since only its direction counts; it is turned anew before
    // each use.
    ElementMacaron marker;
    const auto along = [&marker](float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        marker.m_Direction = {std::cos(r), std::sin(r)};
    };
    // The limit is 1 degree either way, and opposite directions count as the same. So 180.5 is
    // only 0.5 degrees off and picks the first pair, while 2 and -2 are too far and pick the
    // other.
    struct Case {
        float degrees;
        bool first;
    };
    // Side 0-1 lies along 0 degrees; a marker either way along it counts.
    for (const Case& k : {Case{0.9f, true}, Case{-0.9f, true}, Case{180.5f, true}, Case{2.0f, false},
                          Case{-2.0f, false}, Case{90.0f, false}}) {
        auto t = ElementBase::Make<ElementShapeQuadTrapeze>(c0, c1, c2, c3, State::Constructed);
        // The flag starts as true, so the cases that expect false show the marker changing it.
        EXPECT_TRUE(t->ParaIsFirstPair()) << "true at construction";
        const std::vector<Vector2> c = t->m_LPnt;
        // Construction sorts the corners, so which side becomes 0-1 has to be checked before the
        // marker angles mean anything. Both horizontal sides, y = 0 and y = 100, will do.
        ASSERT_EQ(std::fabs(c[0].y - c[1].y), 0.0f) << "side 0-1 of the sorted corners is one of the horizontal sides";
        along(k.degrees);
        t->SetCreatingMacaron(marker);
        EXPECT_EQ(t->ParaIsFirstPair(), k.first) << k.degrees;
        // For the other pair the list starts one corner later: side 1-2, then side 3-0.
        const auto expected = k.first ? c : std::vector<Vector2>{c[1], c[2], c[3], c[0]};
        EXPECT_EQ(pair(*t), expected) << k.degrees;
    }

    // Without a marker the corners decide on the first query, once.
    auto sideways = ElementBase::Make<ElementShapeQuadTrapeze>(Vector2{0, 0}, Vector2{100, 0}, Vector2{200, 100},
                                                               Vector2{0, 200}, State::Constructed);
    // Construction leaves the pair open; the query that follows settles it.
    EXPECT_FALSE(sideways->m_ParaComputed);
    (void)pair(*sideways);
    // No two sides of this figure are parallel: they run along (100, 0), (100, 100), (-200, 100)
    // and (0, -200). The second pair is therefore the answer whenever the first is not parallel,
    // even if the second is not either.
    EXPECT_FALSE(sideways->ParaIsFirstPair()) << "sides 0-1 and 2-3 are not parallel: the other pair";
    EXPECT_TRUE(sideways->m_ParaComputed);
    auto upright = ElementBase::Make<ElementShapeQuadTrapeze>(c0, c1, c2, c3, State::Constructed);
    // With the first pair chosen, the ends read 0, 1, 2, 3, which is the corner list itself.
    EXPECT_EQ(pair(*upright), upright->m_LPnt) << "the horizontal sides";
    const auto clone = std::static_pointer_cast<ElementShapeQuadTrapeze>(upright->Clone());
    EXPECT_FALSE(clone->m_ParaComputed) << "a clone settles its pair again";
}

// Follows one quadrilateral through a draw with drawing switched off and then a real one; only the
// second may load the picture and create the character.
TEST_F(QuadOnBoard, APlainQuadrilateralTakesItsPictureAndItsFaceOnTheFirstDraw)
{
    // A clock that is not at 0 makes the time stamp telling: a stamp still at 0 means that no draw
    // has taken place.
    Platform::Core::Time::SetForTesting(2.0, 2.0);
    const auto quad = ElementBase::Make<ElementShapeQuadBase>(Vector2{100, 100}, Vector2{300, 100}, Vector2{280, 260},
                                                              Vector2{120, 300}, State::Constructed);
    ASSERT_TRUE(Graph().AddElt(quad, 0, {}, false, false));
    quad->m_DrawElt = false;
    quad->Draw();
    EXPECT_FALSE(quad->m_FaceTex) << "nothing while not drawn";
    EXPECT_EQ(quad->m_TimeStamp, 0.0f);

    quad->m_DrawElt = true;
    quad->Draw();
    ASSERT_TRUE(quad->m_FaceTex);
    // The folder is spelled InZeGame here but inZeGame for the special kinds, and the comparison
    // minds the case.
    EXPECT_EQ(quad->m_FaceTex->name(), "Skin/ShapesHead/InZeGame/Quadrilatere");
    ASSERT_TRUE(quad->GetMaterial());
    const auto character = std::dynamic_pointer_cast<Characters::ElementCharacterQuad>(quad->GetCharacter());
    ASSERT_TRUE(character);
    EXPECT_EQ(character->GetCenter(), quad->GetRctFace().center());
    // The size handed to the character is half the face width, so it works like a radius about the
    // face centre.
    EXPECT_FLOAT_EQ(character->GetSize(), quad->GetRctFace().width / 2.0f);
    EXPECT_TRUE(character->m_TexBody) << "our body picture";
    EXPECT_EQ(ElementCharacterManager::Instance().m_LEltCharacter.size(), 1u);

    // Each kind wears its own face, asleep; the checking kinds find all three pictures.
    Platform::Testing::LogCapture log;
    // The log capture is already running when this shape is made and drawn, so a picture that
    // fails to load at either step would be caught.
    const auto trapeze = ElementBase::Make<ElementShapeQuadTrapeze>(Vector2{0, 0}, Vector2{300, 0}, Vector2{200, 100},
                                                                    Vector2{100, 100}, State::Constructed);
    Graph().AddElt(trapeze, 0, {}, false, false);
    trapeze->Draw();
    const auto hooks = std::dynamic_pointer_cast<Characters::ElementCharacterTrapeze>(trapeze->GetCharacter());
    ASSERT_TRUE(hooks);
    EXPECT_EQ(hooks->GetBehavior()->m_StateDictionary.size(), 5u);
    EXPECT_FALSE(log.Contains("couldn't load"));
}

// Depth is the local z of the mesh object, where a smaller value lies nearer the front. Both a
// plain and a special kind are drawn, so the default layer is checked for each.
TEST_F(QuadOnBoard, EveryQuadrilateralMeshSitsBehindPointsAndLinesFromItsFirstDraw)
{
    Platform::Testing::TestLoop loop;
    Platform::Core::Time::SetForTesting(2.0, 2.0);
    const std::vector<std::shared_ptr<ElementShapeBase>> quads{
        ElementBase::Make<ElementShapeQuadBase>(Vector2{100, 100}, Vector2{300, 100}, Vector2{280, 260},
                                                Vector2{120, 300}, State::Constructed),
        ElementBase::Make<ElementShapeQuadSquare>(Vector2{400, 100}, Vector2{600, 100}, Vector2{600, 300},
                                                  Vector2{400, 300}, State::Constructed)};
    // Reads through the skin and its mesh without checks, so it may be called only once the
    // element has been drawn.
    auto depth = [](const ElementBase& e) {
        return e.m_SkinBase->GetMeshBehaviour()->gameObject()->transform().localPosition().z;
    };
    for (const auto& quad : quads) {
        ASSERT_TRUE(Graph().AddElt(quad, 0, {}, false, false));
        quad->Draw();
        // Must hold before the depth is read on the next line.
        ASSERT_TRUE(quad->m_SkinBase->GetMeshBehaviour()) << quad->GetClassName();
        EXPECT_EQ(depth(*quad), 25.0f) << quad->GetClassName();
    }
    // Brought to the front for a proof and back, it returns behind them.
    board.elementLayerManager->ShowOnTop({quads[1]});
    // Only the square was brought forward, by half a unit: 24.5 instead of 25.
    EXPECT_EQ(depth(*quads[1]), 24.5f);
    board.elementLayerManager->RestoreDefaultLayers();
    EXPECT_EQ(depth(*quads[0]), 25.0f);
    EXPECT_EQ(depth(*quads[1]), 25.0f);
}

} // namespace
