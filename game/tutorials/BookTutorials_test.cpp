// The first book's levels that name a tracing, point or proof tutorial, each
// opened as the level menu opens it and played by scripted input: the tutorial
// the level names demonstrates with the board blocked, hands it over, and the
// player's own moves on the elements it showed earn "Tuto.Bravo" and its badges,
// then the level.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/shapes/ElementShapeQuadParallelogram.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/badges/Redoriz.h"
#include "game/tutorials/TutoCbAngleOpposite.h"
#include "game/tutorials/TutoCbCircleToSnake.h"
#include "game/tutorials/TutoCbSnake.h"
#include "game/tutorials/TutoCbSnakeToEquil.h"
#include "game/tutorials/TutoCreateParallelogram.h"
#include "game/tutorials/TutoCreateTrapeze.h"
#include "game/tutorials/TutoCreateTriangleIso.h"
#include "game/tutorials/TutoDbleClickOnParallelogram.h"
#include "game/tutorials/TutoDrawQuad.h"
#include "game/tutorials/TutoDrawTriangle.h"
#include "game/tutorials/TutoMaximizePt.h"
#include "game/tutorials/TutoParalleleFusion.h"
#include "game/tutorials/TutoInverseAltInt.h"
#include "game/tutorials/TutoPlayFixture.h"

#include "platform/input/InputInjector.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Levels::LevelController;
using Platform::Core::Vector2;

// Plays the book levels from the child's side with scripted mouse input. A test first calls
// OpenAndWaitForTurn, whose result gives access to the very elements the demonstration pointed at.
// Tap and Drag then turn board positions into screen positions, queue the input, play it and let
// frames pass, so the board has reacted before the next step. ExpectBravo checks the tutorial's
// reward and ExpectWin the level's. Between the two, several tests make further moves, because the
// tutorial's move is just part of what those levels ask for.
class BookTutorials : public TutoPlayFixture {
protected:
    // Opens the level, checks that it runs that tutorial, and waits for the hand-over.
    template <class T>
    T& OpenAndWaitForTurn(const std::string& id)
    {
        // This helper returns a reference, so it has to use EXPECT: gtest's ASSERT macros return
        // without a value and compile only in void functions. A failure here is recorded, but the
        // calling test goes on, which is why the tests assert the tutorial's pointers themselves
        // before using them.
        auto& tuto = OpenWith<T>(id);
        EXPECT_FALSE(tuto.m_CanBeInterrupted) << "the first run blocks the board";
        // The 20 seconds are an upper bound, not a fixed wait; stepping ends as soon as the board
        // is handed over.
        EXPECT_TRUE(StepUntil([&] { return tuto.m_CanBeInterrupted; }, 20.0f)) << "the demonstration hands over";
        EXPECT_EQ(Texts("Tuto.YourTurn"), 1);
        EXPECT_NE(Board().state, LevelController::State::Won) << "the demonstration wins nothing";
        EXPECT_EQ(Board().moveCounter, 0) << "and counts no move";
        Frames(5, 0.02);
        return tuto;
    }
    void Tap(Vector2 board)
    {
        // The click takes a screen position, worked out when Tap is called, so the board position
        // passed in must be current. The 20 frames afterwards put 0.4 seconds between two Taps.
        script->Click(ScreenOf(board));
        PlayScript();
        Frames(20, 0.02);
    }
    void Drag(const std::vector<Vector2>& board)
    {
        // The list needs at least one point, since front() and back() are read unconditionally.
        // Screen positions are worked out now and captured by value, because the queued steps run
        // later in PlayScript, when the loop's locals no longer exist.
        const Vector2 first = ScreenOf(board.front());
        script->Then([first](Platform::Input::InputInjector& in) { in.PressMouseButton(0, first); });
        for (std::size_t i = 1; i < board.size(); ++i) {
            const Vector2 from = ScreenOf(board[i - 1]);
            const Vector2 to = ScreenOf(board[i]);
            // A leg is cut into six moves, so the pointer passes over what lies between two points
            // instead of jumping. From x = 0 to x = 60 it visits 10, 20, 30, 40, 50 and 60. The
            // start is left out because the press or the previous leg has already put the pointer
            // there.
            for (int k = 1; k <= 6; ++k) {
                const Vector2 p = from + (to - from) * (static_cast<float>(k) / 6.0f);
                script->Then([p](Platform::Input::InputInjector& in) { in.MoveMouse(p); });
            }
        }
        const Vector2 last = ScreenOf(board.back());
        script->Then([last](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, last); });
        PlayScript();
        Frames(40, 0.02);
    }
    // Where a child taps an angle: on its mark, inside the angle near the vertex.
    static Vector2 OnMark(const Elements::ElementAngleBase& a)
    {
        // The sum of two equally long arms points along the bisector, and the mark is taken 25
        // board units out on it. With the vertex at the origin and arms (1, 0) and (0, 1), that is
        // about (17.7, 17.7).
        return a.m_Pnt + (a.m_Seg1 + a.m_Seg2).normalized() * 25.0f;
    }
    std::shared_ptr<Elements::ElementShapeTriBase> Triangle()
    {
        // Null stands for a board without a triangle, so a test can poll this until a stroke has
        // made one. The lookup is repeated at each call and follows changes on the board.
        const auto all = Graph().GetElementFromType<Elements::ElementShapeTriBase>();
        return all.empty() ? nullptr : all.front();
    }
    // The isosceles proof on the triangle's face and its two 30-degree corner angles.
    void ProveIsoscelesByAngles()
    {
        // A failed ASSERT leaves just this helper, not the test that called it; the caller would
        // then fail at ExpectWin.
        const auto triangle = Triangle();
        ASSERT_TRUE(triangle);
        Tap(triangle->GetRctFace().center());
        for (const auto& a : Graph().GetElementFromType<Elements::ElementAngleBase>()) {
            const bool corner = std::any_of(triangle->m_LPnt.begin(), triangle->m_LPnt.end(),
                                            [&](Vector2 p) { return Vector2::Distance(p, a->m_Pnt) < 0.5f; });
            // An angle on the far side of a corner has the same vertex and the same size, so its
            // direction has to tell it apart. With the corner at (0, 0), the middle at (3, 1) and
            // arms (1, 0) and (0.87, 0.5), the product is about 6.1 for the inner angle and -6.1
            // for its vertical one.
            const bool inward = Vector2::Dot(a->m_Seg1 + a->m_Seg2, triangle->m_Middle - a->m_Pnt) > 0.0f;
            // The inner abs lets an angle stored as -30 count like one of 30, and the outer one
            // allows half a degree either way. The 120-degree angle at the top of such a triangle
            // is passed over.
            if (corner && inward && std::abs(std::abs(a->m_AngleValue) - 30.0f) < 0.5f) {
                Tap(OnMark(*a));
            }
        }
    }
    // The circle tapped away from its radii, then the length on the radius towards
    // from swept around it, a little past the radius towards to.
    void SweepAround(const Elements::ElementCircle& c, Vector2 from, Vector2 to, float tapDegrees)
    {
        const float r = c.m_Radius;
        const float tap = tapDegrees * 3.1415927f / 180.0f;
        // The sine is negated because y grows downwards on the board, so tapDegrees runs
        // anticlockwise as seen. An angle of 225 lands at the lower left of the circle, 315 at the
        // lower right.
        Tap(c.m_Center + Vector2{std::cos(tap), -std::sin(tap)} * r);
        // Both angles are taken in raw board coordinates, without the flip used for the tap. The
        // path below is built with the same convention, so the two agree.
        const float a0 = std::atan2(from.y - c.m_Center.y, from.x - c.m_Center.x);
        const float a1 = std::atan2(to.y - c.m_Center.y, to.x - c.m_Center.x);
        // The remainder brings the difference into the range from -180 to 180 degrees, so the
        // sweep goes the short way round. From 170 to -170 the plain difference is -340, which
        // becomes 20.
        float turn = std::remainder(a1 - a0, 2.0f * 3.1415927f);
        // The extra 8 degrees take the sign of the turn and so lengthen it in either direction: 60
        // becomes 68, and -60 becomes -68.
        turn += std::copysign(8.0f * 3.1415927f / 180.0f, turn);
        // The press falls halfway along the radius, on the length itself and clear of both its
        // ends. The eight points after it lie on the circle; for a turn of 68 degrees they are 8.5
        // degrees apart.
        std::vector<Vector2> path{(c.m_Center + from) * 0.5f};
        for (int k = 1; k <= 8; ++k) {
            const float a = a0 + turn * static_cast<float>(k) / 8.0f;
            path.push_back(c.m_Center + Vector2{std::cos(a), std::sin(a)} * r);
        }
        Drag(path);
    }
    std::set<std::string> FocusedBadges()
    {
        // A set makes the comparison independent of the order of the badges, while a missing or an
        // additional name still fails it.
        std::set<std::string> names;
        for (const auto& badge : Board().redoriz->m_LFocusedBadge) {
            names.insert(badge->GetName());
        }
        return names;
    }
    // After the player's proof: "Tuto.Bravo" once and the tutorial's badges.
    void ExpectBravo(const TutoControl& tuto, const std::set<std::string>& badges)
    {
        // The wait has to come first, since the text and the badges are read at once afterwards.
        // An empty set passed as badges means that the tutorial must focus none.
        EXPECT_TRUE(StepUntil([&] { return tuto.m_ShowBravo; }, 5.0f)) << "the player's proof passes the tutorial";
        EXPECT_EQ(Texts("Tuto.Bravo"), 1);
        EXPECT_EQ(FocusedBadges(), badges);
    }
    void ExpectWin()
    {
        EXPECT_TRUE(StepUntil([&] { return Board().state == LevelController::State::Won; }, 15.0f)) << "and the level";
    }
};

// The shape traced in one stroke through its points, in the demonstration's order.
TEST_F(BookTutorials, TheTracedTriangleLevelTeachesTheStrokeThroughItsPoints)
{
    auto& tuto = OpenAndWaitForTurn<TutoDrawTriangle>("Ch3TriangleTrace");
    ASSERT_TRUE(tuto.m_P1 && tuto.m_P2 && tuto.m_P3);
    // Without this check the wait after the stroke could be met by a triangle left over from the
    // demonstration.
    EXPECT_TRUE(Graph().GetElementFromType<Elements::ElementShapeTriBase>().empty()) << "the shown triangle is gone";
    // Four points draw three sides: the stroke has to come back to the first point to close the
    // shape.
    Drag({tuto.m_P1->m_Pos, tuto.m_P2->m_Pos, tuto.m_P3->m_Pos, tuto.m_P1->m_Pos});
    ASSERT_TRUE(StepUntil([&] { return Triangle() != nullptr; }, 3.0f)) << "the stroke made the triangle";
    ExpectBravo(tuto, {"Redoriz.TriBase_Points_Name"});
    ExpectWin();
}

TEST_F(BookTutorials, TheTracedEquilateralLevelTeachesTappingItsThreeLengths)
{
    auto& tuto = OpenAndWaitForTurn<TutoCbSnakeToEquil>("Ch3TriEquilTrace");
    ASSERT_TRUE(tuto.m_Len1 && tuto.m_Len2 && tuto.m_Len3);
    EXPECT_TRUE(Graph().GetElementFromType<Elements::ElementShapeTriBase>().empty()) << "no triangle yet";
    // The corners are read off the lengths: both ends of the first, then the second end of m_Len2,
    // which has to be the corner away from m_Len1, and back to the start.
    Drag({tuto.m_Len1->m_P1, tuto.m_Len1->m_P2, tuto.m_Len2->m_P2, tuto.m_Len1->m_P1});
    ASSERT_TRUE(StepUntil([&] { return Triangle() != nullptr; }, 3.0f)) << "the stroke made the triangle";
    // The stroke alone passes the tutorial, and without a badge. The taps on the three lengths
    // that follow are for the level's proof.
    ExpectBravo(tuto, {});
    for (const auto& l : {tuto.m_Len1, tuto.m_Len2, tuto.m_Len3}) {
        Tap(l->GetMidPos());
    }
    ExpectWin();
}

TEST_F(BookTutorials, TheTracedQuadrilateralLevelTeachesTheStrokeInTracingOrder)
{
    auto& tuto = OpenAndWaitForTurn<TutoDrawQuad>("Ch4TrapezeTrace");
    ASSERT_TRUE(tuto.m_P1 && tuto.m_P2 && tuto.m_P3 && tuto.m_P4);
    // A lambda rather than a stored list, because the board is asked before the stroke and again
    // while waiting for its result.
    const auto quads = [&] { return Graph().GetElementFromType<Elements::ElementShapeQuadBase>(); };
    EXPECT_TRUE(quads().empty()) << "the shown shape is gone";
    Drag({tuto.m_P1->m_Pos, tuto.m_P2->m_Pos, tuto.m_P3->m_Pos, tuto.m_P4->m_Pos, tuto.m_P1->m_Pos});
    ASSERT_TRUE(StepUntil([&] { return !quads().empty(); }, 3.0f)) << "the stroke made the quadrilateral";
    ExpectBravo(tuto, {"Redoriz.QuadBase_Points_Name"});
    // The tutorial has been passed by the stroke at this point; tapping the markers supplies what
    // the level still needs.
    for (const auto& m : Graph().GetElementFromType<Elements::ElementMacaron>()) {
        Tap(m->m_Pnt);
    }
    ExpectWin();
}

TEST_F(BookTutorials, TheHiddenLineLevelTeachesRestoringBothPoints)
{
    auto& tuto = OpenAndWaitForTurn<TutoMaximizePt>("Ch1HiddenLine");
    ASSERT_TRUE(tuto.m_P1 && tuto.m_P2);
    EXPECT_TRUE(tuto.m_P1->IsMinimized() && tuto.m_P2->IsMinimized()) << "the demonstration restores nothing";
    Tap(tuto.m_P1->m_Pos);
    Tap(tuto.m_P2->m_Pos);
    EXPECT_FALSE(tuto.m_P1->IsMinimized() || tuto.m_P2->IsMinimized());
    // The search for something to demonstrate must come up empty once neither point is minimized,
    // or the hand would go on pointing at restored points.
    EXPECT_FALSE(tuto.FindTargetForAction()) << "nothing left to show";
    // The line through both, begun before the first.
    const Vector2 a = tuto.m_P1->m_Pos, b = tuto.m_P2->m_Pos;
    // Normalizing the direction makes the lead-in 90 board units long whatever the distance
    // between the points. With a = (100, 0) and b = (200, 0) the stroke begins at (10, 0).
    Drag({a - (b - a).normalized() * 90.0f, a, b});
    ExpectWin();
}

TEST_F(BookTutorials, TheFirstIsoscelesLevelTeachesTheTwoEqualLengths)
{
    auto& tuto = OpenAndWaitForTurn<TutoCreateTriangleIso>("Ch3TriIso");
    ASSERT_TRUE(tuto.m_Head && tuto.m_L1 && tuto.m_L2);
    // The shape is tapped first and the two lengths that prove it afterwards, the same order as in
    // ProveIsoscelesByAngles.
    Tap(tuto.m_Head->m_Middle);
    Tap(tuto.m_L1->GetMidPos());
    Tap(tuto.m_L2->GetMidPos());
    ExpectBravo(tuto, {"Redoriz.Iso_Length_Name"});
    ExpectWin();
}

TEST_F(BookTutorials, TheTrapeziumLevelTeachesItsPairOfMarkers)
{
    auto& tuto = OpenAndWaitForTurn<TutoCreateTrapeze>("Ch4Trapeze");
    ASSERT_TRUE(tuto.m_Head && tuto.m_Mac1 && tuto.m_Mac2);
    Tap(tuto.m_Head->m_Middle);
    Tap(tuto.m_Mac1->m_Pnt);
    Tap(tuto.m_Mac2->m_Pnt);
    // One pair of markers earns two badges here, and the comparison requires both.
    ExpectBravo(tuto, {"Redoriz.Trapez_Name", "Redoriz.Reciprocal_Trapez_Name"});
    ExpectWin();
}

TEST_F(BookTutorials, TheParallelogramLevelTeachesItsTwoPairsOfMarkers)
{
    auto& tuto = OpenAndWaitForTurn<TutoCreateParallelogram>("Ch4Parallelogram");
    ASSERT_TRUE(tuto.m_Head && tuto.m_Mac1 && tuto.m_Mac2 && tuto.m_Mac3 && tuto.m_Mac4);
    Tap(tuto.m_Head->m_Middle);
    for (const auto& m : {tuto.m_Mac1, tuto.m_Mac2, tuto.m_Mac3, tuto.m_Mac4}) {
        Tap(m->m_Pnt);
    }
    ExpectBravo(tuto, {"Redoriz.Parallelogramme_Name"});
    ExpectWin();
}

TEST_F(BookTutorials, TheTrapeziumBesideAParallelogramTeachesItsDoubleTap)
{
    auto& tuto = OpenAndWaitForTurn<TutoDbleClickOnParallelogram>("Ch4TrapezeAlong");
    ASSERT_TRUE(tuto.m_Parallelogram);
    const auto markers = [&] { return Graph().GetElementFromType<Elements::ElementMacaron>(); };
    // With no marker on the board beforehand, the four counted further down must come from the
    // player's own double tap.
    EXPECT_TRUE(markers().empty()) << "the demonstration's markers are gone";
    const auto quads = Graph().GetElementFromType<Elements::ElementShapeQuadBase>();
    std::shared_ptr<Elements::ElementShapeQuadBase> other;
    for (const auto& q : quads) {
        // The level's own task is the quadrilateral that the tutorial does not teach, found by
        // comparing pointers.
        if (q != tuto.m_Parallelogram) {
            other = q;
        }
    }
    ASSERT_TRUE(other);
    // The double tap: the face twice, well within the double tap's time.
    const Vector2 face = tuto.m_Parallelogram->GetRctFace().center();
    // Both clicks go into one script, because two calls of Tap would let 0.4 seconds of frames
    // pass between them.
    script->Click(ScreenOf(face)).Wait(10).Click(ScreenOf(face));
    PlayScript();
    Frames(20, 0.02);
    ASSERT_EQ(markers().size(), 4u) << "both pairs of sides marked";
    ExpectBravo(tuto, {"Redoriz.Reciprocal_Parallelogramme_Name"});
    // The trapezium: its face, then the pair on AD and BC, the steep sides, on
    // whose lines its parallel sides lie.
    Tap(other->GetRctFace().center());
    for (const auto& m : markers()) {
        // A direction such as (0.24, 0.97) is steep and gets its tap, while a level one such as
        // (1, 0) is skipped.
        if (std::abs(m->m_Direction.x) < std::abs(m->m_Direction.y)) {
            Tap(m->m_Pnt);
        }
    }
    ExpectWin();
}

TEST_F(BookTutorials, TheFirstOppositeAngleLevelTeachesTheDragAcrossTheVertex)
{
    auto& tuto = OpenAndWaitForTurn<TutoCbAngleOpposite>("Ch5OppAngles");
    ASSERT_TRUE(tuto.m_Angle);
    // The count of three is the baseline for the check after the drag, which expects more than
    // that.
    ASSERT_EQ(Graph().GetLAngle().size(), 3u) << "the demonstration leaves no angle behind";
    // The shown angle tapped on its mark, then dragged across its vertex.
    const auto& a = *tuto.m_Angle;
    const Vector2 bisector = (a.m_Seg1 + a.m_Seg2).normalized();
    Tap(OnMark(a));
    // The stroke starts 25 units in front of the vertex, passes exactly through it and ends 70
    // units behind, inside the vertical angle.
    Drag({OnMark(a), a.m_Pnt, a.m_Pnt - bisector * 70.0f});
    EXPECT_GT(Graph().GetLAngle().size(), 3u) << "its vertical angle";
    ExpectBravo(tuto, {"Redoriz.AngleOppose_Name"});
    // Then the isosceles proof with both base angles.
    ProveIsoscelesByAngles();
    ExpectWin();
}

TEST_F(BookTutorials, TheReverseAlternateAngleLevelTeachesTheSlideAlongTheSide)
{
    auto& tuto = OpenAndWaitForTurn<TutoInverseAltInt>("Ch5AltAnglesBack");
    ASSERT_TRUE(tuto.m_Angle);
    ASSERT_EQ(Graph().GetElementFromType<Elements::ElementAngleBase>().size(), 3u);
    // The side the angle's first arm runs along, tapped low, then the angle slid down it.
    const auto& a = *tuto.m_Angle;
    const auto triangle = Triangle();
    ASSERT_TRUE(triangle);
    Vector2 foot = triangle->m_LPnt[0];
    for (const auto& p : triangle->m_LPnt) {
        const Vector2 d = p - a.m_Pnt;
        // The cross product of two directions is near zero when they lie on one line. For an arm
        // (0, 1), a corner at an offset of (0, 200) gives 0 and is taken, while one at (100, 200)
        // gives about 0.45 and is not. The distance test comes first because a corner at the
        // vertex itself has no direction.
        if (d.magnitude() > 1.0f && std::abs(d.normalized().x * a.m_Seg1.y - d.normalized().y * a.m_Seg1.x) < 0.001f) {
            foot = p;
        }
    }
    // This point lies on the side, 30 percent of the way up from the foot. With the foot at (0,
    // 200) and the vertex at (0, 0) it is (0, 140).
    const Vector2 low = foot + (a.m_Pnt - foot) * 0.3f;
    Tap(low);
    Drag({OnMark(a), low, foot});
    EXPECT_EQ(Graph().GetElementFromType<Elements::ElementAngleBase>().size(), 4u) << "the angle built at the foot";
    ExpectBravo(tuto, {"Redoriz.Reciprocal_AngleAlterneInterne_Name"});
    ProveIsoscelesByAngles();
    ExpectWin();
}

TEST_F(BookTutorials, ALengthLevelTeachesTappingItsTwoLengthsAndNeverSaysBravo)
{
    auto& tuto = OpenAndWaitForTurn<TutoCbSnake>("Ch3TriIsoFlat");
    ASSERT_TRUE(tuto.m_Len1 && tuto.m_Len2);
    // Triangle() finds the shape through its base type, so the class name is what shows that it is
    // still a plain triangle.
    EXPECT_EQ(Triangle()->GetClassName(), "ElementShapeTriBase") << "the demonstration proves nothing";
    Tap(tuto.m_Len1->GetMidPos());
    Tap(tuto.m_Len2->GetMidPos());
    ExpectWin();
    // Looked at after the win, so that a late Bravo during the player's moves would be noticed
    // too.
    EXPECT_FALSE(tuto.m_ShowBravo);
    EXPECT_EQ(Texts("Tuto.Bravo"), 0);
}

TEST_F(BookTutorials, TheTwoCircleLevelTeachesTheSweepAroundTheFirstCircle)
{
    auto& tuto = OpenAndWaitForTurn<TutoCbCircleToSnake>("Ch5CircleEquil");
    ASSERT_TRUE(tuto.m_Circle);
    const auto lengths = [&] { return Graph().GetElementFromType<Elements::ElementLength>(); };
    ASSERT_EQ(lengths().size(), 1u) << "the demonstration makes no length";
    const auto triangle = Triangle();
    ASSERT_TRUE(triangle);
    // The given length runs from the first circle's centre to the second's.
    const Vector2 c1 = tuto.m_Circle->m_Center;
    const auto& base = *lengths().front();
    // The length may be stored in either direction, so the second centre is whichever end does not
    // lie on the first.
    const Vector2 c2 = Vector2::Distance(base.m_P1, c1) < 0.5f ? base.m_P2 : base.m_P1;
    Vector2 apex = triangle->m_LPnt[0];
    for (const auto& p : triangle->m_LPnt) {
        // The apex is the corner at neither centre. The starting value is merely a placeholder
        // until the loop meets it.
        if (Vector2::Distance(p, c1) > 0.5f && Vector2::Distance(p, c2) > 0.5f) {
            apex = p;
        }
    }
    SweepAround(*tuto.m_Circle, c2, apex, 225.0f);
    EXPECT_GT(lengths().size(), 1u);
    ExpectBravo(tuto, {});
    std::shared_ptr<Elements::ElementCircle> second;
    for (const auto& c : Graph().GetElementFromType<Elements::ElementCircle>()) {
        if (Vector2::Distance(c->m_Center, c2) < 0.5f) {
            second = c;
        }
    }
    ASSERT_TRUE(second);
    // The mirror image of the first sweep: it starts from the other centre, ends past the same
    // apex, and the circle is tapped at its lower right instead of its lower left.
    SweepAround(*second, c1, apex, 315.0f);
    Tap(triangle->GetRctFace().center());
    for (const auto& [a, b] : {std::pair{c1, c2}, std::pair{c1, apex}, std::pair{c2, apex}}) {
        Tap((a + b) * 0.5f);
    }
    ExpectWin();
}

TEST_F(BookTutorials, TheMarkerFusionLevelTeachesDraggingTheSixthMarkerOntoTheFourth)
{
    auto& tuto = OpenAndWaitForTurn<TutoParalleleFusion>("Ch4ParallelFusion");
    const auto markers = [&] { return Graph().GetElementFromType<Elements::ElementMacaron>(); };
    ASSERT_EQ(markers().size(), 6u) << "the demonstration fuses nothing";
    ASSERT_TRUE(tuto.m_Mac1 && tuto.m_Mac2);
    EXPECT_NE(tuto.m_Mac1->m_GroupID, tuto.m_Mac2->m_GroupID);
    // The position is copied before the drag, because it is needed again below to recognise the
    // fused marker after the board has changed.
    const Vector2 onto = tuto.m_Mac2->m_Pnt;
    Drag({tuto.m_Mac1->m_Pnt, (tuto.m_Mac1->m_Pnt + onto) * 0.5f, onto});
    EXPECT_EQ(markers().size(), 5u) << "the two markers of the line below are one";
    ExpectBravo(tuto, {"Redoriz.FusionMacaron_Name"});
    // The parallelogram: its face, then the markers on its sides, a colour at a time.
    const auto quad = Graph().GetElementFromType<Elements::ElementShapeQuadBase>().front();
    Tap(quad->GetRctFace().center());
    auto sides = markers();
    // The fused marker lies on the line below and not on a side of the shape, so it is dropped by
    // its height. Five markers minus this one leave the four asserted next.
    sides.erase(
        std::remove_if(sides.begin(), sides.end(), [&](const auto& m) { return std::abs(m->m_Pnt.y - onto.y) < 0.5f; }),
        sides.end());
    ASSERT_EQ(sides.size(), 4u);
    // Sorting by group puts markers of one group next to each other: groups 2, 1, 2, 1 are tapped
    // as 1, 1, 2, 2.
    std::stable_sort(sides.begin(), sides.end(),
                     [](const auto& a, const auto& b) { return a->m_GroupID < b->m_GroupID; });
    for (const auto& m : sides) {
        Tap(m->m_Pnt);
    }
    ExpectWin();
}

// On a drawing board every insertion of the player's is a move; the shape the
// tracing demonstration puts on the board for a moment is none.
TEST_F(BookTutorials, ATracingDemonstrationOnADrawingLevelCountsNoMove)
{
    auto& tuto = OpenAs<TutoDrawTriangle>("Ch1Triangle", "TutoDrawTriangle");
    // Seeing the shape first gives the later count its meaning: something was inserted, and the
    // counter still stands at zero.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_CreatedShape != nullptr; }, 10.0f)) << "the shape shown";
    ASSERT_TRUE(StepUntil([&] { return tuto.m_CanBeInterrupted; }, 10.0f));
    Frames(10, 0.02);
    EXPECT_EQ(Board().moveCounter, 0);
    Drag({tuto.m_P1->m_Pos, tuto.m_P2->m_Pos});
    EXPECT_EQ(Board().moveCounter, 1) << "the player's first side";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
