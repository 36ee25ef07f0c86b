/*
 * Drives InputRuleManager with made-up finger events on a small board and checks which geometric
 * element each stroke leaves in the graph. The fixture puts two points on the board; a frame
 * advances a test clock, hands over one event and calls Update once. Straight sampled paths and
 * simulated hand strokes both go through that frame step, so timing, event order and stroke start
 * are kept in one place. A test may leave a stroke open to look at its anchors and element type,
 * then close it with its own drag end. The zoom is static state and the allowed tools live in the
 * level, so both are set before the stroke that depends on them.
 */
#include "game/construction/display/input/InputRuleManager.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/testing/ConstructionBoard.h"
#include "game/construction/tools/HandStrokes.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/elements/skins/fx/SkinLineWisplet.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/buttons/ButtonValue.h"
#include "game/proofs/effects/points/ActionPointZoom.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <typeinfo>
#include <vector>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Display::InputRuleManager;
using Type = MouseController::Type;
using Mode = InputRuleManager::Mode;

// The distances below all rest on A and B lying level and 200 units apart: half of AB is 100, |AB|
// / 2.5 is 80 and a circle around A through B has radius 200.
const Vector2 A{300, 400};
const Vector2 B{500, 400};

Vector2 OnCircleAroundA(float degrees)
{
    // Zero degrees gives B itself, and a positive angle turns from +x toward +y: 90 degrees gives
    // (300, 600).
    const float r = degrees * 3.14159265f / 180.0f;
    return A + Vector2{std::cos(r), std::sin(r)} * 200.0f;
}

class StrokeRecogniser : public ConstructionBoard {
protected:
    void SetUp() override
    {
        // The base goes first, because the lines after it already use the level and put points on
        // the board.
        ConstructionBoard::SetUp();
        Tools({"Point", "Segment"});
        level->actionManager->Start();
        a = Point(A);
        b = Point(B);
        // Minimised points are passed over when a stroke looks for points, so both start out full
        // size.
        a->SetMinimized(false);
        b->SetMinimized(false);
        input = std::make_shared<InputRuleManager>(level.get());
        // The level and the fixture share one manager, so what a test sets through input is what
        // the level sees.
        level->inputRuleManager = input;
    }
    void TearDown() override
    {
        // The manager was built on a raw pointer to the level. Both references held here are
        // dropped before the base takes the board down.
        level->inputRuleManager.reset();
        input.reset();
        ConstructionBoard::TearDown();
    }

    void Tools(std::vector<std::string> names) { level->level->tools = std::move(names); }

    // One frame of the interpreter's event, read by the recogniser.
    void Frame(Vector2 at, Type type, Vector2 start = {-1, -1})
    {
        // Time moves before the event is handed over, so no two frames share a time and anything
        // measured in seconds sees frameTime between them.
        now += frameTime;
        Platform::Core::Time::SetForTesting(now, now);
        // A drag event carries the start of the whole stroke, a tap its own position. A negative
        // start.x means that no start was given, so a start left of zero cannot be passed
        // explicitly.
        const bool drag = type == Type::DragStart || type == Type::DragMove || type == Type::DragEnd;
        Finger(at, type, true, start.x >= 0 ? start : (drag ? strokeStart : at));
        input->Update();
    }
    // Starts on the first position, moves through every position and, unless
    // told not to, ends on the last.
    void Stroke(const std::vector<Vector2>& path, bool end = true)
    {
        // Kept after the stroke returns, so that a later single drag frame, such as a separate
        // DragEnd, still belongs to the same start. The path must hold at least one position.
        strokeStart = path.front();
        Frame(path.front(), Type::DragStart);
        // The first position is sent twice, as DragStart and as the first DragMove, and the last
        // comes again as DragEnd. A path of 11 positions therefore takes 13 frames.
        for (const Vector2 p : path) {
            Frame(p, Type::DragMove);
        }
        if (end) {
            Frame(path.back(), Type::DragEnd);
        }
    }
    // A hand's stroke, one sample a frame at 30 frames a second.
    void Stroke(const HandStroke& hand)
    {
        // The frame step is changed only for this stroke and then put back to the fixture's 0.02,
        // so hand strokes and plain paths can be mixed in one test.
        frameTime = HandStroke::kFrame;
        Stroke(hand.Samples());
        frameTime = 0.02;
    }
    // Moves in steps of at most 20 units.
    static std::vector<Vector2> Line(Vector2 from, Vector2 to)
    {
        std::vector<Vector2> out;
        // A to B is 200 units, which gives 10 steps and 11 positions with both ends included. The
        // minimum of 1 keeps equal ends from dividing by zero; they give the same position twice.
        const int n = std::max(1, static_cast<int>(std::ceil((to - from).magnitude() / 20.0f)));
        for (int i = 0; i <= n; ++i) {
            out.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
        }
        return out;
    }
    static std::vector<Vector2> Join(std::vector<Vector2> first, const std::vector<Vector2>& second)
    {
        // When the second path begins where the first ends, that position stays in twice, which
        // reads as one frame of standing still.
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> All() const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& e : graph->GetFullElements(true)) {
            // The exact type is compared, so an element of a derived kind is not counted. A
            // dynamic cast would take it in.
            if (e && typeid(*e) == typeid(T)) {
                out.push_back(std::static_pointer_cast<T>(e));
            }
        }
        return out;
    }
    // The graph holds a line of exactly that kind from A through B.
    template <class T>
    bool HasLineAB() const
    {
        // A probe element is made only to be compared with what the graph holds; the test is by
        // kind and place, not by identity.
        return graph->FindIfEltAlreadyExist(ElementBase::Make<T>(A, B, EltState::Constructed),
                                            Display::SnapManager::AcceptSnap::All);
    }
    // Every element but the points leaves the graph.
    void ClearLines()
    {
        // A copy of the list is walked, since removing elements from the graph while going through
        // its own list could upset the loop.
        const auto all = graph->GetFullElements(false);
        for (const auto& e : all) {
            if (e && typeid(*e) != typeid(ElementPoint)) {
                graph->RemoveElt(e, false);
            }
        }
    }
    std::size_t Zooms() const { return level->actionManager->GetActionsOfType<Actions::ActionPointZoom>().size(); }

    std::shared_ptr<InputRuleManager> input;
    std::shared_ptr<ElementPoint> a;
    std::shared_ptr<ElementPoint> b;
    // Runs on over all strokes of one test and is never set back, so later strokes have later
    // times.
    double now = 1.0;
    double frameTime = 0.02;
    Vector2 strokeStart{0, 0};
};

TEST_F(StrokeRecogniser, TheSnapDistanceShrinksZoomedInAndGrowsSlowerZoomedOut)
{
    struct Case {
        float zoom;
        float d;
    };
    // At zoom 1 and above the distance is 30 / zoom: 30, 15 and 7.5. Zoomed out to 0.25 it is 60
    // and not 120, so the reach grows more slowly than the view.
    for (const Case c : {Case{1.0f, 30.0f}, Case{4.0f, 7.5f}, Case{0.25f, 60.0f}, Case{2.0f, 15.0f}}) {
        EXPECT_FLOAT_EQ(InputRuleManager::SnapDistance(c.zoom), c.d) << c.zoom;
    }
    Utilities::GUIUtility::zoomFactor = 4.0f;
    // The instance takes up the new zoom during Update, so one frame has to run before its
    // distance is asked for.
    Frame({0, 0}, Type::ClicDown);
    EXPECT_FLOAT_EQ(input->SnapDistance(), 7.5f) << "the zoom is read at every step";
}

TEST_F(StrokeRecogniser, WithoutThePointToolATapOnlyTogglesANearPointInEveryMode)
{
    Tools({"Segment"});
    for (const Mode m : {Mode::Draw, Mode::Select, Mode::Rubber}) {
        input->SetFuncMode(m);
        const std::size_t points = graph->GetLPoint().size();
        const std::size_t zooms = Zooms();
        // 35 units is outside the snap distance of 30 but inside the wider reach of a tap, 1.33
        // times 30 or about 40.
        Frame(A + Vector2{35, 0}, Type::ClicUp);
        EXPECT_TRUE(a->IsMinimized()) << static_cast<int>(m);
        EXPECT_EQ(Zooms(), zooms + 1) << "the point zoom plays";
        // The second tap undoes the first, so each mode starts with a full-size A.
        Frame(A + Vector2{35, 0}, Type::ClicUp);
        EXPECT_FALSE(a->IsMinimized());
        // Far from both points, so this tap has nothing to toggle and would show up as a new point
        // if one were made.
        Frame({800, 100}, Type::ClicUp);
        EXPECT_EQ(graph->GetLPoint().size(), points) << "no point is ever made";
    }
}

TEST_F(StrokeRecogniser, WithThePointToolATapTogglesATargetOrMakesAPoint)
{
    Tools({"Point", "Segment"});
    // A target point, because taps must reach targets too, although a stroke's search may leave
    // them out.
    auto target = Point({700, 200}, EltState::Target);
    const bool minimised = target->IsMinimized();
    const std::size_t points = graph->GetLPoint().size();
    // 39 lies just inside 1.33 times 30, which is 39.9.
    Frame(Vector2{700, 200} + Vector2{39, 0}, Type::ClicUp);
    EXPECT_NE(target->IsMinimized(), minimised) << "within 1.33 d, targets included";
    EXPECT_EQ(Zooms(), 1u);
    EXPECT_EQ(graph->GetLPoint().size(), points) << "the existing point goes to the point tool, which keeps it";

    Frame({800, 600}, Type::ClicUp);
    EXPECT_EQ(graph->GetLPoint().size(), points + 1) << "a tap on an empty place makes a point";

    input->SetFuncMode(Mode::Select);
    // Selecting needs a closer tap than toggling: 0.66 times 30 is 19.8, so 21 misses B and 19
    // hits it.
    Frame(B + Vector2{21, 0}, Type::ClicUp);
    EXPECT_EQ(snap->elementSelected, nullptr) << "in Select mode a tap beyond 0.66 d selects nothing";
    Frame(B + Vector2{19, 0}, Type::ClicUp);
    EXPECT_EQ(snap->elementSelected, b);
}

TEST_F(StrokeRecogniser, ADragFromAToBBuildsTheSegmentOnlyWithTheSegmentTool)
{
    // Left open, because the anchors and their marks can only be seen before the drag end releases
    // them.
    Stroke(Line(A, B), false);
    EXPECT_EQ(input->anchor1, a);
    EXPECT_EQ(input->anchor2, b);
    EXPECT_TRUE(a->GetSkinPnt()->m_IsStoned) << "anchors are marked";
    Frame(B, Type::DragEnd);
    EXPECT_TRUE(HasLineAB<Elements::ElementLineSegment>());
    EXPECT_FALSE(a->GetSkinPnt()->m_IsStoned) << "released at the end";
    EXPECT_FALSE(b->GetSkinPnt()->m_IsStoned);

    // The first segment has to go, or the next check would find it and say nothing about the
    // second stroke.
    ClearLines();
    Tools({"Point", "HalfLine"});
    Stroke(Line(A, B));
    EXPECT_FALSE(HasLineAB<Elements::ElementLineSegment>());
}

TEST_F(StrokeRecogniser, InSelectModeAStrokeSelectsTheSegmentAndInRubberModeErasesIt)
{
    // The same drag that builds a segment in Draw mode now meets one already on the board.
    Segment(A, B);
    input->SetFuncMode(Mode::Select);
    Stroke(Line(A, B));
    // Asserted and not just expected, since the next line dereferences the selection.
    ASSERT_NE(snap->elementSelected, nullptr);
    EXPECT_EQ(typeid(*snap->elementSelected), typeid(Elements::ElementLineSegment));
    snap->UnSelect();

    input->SetFuncMode(Mode::Rubber);
    Stroke(Line(A, B));
    EXPECT_FALSE(HasLineAB<Elements::ElementLineSegment>());
    EXPECT_EQ(graph->GetLPoint().size(), 2u) << "the points stay";
}

TEST_F(StrokeRecogniser, ADragToBAndBackOntoABuildsNothing)
{
    // Reaching B would offer the segment; coming back onto A takes the offer away, and the stroke
    // is over although nothing was built.
    Stroke(Join(Line(A, B), Line(B, A)));
    EXPECT_FALSE(HasLineAB<Elements::ElementLineSegment>());
    EXPECT_FALSE(input->isDragging);
}

TEST_F(StrokeRecogniser, PastBInLineGivesTheHalfLineAlsoWhenReleasedBackWithinTheMargin)
{
    Tools({"Point", "Segment", "HalfLine"});
    // Going 100 past B is more than |AB| / 2.5 = 80, which turns the segment into a half-line
    // while the finger is still down.
    Stroke(Join(Line(A, B), Line(B, B + Vector2{100, 0})), false);
    EXPECT_EQ(input->elementType, InputRuleManager::ElementType::Half) << "100 > |AB| / 2.5";
    // 60 is under the 80 needed to become a half-line, yet the type holds. Without that slack a
    // finger hovering near the limit would flip between the two kinds.
    Frame(B + Vector2{60, 0}, Type::DragMove);
    EXPECT_EQ(input->elementType, InputRuleManager::ElementType::Half) << "kept within the margin";
    Frame(B + Vector2{60, 0}, Type::DragEnd);
    EXPECT_TRUE(HasLineAB<Elements::ElementLineHalf>());

    // Short of the margin it stays a segment.
    Stroke(Join(Line(A, B), Line(B, B + Vector2{70, 0})));
    EXPECT_TRUE(HasLineAB<Elements::ElementLineHalf>());
}

TEST_F(StrokeRecogniser, ARestOnBThenATurnAroundABuildsTheCircleOnlyWithTheCircleTool)
{
    for (const bool withCircle : {true, false}) {
        Tools(withCircle ? std::vector<std::string>{"Point", "Segment", "Circle"}
                         : std::vector<std::string>{"Point", "Segment"});
        // Line already ends on B, so the three extra copies make the finger stand there for
        // several frames before it turns.
        std::vector<Vector2> path = Line(A, B);
        path.push_back(B);
        path.push_back(B);
        path.push_back(B);
        // Steps of 5 degrees are about 17 units of arc. The last one, 25 degrees, is well over the
        // 12 degrees a circle of radius 200 needs.
        for (const float deg : {5.0f, 10.0f, 15.0f, 20.0f, 25.0f}) {
            path.push_back(OnCircleAroundA(deg) + Vector2{0, 0});
        }
        Stroke(path, false);
        if (withCircle) {
            EXPECT_EQ(input->elementType, InputRuleManager::ElementType::Circle);
            EXPECT_TRUE(InputRuleManager::forward) << "turning from +x toward +y";
        }
        Frame(path.back(), Type::DragEnd);
        const auto circles = All<Elements::ElementCircle>();
        // The pass with the circle tool comes first and clears up after itself, so the count of
        // zero in the second pass speaks for that stroke alone.
        ASSERT_EQ(circles.size(), withCircle ? 1u : 0u) << withCircle;
        if (withCircle) {
            EXPECT_EQ(circles[0]->m_Center, A);
            EXPECT_NEAR(circles[0]->m_Radius, 200.0f, 1e-3f);
            ClearLines();
        }
    }
}

TEST_F(StrokeRecogniser, ADragBeganAwayFromAOverAOnToBBuildsTheLineOnlyWithTheLineTool)
{
    Tools({"Point", "Segment", "Line"});
    // The start lies 60 units before A, outside the snap distance of 30, so A is passed over on
    // the way and not where the stroke begins. That is what sets a line apart from a segment.
    Stroke(Join(Line(A - Vector2{60, 0}, A), Line(A, B)));
    EXPECT_TRUE(HasLineAB<Elements::ElementLine>());

    ClearLines();
    Tools({"Point", "HalfLine"});
    Stroke(Join(Line(A - Vector2{60, 0}, A), Line(A, B)));
    EXPECT_FALSE(HasLineAB<Elements::ElementLine>()) << "the half-line tool is not the line tool";
}

TEST_F(StrokeRecogniser, AReleaseTowardAPointEndsAsItsSegmentWithinSevenDegrees)
{
    struct Case {
        float degrees;
        float length;
        bool built;
    };
    // Each release is more than 30 from B, so plain snapping cannot reach it. Only 5 degrees at
    // 120 passes: 40 and 8 degrees are over the limit of 7, and a length of 90 is less than half
    // of AB.
    for (const Case c : {Case{40, 120, false}, Case{5, 120, true}, Case{5, 90, false}, Case{8, 120, false}}) {
        const float r = c.degrees * 3.14159265f / 180.0f;
        Stroke(Line(A, A + Vector2{std::cos(r), std::sin(r)} * c.length));
        EXPECT_EQ(HasLineAB<Elements::ElementLineSegment>(), c.built) << c.degrees << " " << c.length;
        ClearLines();
    }
}

// The fixture's tools hold neither a half-line nor a circle, so whatever is built here comes from
// the swipe and not from the ordinary end of a stroke.
TEST_F(StrokeRecogniser, SwipesGiveTheHalfLineOrTheCircleWhateverTheTools)
{
    struct Case {
        float zoom;
        float past;
        bool half;
    };
    // The distance needed past B grows with the zoom: it lies between 90 and 110 at zoom 1 and
    // between 190 and 210 at zoom 4.
    for (const Case c : {Case{1, 110, true}, Case{1, 90, false}, Case{4, 210, true}, Case{4, 190, false}}) {
        Utilities::GUIUtility::zoomFactor = c.zoom;
        Stroke(Line(A, B), false);
        // The event is handed over without Frame, so Update does not run and TrackSwipe is tested
        // by itself.
        Finger(B + Vector2{c.past, 0}, Type::DragEnd, true, A);
        input->TrackSwipe();
        EXPECT_EQ(HasLineAB<Elements::ElementLineHalf>(), c.half) << c.zoom << " " << c.past;
        // A swipe that builds its element also ends the drag; one that is refused leaves it open
        // for the usual drag end.
        EXPECT_EQ(input->isDragging, !c.half);
        Frame(B + Vector2{c.past, 0}, Type::DragEnd, A);
        ClearLines();
        ClearLines();
    }
    // Static, so without this the turns below would run at the zoom of the last case.
    Utilities::GUIUtility::zoomFactor = 1.0f;

    // A turn of 75 to 160 degrees at B, at least |AB| / 20 on (and more than 15
    // degrees off AB seen from A).
    struct Turn {
        float degrees;
        bool circle;
    };
    // The refused turns miss the 75 to 160 range on either side. At 70 the release is 18 degrees
    // off AB seen from A, so only the turn itself rules it out; at 150 it is 17 degrees off and
    // still passes.
    for (const Turn t : {Turn{90, true}, Turn{70, false}, Turn{150, true}, Turn{165, false}}) {
        const float r = t.degrees * 3.14159265f / 180.0f;
        Stroke(Line(A, B), false);
        Finger(B + Vector2{std::cos(r), std::sin(r)} * 80.0f, Type::DragEnd, true, A);
        input->TrackSwipe();
        // Counted before the closing frame, which could add elements of its own.
        EXPECT_EQ(All<Elements::ElementCircle>().size(), t.circle ? 1u : 0u) << t.degrees;
        Frame(B + Vector2{std::cos(r), std::sin(r)} * 80.0f, Type::DragEnd, A);
        ClearLines();
        ClearLines();
    }
}

TEST_F(StrokeRecogniser, AHeldPressThatEndsWithoutADragEndLeavesNothingToTheNextStroke)
{
    // The line tool is on so that an anchor left over from A would have a kind to build with;
    // without it such a leftover could go unnoticed.
    Tools({"Point", "Segment", "Line"});
    const Vector2 C{300, 600};
    const Vector2 D{500, 600};
    auto c = Point(C);
    auto d = Point(D);
    c->SetMinimized(false);
    d->SetMinimized(false);
    // A press held on A starts a stroke; a second finger makes it a pinch, which
    // ends with no drag end, or the interpreter's next event is a new press.
    for (const Type interruption : {Type::SpecialMove, Type::ClicDown}) {
        // Holding still on a point takes it as first anchor without any DragStart.
        Frame(A, Type::LongHold);
        ASSERT_EQ(input->anchor1, a);
        Frame(C, interruption);
        EXPECT_FALSE(input->isDragging) << static_cast<int>(interruption);
        EXPECT_FALSE(a->GetSkinPnt()->m_IsStoned) << "A is released";

        Stroke(Line(C, D));
        EXPECT_TRUE(
            graph->FindIfEltAlreadyExist(ElementBase::Make<Elements::ElementLineSegment>(C, D, EltState::Constructed),
                                         Display::SnapManager::AcceptSnap::All))
            << static_cast<int>(interruption);
        EXPECT_TRUE(All<Elements::ElementLine>().empty()) << "no line from the old anchor";
        ClearLines();
    }
}

TEST_F(StrokeRecogniser, SetFuncModeFromSelectToDrawSettlesModeButtonAndHandler)
{
    Tools({"Point"});
    input->SetFuncMode(Mode::Select);
    EXPECT_EQ(input->modeButton->GetValue(), Mode::Select);
    input->SetFuncMode(Mode::Draw);
    EXPECT_EQ(input->mode, Mode::Draw);
    EXPECT_EQ(input->modeButton->GetValue(), Mode::Draw);
    // Changing mode has to replace the handler. If they piled up, one tap would be handled by two
    // modes.
    EXPECT_EQ(input->modeFunc.Count(), 1u);
    const std::size_t points = graph->GetLPoint().size();
    Frame({800, 600}, Type::ClicUp);
    EXPECT_EQ(graph->GetLPoint().size(), points + 1) << "the Draw handler builds";
    // A click on the button itself steps to the next mode and follows it.
    input->modeButton->SimulateClickedUp();
    EXPECT_EQ(input->mode, Mode::Select);
}

TEST_F(StrokeRecogniser, ADragThatMeetsNoPointKeepsNoAnchorAndBuildsNothing)
{
    const std::size_t count = graph->GetFullElements(false).size();
    // This path stays 300 units above the height of A and B, far outside any snap distance.
    Stroke(Line({700, 100}, {900, 100}), false);
    EXPECT_EQ(input->anchor1, nullptr);
    input->Draw();
    EXPECT_TRUE(input->skinLineWisplet->m_IsVisible);
    // Without an anchor there is no line to show, so both ends of the drawn trace sit at one
    // place.
    ASSERT_EQ(input->skinLineWisplet->m_LPnt.size(), 2u);
    EXPECT_EQ(input->skinLineWisplet->m_LPnt[0], input->skinLineWisplet->m_LPnt[1]) << "a point under the finger";
    Frame({900, 100}, Type::DragEnd);
    EXPECT_EQ(graph->GetFullElements(false).size(), count);
}

TEST_F(StrokeRecogniser, TheWalkStopsAtAnAnchorThatLeftTheGraph)
{
    Stroke(Line(A, A + Vector2{100, 0}), false);
    ASSERT_EQ(input->anchor1, a);
    // The anchor is taken off the board in mid-stroke. A search in the graph can no longer find
    // it, so the walk needs its own end at the anchor, or it would never stop.
    graph->RemoveElt(a, false);
    Frame(A + Vector2{120, 0}, Type::DragMove);
    EXPECT_EQ(input->WalkToAnchor1(A + Vector2{120, 0}), a);
}

TEST_F(StrokeRecogniser, TheWalkMeetsTheSamePointAsASearchAtEveryUnitStep)
{
    // Scattered points, some minimised and some targets, and fingers all over.
    std::mt19937 random(23);
    std::uniform_real_distribution<float> x(0.0f, 1000.0f);
    std::uniform_real_distribution<float> y(0.0f, 760.0f);
    for (int i = 0; i < 60; ++i) {
        // Every seventh point is a target and every fifth is minimised; points 0 and 35 are both.
        auto p = Point({x(random), y(random)}, i % 7 == 0 ? EltState::Target : EltState::Starter);
        p->SetMinimized(i % 5 == 0);
    }
    input->anchor1 = a;
    // The slow and plain way to the same answer: go from the finger toward A one unit at a time
    // and take the first point within the snap distance.
    auto reference = [this](Vector2 finger) {
        const float d = input->SnapDistance();
        const Vector2 to = a->m_Pos - finger;
        const float length = to.magnitude();
        // A finger right on A has no direction, so the step is zero and the loop looks once at
        // that place.
        const Vector2 step = length > 1e-5f ? to / length : Vector2{0, 0};
        Vector2 at = finger;
        // Rounded up so that the walk gets all the way to A: a length of 2.5 takes 3 steps, the
        // last one half a unit past it.
        for (int i = 0; i < std::max(1, static_cast<int>(std::ceil(length))); ++i) {
            at = at + step;
            if (auto p = snap->GetSnapPoint(at, d, Display::SnapManager::AcceptSnap::NoTarget, -1)) {
                return p;
            }
        }
        return a;
    };
    for (const float zoom : {1.0f, 3.0f, 0.3f}) {
        Utilities::GUIUtility::zoomFactor = zoom;
        // One frame at the new zoom, so that the manager and the reference use the same distance.
        Frame({0, 0}, Type::ClicDown);
        for (int i = 0; i < 200; ++i) {
            // Braces evaluate x before y, which keeps the random sequence in a fixed order.
            const Vector2 finger{x(random), y(random)};
            ASSERT_EQ(input->WalkToAnchor1(finger), reference(finger))
                << finger.x << ", " << finger.y << " at " << zoom;
        }
    }
    input->anchor1 = nullptr;
}

TEST_F(StrokeRecogniser, ResamplingKeepsNeighboursFifteenToThirtyApart)
{
    // Gaps of 5, 95, 10 and 90 offer both faults, neighbours too close and too far apart.
    input->positions = {{0, 0}, {5, 0}, {100, 0}, {110, 0}, {200, 0}};
    input->CleanLPos();
    // Guards the loop below, which would pass without checking anything on a list of one.
    ASSERT_GT(input->positions.size(), 2u);
    for (std::size_t i = 0; i + 1 < input->positions.size(); ++i) {
        const float gap = (input->positions[i + 1] - input->positions[i]).magnitude();
        EXPECT_GE(gap, 15.0f) << i;
        EXPECT_LE(gap, 30.0f) << i;
    }
}

// --- strokes as a hand draws them ---------------------------------------------

TEST_F(StrokeRecogniser, AWholeLoopRoundTheCentreIsACircle)
{
    Tools({"Point", "Segment", "Circle"});
    struct Case {
        float degrees;
        float wobble;
        bool circle;
    };
    // Loops that end near where they began count by the angle turned on the
    // way; a turn out and back within 12 degrees stays the radius.
    for (const Case c : {Case{360, 0, true}, Case{350, 6, true}, Case{370, 8, true}, Case{-360, 6, true},
                         Case{40, 4, true}, Case{8, 0, false}}) {
        HandStroke hand(A + Vector2{4, -3}, c.wobble, 7);
        hand.LineTo(B + Vector2{-3, 5}, 0.5f).Rest(2).ArcAround(A, c.degrees, 0.9f);
        Stroke(hand);
        const auto circles = All<Elements::ElementCircle>();
        ASSERT_EQ(circles.size(), c.circle ? 1u : 0u) << c.degrees;
        if (c.circle) {
            EXPECT_EQ(circles[0]->m_Center, A);
            EXPECT_NEAR(circles[0]->m_Radius, 200.0f, 1e-3f);
            // The sign of the turn sets the direction, so -360 must come out as not forward.
            EXPECT_EQ(InputRuleManager::forward, c.degrees > 0) << c.degrees;
        }
        ClearLines();
    }

    // Out 30 degrees and back again, with the finger still on the circle.
    HandStroke back(A, 3, 5);
    // The two arcs cancel to a turn of zero, although the finger moved 30 degrees away in between.
    back.LineTo(B, 0.5f).Rest(2).ArcAround(A, 30, 0.3f).ArcAround(A, -30, 0.3f);
    Stroke(back);
    EXPECT_TRUE(All<Elements::ElementCircle>().empty());
    EXPECT_TRUE(HasLineAB<Elements::ElementLineSegment>()) << "the radius";
}

TEST_F(StrokeRecogniser, AQuickStrokeMeetsThePointsItsFingerPassedBetweenFrames)
{
    Tools({"Point", "Segment", "Line"});
    // Begun before A, so a line, and over A at up to 90 units a frame: some of
    // these strokes have no frame within the snap distance of A.
    int skipped = 0;
    for (const float runUp : {60.0f, 75.0f, 90.0f, 105.0f}) {
        for (const float seconds : {0.3f, 0.25f, 0.2f}) {
            // Each run-up begins at least 60 units before A, beyond the snap distance, so the
            // stroke counts as begun before the point.
            HandStroke hand(A - Vector2{runUp, 2}, 3, 11);
            hand.LineTo(B + Vector2{2, 4}, seconds);
            const auto& frames = hand.Samples();
            skipped +=
                std::none_of(frames.begin(), frames.end(), [](Vector2 p) { return Vector2::Distance(p, A) < 30.0f; })
                    ? 1
                    : 0;
            Stroke(hand);
            EXPECT_TRUE(HasLineAB<Elements::ElementLine>()) << runUp << " " << seconds;
            ClearLines();
        }
    }
    // Makes sure the test covers what it is about: if every stroke had a frame near A, no path
    // between frames would have been needed.
    EXPECT_GE(skipped, 1) << "a stroke whose frames all miss A";
    // A finger that passes more than the snap distance beside A meets nothing.
    Stroke(HandStroke(A - Vector2{90, 40}).LineTo(A + Vector2{90, 40}, 0.2f));
    EXPECT_EQ(graph->GetFullElements(false).size(), 2u);

    const auto along = input->PointsAlongPath(A - Vector2{100, 0}, B + Vector2{100, 0});
    ASSERT_EQ(along.size(), 2u);
    EXPECT_EQ(along[0], a) << "in the order the path meets them";
    EXPECT_EQ(along[1], b);
    a->SetMinimized(true);
    EXPECT_EQ(input->PointsAlongPath(A - Vector2{100, 0}, B + Vector2{100, 0}).size(), 1u) << "minimised left out";
}

TEST_F(StrokeRecogniser, ALineReleasedShortOfItsSecondPointHasTheSegmentsRescue)
{
    Tools({"Point", "Segment", "Line"});
    struct Case {
        float shortBy;
        float sideways;
        bool built;
    };
    // Past half of AB and within 7 degrees of B, as a segment would be.
    for (const Case c : {Case{40, 0, true}, Case{90, 6, true}, Case{120, 0, false}, Case{40, 25, false}}) {
        HandStroke hand(A - Vector2{90, 0}, 2, 3);
        hand.LineTo(B - Vector2{c.shortBy, -c.sideways}, 0.6f);
        Stroke(hand);
        EXPECT_EQ(HasLineAB<Elements::ElementLine>(), c.built) << c.shortBy << " " << c.sideways;
        ClearLines();
    }
}

TEST_F(StrokeRecogniser, AShortSegmentEndingBesideItsPointIsNoCircle)
{
    Tools({"Point", "Segment", "Circle"});
    const Vector2 C = A + Vector2{0, 100};
    auto c = Point(C);
    c->SetMinimized(false);
    const auto segmentAC = [&] {
        return graph->FindIfEltAlreadyExist(
            ElementBase::Make<Elements::ElementLineSegment>(A, C, EltState::Constructed),
            Display::SnapManager::AcceptSnap::All);
    };
    // With C only 100 away, 25 to the side is about 14 degrees. That would be enough turn for a
    // circle of radius 200, but not here, where 17.25 are needed.
    for (const float sideways : {25.0f, -25.0f, 15.0f}) {
        HandStroke hand(A + Vector2{2, 3}, 2, 9);
        hand.LineTo(C + Vector2{sideways, -3}, 0.5f).Rest(3);
        Stroke(hand);
        EXPECT_TRUE(All<Elements::ElementCircle>().empty()) << sideways;
        EXPECT_TRUE(segmentAC()) << sideways;
        ClearLines();
    }
    // Turned on past the point's snap distance it is the circle.
    HandStroke hand(A, 2, 9);
    hand.LineTo(C, 0.4f).Rest(2).ArcAround(A, -60, 0.5f);
    Stroke(hand);
    ASSERT_EQ(All<Elements::ElementCircle>().size(), 1u);
    EXPECT_NEAR(All<Elements::ElementCircle>()[0]->m_Radius, 100.0f, 1e-3f);
}

TEST_F(StrokeRecogniser, TheLeastTurnOfACircleGrowsOnShortRadii)
{
    // A chord of 30 at radius 200 is only 8.6 degrees, so the floor of 12 holds. At 100 it is 2
    // asin(0.15) = 17.25. At 10 the chord is longer than the diameter, and the limit stops at 180.
    EXPECT_FLOAT_EQ(input->MinCircleTurn(200.0f), 12.0f);
    EXPECT_NEAR(input->MinCircleTurn(100.0f), 17.25f, 0.01f) << "a chord of the snap distance";
    EXPECT_FLOAT_EQ(input->MinCircleTurn(10.0f), 180.0f);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
