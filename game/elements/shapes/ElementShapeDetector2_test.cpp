/*
 * Draws small figures into the graph of an editor board and checks what the shape detector finds
 * in them. The tests query it by shape name, through its generic walk with their own callbacks, or
 * by handing one test function a path built by hand. Results come back as chains of segments or as
 * texts of point IDs joined by dashes. The final tests depend on m_ShapeNbSegment and
 * m_ShapeAngle, which stay on the detector between calls, so a test that relies on them sets them
 * just before the call.
 */
#include "game/elements/shapes/ElementShapeDetector2.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using State = ElementBase::State;

// gtest builds a new fixture for each test, so each starts with its own board and graph. As a
// member, board exists before SetUp runs and is destroyed after TearDown.
class ShapeDetectorTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void TearDown() override { GameStateTest::TearDown(); }

    ElementGraphManager& Graph() { return *board.elementGraphManager; }
    ElementShapeDetector2& Detector() { return *board.shapeDetector; }

    void AddPnt(Vector2 p) { Graph().AddElt(ElementBase::Make<ElementPoint>(p, State::Starter), 0, {}, false, false); }
    void AddSeg(Vector2 a, Vector2 b)
    {
        Graph().AddElt(ElementBase::Make<ElementLineSegment>(a, b, State::Starter), 0, {}, false, false);
    }
    // Points first, then one segment from each corner to the next, closing.
    void AddPolygon(const std::vector<Vector2>& corners)
    {
        for (Vector2 c : corners) {
            AddPnt(c);
        }
        // With four corners, i = 3 gives (3 + 1) % 4 = 0 and closes the outline. An empty list
        // skips the loop, so the modulo never divides by zero.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            AddSeg(corners[i], corners[(i + 1) % corners.size()]);
        }
    }

    LevelController board{LevelController::Mode::Editor};
};

const Vector2 A{100, 100};
const Vector2 B{200, 100};
// 50 * sqrt(3) is about 86.6, the height of an equilateral triangle of side 100, so all three
// sides measure 100.
const Vector2 C{150, 100 + 50 * std::sqrt(3.0f)};

// The square roots bring rounding, so positions are compared by distance instead of by equality.
bool Near(Vector2 a, Vector2 b)
{
    return Vector2::Distance(a, b) < 0.01f;
}

TEST_F(ShapeDetectorTest, AnEquilateralTriangleIsFoundOnceAsAClosedChainOfSegments)
{
    AddPolygon({A, B, C});
    const auto found = Detector().DetectShape("TriEquil");
    ASSERT_EQ(found.size(), 1u);
    const auto& sides = found[0];
    ASSERT_EQ(sides.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The sides were added as Starter, while the segments of a result are expected to be
        // Constructed.
        EXPECT_EQ(sides[i]->GetState(), State::Constructed);
        EXPECT_TRUE(Near(sides[i]->m_P2, sides[(i + 1) % 3]->m_P1)) << "side " << i << " ends where the next starts";
    }
    EXPECT_TRUE(Near(sides[2]->m_P2, A)) << "the last side goes from the third corner back to the first";
    EXPECT_TRUE(Near(sides[0]->m_P1, A)) << "the walk starts at the graph's first point";

    // These names also match the equilateral triangle. Those in the next list, "triangle" among
    // them, must find nothing in the same figure.
    for (const char* alias : {"isocele", "centrale", "axiale", "Bissector", "rectangle"}) {
        EXPECT_EQ(Detector().DetectShape(alias).size(), 1u) << alias;
    }
    for (const char* other : {"carre", "pentagone", "hexagone", "Mediatrice", "parallele", "Length", "triangle"}) {
        EXPECT_TRUE(Detector().DetectShape(other).empty()) << other;
    }
}

TEST_F(ShapeDetectorTest, ASideTwoUnitsLongerIsNoEquilateralTriangle)
{
    // Legs of 100 and a base of 102: the apex angle is 1.3 degrees off 60.
    const float h = std::sqrt(100.0f * 100.0f - 51.0f * 51.0f);
    AddPolygon({{100, 100}, {202, 100}, {151, 100 + h}});
    EXPECT_TRUE(Detector().DetectShape("TriEquil").empty());
    EXPECT_EQ(Detector().DetectShape("shape").size(), 1u) << "it is still a simple polygon";
}

TEST_F(ShapeDetectorTest, RightIsoscelesTriangleIsNoRectangleForTheDetector)
{
    // The legs measure 100 and the third side about 141.4. Both names below accept the equilateral
    // triangle in the first test, so this pins down that two equal sides or a right angle are not
    // enough for them.
    AddPolygon({{0, 0}, {100, 0}, {0, 100}});
    EXPECT_TRUE(Detector().DetectShape("rectangle").empty());
    EXPECT_TRUE(Detector().DetectShape("isocele").empty());
}

class SquareWithDiagonals : public ShapeDetectorTest {
protected:
    void SetUp() override
    {
        // The corners go in before the diagonals, so the crossing at (150, 150) joins the graph
        // after the four corner points.
        ShapeDetectorTest::SetUp();
        AddPolygon(corners);
        AddSeg(corners[0], corners[2]);
        AddSeg(corners[1], corners[3]);
    }
    std::vector<Vector2> corners{{100, 100}, {200, 100}, {200, 200}, {100, 200}};
};

TEST_F(SquareWithDiagonals, OneSquareAndOneSimpleQuadrilateralThroughTheCorners)
{
    ASSERT_EQ(Graph().GetLPoint().size(), 5u) << "the diagonals cross at a new point";
    const auto squares = Detector().DetectShape("carre");
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0].size(), 4u);

    // DetectShape can write to the list it is given, so it gets a copy and corners keeps its
    // values.
    std::vector<Vector2> filter = corners;
    const auto shapes = Detector().DetectShape("shape", &filter);
    // Four corners allow three closed orders: 0-1-2-3 is the square, while 0-1-3-2 and 0-2-1-3
    // both use the two diagonals and cross at the centre. Diagonals measure about 141.4, so the
    // length check below would expose either.
    ASSERT_EQ(shapes.size(), 1u) << "the orderings through the diagonals cross themselves";
    for (const auto& side : shapes[0]) {
        EXPECT_NEAR(side->GetLength(), 100.0f, 0.01f) << "every side is a side of the square";
    }
}

TEST_F(SquareWithDiagonals, FilterPositionsMoveOntoThePointsAndMoreThanFourFindNothing)
{
    // The first position is 0.05 away from the corner: close enough to be matched, and then
    // replaced by the exact one.
    std::vector<Vector2> filter{{100.05f, 100}, {200, 100}, {200, 200}, {100, 200}};
    EXPECT_EQ(Detector().DetectShape("shape", &filter).size(), 1u);
    EXPECT_EQ(filter[0], Vector2(100, 100)) << "the caller's list holds the graph's position";

    // The crossing point serves as a corner like a drawn one; two sides of this triangle are
    // halves of the diagonals.
    std::vector<Vector2> three{{100, 100}, {200, 100}, {150, 150}};
    EXPECT_EQ(Detector().DetectShape("shape", &three).size(), 1u) << "a quarter of the square";

    std::vector<Vector2> five = corners;
    five.push_back({150, 150});
    for (const char* name : {"shape", "carre", "TriEquil"}) {
        // A fresh copy for each name keeps changes made by one search out of the next.
        std::vector<Vector2> copy = five;
        EXPECT_TRUE(Detector().DetectShape(name, &copy).empty()) << name;
    }
    // An empty list differs from a null pointer: null searches the graph without a filter, while
    // an empty list admits no point.
    std::vector<Vector2> none;
    EXPECT_TRUE(Detector().DetectShape("shape", &none).empty()) << "an empty filter joins no points";
}

TEST_F(ShapeDetectorTest, TheSearchTakesTheCallersOwnTests)
{
    AddPolygon({A, B, C});
    int finals = 0;
    const auto texts = Detector().DetecShape(
        Graph(),
        [&finals](const ElementShapeDetector2::Path& path) {
            // Three starting corners times two directions give six closing walks. All six pass
            // this test, so it is the search that reduces them to one text, not the callback.
            ++finals;
            // The path lists each corner once, without repeating the start, so a triangle has size
            // 3.
            return path.size() == 3;
        },
        [](const ElementShapeDetector2::Path&, const std::string&) { return true; }, nullptr);
    ASSERT_EQ(texts.size(), 1u) << "one triangle, whichever corner and way it was walked from";
    EXPECT_EQ(texts[0],
              Graph().GetLPoint()[0]->m_ID + "-" + Graph().GetLPoint()[1]->m_ID + "-" + Graph().GetLPoint()[2]->m_ID);
    EXPECT_EQ(finals, 6) << "every closing walk is offered to the final test";
    EXPECT_TRUE(Detector().TestFinal_RegularShape(
        {Graph().GetLPoint()[0]->m_ID, Graph().GetLPoint()[1]->m_ID, Graph().GetLPoint()[2]->m_ID}));
}

TEST_F(ShapeDetectorTest, TheBuiltInSearchesFindWhatThePlainWalkFindsInItsOrder)
{
    // Two bands of a triangle lattice of side 100: triangles of two sizes and
    // rhombi, with collinear sides on shared carriers.
    const float h = 50.0f * std::sqrt(3.0f);
    // Odd rows are shifted by half a side: at(1, 0) is (160, 60) and at(1, 1) is about (210,
    // 146.6), which are 100 apart.
    const auto at = [h](int i, int j) { return Vector2{60.0f + i * 100.0f + (j % 2) * 50.0f, 60.0f + j * h}; };
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i) {
            AddPnt(at(i, j));
        }
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i + 1 < 4; ++i) {
            AddSeg(at(i, j), at(i + 1, j));
        }
    }
    for (int j = 0; j < 2; ++j) {
        // Each point is joined to its two neighbours in the next row. From an even row these have
        // indices i and i - 1, from an odd row i + 1 and i, so up corrects for the shift. The
        // bounds drop neighbours beyond either end, such as at(4, 2) from at(3, 1).
        const int up = j % 2;
        for (int i = 0; i < 4; ++i) {
            if (i + up < 4) {
                AddSeg(at(i, j), at(i + up, j + 1));
            }
            if (i + up - 1 >= 0) {
                AddSeg(at(i, j), at(i + up - 1, j + 1));
            }
        }
    }
    auto& d = Detector();
    // The reference search: the generic walk with the detector's own test functions. Corner count
    // and angle must be set first, because those functions work from the fields and not from
    // arguments.
    const auto plain = [&d, this](int corners, float angle, bool regular) {
        d.m_ShapeNbSegment = corners;
        d.m_ShapeAngle = angle;
        return d.DetecShape(
            Graph(),
            [&d, regular](const ElementShapeDetector2::Path& p) {
                return regular ? d.TestFinal_RegularShape(p) : d.TestFinal_CommonShape(p);
            },
            [&d](const ElementShapeDetector2::Path& p, const std::string& n) {
                return d.TestNextPoint_RegularShape(p, n);
            },
            nullptr);
    };
    const auto triangles = d.Detect_TriangleEqui(nullptr);
    // The lattice holds 16 such triangles, 12 of side 100 and 4 of side 200. The comparison below
    // covers the order of the results as well as their content.
    EXPECT_GE(triangles.size(), 10u);
    EXPECT_EQ(triangles, plain(3, 60.0f, true));
    EXPECT_EQ(d.Detect_Square(nullptr), plain(4, 90.0f, true));
    // A rhombus here has corners of 60 and 120 degrees, so its reference uses
    // TestFinal_CommonShape in place of the regular test.
    const auto rhombi = d.Detect_RegularShape(4, 60.0f, nullptr);
    EXPECT_FALSE(rhombi.empty());
    EXPECT_EQ(rhombi, plain(4, 60.0f, false));
}

TEST_F(ShapeDetectorTest, TheClosingSideItsCornersAndCrossingsDecideARegularShape)
{
    // Three equal sides with right angles at the inner corners, closed by a long
    // side across the middle one.
    AddPolygon({{100, 100}, {200, 100}, {200, 200}, {300, 200}});
    EXPECT_TRUE(Detector().DetectShape("carre").empty()) << "a zigzag is no square";
    EXPECT_EQ(Graph().GetLPoint().size(), 5u) << "the closing side crosses the middle one";

    // The final test alone: a path of equal sides whose fault lies at its ends or
    // in its crossing.
    const auto ids = [this](std::size_t from, std::size_t count) {
        ElementShapeDetector2::Path path;
        for (std::size_t i = 0; i < count; ++i) {
            path.push_back(Graph().GetLPoint()[from + i]->m_ID);
        }
        return path;
    };
    const float h = 50.0f * std::sqrt(3.0f);
    // The index is read before the points are added. The figures below get no segments, so no
    // crossing can slip extra points into their ranges.
    const std::size_t rhombus = Graph().GetLPoint().size();
    for (Vector2 c : {Vector2{500, 100}, Vector2{600, 100}, Vector2{650, 100 + h}, Vector2{550, 100 + h}}) {
        AddPnt(c);
    }
    const std::size_t square = Graph().GetLPoint().size();
    for (Vector2 c : {Vector2{500, 300}, Vector2{600, 300}, Vector2{600, 400}, Vector2{500, 400}}) {
        AddPnt(c);
    }
    // A regular pentagram: five equal sides and corners of 36 degrees.
    const std::size_t star = Graph().GetLPoint().size();
    // Taking every second point of a regular pentagon turns 144 degrees per step and gives sides
    // of about 190.2 that cross each other.
    for (int k : {0, 2, 4, 1, 3}) {
        const float a = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / 5.0f;
        AddPnt({300.0f + 100.0f * std::cos(a), 500.0f + 100.0f * std::sin(a)});
    }
    struct Case {
        const char* what;
        std::size_t from;
        int corners;
        float angle;
        bool regular;
    };
    for (const Case c : {Case{"rhombus as a square", rhombus, 4, 90.0f, false}, Case{"square", square, 4, 90.0f, true},
                         Case{"pentagram by its corners", star, 5, 36.0f, false},
                         Case{"pentagram without an angle", star, 5, -1.0f, false}}) {
        Detector().m_ShapeNbSegment = c.corners;
        Detector().m_ShapeAngle = c.angle;
        EXPECT_EQ(Detector().TestFinal_RegularShape(ids(c.from, static_cast<std::size_t>(c.corners))), c.regular)
            << c.what;
    }
}

TEST_F(ShapeDetectorTest, DuplicatesAndCrossingsOfTheTests)
{
    // The stored text and the path are the same round started at another corner; replacing P1 by
    // P4 makes it a different polygon.
    EXPECT_TRUE(ElementShapeDetector2::PolygonAlreadyExist({"P3-P1-P2"}, {"P2", "P3", "P1"}));
    EXPECT_FALSE(ElementShapeDetector2::PolygonAlreadyExist({"P3-P1-P2"}, {"P2", "P3", "P4"}));
    // Both coordinates are 0.009 off, a distance of about 0.0127, and the point still counts as
    // contained. The tolerance of about 0.01 therefore applies per axis, and 0.011 on one axis is
    // too much.
    EXPECT_TRUE(ElementShapeDetector2::ListContainPnt({{1, 1}}, {1.009f, 0.991f}));
    EXPECT_FALSE(ElementShapeDetector2::ListContainPnt({{1, 1}}, {1.011f, 1}));
}

TEST_F(ShapeDetectorTest, ElementTestsNeedTwoOriginPoints)
{
    AddPnt({0, 0});
    AddPnt({100, 0});
    AddSeg({0, 0}, {100, 0});
    EXPECT_TRUE(Detector().Detect_Parallele().empty());
    EXPECT_EQ(Detector().Detect_Segment().size(), 1u);
    // InitDetect fills m_LOriginPnt from the graph's points and EndDetect empties it again.
    // Detect_Segment finds its segment before this call, so it does not depend on that list.
    Detector().InitDetect(Graph());
    EXPECT_EQ(Detector().m_LOriginPnt.size(), 2u);
    EXPECT_TRUE(Detector().Detect_Parallele().empty()) << "the segment's own line is not parallel to itself";
    EXPECT_TRUE(Detector().Detect_Mediatrice().empty());
    Detector().EndDetect();
    EXPECT_TRUE(Detector().m_LOriginPnt.empty());
}

} // namespace
