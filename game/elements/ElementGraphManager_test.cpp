/*
 * Checks how an element graph takes, merges, completes, removes and copies elements, using Google
 * Test. The tests share one fixture, which builds a fresh board, borrows its graph and counts the
 * insertion events the graph raises. Strokes go in through a small helper, and the results are
 * read from the graph's lists, from the pieces inside the carriers and from the board's timelines.
 * A line stroke normally ends up as pieces of a carrier, so its effect is looked for there and not
 * in the elements list. Strokes with a draw-on take their full effect after the timeline has been
 * stepped by hand.
 */
#include "game/elements/ElementGraphManager.h"

#include "game/construction/display/drawing/AnimationManager.h"
#include "game/elements/ElementGraphFunction.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/highlights/ActionHighLightElt.h"
#include "game/proofs/effects/lightning/ActionShapeThunder.h"
#include "game/testing/GameState.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Actions::ActionHighLightElt;
using Mirabon::Zovudedu::Actions::ActionShapeThunder;
using Mirabon::Zovudedu::Core::Levels::HelpManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using State = ElementBase::State;
using AcceptSnap = ElementGraphManager::AcceptSnap;

// Collects log messages for as long as it lives. The registered handler captures this object's
// address, so the object must stay where it was made, and the destructor must take the handler off
// the hub before the address dies.
class LogCapture {
public:
    LogCapture()
    {
        m_Token = Platform::Core::LogHub::OnMessage().Add(
            [this](const std::string& m, const std::string&, Platform::Core::LogType) { lines.push_back(m); });
    }
    ~LogCapture() { Platform::Core::LogHub::OnMessage().Remove(m_Token); }
    // Compares whole messages: a line that merely contains the text does not count.
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;

private:
    Platform::Core::EventToken m_Token = 0;
};

// Owns the board of a test. graph points into that board, so a test that replaces level has to set
// graph again.
class GraphTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the board is made and torn down after it is gone, so
        // the board lives wholly within the base's state.
        GameStateTest::SetUp();
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
        // The handler belongs to this graph alone. A board made later inside a test does not count
        // in events unless it gets a handler too.
        graph->onElementAdded.Add([this]() { ++events; });
    }
    void TearDown() override
    {
        level.reset();
        GameStateTest::TearDown();
    }

    static std::shared_ptr<ElementPoint> Pnt(float x, float y, State st = State::Starter)
    {
        return ElementBase::Make<ElementPoint>(Vector2{x, y}, st);
    }
    template <class T>
    static std::shared_ptr<T> Line(Vector2 a, Vector2 b, State st = State::Starter)
    {
        return ElementBase::Make<T>(a, b, st);
    }
    // A stroke as the tools hand it in, drawn on or not.
    bool Draw(const std::shared_ptr<ElementBase>& e, bool animation = false)
    {
        // The fourth argument lets the stroke advance goals and the last one asks for the draw-on.
        // Goals themselves are mostly inserted with both off, by calling AddElt directly.
        return graph->AddElt(e, 0, {}, true, animation);
    }
    // Keeps the order of the elements list, so index 0 is the carrier that was made first, as long
    // as nothing reorders the list.
    std::vector<std::shared_ptr<ElementCargoLine>> Carriers() const
    {
        std::vector<std::shared_ptr<ElementCargoLine>> list;
        for (const auto& e : graph->elements) {
            if (auto c = std::dynamic_pointer_cast<ElementCargoLine>(e)) {
                list.push_back(c);
            }
        }
        return list;
    }
    std::shared_ptr<ElementPoint> PointAt(Vector2 pos) const
    {
        for (const auto& p : graph->GetLPoint()) {
            // Wide enough for the rounding of a computed crossing, yet far narrower than the 1
            // unit within which points are duplicates. A point at 70.5 is therefore not taken for
            // one at 70.
            if (Vector2::Distance(p->m_Pos, pos) < 0.01f) {
                return p;
            }
        }
        return nullptr;
    }
    std::size_t Highlights() const { return level->actionManager->GetActionsOfType<ActionHighLightElt>().size(); }
    // Runs the board's main timeline until it is empty.
    void RunTimeline()
    {
        // Steps of 0.04 seconds, at most 49 of them, so up to 1.96 seconds of game time. The cap
        // ends the loop if an action never finishes. Each call starts the clock again at 0.04.
        for (int frame = 1; frame < 50 && level->actionManager->GetNbAction() > 0; ++frame) {
            Platform::Core::Time::SetForTesting(frame * 0.04, frame * 0.04, frame);
            level->actionManager->Update();
        }
    }

    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
    // Insertion events since the start of the test or since the test last set this to 0.
    int events = 0;
};

// --- insertion ----------------------------------------------------------------

TEST_F(GraphTest, NothingIsRefusedWithAWarning)
{
    // Has to exist before the call, since it catches messages only from its construction on.
    LogCapture log;
    EXPECT_FALSE(graph->AddElt(nullptr));
    EXPECT_TRUE(log.Has("_EB is null"));
    EXPECT_TRUE(graph->elements.empty());
    EXPECT_EQ(events, 0);
}

TEST_F(GraphTest, NewSegmentBetweenTwoPointsMakesOneCarrierAndOneEvent)
{
    ASSERT_TRUE(Draw(Pnt(0, 0)));
    ASSERT_TRUE(Draw(Pnt(100, 0)));
    EXPECT_EQ(graph->elements[0]->m_ID, "ElementPoint0");
    EXPECT_EQ(graph->elements[1]->m_ID, "ElementPoint1");
    // Forgets the events of the two points, so that the segment's own event is counted alone.
    events = 0;

    EXPECT_TRUE(Draw(Line<ElementLineSegment>({0, 0}, {100, 0})));
    EXPECT_EQ(events, 1) << "the carrier made on the way raises no event of its own";
    // Two points and one carrier make the three elements expected below. The numbers 0 and 1 went
    // to the points, which leaves 2 for the carrier.
    const auto carriers = Carriers();
    ASSERT_EQ(carriers.size(), 1u);
    EXPECT_EQ(carriers[0]->m_ID, "ElementCargoLine2") << "the carrier takes the next number before the pieces";
    EXPECT_EQ(graph->elements.size(), 3u) << "the segment lives in its carrier, not in the list";
    const auto pieces = graph->GetLSubEltFromCargo();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->m_ID.rfind("ElementCargoLine2:", 0), 0u) << pieces[0]->m_ID;
    EXPECT_EQ(Highlights(), 0u);

    // A second segment on the same line, beyond the drawn one: same carrier.
    ASSERT_TRUE(Draw(Pnt(200, 0)));
    // Its start is the end of the first segment, so the carrier gains a second piece instead of
    // the first one growing.
    EXPECT_TRUE(Draw(Line<ElementLineSegment>({100, 0}, {200, 0})));
    EXPECT_EQ(Carriers().size(), 1u);
    EXPECT_EQ(graph->GetLSubEltFromCargo().size(), 2u);
}

TEST_F(GraphTest, DrawingAnExistingSegmentAgainHighlightsItWithoutAnEvent)
{
    Draw(Pnt(0, 0));
    Draw(Pnt(50, 0));
    Draw(Pnt(100, 0));
    Draw(Line<ElementLineSegment>({0, 0}, {100, 0}));
    // The point at 50 lies on the segment and splits it into 0 to 50 and 50 to 100, which is why
    // two pieces blink later.
    ASSERT_EQ(graph->GetLSubEltFromCargo().size(), 2u);
    const auto sizeBefore = graph->elements.size();
    const int idBefore = graph->idCount;
    events = 0;

    // Drawn from right to left, so the match must not depend on the direction of the stroke.
    EXPECT_TRUE(Draw(Line<ElementLineSegment>({100, 0}, {0, 0}), true)) << "a repeated line is still placed";
    EXPECT_EQ(events, 0);
    EXPECT_EQ(graph->elements.size(), sizeBefore);
    EXPECT_EQ(graph->idCount, idBefore);
    const auto blinks = level->actionManager->GetActionsOfType<ActionHighLightElt>();
    ASSERT_EQ(blinks.size(), 2u) << "each covered piece blinks";
    EXPECT_EQ(blinks[0]->m_Count, 5);
    EXPECT_EQ(level->animationManager->points->size(), 0u) << "no draw-on for a duplicate";

    // Half of it again: only the piece it covers blinks.
    level->actionManager->Clear();
    // The earlier blinks were cleared from the timeline, so the count below belongs to this stroke
    // alone.
    EXPECT_TRUE(Draw(Line<ElementLineSegment>({50, 0}, {100, 0})));
    EXPECT_EQ(Highlights(), 1u);
    EXPECT_EQ(events, 0);
}

TEST_F(GraphTest, ALineDrawnAgainBesideAParallelOneBlinksItsOwnPieces)
{
    // The line at y = 0 is drawn first, so its carrier is asked first. Seen
    // from its support's world end, 1800 units and more away, the lines 15
    // units beside it are within the angle of a support's sameness.
    Draw(Pnt(0, 0));
    Draw(Pnt(200, 0));
    // An infinite line with two points on it has three pieces: before the first point, between the
    // two, and after the second.
    Draw(Line<ElementLine>({0, 0}, {200, 0}));
    for (const float y : {15.0f, -15.0f}) {
        Draw(Pnt(20, y));
        Draw(Pnt(180, y));
        Draw(Line<ElementLine>({20, y}, {180, y}));
    }
    ASSERT_EQ(Carriers().size(), 3u);
    struct Case {
        Vector2 from;
        Vector2 to;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0}, {200, 0}, "the first line"},
        {{20, 15}, {180, 15}, "15 units above it"},
        {{180, -15}, {20, -15}, "15 units below it, drawn the other way"},
    };
    for (const Case& c : cases) {
        // Empties the blinks of the case before, which would otherwise be counted again.
        level->actionManager->Clear();
        Draw(Line<ElementLine>(c.from, c.to));
        const auto blinks = level->actionManager->GetActionsOfType<ActionHighLightElt>();
        EXPECT_EQ(blinks.size(), 3u) << c.what << ": the pieces before, between and after its points";
        for (const auto& blink : blinks) {
            // The blink holds its element weakly, so it has to be locked, and the piece must still
            // be alive in its carrier.
            const auto piece = std::dynamic_pointer_cast<ElementLineBase>(blink->element.lock());
            ASSERT_NE(piece, nullptr) << c.what;
            // The lines are horizontal, so the height of one end tells which carrier a piece
            // belongs to: a blink at y = 0 during the case at y = 15 would mean the wrong line was
            // matched.
            EXPECT_FLOAT_EQ(piece->m_P1.y, c.from.y) << c.what;
        }
    }
}

TEST_F(GraphTest, DuplicatePointIsRefusedAndEventsNeedAHandler)
{
    EXPECT_TRUE(Draw(Pnt(10, 10)));
    // The distance is 0.5, and the refusal raises no event: two accepted points give the two
    // events expected below.
    EXPECT_FALSE(Draw(Pnt(10.5f, 10))) << "within 1 unit";
    EXPECT_TRUE(Draw(Pnt(11.5f, 10))) << "1.5 units away";
    EXPECT_EQ(graph->GetLPoint().size(), 2u);
    EXPECT_EQ(events, 2);

    // Made without a board and without a handler, so insertion and the direct call below must both
    // do without them.
    ElementGraphManager bare;
    EXPECT_TRUE(bare.AddElt(Pnt(0, 0))) << "no handler: nothing to raise";
    bare.TestElementAddes();
}

TEST_F(GraphTest, APointWithinOneUnitIsADuplicateAcrossCellEdgesBelowZeroAndFarOut)
{
    // Pairs less than 1 unit apart on both sides of a whole coordinate, below 0,
    // on whole negative values and far beyond the board, then one just apart.
    struct Case {
        Vector2 first;
        Vector2 second;
        bool duplicate;
    };
    // The distances of the duplicates are about 0.71, 0.92, 0.98, 0.92 and 0.58; the last pair is
    // 1.1 apart. The duplicate pairs straddle whole coordinates, where a search by cells would
    // have to look into the neighbouring cell.
    const Case cases[] = {
        {{-0.2f, -0.2f}, {0.3f, 0.3f}, true},           {{-0.6f, -3.2f}, {0.1f, -2.6f}, true},
        {{-3.0f, -3.0f}, {-3.9f, -3.4f}, true},         {{-5000.3f, 7000.8f}, {-4999.6f, 7000.2f}, true},
        {{-2047.9f, 300.0f}, {-2048.4f, 300.3f}, true}, {{-40.5f, -40.5f}, {-41.6f, -40.5f}, false},
    };
    for (const Case& c : cases) {
        // Empties the graph, so that a point of one case cannot make a point of the next one a
        // duplicate.
        graph->Reset();
        ASSERT_TRUE(Draw(Pnt(c.first.x, c.first.y)));
        EXPECT_EQ(Draw(Pnt(c.second.x, c.second.y)), !c.duplicate)
            << c.first.x << "," << c.first.y << " then " << c.second.x << "," << c.second.y;
        EXPECT_EQ(graph->GetLPoint().size(), c.duplicate ? 1u : 2u);
    }
}

TEST_F(GraphTest, CrossingLineMakesMinimisedHiddenPointsButNoneNearAnExistingPoint)
{
    // Strokes as the tools make them: their end points first.
    for (Vector2 p :
         {Vector2{0, 0}, Vector2{100, 0}, Vector2{0, 50}, Vector2{100, 50}, Vector2{40, -10}, Vector2{40, 60}}) {
        Draw(Pnt(p.x, p.y));
    }
    Draw(Line<ElementLineSegment>({0, 0}, {100, 0}));
    Draw(Line<ElementLineSegment>({0, 50}, {100, 50}));
    // The segments are parallel and have not met anything yet, so there are just the six points
    // drawn by hand.
    ASSERT_EQ(graph->GetLPoint().size(), 6u);
    events = 0;

    EXPECT_TRUE(Draw(Line<ElementLine>({40, -10}, {40, 60}), true));
    EXPECT_EQ(events, 1);
    const auto low = PointAt({40, 0});
    const auto high = PointAt({40, 50});
    ASSERT_TRUE(low);
    ASSERT_TRUE(high);
    // Six points plus the crossings at (40, 0) and (40, 50).
    EXPECT_EQ(graph->GetLPoint().size(), 8u);
    for (const auto& p : {low, high}) {
        EXPECT_TRUE(p->IsMinimized()) << "intersection points appear small";
        EXPECT_FALSE(p->m_DrawElt) << "hidden until the draw-on reaches them";
        EXPECT_EQ(p->GetState(), State::Constructed);
        EXPECT_EQ(p->m_ID.rfind("ElementPoint", 0), 0u);
    }
    const auto carriers = Carriers();
    ASSERT_EQ(carriers.size(), 3u);
    EXPECT_EQ(carriers[0]->GetLExistingSubElt().size(), 2u) << "each crossing splits the segment it meets";
    EXPECT_EQ(carriers[1]->GetLExistingSubElt().size(), 2u);
    // The two end points of the stroke at y = -10 and y = 60, and the two crossings between them.
    EXPECT_EQ(carriers[2]->GetNbPoint(), 4);
    EXPECT_EQ(graph->elements.size(), 8u + 3u) << "the strokes live in their carriers";

    // The crossings were inserted hidden; running the queued draw-on is what sets m_DrawElt.
    RunTimeline();
    EXPECT_TRUE(low->m_DrawElt) << "the draw-on shows them";
    EXPECT_TRUE(high->m_DrawElt);

    // An existing point 0.5 from the next crossing takes its place; 1.5 away it does not.
    Draw(Pnt(70.5f, 0));
    Draw(Pnt(81.5f, 50));
    const auto before = graph->GetLPoint().size();
    // Each stroke runs through both segments. At x = 70 the crossing with y = 0 falls on the point
    // at 70.5, and the one with y = 50 is new. At x = 80 both are new.
    for (float x : {70.0f, 80.0f}) {
        Draw(Pnt(x, -10));
        Draw(Pnt(x, 60));
        Draw(Line<ElementLine>({x, -10}, {x, 60}));
    }
    EXPECT_FALSE(PointAt({70, 0})) << "within 1 unit of (70.5, 0)";
    EXPECT_TRUE(PointAt({70, 50}));
    EXPECT_TRUE(PointAt({80, 50})) << "1.5 units from (81.5, 50)";
    EXPECT_TRUE(PointAt({80, 0}));
    // Four end points drawn by hand and three new crossings, since one of the four crossings
    // reuses an existing point.
    EXPECT_EQ(graph->GetLPoint().size(), before + 4u + 3u);
}

TEST_F(GraphTest, TheIndexedCrossingSearchFindsWhatTheWholeListGives)
{
    // A busy board: segments through each other, some on one line, a few
    // circles and lines; then probes of every kind, near and far.
    Platform::Core::Random::InitState(7);
    const auto at = [](float lo, float hi) { return Platform::Core::Random::Range(lo, hi); };
    // Inserts the end points before the stroke, in the order the tools use.
    const auto stroke = [this](const std::shared_ptr<ElementBase>& e, Vector2 a, Vector2 b) {
        Draw(Pnt(a.x, a.y));
        Draw(Pnt(b.x, b.y));
        Draw(e);
    };
    for (int i = 0; i < 40; ++i) {
        const Vector2 a{at(0, 400), at(0, 400)};
        const Vector2 b{at(0, 400), at(0, 400)};
        // Of the 40 strokes four become lines (i = 4, 13, 22, 31), four become circles (i = 7, 16,
        // 25, 34) and the other 32 are segments.
        if (i % 9 == 4) {
            stroke(Line<ElementLine>(a, b), a, b);
        } else if (i % 9 == 7) {
            // The radius is 0.3 of the distance between the two random positions, which keeps the
            // circles small enough to lie among the segments.
            stroke(ElementBase::Make<ElementCircle>(a, a + (b - a) * 0.3f, State::Starter), a, a + (b - a) * 0.3f);
        } else {
            stroke(Line<ElementLineSegment>(a, b), a, b);
        }
    }
    // Three separate segments along y = 200, from 50 to 110, 150 to 210 and 260 to 320, put gaps
    // between the pieces on one line.
    for (float x : {50.0f, 150.0f, 260.0f}) {
        stroke(Line<ElementLineSegment>({x, 200}, {x + 60, 200}), {x, 200}, {x + 60, 200});
    }
    // Nothing matches it: the search goes over the whole list instead.
    const ElementGraphManager::ElementList none{Pnt(-5000, -5000)};
    int crossings = 0;
    for (int i = 0; i < 30; ++i) {
        const Vector2 a{at(-20, 420), at(-20, 420)};
        // Every third probe ends at y = 200, the height of the segments in a row, so that ends on
        // or near a line are tried too.
        const Vector2 b = i % 3 == 0 ? Vector2{a.x + 90, 200} : Vector2{at(-20, 420), at(-20, 420)};
        std::shared_ptr<ElementBase> probe = Line<ElementLineSegment>(a, b);
        // The circle test comes first: i = 16 satisfies both conditions and becomes a circle, not
        // a line.
        if (i % 5 == 1) {
            probe = ElementBase::Make<ElementCircle>(a, a + (b - a) * 0.4f, State::Starter);
        } else if (i % 7 == 2) {
            probe = Line<ElementLine>(a, b);
        }
        const auto indexed = ElementGraphFunction::DetectIntersect(*graph, probe, {});
        const auto whole = ElementGraphFunction::DetectIntersect(*graph, probe, none);
        // Has to stop the test on a difference, because the loop below reads both lists with the
        // same index.
        ASSERT_EQ(indexed.size(), whole.size()) << i;
        for (std::size_t k = 0; k < indexed.size(); ++k) {
            // Compared exactly and by index: both searches must compute the same positions and
            // give them in the same order, not merely the same set.
            EXPECT_EQ(indexed[k]->m_Pos, whole[k]->m_Pos) << i << " in the same order";
        }
        crossings += static_cast<int>(indexed.size());
    }
    // Two empty results would agree as well, so this makes sure that the comparison had something
    // to compare.
    EXPECT_GT(crossings, 30) << "the probes cross the board";
}

TEST_F(GraphTest, IntersectionPointsAreFullSizeInTheEditor)
{
    // Set before the strokes, because the crossing point gets its size when it is inserted.
    level->mode = LevelController::Mode::Editor;
    Draw(Line<ElementLineSegment>({0, 0}, {100, 0}));
    Draw(Line<ElementLineSegment>({50, -50}, {50, 50}));
    const auto p = PointAt({50, 0});
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->IsMinimized());
    EXPECT_TRUE(p->m_DrawElt) << "shown at once without animation";
}

TEST_F(GraphTest, GoalPointNeedsTwoLinesThrough)
{
    // Without the draw-on: the insertion advances the point itself.
    auto goal = Pnt(50, 50, State::Target);
    // Inserted with the goal test off, so that placing the goal does not itself advance anything.
    ASSERT_TRUE(graph->AddElt(goal, 0, {}, false, false));
    EXPECT_EQ(goal->GetState(), State::Target);

    // The goal goes through its states one line at a time: the first line through (50, 50) gives
    // Target2, the second TargetComplete.
    Draw(Line<ElementLine>({0, 50}, {100, 50}));
    EXPECT_EQ(goal->GetState(), State::Target2);
    Draw(Line<ElementLine>({50, 0}, {50, 100}));
    EXPECT_EQ(goal->GetState(), State::TargetComplete);
    EXPECT_EQ(graph->GetLPoint().size(), 1u) << "the crossing on the goal makes no second point";
    // The diagonal passes through (50, 50) as a third line, and must not move the state on or
    // back.
    Draw(Line<ElementLine>({0, 0}, {100, 100}));
    EXPECT_EQ(goal->GetState(), State::TargetComplete) << "complete stays complete";

    // With the test switched off nothing changes state.
    auto other = Pnt(200, 200, State::Target);
    graph->AddElt(other, 0, {}, false, false);
    // This line runs through (200, 200), so it would advance the goal if the fourth argument were
    // true.
    graph->AddElt(Line<ElementLine>({0, 200}, {100, 200}), 0, {}, false, false);
    EXPECT_EQ(other->GetState(), State::Target);
}

TEST_F(GraphTest, GoalPointAdvancesWhenTheDrawOnReachesIt)
{
    auto goal = Pnt(50, 50, State::Target);
    graph->AddElt(goal, 0, {}, false, false);
    // Makes the goal full size, so that the shrinking checked at the end can be told from a point
    // that was small all along.
    goal->SetMinimized(false);
    // As the tools draw: the end points first, so that the strokes lie on carriers.
    for (Vector2 p : {Vector2{0, 50}, Vector2{100, 50}, Vector2{50, 0}, Vector2{50, 100}}) {
        Draw(Pnt(p.x, p.y));
    }

    // With the draw-on, the state change waits in the timeline; that is why it is checked both
    // before and after RunTimeline.
    Draw(Line<ElementLineSegment>({0, 50}, {100, 50}), true);
    EXPECT_EQ(goal->GetState(), State::Target) << "not before the draw-on";
    RunTimeline();
    EXPECT_EQ(goal->GetState(), State::Target2);
    EXPECT_FALSE(goal->IsMinimized());

    // The half line starts at (50, 0) and passes the goal halfway to its second point, which makes
    // it the second line through.
    Draw(Line<ElementLineHalf>({50, 0}, {50, 100}), true);
    RunTimeline();
    EXPECT_EQ(goal->GetState(), State::TargetComplete);
    EXPECT_TRUE(goal->IsMinimized()) << "a completed goal point shrinks";
}

TEST_F(GraphTest, GoalCircleAndGoalSegmentCompleteInOneStroke)
{
    auto goalCircle = ElementBase::Make<ElementCircle>(Vector2{0, 0}, Vector2{10, 0}, State::Target);
    graph->AddElt(goalCircle, 0, {}, false, false);
    // The centre is 0.5 from the goal's and the radius is 10.05 against 10, so the match has to be
    // approximate. The goal then takes over the drawn circle's point.
    auto drawn = ElementBase::Make<ElementCircle>(Vector2{0.5f, 0}, Vector2{0.5f, 10.05f}, State::Starter);
    EXPECT_TRUE(Draw(drawn));
    EXPECT_EQ(goalCircle->GetState(), State::TargetComplete);
    EXPECT_EQ(goalCircle->m_FirstPntOnCircle, Vector2(0.5f, 10.05f));
    EXPECT_EQ(graph->GetLCircle().size(), 1u) << "the drawn circle is not added";

    auto goalSeg = Line<ElementLineSegment>({0, 100}, {50, 100}, State::Target);
    graph->AddElt(goalSeg, 0, {}, false, false);
    // Covers 10 to 50 of a goal that runs from 0 to 50, so the part from 0 to 10 is missing.
    Draw(Line<ElementLineSegment>({10, 100}, {50, 100}));
    EXPECT_TRUE(goalSeg->IsTarget()) << "covering part of a goal segment completes nothing";
    // A plain pointer is enough here, because the graph keeps the carrier alive after the
    // temporary list is gone.
    const auto* cargo = Carriers().back().get();
    Draw(Line<ElementLineSegment>({-10, 100}, {60, 100}));
    bool complete = false;
    // The completion is looked for in the carrier's pieces, since they may be other objects than
    // goalSeg. An entry of the list can be null and is tested first.
    for (const auto& piece : cargo->m_LSubElt) {
        complete = complete || (piece && piece->GetState() == State::TargetComplete);
    }
    EXPECT_TRUE(complete) << "a segment covering the goal segment completes it";
}

TEST_F(GraphTest, ACircleAtTheSamePlaceAsOneDrawnIsADuplicate)
{
    // Among segments and their carriers, so that the search passes over both.
    Draw(Pnt(0, 0));
    Draw(Pnt(100, 0));
    Draw(Line<ElementLineSegment>({0, 0}, {100, 0}));
    ASSERT_TRUE(Draw(ElementBase::Make<ElementCircle>(Vector2{50, 50}, Vector2{50, 70}, State::Starter)));
    // Remembered to show later that the circle drawn again raises no event.
    const auto events0 = events;
    struct Case {
        const char* rule;
        Vector2 centre;
        float radius;
        bool duplicate;
    };
    // Both limits are tried from each side: a centre 0.5 off passes and 1.5 off does not; a radius
    // 0.05 off passes and 0.2 off does not.
    const Case cases[] = {
        {"the same circle", {50, 50}, 20.0f, true},
        {"a centre within the same-place distance, a radius 0.05 apart", {50.5f, 50}, 20.05f, true},
        {"a radius 0.2 apart", {50, 50}, 20.2f, false},
        {"a centre 1.5 apart", {51.5f, 50}, 20.0f, false},
    };
    for (const auto& c : cases) {
        // The second position lies straight above the centre at the wanted distance, so it fixes
        // the radius.
        const auto circle = ElementBase::Make<ElementCircle>(c.centre, c.centre + Vector2{0, c.radius}, State::Starter);
        // Asked of the graph directly and not drawn, so that a circle from one case cannot become
        // the match of the next.
        EXPECT_EQ(graph->FindIfEltAlreadyExist(circle, AcceptSnap::NoTarget), c.duplicate) << c.rule;
    }
    const auto before = graph->GetLCircle().size();
    // Same centre and radius 20 as the first circle but through another point of it: where the
    // circle was started does not make it a new one.
    EXPECT_FALSE(Draw(ElementBase::Make<ElementCircle>(Vector2{50, 50}, Vector2{70, 50}, State::Starter)));
    EXPECT_EQ(graph->GetLCircle().size(), before) << "a circle drawn again is not added";
    EXPECT_EQ(events, events0);
}

TEST_F(GraphTest, ALineCompletesTheGoalPiecesOfItsCarrierAmongCarriersWithoutGoals)
{
    // Carriers without goal pieces, crossing where the goal's carrier runs.
    for (float x = 10.0f; x <= 90.0f; x += 20.0f) {
        Draw(Line<ElementLineSegment>({x, 0}, {x + 5.0f, 100}));
    }
    auto goalSeg = Line<ElementLineSegment>({20, 50}, {60, 50}, State::Target);
    graph->AddElt(goalSeg, 0, {}, false, false);
    // Gives the number of pieces still to be reached and the number completed, over the carriers
    // of the whole graph. Null entries are counted as neither.
    const auto goalPieces = [this]() {
        int goals = 0;
        int complete = 0;
        for (const auto& cargo : Carriers()) {
            for (const auto& piece : cargo->m_LSubElt) {
                goals += piece && piece->IsTarget() ? 1 : 0;
                complete += piece && piece->GetState() == State::TargetComplete ? 1 : 0;
            }
        }
        return std::pair{goals, complete};
    };
    const auto [before, none] = goalPieces();
    // Without a goal piece at the start, the pairs compared below would be equal for no reason.
    ASSERT_GT(before, 0);
    EXPECT_EQ(none, 0);

    // A line elsewhere completes nothing; the line along the goal completes it all.
    Draw(Line<ElementLine>({0, 80}, {100, 80}));
    EXPECT_EQ(goalPieces(), std::pair(before, 0));
    Draw(Line<ElementLine>({0, 50}, {100, 50}));
    // The two numbers change places: each goal piece was completed and none was lost or added on
    // the way.
    EXPECT_EQ(goalPieces(), std::pair(0, before));
}

// The walks remember carriers and elements found without goals: a goal that comes
// after such a walk, in any of the ways one can, is still completed.
TEST_F(GraphTest, GoalsThatComeAfterAWalkFoundNoneAreStillCompleted)
{
    // One way in which a goal can appear late. make receives the graph, the carrier along y = 50
    // and a goal line built earlier, and uses what it needs.
    struct Case {
        const char* way;
        // Makes a goal on the carrier along y = 50, whose pieces were walked.
        std::function<void(ElementGraphManager&, ElementCargoLine&, const std::shared_ptr<ElementLine>&)> make;
    };
    const Case cases[] = {
        {"a piece set to a goal as the shape input does",
         [](ElementGraphManager&, ElementCargoLine& cargo, const std::shared_ptr<ElementLine>&) {
             cargo.m_LSubElt[1]->SetState(State::Target, true);
         }},
        {"a piece's state written directly",
         [](ElementGraphManager&, ElementCargoLine& cargo, const std::shared_ptr<ElementLine>&) {
             // Writes the field without going through SetState, so a memory of goals that relied
             // on that call alone would miss it.
             cargo.m_LSubElt[1]->m_State = State::Target2;
         }},
        {"a goal piece split by a new crossing",
         [](ElementGraphManager& g, ElementCargoLine& cargo, const std::shared_ptr<ElementLine>&) {
             // Here the goal is in place before the crossing at x = 50 divides its piece, so the
             // parts made by the split must be goals too.
             cargo.m_LSubElt[1]->m_State = State::Target;
             g.AddElt(ElementBase::Make<ElementLineSegment>(Vector2{50, 0}, Vector2{50, 100}, State::Starter), 0, {},
                      true, false);
         }},
        {"a goal line made before the walk and appended after it",
         [](ElementGraphManager& g, ElementCargoLine&, const std::shared_ptr<ElementLine>& goal) {
             g.AddElt(goal, 0, {}, false, false);
         }},
    };
    for (const auto& c : cases) {
        // A new board for each case, so that nothing remembered in one walk reaches the next case.
        // graph is set again, since the old one went with its board.
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
        // Built before the strokes below but inserted by the last case alone; the other cases
        // leave it unused.
        const auto goalLine = Line<ElementLine>({-20, 50}, {130, 50}, State::Target);
        Draw(Pnt(0, 50));
        Draw(Pnt(100, 50));
        Draw(Line<ElementLineSegment>({0, 50}, {100, 50}));
        // Crosses at x = 30 and splits the segment into 0 to 30 and 30 to 100, which gives the
        // cases a piece at index 1.
        Draw(Line<ElementLineSegment>({30, 0}, {30, 100}));
        // Lines elsewhere walk every carrier and find no goal.
        Draw(Line<ElementLine>({0, 80}, {100, 81}));
        Draw(Line<ElementLine>({0, 90}, {100, 91}));
        auto cargo = graph->GetCargoLineFromPntDirection({0, 50}, {1, 0});
        ASSERT_NE(cargo, nullptr) << c.way;
        // The cases index the second piece directly, so the test must stop here if there is none.
        ASSERT_GE(cargo->m_LSubElt.size(), 2u) << c.way;
        c.make(*graph, *cargo, goalLine);
        // Counts goal pieces or completed pieces of this carrier, depending on the flag, and reads
        // the list afresh at each call because the cases may change it.
        const auto count = [&cargo](bool goal) {
            return std::count_if(cargo->m_LSubElt.begin(), cargo->m_LSubElt.end(), [goal](const auto& piece) {
                return piece && (goal ? piece->IsTarget() : piece->GetState() == State::TargetComplete);
            });
        };
        const auto goals = count(true);
        // Shows that the case did make a goal on the carrier, before the stroke is asked to
        // complete it.
        ASSERT_GT(goals, 0) << c.way;
        Draw(Line<ElementLine>({-10, 50}, {110, 50}));
        EXPECT_EQ(count(true), 0) << c.way;
        // At least as many as before, since the count of pieces on the carrier may have grown in
        // between.
        EXPECT_GE(count(false), goals) << c.way;
    }
}

TEST_F(GraphTest, ElementsAndPiecesMadeGoalsAfterAWalkMeetNothingAndAreCompleted)
{
    const auto circle = ElementBase::Make<ElementCircle>(Vector2{50, 50}, Vector2{50, 70}, State::Starter);
    ASSERT_TRUE(Draw(circle));
    // Crossings with the circle, a line (crossing every carrier) and points
    // walk the other elements and the carriers' pieces.
    Draw(Pnt(0, 50));
    Draw(Pnt(100, 50));
    Draw(Line<ElementLineSegment>({0, 50}, {100, 50}));
    Draw(Line<ElementLine>({0, 90}, {100, 91}));
    Draw(Pnt(10, 10));
    const auto points = graph->GetLPoint().size();
    // The state is written straight into an element the graph already walked as an ordinary one.
    circle->m_State = State::Target;
    const auto cargo = graph->GetCargoLineFromPntDirection({0, 50}, {1, 0});
    ASSERT_NE(cargo, nullptr);
    // Turns the whole carrier along y = 50 into goals, leaving the line at y = 90 as the one thing
    // the next strokes can meet.
    for (const auto& piece : cargo->m_LSubElt) {
        if (piece) {
            piece->m_State = State::Target;
        }
    }
    // Goals give no crossings: only the crossings with the line at y = 90.
    Draw(Line<ElementLineSegment>({50, 0}, {50, 100}));
    // At x = 50 the stroke would otherwise meet the circle at y = 30 and y = 70 and the segment at
    // y = 50. The one new point is on the slightly sloping line, at y = 90.5.
    EXPECT_EQ(graph->GetLPoint().size(), points + 1) << "a segment";
    Draw(Line<ElementLine>({60, 0}, {60, 100}));
    // One more point, at about y = 90.6; the circle and the pieces are still not crossed.
    EXPECT_EQ(graph->GetLPoint().size(), points + 2) << "a line";
    EXPECT_EQ(circle->GetState(), State::Target);
    // Returns true although the graph already has a circle there: reaching a goal is not refused
    // as a duplicate.
    EXPECT_TRUE(Draw(ElementBase::Make<ElementCircle>(Vector2{50, 50}, Vector2{70, 50}, State::Starter)));
    EXPECT_EQ(circle->GetState(), State::TargetComplete);
}

// The lists kept beside the elements (kinds, carrier supports) are made again
// with them after a removal moves every later element up.
TEST_F(GraphTest, AfterARemovalNewPointsAndSegmentsStillFindTheirCarrier)
{
    // Inserted first, so that removing it later shifts the points and the carrier to new places in
    // the list.
    const auto circle = ElementBase::Make<ElementCircle>(Vector2{300, 300}, Vector2{300, 320}, State::Starter);
    ASSERT_TRUE(Draw(circle));
    Draw(Pnt(0, 50));
    Draw(Pnt(100, 50));
    Draw(Line<ElementLineSegment>({0, 50}, {100, 50}));
    const auto cargo = graph->GetCargoLineFromPntDirection({0, 50}, {1, 0});
    ASSERT_NE(cargo, nullptr);
    // From here on, an index remembered from before the removal would lead to the wrong element.
    ASSERT_TRUE(graph->RemoveElt(circle));
    const auto points = cargo->m_LPont.size();
    Draw(Pnt(40, 50));
    // The point at (40, 50) lies between the segment's ends, so the carrier must be found by its
    // line to receive it.
    EXPECT_EQ(cargo->m_LPont.size(), points + 1) << "the carrier takes a point on it";
    const auto carriers = Carriers().size();
    Draw(Line<ElementLineSegment>({40, 50}, {100, 50}));
    EXPECT_EQ(Carriers().size(), carriers) << "a segment along it makes no new carrier";
}

TEST_F(GraphTest, RemovalAndReset)
{
    auto a = Pnt(0, 0);
    Draw(a);
    Draw(Pnt(100, 0));
    auto seg = Line<ElementLineSegment>({0, 0}, {100, 0});
    Draw(seg);
    // A point with no counterpart in the graph is refused, and so is null, neither changing the
    // list.
    EXPECT_FALSE(graph->RemoveElt(Pnt(500, 500))) << "not held";
    EXPECT_FALSE(graph->RemoveElt(nullptr));
    const auto held = graph->elements.size();
    // Lengths are held apart, so removing one that was never added must not touch the elements
    // either.
    EXPECT_FALSE(
        graph->RemoveElt(ElementBase::Make<ElementLength>(Vector2{1, 1}, Vector2{2, 2}, State::Starter, false)));
    EXPECT_EQ(graph->elements.size(), held);

    // The stroke as drawn is what gets passed here, although the graph holds pieces in a carrier;
    // they have to go with it.
    EXPECT_TRUE(graph->RemoveElt(seg));
    EXPECT_TRUE(graph->GetLSubEltFromCargo().empty());
    EXPECT_TRUE(graph->RemoveElt(a));
    EXPECT_FALSE(graph->GetPoint({0, 0}));

    graph->AddElt(ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{10, 0}, State::Starter, false));
    graph->Reset();
    EXPECT_TRUE(graph->elements.empty());
    EXPECT_TRUE(graph->elementLengthManager->m_LEltLength.empty());
    // The numbering starts again, which is why the next point is ElementPoint0 and not a higher
    // number.
    EXPECT_EQ(graph->idCount, 0);
    Draw(Pnt(3, 3));
    EXPECT_EQ(graph->elements[0]->m_ID, "ElementPoint0");
}

TEST_F(GraphTest, InsertionRefreshesProofPreselectionAndHints)
{
    Mirabon::Zovudedu::Core::Proofs::ComboManager combo;
    // Stands for a preselection left over in a proof; the next insertion has to empty the list.
    combo.contextManager->filteredElements.push_back(Pnt(1, 1));
    level->helpManager = std::make_shared<HelpManager>();
    // Each step builds a point that a later step starts from, so that only the
    // insertion (not "nobody needs it") can mark it done.
    auto step = [](std::shared_ptr<ElementBase> product, std::shared_ptr<ElementBase> start) {
        auto rule = std::make_shared<Mirabon::Zovudedu::Core::Levels::HelpRule>();
        rule->name = "Point";
        rule->elements = {std::move(product)};
        rule->startElements = {std::move(start)};
        return rule;
    };
    // The third step starts from (0, 0) and the fourth from (10, 0), the products of the first
    // two, so those products stay needed.
    const std::vector<std::shared_ptr<Mirabon::Zovudedu::Core::Levels::HelpRule>> steps{
        step(Pnt(0, 0), Pnt(50, 50)), step(Pnt(10, 0), Pnt(50, 50)), step(Pnt(90, 90), Pnt(0, 0)),
        step(Pnt(91, 91), Pnt(10, 0))};
    // Passed by address, so the list is kept in a variable that outlives the drawing below.
    level->helpManager->player->Init(&steps);
    Draw(Pnt(0, 0));
    EXPECT_TRUE(combo.contextManager->filteredElements.empty());
    EXPECT_TRUE(level->helpManager->player->doneRules[0]);
    // Same kind of insertion as before but in another mode, so the second step must stay open.
    level->helpManager->mode = HelpManager::HelpManagerMode::HpRecord;
    Draw(Pnt(10, 0));
    EXPECT_FALSE(level->helpManager->player->doneRules[1]) << "only while hints play";
}

// Reports missing properties at all times, which makes the graph start its effect without any
// markers being set up.
class ShapeMissingProperties : public ElementShapeBase {
public:
    using ElementShapeBase::ElementShapeBase;
    bool AllMyPropertiesArePresent() const override { return false; }
};

TEST_F(GraphTest, ShapesMissingPropertiesGetOneThunderUntilRemoved)
{
    auto shape =
        ElementBase::Make<ShapeMissingProperties>(Vector2{0, 0}, Vector2{10, 0}, Vector2{0, 10}, State::Starter);
    EXPECT_TRUE(Draw(shape));
    // An unrelated insertion gives the graph another occasion to start an effect; the shape
    // already has one and must not get a second.
    Draw(Pnt(40, 40));
    EXPECT_EQ(graph->shapeActionMap.size(), 1u);
    EXPECT_EQ(level->actionManagerThunder->GetActionsOfType<ActionShapeThunder>().size(), 1u) << "at most one";
    // Another effect on a shape with the same corners, in another order, stops too.
    auto same =
        ElementBase::Make<ShapeMissingProperties>(Vector2{0, 10}, Vector2{0, 0}, Vector2{10, 0}, State::Starter);
    auto elsewhere =
        ElementBase::Make<ShapeMissingProperties>(Vector2{50, 0}, Vector2{60, 0}, Vector2{50, 10}, State::Starter);
    // Made and queued directly, without passing through the graph, so shapeActionMap does not know
    // these two effects.
    auto sameThunder = std::make_shared<ActionShapeThunder>(same);
    auto otherThunder = std::make_shared<ActionShapeThunder>(elsewhere);
    level->actionManagerThunder->Add(sameThunder);
    level->actionManagerThunder->Add(otherThunder);
    EXPECT_TRUE(graph->RemoveElt(shape));
    // Stopping puts an effect on the list of actions to remove, so the result can be read there
    // without stepping the timeline.
    const auto& stopped = level->actionManagerThunder->actionsToRemove();
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), sameThunder), 1);
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), otherThunder), 0);
    EXPECT_TRUE(graph->shapeActionMap.empty());
    // The effect went with the shape, so there is nothing left to take away.
    EXPECT_FALSE(graph->RemoveShapeActProper(shape));

    // The same corners as the first shape, but of the plain class, so the difference lies in the
    // properties alone.
    auto complete = ElementBase::Make<ElementShapeBase>(Vector2{0, 0}, Vector2{10, 0}, Vector2{0, 10}, State::Starter);
    Draw(complete);
    EXPECT_TRUE(graph->shapeActionMap.empty()) << "a shape with all its markers shown";
}

TEST_F(GraphTest, LengthsAndDirectionMarkersLiveApart)
{
    Draw(Pnt(0, 0));
    Draw(Pnt(100, 0));
    Draw(Line<ElementLineSegment>({0, 0}, {100, 0}));
    events = 0;
    const auto before = graph->elements.size();

    auto length = ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{100, 0}, State::Starter, false);
    // Taken by the length manager: the elements list keeps its size, as is checked further down.
    EXPECT_TRUE(graph->AddElt(length));
    EXPECT_FALSE(graph->AddElt(length)) << "the same object twice";
    // The length must hold the latest number even after the refused second attempt, so a refusal
    // must not use one up.
    EXPECT_EQ(length->m_ID, "ElementLength" + std::to_string(graph->idCount - 1));

    auto support = Carriers().at(0)->GetLineSupport();
    // The marker is built from a temporary segment, so it is tied to the drawn line by position
    // and not by object.
    auto marker = ElementBase::Make<ElementMacaron>(*Line<ElementLineSegment>({0, 0}, {100, 0}));
    marker->SetGroupID(3);
    EXPECT_TRUE(graph->AddElt(marker));
    // A different object with the same line and group: markers are told apart by those two, as the
    // next marker with group 4 shows.
    auto twin = ElementBase::Make<ElementMacaron>(*Line<ElementLineSegment>({0, 0}, {100, 0}));
    twin->SetGroupID(3);
    EXPECT_FALSE(graph->AddElt(twin)) << "one marker of a group per line";
    auto other = ElementBase::Make<ElementMacaron>(*Line<ElementLineSegment>({0, 0}, {100, 0}));
    other->SetGroupID(4);
    EXPECT_TRUE(graph->AddElt(other));
    // One for the length and one for the first marker, none for the twin, one for the marker of
    // group 4.
    EXPECT_EQ(events, 2 + 0 + 1) << "one event per length or marker taken";
    EXPECT_EQ(graph->elements.size(), before);
    EXPECT_EQ(graph->elementMacaronManager->m_LMac.size(), 2u);
    // The elements list, the one length and the two markers together.
    EXPECT_EQ(graph->GetTopElements().size(), before + 1u + 2u);
    EXPECT_EQ(graph->GetEltCount(), static_cast<int>(before + 1u)) << "markers are not counted";
    EXPECT_EQ(graph->GetLineFromMacaron(*marker), support);

    // The twin itself was never held. It matches the group 3 marker by line and group, and the
    // group 4 marker on the same line stays.
    EXPECT_TRUE(graph->RemoveElt(twin)) << "the marker of that group on that line goes";
    EXPECT_EQ(graph->elementMacaronManager->m_LMac.size(), 1u);
    EXPECT_FALSE(graph->RemoveElt(twin));
    EXPECT_TRUE(graph->RemoveElt(length));
    EXPECT_TRUE(graph->elementLengthManager->m_LEltLength.empty());
    graph->Reset();
    EXPECT_EQ(graph->elementMacaronManager->m_LMac.size(), 1u) << "a reset leaves the markers";
}

// --- colour groups ------------------------------------------------------------

TEST_F(GraphTest, ColourGroupsRunOut)
{
    // Takes the groups 0 to 9. The lengths lie at different heights, so none of them repeats
    // another.
    for (int g = 0; g < 10; ++g) {
        auto l = ElementBase::Make<ElementLength>(Vector2{0, float(g)}, Vector2{10, float(g)}, State::Starter, false);
        l->SetGroupID(g);
        graph->AddElt(l);
    }
    // The choice is random, so several seeds are tried; whichever group comes out must be in the
    // next ten, 10 to 19.
    for (unsigned seed = 1; seed < 6; ++seed) {
        Platform::Core::Random::InitState(seed);
        const int group = graph->GetAvailableGroup();
        EXPECT_GE(group, 10) << "every colour taken: the next group number";
        EXPECT_LT(group, 20);
    }
    // Takes 10 to 29 as well, which brings the groups in use to thirty and leaves no free one.
    for (int g = 10; g < 30; ++g) {
        auto l = ElementBase::Make<ElementLength>(Vector2{0, float(g)}, Vector2{10, float(g)}, State::Starter, false);
        l->SetGroupID(g);
        graph->AddElt(l);
    }
    LogCapture log;
    EXPECT_EQ(graph->GetAvailableGroup(), -1);
    EXPECT_TRUE(log.Has("No more Available Groups!!!!"));
    // One entry for each group from 0 to 29.
    EXPECT_EQ(graph->CountGroupOccurence().size(), 30u);
}

// --- level files, editor, copies -----------------------------------------------

TEST_F(GraphTest, EditorStartAndCopies)
{
    ElementBase::ElementList design{Pnt(0, 0), Pnt(100, 0, State::Constructed),
                                    Line<ElementLineSegment>({0, 0}, {100, 0})};
    // With false, the constructed point at (100, 0) is left out and the starting point at (0, 0)
    // is the one that counts.
    graph->AddStartingElt(design, false);
    EXPECT_EQ(graph->GetLPoint().size(), 1u) << "constructed elements are skipped";
    EXPECT_NE(graph->elements[0], design[0]) << "clones";
    graph->AddStartingElt(design, true);
    // The second call offers (0, 0) again, which is a duplicate, and adds (100, 0): two points,
    // not three.
    EXPECT_EQ(graph->GetLPoint().size(), 2u);
    EXPECT_EQ(graph->GetLSubEltFromCargo().size(), 1u);
    const auto carrier = Carriers().at(0);
    EXPECT_EQ(graph->GetLSubEltFromCargo()[0]->m_ID.rfind(carrier->m_ID + ":", 0), 0u)
        << "the carrier keeps the id its pieces carry";

    level->actionManager->Clear();
    // A graph without a board but with its animation flag on, so that the copy has a flag to
    // switch off and give back.
    ElementGraphManager other(nullptr, true);
    graph->CopyEltToGraph(other);
    EXPECT_TRUE(other.withAnimation) << "restored";
    EXPECT_EQ(other.GetLPoint().size(), 2u);
    EXPECT_EQ(other.GetLSubEltFromCargo().size(), 1u);
    EXPECT_TRUE(level->actionManager->GetNbAction() == 0) << "a copy is not drawn on";
}

} // namespace

namespace {

// Insertion works for the board holding the graph: a copy into a graph of no
// board, or an insertion into another board's graph, leaves the live board's
// planner, timelines and end handler alone.
TEST_F(GraphTest, InsertionUsesThePlannerAndTimelinesOfTheGraphsOwnBoard)
{
    // Counts calls of the end handler that the next line puts on the live board.
    int ended = 0;
    level->animationManager->onAnimationEnd = [&ended] { ++ended; };
    Draw(Pnt(0, 0));
    Draw(Pnt(100, 0));
    Draw(Pnt(50, -50));
    Draw(Pnt(50, 50));
    Draw(Line<ElementLineSegment>({0, 0}, {100, 0}));
    Draw(ElementBase::Make<ElementCircle>(Vector2{50, 0}, Vector2{50, 50}, State::Constructed));
    // Building the figure may already have ended an animation; from here on, calls can come only
    // from what follows.
    ended = 0;
    level->actionManager->Clear();
    level->actionManagerThunder->Clear();
    // A known list with a single position, so that clearing it or adding to it from the copy would
    // show in the comparison below.
    level->animationManager->points->assign({Vector2{7, 7}});

    ElementGraphManager copy(nullptr, true);
    EXPECT_EQ(copy.Board(), nullptr);
    graph->CopyEltToGraph(copy);
    EXPECT_EQ(copy.GetLPoint().size(), graph->GetLPoint().size());
    EXPECT_EQ(level->actionManager->GetNbAction(), 0);
    EXPECT_EQ(level->actionManagerThunder->GetNbAction(), 0);
    EXPECT_EQ(*level->animationManager->points, std::vector<Vector2>{Vector2(7, 7)}) << "the live reveal list";
    EXPECT_EQ(ended, 0) << "no win test on the live board";
    // Inserted directly into the copy, across the segment already there, so crossings are made
    // without a board behind the graph.
    copy.AddElt(Line<ElementLineSegment>({50, -50}, {50, 50}));
    EXPECT_EQ(level->actionManager->GetNbAction(), 0) << "a graph of no board is not drawn on";

    // A second board is now the current one; the first board's graph still
    // draws on its own timeline.
    auto second = std::make_unique<LevelController>();
    ASSERT_EQ(LevelController::instance, second.get());
    EXPECT_EQ(graph->Board(), level.get());
    Draw(Line<ElementLineSegment>({50, -50}, {50, 50}), true);
    // The action went to the board that owns the graph, and the checks after it show that the
    // current board got neither an action nor reveal points.
    EXPECT_EQ(level->actionManager->GetNbAction(), 1);
    EXPECT_EQ(second->actionManager->GetNbAction(), 0);
    EXPECT_FALSE(level->animationManager->points->empty());
    EXPECT_TRUE(second->animationManager->points->empty());
    // The newer board goes first, before TearDown releases the one the fixture owns.
    second.reset();
}

} // namespace
