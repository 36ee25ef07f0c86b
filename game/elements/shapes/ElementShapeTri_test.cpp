/*
 * Checks how triangles are told apart, what the special kinds derive from their corners, and how
 * they behave on a board. The first tests build triangles on their own and query them directly.
 * The later ones use a fixture with a level controller and add lengths and angles to its graph, so
 * an expectation there depends on the marks added before it. The last test draws a triangle and
 * follows it to its mesh, materials, character and depth.
 */
#include "game/elements/shapes/ElementShapeTriBase.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementFactory.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLayerManager.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/json/Json.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Display::ShapeManager;
using Mirabon::Zovudedu::Core::Elements::Characters::ElementCharacterManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::ColorManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Vector2;
using State = ElementBase::State;
using Tri = ElementShapeTriBase;

// The colours are initialised anew for each test, after the base fixture has done its own setup.
class TriangleTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        ColorManager::Init();
    }
};

// A third corner at distance b from (0, 0) and c from (10, 0).
Vector2 ThirdCorner(float b, float c)
{
    // Subtracting (x - 10)^2 + y^2 = c^2 from x^2 + y^2 = b^2 leaves 20x = 100 + b^2 - c^2. With b
    // = c = 10 that gives x = 5 and y = sqrt(75), about 8.66.
    const float x = (100.0f + b * b - c * c) / 20.0f;
    // The two lengths must be able to close a triangle with the side of 10; otherwise the
    // difference is negative and the root is NaN.
    return {x, std::sqrt(b * b - x * x)};
}

// For results that pass through a root or a division, where exact equality could fail on rounding.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(TriangleTest, KindTestsWithoutToleranceScaling)
{
    struct Case {
        Vector2 a, b, c;
        bool equil, iso, rect;
        const char* what;
    };
    // The second and third rows bracket the equilateral tolerance: a difference of 0.00005 still
    // counts as equal, 0.0002 no longer does. An equilateral triangle is expected not to count as
    // isosceles, while (0, 0), (10, 0), (0, 10) is both isosceles and right.
    const Case cases[] = {
        {{0, 0}, {4, 0}, {0, 3}, false, false, true, "3-4-5, dot product exactly 0 at (0, 0)"},
        {{0, 0}, {10, 0}, ThirdCorner(10, 10.00005f), true, false, false, "sides 10, 10, 10.00005"},
        {{0, 0}, {10, 0}, ThirdCorner(10, 10.0002f), false, true, false, "sides 10, 10, 10.0002"},
        {{0, 0}, {10, 0}, {5, 8}, false, true, false, "apex (5, 8)"},
        {{0, 0}, {10, 0}, {0, 10}, false, true, true, "right isosceles"},
        {{0, 0}, {10, 0}, {2, 7}, false, false, false, "scalene"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tri::IsItEquil(c.a, c.b, c.c), c.equil) << c.what;
        EXPECT_EQ(Tri::IsItIso(c.a, c.b, c.c), c.iso) << c.what;
        EXPECT_EQ(Tri::IsItRect(c.a, c.b, c.c), c.rect) << c.what;
    }
    // The most special kind that fits, in the order equilateral, isosceles, right.
    EXPECT_TRUE(
        Tri::GetSpeTri({0, 0}, {10, 0}, ThirdCorner(10, 10), State::Constructed)->IsExactly<ElementShapeTriEquil>());
    // This triangle passes both the isosceles and the right test, so the result shows which of the
    // two wins.
    EXPECT_TRUE(Tri::GetSpeTri({0, 0}, {10, 0}, {0, 10}, State::Constructed)->IsExactly<ElementShapeTriIso>());
    EXPECT_TRUE(Tri::GetSpeTri({0, 0}, {4, 0}, {0, 3}, State::Constructed)->IsExactly<ElementShapeTriRect>());
    EXPECT_TRUE(Tri::GetSpeTri({0, 0}, {10, 0}, {2, 7}, State::Constructed)->IsExactly<ElementShapeTriBase>());
    // Two corners make no triangle: the list form returns an empty pointer.
    EXPECT_FALSE(Tri::GetSpeTri(std::vector<Vector2>{{0, 0}, {1, 0}}, State::Constructed));
}

TEST_F(TriangleTest, RightAngleCornerAndSideDirections)
{
    const auto tri =
        ElementBase::Make<ElementShapeTriRect>(Vector2{0, 0}, Vector2{4, 0}, Vector2{0, 3}, State::Constructed);
    EXPECT_TRUE(tri->m_RctPointComputed) << "the three-corner form settles the corner at once";
    EXPECT_EQ(tri->GetPntRect(), Vector2(0, 0));
    ExpectNear(tri->GetRctSeg1(), {0, 1}, "first towards P2");
    ExpectNear(tri->GetRctSeg2(), {1, 0}, "then towards P1");

    // Within one degree of 90 at the last corner.
    const auto late =
        ElementBase::Make<ElementShapeTriRect>(Vector2{4, 0}, Vector2{0, 3.05f}, Vector2{0, 0}, State::Constructed);
    // The first two corners measure about 37 and 53 degrees, so the search has to reach the last
    // one.
    EXPECT_EQ(late->GetPntRect(), Vector2(0, 0));

    const auto none =
        ElementBase::Make<ElementShapeTriRect>(Vector2{0, 0}, Vector2{10, 0}, Vector2{2, 7}, State::Constructed);
    // The angles here are about 74, 41 and 65 degrees, so no corner comes within a degree of 90
    // and the cached vectors keep their zero defaults.
    EXPECT_FALSE(none->m_RctPointComputed);
    EXPECT_EQ(none->GetPntRect(), Vector2::zero());
    EXPECT_EQ(none->GetRctSeg1(), Vector2::zero());
    EXPECT_FALSE(none->m_RctPointComputed) << "every query tries again";
}

TEST_F(TriangleTest, IsoscelesApexFromTheCornersOrSetByAProof)
{
    const auto tri =
        ElementBase::Make<ElementShapeTriIso>(Vector2{0, 0}, Vector2{10, 0}, Vector2{5, 8}, State::Constructed);
    // Unlike the right-angled kind, this one leaves its corner unsettled on construction; the
    // first getter below fills it in.
    EXPECT_FALSE(tri->m_IsoPointComputed);
    EXPECT_EQ(tri->GetIsoPoint(), Vector2(5, 8));
    // From (5, 8) to either base corner the distance is sqrt(5 * 5 + 8 * 8) = sqrt(89).
    EXPECT_FLOAT_EQ(tri->GetIsoLength(), std::sqrt(89.0f));

    const auto apex0 =
        ElementBase::Make<ElementShapeTriIso>(Vector2{0, 0}, Vector2{10, 0}, Vector2{0, 10}, State::Constructed);
    // Both sides at (0, 0) measure 10 and the third about 14.14, so the apex is found at the first
    // corner as well as at the last.
    EXPECT_EQ(apex0->GetIsoPoint(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(apex0->GetIsoLength(), 10.0f);

    // Not at a corner: the length is the distance to the first corner 0.6 or more away.
    tri->SetIsoPoint({0.5f, 0});
    EXPECT_EQ(tri->GetIsoPoint(), Vector2(0.5f, 0));
    // (0, 0) is only 0.5 away and is passed over; (10, 0) is 10 - 0.5 = 9.5 away.
    EXPECT_FLOAT_EQ(tri->GetIsoLength(), 9.5f);

    // The source still holds the apex set above, so getting (5, 8) from the clone shows that a set
    // apex is not carried over.
    const auto clone = std::static_pointer_cast<ElementShapeTriIso>(tri->Clone());
    EXPECT_EQ(clone->GetIsoPoint(), Vector2(5, 8)) << "a clone computes its apex again";
    EXPECT_EQ(clone->m_FaceTex, tri->m_FaceTex);
    EXPECT_TRUE(ElementBase::Make<ElementShapeTriIso>()->m_FaceTex) << "the face even without corners";
}

TEST_F(TriangleTest, SnapToTheCentreOrTheSnapCircle)
{
    // Right triangle 30-40-50: incircle centre (10, 10), radius 10, so R = 5.
    const auto tri =
        ElementBase::Make<ElementShapeTriBase>(Vector2{0, 0}, Vector2{40, 0}, Vector2{0, 30}, State::Constructed);
    // The incircle's radius follows from (30 + 40 - 50) / 2 = 10, and the snap radius is half of
    // it. The true centre differs from zero, so zero here shows that nothing has been computed
    // yet.
    EXPECT_EQ(tri->m_SnapCenter, Vector2::zero()) << "computed on the first snap";
    const Vector2 c{10, 10};
    // The switch lies at R / 2 = 2.5 from the centre: 2.49 gives the centre itself, while 2.51 is
    // pushed out along the same direction to 10 + 5 = 15.
    EXPECT_EQ(tri->Snap({10 + 2.49f, 10}), c);
    ExpectNear(tri->Snap({10 + 2.51f, 10}), {15, 10}, "past R/2: onto the circle");
    ExpectNear(tri->Snap({10, 100}), {10, 15}, "far away: onto the circle");
    // The centre has no direction to be pushed along, so it must come back unchanged.
    EXPECT_EQ(tri->Snap(c), c);
    EXPECT_FLOAT_EQ(tri->m_SnapRadius, 5.0f);
    EXPECT_NEAR(tri->m_RctCenter.width, 4.0f, 1e-4f);
    ExpectNear(tri->GetMidPos(), c, "the centre square sits on the incircle's centre");
    // The face square around the incircle.
    EXPECT_NEAR(tri->GetRctFace().x, 0.0f, 1e-4f);
    // The square spans the incircle's diameter, from 10 - 10 = 0 to 10 + 10 = 20.
    EXPECT_NEAR(tri->GetRctFace().width, 20.0f, 1e-4f);
    // An index past the three corners yields zero.
    EXPECT_EQ(tri->GetPoint(3), Vector2::zero());
}

TEST_F(TriangleTest, EveryKindIsMadeByNameAndReadsBackItsCorners)
{
    // Scaled and shifted, the corner is about (150, 186.6), which closes an equilateral triangle
    // with sides of 100. The same corners serve all four names, so the class read back is decided
    // by m_Name and not by the shape.
    const Vector2 c = ThirdCorner(10, 10) * 10.0f + Vector2{100, 100};
    for (const char* kind :
         {"ElementShapeTriBase", "ElementShapeTriEquil", "ElementShapeTriIso", "ElementShapeTriRect"}) {
        const std::string text = std::string(R"({"m_Name":")") + kind +
                                 R"(","m_State":"Target","m_LPnt":[{"x":100,"y":100},{"x":200,"y":100},{"x":)" +
                                 std::to_string(c.x) + R"(,"y":)" + std::to_string(c.y) + "}]}";
        const auto value = Mirabon::Zovudedu::Json::Json::Deserialize(text);
        const auto read = ElementFactory::Instance().Deserialize(value.AsObject());
        // The checks that follow dereference the result, so a failed read must end the test here.
        ASSERT_TRUE(read) << kind;
        EXPECT_EQ(read->GetClassName(), kind);
        EXPECT_EQ(read->GetState(), State::Target);
        auto* tri = dynamic_cast<ElementShapeTriBase*>(read.get());
        ASSERT_NE(tri, nullptr) << kind;
        EXPECT_EQ(tri->m_FaceTex != nullptr, std::string(kind) == "ElementShapeTriIso")
            << kind << ": only the corners until the first draw, but the isosceles kind's face";

        // Writes the element out and reads it in again: its class and its place must survive the
        // round trip.
        const auto data = read->GetData();
        const auto again = ElementFactory::Instance().Deserialize(&data);
        EXPECT_EQ(again->GetClassName(), kind);
        EXPECT_TRUE(again->IsSamePlace(read.get())) << kind;
        const auto clone = read->Clone();
        EXPECT_EQ(clone->GetClassName(), kind);
        EXPECT_TRUE(clone->IsSamePlace(read.get()));
        // Init is called directly, so the picture can be checked without drawing.
        tri->Init();
        EXPECT_TRUE(tri->m_FaceTex) << kind << ": our face picture is found";
    }
    EXPECT_THROW(ElementShapeTriBase::FacePicturePath("ElementShapeBase"), ArgumentException);
    // Catches the exception to check its text, which quotes the rejected class name.
    try {
        ElementShapeTriBase::FacePicturePath("ElementShapeQuadBase");
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "triangle type for ElementShapeQuadBase not found");
    }
}

// Adds a board in editor mode. Marks stay in its graph for the rest of the test, so the order of
// the AddAngle and AddLength calls is part of what a test checks.
class TriangleOnBoard : public TriangleTest {
protected:
    ElementGraphManager& Graph() { return *board.elementGraphManager; }
    // Takes three points, but the angle is built from directions, so the vertex is subtracted from
    // the other two. For the vertex (200, 200), the points (200, 280) and (300, 200) become (0,
    // 80) and (100, 0).
    void AddAngle(Vector2 vertex, Vector2 before, Vector2 after)
    {
        Graph().AddElt(
            ElementBase::Make<ElementAngleRight>(vertex, before - vertex, after - vertex, State::Constructed));
    }
    void AddLength(Vector2 a, Vector2 b)
    {
        Graph().AddElt(ElementBase::Make<ElementLength>(a, b, State::Constructed, false));
    }
    // As a member, the board is constructed before SetUp runs and destroyed after TearDown.
    LevelController board{LevelController::Mode::Editor};
};

TEST_F(TriangleOnBoard, MissingPropertiesOfEachKind)
{
    // The sides meeting at p2 both measure about 94.3 and the base 100, so p2 is the apex. The
    // right triangle below lies well away, so marks on one do not touch the other.
    const Vector2 p0{0, 0}, p1{100, 0}, p2{50, 80};
    const auto iso = ElementBase::Make<ElementShapeTriIso>(p0, p1, p2, State::Constructed);
    const auto plain = ElementBase::Make<ElementShapeTriBase>(p0, p1, p2, State::Constructed);
    const auto rect = ElementBase::Make<ElementShapeTriRect>(Vector2{200, 200}, Vector2{300, 200}, Vector2{200, 280},
                                                             State::Constructed);
    EXPECT_TRUE(plain->AllMyPropertiesArePresent());
    EXPECT_TRUE(iso->AllMyPropertiesArePresent()) << "nothing marked";
    // The kinds differ on an unmarked board: the isosceles one has nothing out of balance, while
    // the right one needs an angle at its corner.
    EXPECT_FALSE(rect->AllMyPropertiesArePresent()) << "no angle on the board at all";

    AddLength(p0, p2);
    EXPECT_FALSE(iso->AllMyPropertiesArePresent()) << "one equal side marked";
    AddLength(p1, p2);
    EXPECT_TRUE(iso->AllMyPropertiesArePresent()) << "both equal sides";
    AddLength(p0, p1);
    EXPECT_TRUE(iso->AllMyPropertiesArePresent()) << "the base does not count";

    // The lengths are balanced at this point, so the false result that follows comes from the
    // angles.
    AddAngle(p0, p2, p1);
    EXPECT_FALSE(iso->AllMyPropertiesArePresent()) << "one base angle marked";
    AddAngle(p2, p1, p0);
    EXPECT_FALSE(iso->AllMyPropertiesArePresent()) << "the apex angle does not count";
    AddAngle(p1, p0, p2);
    EXPECT_TRUE(iso->AllMyPropertiesArePresent()) << "both base angles";

    // The board now has three angles, so the query gets past its check for an empty list and fails
    // on the distance to (200, 200).
    EXPECT_FALSE(rect->AllMyPropertiesArePresent()) << "angles, but none at the right angle";
    AddAngle({200, 200}, {200, 280}, {300, 200});
    EXPECT_TRUE(rect->AllMyPropertiesArePresent());
}

TEST_F(TriangleOnBoard, IsoscelesCountsTheMarkedAnglesAwayFromItsApex)
{
    const Vector2 p0{0, 0}, p1{100, 0}, apex{50, 80};
    const auto iso = ElementBase::Make<ElementShapeTriIso>(p0, p1, apex, State::Constructed);
    EXPECT_EQ(iso->GetNbAngleNotOnIsoPoint(), 0);
    // The apex goes first: a count that included it would show 1 here.
    AddAngle(apex, p0, p1);
    EXPECT_EQ(iso->GetNbAngleNotOnIsoPoint(), 0) << "the apex angle does not count";
    AddAngle(p0, apex, p1);
    EXPECT_EQ(iso->GetNbAngleNotOnIsoPoint(), 1);
    AddAngle(p1, p0, apex);
    EXPECT_EQ(iso->GetNbAngleNotOnIsoPoint(), 2);
}

TEST_F(TriangleOnBoard, EquilateralWantsAllThreeAnglesOnceThereAreAnyAndNoneOrAllSides)
{
    // The top is 100 away from both a and b, since 50^2 + (50 * sqrt(3))^2 = 2500 + 7500 = 10000.
    const Vector2 a{0, 0}, b{100, 0}, top{50, 50 * std::sqrt(3.0f)};
    const auto tri = ElementBase::Make<ElementShapeTriEquil>(a, b, top, State::Constructed);
    EXPECT_TRUE(tri->AllMyPropertiesArePresent());
    AddLength(a, b);
    EXPECT_FALSE(tri->AllMyPropertiesArePresent()) << "one side of three";
    AddLength(b, top);
    AddLength(top, a);
    EXPECT_TRUE(tri->AllMyPropertiesArePresent());
    // One angle elsewhere on the board is enough to make the three corner angles required; while
    // the board had none, the check above passed without them.
    AddAngle({300, 300}, {400, 300}, {300, 400});
    EXPECT_FALSE(tri->AllMyPropertiesArePresent()) << "the board has an angle, the triangle none";
    AddAngle(a, top, b);
    AddAngle(b, a, top);
    AddAngle(top, b, a);
    EXPECT_TRUE(tri->AllMyPropertiesArePresent());
}

TEST_F(TriangleOnBoard, FirstDrawBuildsTheFaceMeshAtTheTriangleDepthAndTheCharacter)
{
    Platform::Testing::TestLoop loop;
    // A fixed clock lets the time stamp of the draw be compared exactly.
    Platform::Core::Time::SetForTesting(2.0, 2.0);
    const auto tri = ElementBase::Make<ElementShapeTriIso>(Vector2{100, 100}, Vector2{300, 100}, Vector2{200, 300},
                                                           State::Constructed);
    ASSERT_TRUE(Graph().AddElt(tri, 0, {}, false, false));
    EXPECT_EQ(Graph().GetLPoint().size(), 0u) << "a shape adds no points";
    ASSERT_EQ(Graph().GetLTriangle().size(), 1u);

    tri->Draw();
    EXPECT_EQ(tri->m_TimeStamp, 2.0f);
    auto mesh = tri->m_SkinBase->GetMeshBehaviour();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->gameObject()->transform().localPosition().z, 25.0f);
    EXPECT_EQ(mesh->gameObject()->layer(), ShapeManager::kMeshLayer);
    // Two materials are involved: the element's own shows the face picture, the skin's shows the
    // generic texture.
    ASSERT_TRUE(tri->GetMaterial()) << "the face material in the context colour";
    EXPECT_EQ(tri->GetMaterial()->mainTexture(), tri->m_FaceTex);
    ASSERT_TRUE(tri->m_SkinBase->GetMaterial());
    EXPECT_EQ(tri->m_SkinBase->GetMaterial()->mainTexture(),
              Platform::Render::Texture::Load(ElementShapeBase::GenericTexturePath));
    EXPECT_NE(tri->m_GroupID, -1) << "a free group without markers";
    ASSERT_TRUE(tri->GetCharacter());
    EXPECT_EQ(tri->GetCharacter()->m_AssetPath, "Skin/ShapesHead/inZeGame/TriangleIso/");
    EXPECT_TRUE(tri->GetCharacter()->m_IsInitialized);
    EXPECT_EQ(ElementCharacterManager::Instance().m_LEltCharacter.size(), 1u);

    // Moving the clock on makes the second draw a later frame, not a repeat within the same one.
    Platform::Core::Time::SetForTesting(3.0, 3.0);
    tri->Draw();
    EXPECT_EQ(ElementCharacterManager::Instance().m_LEltCharacter.size(), 1u) << "one character";

    // Lengths and triangles move half a unit in front, and back.
    const auto length =
        ElementBase::Make<ElementLength>(Vector2{100, 100}, Vector2{300, 100}, State::Constructed, false);
    Graph().AddElt(length);
    // The length needs a draw of its own before its depth can be read, because the helper below
    // goes through the mesh object.
    length->Draw();
    board.elementLayerManager->ShowOnTop({length, tri});
    auto depth = [](const ElementBase& e) {
        return e.m_SkinBase->GetMeshBehaviour()->gameObject()->transform().localPosition().z;
    };
    // A smaller z is nearer the front: -5 - 0.5 = -5.5 and 25 - 0.5 = 24.5, so the length stays in
    // front of the triangle.
    EXPECT_EQ(depth(*length), -5.5f);
    EXPECT_EQ(depth(*tri), 24.5f);
    board.elementLayerManager->RestoreDefaultLayers();
    EXPECT_EQ(depth(*length), -5.0f);
    EXPECT_EQ(depth(*tri), 25.0f);
}

} // namespace
