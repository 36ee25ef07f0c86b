/*
 * Runs the base shape's border queries, context colour and geometry against a live editor-mode
 * LevelController. The fixture holds the corners of a 100-unit square and helpers that put lengths
 * and angles into the controller's graph with a chosen group. A test places marks on or near an
 * outline, queries the shape or calls SetContextHSV, then reads the group taken. The shapes find
 * their marks through the graph, so the marks must be in place before the query; the shape itself
 * need not be in the graph.
 */
#include "game/elements/shapes/ElementShapeBase.h"

#include "game/elements/ElementFactory.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/utilities/InvalidOperationException.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::ColorManager;
using Mirabon::Zovudedu::Utilities::InvalidOperationException;
using Platform::Core::Vector2;
using State = ElementBase::State;

class ShapeBaseTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // The base set-up runs first, then the colour tables are filled, because the first test
    // compares a shape's colour with ColorManager's colour for group 3.
    void SetUp() override
    {
        GameStateTest::SetUp();
        ColorManager::Init();
    }
    void TearDown() override { GameStateTest::TearDown(); }
    // Dereferences the manager without a null test, so it relies on the controller having created
    // its graph by the time the fixture is constructed.
    ElementGraphManager& Graph() { return *board.elementGraphManager; }
    std::shared_ptr<ElementLength> AddLength(Vector2 a, Vector2 b, int group)
    {
        auto length = ElementBase::Make<ElementLength>(a, b, State::Constructed, false);
        Graph().AddElt(length);
        // Set after the insertion, so the requested group is the last one written to the element.
        length->SetGroupID(group);
        return length;
    }
    std::shared_ptr<ElementAngleBase> AddAngle(Vector2 vertex, Vector2 before, Vector2 after, int group)
    {
        // The angle takes its arms as vectors from the vertex, not as positions: vertex (100, 100)
        // with before (100, 200) passes (0, 100).
        auto angle = ElementBase::Make<ElementAngleRight>(vertex, before - vertex, after - vertex, State::Constructed);
        Graph().AddElt(angle);
        angle->SetGroupID(group);
        return angle;
    }
    // Makes the shape without adding it to the graph; a test that wants it listed there adds it
    // itself.
    std::shared_ptr<ElementShapeBase> Square()
    {
        return ElementBase::Make<ElementShapeBase>(sq[0], sq[1], sq[2], sq[3], State::Constructed);
    }

    // Listed around the outline, so sq[i] and sq[(i + 1) % 4] are the ends of a side, while sq[1]
    // and sq[3] are the ends of a diagonal.
    const Vector2 sq[4] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    LevelController board{LevelController::Mode::Editor};
};

TEST_F(ShapeBaseTest, ContextColourFollowsTheMostNumerousBorderMarks)
{
    const auto square = Square();
    AddLength(sq[0], sq[1], 3);
    // Runs against the outline's direction, from sq[2] back to sq[1], and must still count as a
    // mark of that side.
    AddLength(sq[2], sq[1], 3);
    square->SetContextHSV();
    EXPECT_EQ(square->m_GroupID, 3);
    EXPECT_TRUE(square->m_HSV == ColorManager::GetHSVFromGroup(3));

    AddLength(sq[2], sq[3], 5);
    AddAngle(sq[0], sq[3], sq[1], 7);
    AddAngle(sq[1], sq[0], sq[2], 7);
    AddAngle(sq[2], sq[1], sq[3], 7);
    // Confirms that the marks are found before the colour is judged, so a failed border query is
    // not mistaken for a wrong count.
    ASSERT_EQ(square->GetListLength().size(), 3u);
    ASSERT_EQ(square->GetListAngle().size(), 3u);
    // The groups are now 3, 3, 5 on the sides and 7, 7, 7 at the corners. Seven leads with three
    // marks to two and must replace the group 3 kept from the first call.
    square->SetContextHSV();
    EXPECT_EQ(square->m_GroupID, 7) << "three lengths and three angles: the angles";
}

TEST_F(ShapeBaseTest, MostRecurrentGroupKeepsTheFirstToReachTheTop)
{
    // Writes m_GroupID directly and casts to the base pointer, since the function under test takes
    // a list of plain elements and reads their groups.
    const auto make = [](int group) {
        auto e = ElementBase::Make<ElementPoint>(Vector2{0, 0}, State::Constructed);
        e->m_GroupID = group;
        return std::static_pointer_cast<ElementBase>(e);
    };
    EXPECT_EQ(ElementShapeBase::GetMostRecurentGroup({make(2), make(4)}), 2);
    // Group 4 is seen first, but 2 is the first to reach a count of two. A rule that favoured the
    // first group seen would answer 4 here.
    EXPECT_EQ(ElementShapeBase::GetMostRecurentGroup({make(4), make(2), make(2), make(4)}), 2);
    EXPECT_EQ(ElementShapeBase::GetMostRecurentGroup({}), -1);

    const auto square = Square();
    AddLength(sq[0], sq[1], 2);
    AddLength(sq[1], sq[2], 4);
    square->SetContextHSV();
    EXPECT_EQ(square->m_GroupID, 2) << "a tie between lengths of groups 2 and 4";
}

TEST_F(ShapeBaseTest, WithoutBorderMarksAFreeGroupOrTheOneAlreadySet)
{
    // Lies far from the triangle, so it is no border mark, yet it occupies group 0 in the graph.
    AddLength({500, 500}, {600, 500}, 0);
    const auto tri =
        ElementBase::Make<ElementShapeTriBase>(Vector2{0, 0}, Vector2{40, 0}, Vector2{0, 30}, State::Constructed);
    tri->SetContextHSV();
    EXPECT_NE(tri->m_GroupID, -1);
    EXPECT_NE(tri->m_GroupID, 0) << "the group of the length elsewhere is taken";

    // With a group already set and still no marks on the border, the call must keep 12 rather than
    // pick another free group.
    tri->SetGroupID(12);
    tri->SetContextHSV();
    EXPECT_EQ(tri->m_GroupID, 12);
}

TEST_F(ShapeBaseTest, BorderQueriesWalkTheSidesAndTheClosingSide)
{
    for (const Vector2 p : sq) {
        Graph().AddElt(ElementBase::Make<ElementPoint>(p, State::Starter), 0, {}, false, false);
    }
    // The modulo closes the outline: i = 3 joins sq[3] to sq[0].
    for (int i = 0; i < 4; ++i) {
        Graph().AddElt(ElementBase::Make<ElementLineSegment>(sq[i], sq[(i + 1) % 4], State::Starter), 0, {}, false,
                       false);
    }
    // The closing side's length is added before the first side's, so the order checked below can
    // only come from walking the sides, not from the order of insertion.
    const auto closing = AddLength(sq[3], sq[0], 1);
    const auto first = AddLength(sq[1], sq[0], 1);
    // Two of its sides lie on the square's drawn sides; the third, sq[1] to sq[3], is the
    // diagonal, which has no segment.
    const auto tri = ElementBase::Make<ElementShapeTriBase>(sq[0], sq[1], sq[3], State::Constructed);

    const auto lengths = tri->GetListLength();
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_EQ(lengths[0], first) << "in side order";
    EXPECT_EQ(lengths[1], closing);
    EXPECT_EQ(tri->GetListLengthOnBorder().size(), 2u);

    const auto segments = tri->GetListSegment();
    EXPECT_EQ(segments.size(), 2u) << "the diagonal is not drawn";
    const auto points = tri->GetListPoint();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2]->m_Pos, sq[3]);
    EXPECT_EQ(Graph().GetLPoint().size(), 4u) << "the outline's points stay out of the graph";

    EXPECT_TRUE(ElementBase::Make<ElementShapeBase>()->GetListSegment().empty()) << "no corners: logged, empty";
    EXPECT_TRUE(tri->GetListMacaron().empty());
}

TEST_F(ShapeBaseTest, AQuadrilateralsSidesAreFoundWhateverTheLeftToRightOrderOfItsCorners)
{
    // A trapezium's corners left to right are bottom, top, top, bottom; a
    // parallelogram's alternate. Both have four sides and no diagonal.
    const std::vector<std::vector<Vector2>> shapes = {{{362, 484}, {662, 484}, {587, 284}, {437, 284}},
                                                      {{362, 884}, {612, 884}, {662, 684}, {412, 684}}};
    // Both outlines go into the same graph. The second lies at y 684 to 884, clear of the first at
    // 284 to 484, so the first one's leftover segments must not be counted.
    for (const auto& c : shapes) {
        ElementGraphManager& graph = Graph();
        for (const Vector2 p : c) {
            graph.AddElt(ElementBase::Make<ElementPoint>(p, State::Starter), 0, {}, false, false);
        }
        for (int i = 0; i < 4; ++i) {
            graph.AddElt(ElementBase::Make<ElementLineSegment>(c[i], c[(i + 1) % 4], State::Starter), 0, {}, false,
                         false);
        }
        const auto quad = ElementBase::Make<ElementShapeQuadBase>(c[0], c[1], c[2], c[3], State::Constructed);
        ASSERT_NE(quad->m_SkinBase, nullptr) << "the skin's corner list is the one walked";
        const auto sides = quad->GetListSegment();
        // The x of the second corner in the message tells the shapes apart: 662 for the trapezium,
        // 612 for the parallelogram.
        EXPECT_EQ(sides.size(), 4u) << c[1].x;
        for (const auto& side : sides) {
            const auto& s = static_cast<const ElementLineSegment&>(*side);
            bool between = false;
            for (int i = 0; i < 4; ++i) {
                between = between || s.IsSameSeg(c[i], c[(i + 1) % 4]);
            }
            EXPECT_TRUE(between) << "a side, not a diagonal";
        }
    }
}

TEST_F(ShapeBaseTest, MarkersOnTheSidesCountForTheColour)
{
    const auto square = Square();
    auto m1 = ElementBase::Make<ElementMacaron>();
    // One unit below the side at y = 100, within the tolerance; the other marker, at y = 110, is
    // ten units away and must be left out along with its group 8.
    m1->m_Pnt = {150, 101};
    m1->m_Direction = {-1, 0};
    m1->SetGroupID(9);
    auto off = ElementBase::Make<ElementMacaron>();
    off->m_Pnt = {150, 110};
    off->m_Direction = {1, 0};
    off->SetGroupID(8);
    // The manager's list is filled directly instead of through the graph's AddElt, and is emptied
    // by hand at the end.
    Graph().elementMacaronManager->m_LMac = {m1, off};
    const auto markers = square->GetListMacaron();
    ASSERT_EQ(markers.size(), 1u) << "within 3 units of the side's line only";
    EXPECT_EQ(markers[0], m1);
    square->SetContextHSV();
    EXPECT_EQ(square->m_GroupID, 9);
    Graph().elementMacaronManager->m_LMac.clear();
}

TEST_F(ShapeBaseTest, NamesTypedQueriesAndEncode)
{
    // The apex height, 50 times the root of 3 or about 86.6, makes the three sides 100 long.
    const auto equil = ElementBase::Make<ElementShapeTriEquil>(Vector2{0, 0}, Vector2{100, 0},
                                                               Vector2{50, 50 * std::sqrt(3.0f)}, State::Constructed);
    EXPECT_FALSE(ElementShapeBase::GetShapeName(*equil).empty());
    const auto point = ElementBase::Make<ElementPoint>(Vector2{0, 0}, State::Constructed);
    // Caught by hand rather than with EXPECT_THROW, because the message is checked as well as the
    // type.
    try {
        (void)ElementShapeBase::GetShapeName(*point);
        ADD_FAILURE() << "a point has no shape name";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "no shape for ElementPoint");
    }

    const auto square = Square();
    Graph().AddElt(equil, 0, {}, false, false);
    Graph().AddElt(square, 0, {}, false, false);
    // A third element that is not a shape, so the typed queries have something to leave out.
    const auto length = AddLength({0, 0}, {100, 0}, 1);
    const auto shapes = Graph().GetElementFromType<ElementShapeBase>();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0], equil) << "triangles and other shapes alike, in the graph's order";
    EXPECT_EQ(shapes[1], square);
    ASSERT_EQ(Graph().GetElementFromType<ElementLength>().size(), 1u);
    EXPECT_EQ(Graph().GetLTriangle().size(), 1u);

    // Encoding to a base type of the element must hand back the same object, not a copy.
    EXPECT_EQ(ElementGraphManager::Encode<ElementShapeTriBase>(equil), equil);
    try {
        (void)ElementGraphManager::Encode<ElementShapeTriRect>(equil);
        ADD_FAILURE() << "an equilateral triangle is no right triangle";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Obj is not : Mirabon.Zovudedu.Core.Elements.ElementShapeTriRect");
    }
    EXPECT_THROW((void)ElementCargoBase::Encode<ElementLength>(equil), InvalidOperationException);
    EXPECT_EQ(ElementCargoBase::Encode<ElementLength>(length), length);
}

TEST_F(ShapeBaseTest, CentreAreaAndSnapOfTheBase)
{
    // The corners are deliberately out of outline order. From the first, (200, 200), the others
    // lie about 141.4, 100 and 100 away, so the nearest gives a width of 50.
    auto shape = ElementBase::Make<ElementShapeBase>(sq[2], sq[0], sq[3], sq[1], State::Constructed);
    shape->ComputeSnapeArea();
    EXPECT_FLOAT_EQ(shape->m_RctCenter.width, 50.0f) << "half the nearest corner from the first";
    EXPECT_EQ(shape->m_RctCenter.center(), Vector2(150, 150));
    EXPECT_EQ(shape->Snap({0, 0}), shape->m_Middle);
    const auto clone = std::static_pointer_cast<ElementShapeBase>(shape->Clone());
    EXPECT_TRUE(clone->IsSamePlace(shape.get()));
    EXPECT_EQ(clone->m_RctCenter.width, 0.0f) << "the face data is not copied";
}

} // namespace
