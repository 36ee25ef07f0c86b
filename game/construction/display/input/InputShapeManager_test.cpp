/*
 * Plays pen strokes on a test board and checks what the shape recogniser leaves behind: the proof
 * context, the pen's morph, highlights, stoned points and sounds. A test places points and
 * segments, turns a list of corners into a dense path and plays it as one drag, frame by frame,
 * with the proof input updated ahead of the recogniser. Two tests skip the drag and call the
 * recogniser's own methods. The point effect, the cancel switch and the zoom are static, so they
 * belong to no single fixture or stroke.
 */
#include "game/construction/display/input/InputShapeManager.h"

#include "game/construction/display/input/Morpher.h"
#include "game/testing/ConstructionBoard.h"
#include "game/elements/ElementKind.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/highlights/ActionHighLightElt.h"
#include "game/proofs/effects/points/ActionPntIsStoned.h"

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Display::InputShapeManager;
using Type = MouseController::Type;

const Vector2 P{300, 500};
const Vector2 Q{700, 500};
const Vector2 R{500, 200};

// Steps of at most 5 units along the corners in turn.
std::vector<Vector2> Path(const std::vector<Vector2>& corners)
{
    // The corner list must not be empty. Each leg adds only the points after its start, so a
    // shared corner is not doubled.
    std::vector<Vector2> path{corners.front()};
    for (std::size_t c = 1; c < corners.size(); ++c) {
        const Vector2 a = corners[c - 1];
        const Vector2 b = corners[c];
        // The lower bound of 1 keeps a leg shorter than 5 units from adding no point, which would
        // lose its end corner.
        const int steps = std::max(1, static_cast<int>(Vector2::Distance(a, b) / 5.0f));
        for (int i = 1; i <= steps; ++i) {
            // At i == steps the fraction is exactly 1, so the path passes through the corner and
            // not just near it.
            path.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
    }
    return path;
}

// The board in proof input: the proof input starts and moves the pen, then the
// recogniser reads the same pointer event, as in the level controller's frame.
class TracedShapes : public ConstructionBoard {
protected:
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        AddMainCamera();
        level->actionManager->Start();
        shapes = level->inputShapeManager.get();
        ASSERT_NE(shapes, nullptr) << "the board makes its recogniser";
        // Triangle proofs are offered by default; tests of other kinds overwrite this list before
        // their stroke.
        level->level->combos = {"Tri"};
    }

    void Triangle()
    {
        for (const Vector2 p : {P, Q, R}) {
            Point(p);
        }
        Segment(P, Q);
        Segment(Q, R);
        Segment(R, P);
    }
    void Frame(Vector2 at, Type type)
    {
        // The clock moves before the event is read, so each frame is 0.02 later than the last,
        // also across several strokes of one test.
        now += 0.02;
        Platform::Core::Time::SetForTesting(now, now);
        Finger(at, type, true, strokeStart);
        level->comboManager->inputManager->Update();
        shapes->Update();
    }
    void Stroke(const std::vector<Vector2>& path, const std::function<void(std::size_t)>& during = {})
    {
        // Each frame passes this start along with its pointer event, so it has to change before
        // the drag start is sent.
        strokeStart = path.front();
        // The first point is sent as start and as move, the last as move and as end: a path of 225
        // points takes 227 frames.
        Frame(path.front(), Type::DragStart);
        for (std::size_t i = 0; i < path.size(); ++i) {
            Frame(path[i], Type::DragMove);
            // Called after the recogniser has handled the move, and not for the start or end
            // frame, so it sees state that the drag's end clears.
            if (during) {
                during(i);
            }
        }
        Frame(path.back(), Type::DragEnd);
    }
    const Proofs::ComboContextManager& Context() const { return *level->comboManager->contextManager; }
    Display::Morpher* LastMorpher() const
    {
        const auto& pens = Input::TouchPenManager::Instance().touches;
        // The pen added last belongs to the latest stroke; the pointer is borrowed from that pen.
        return pens.empty() ? nullptr : pens.back()->m_Morpher.get();
    }
    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> names;
        for (const auto& s : level->actionManager->GetActionsOfType<Actions::ActionPlaySound>()) {
            names.push_back(s->m_SoundName);
        }
        return names;
    }
    static bool Stoned(const std::shared_ptr<ElementPoint>& p) { return p->GetSkinPnt()->GetIsStoned(); }

    InputShapeManager* shapes = nullptr;
    double now = 0.0;
    Vector2 strokeStart;
};

TEST_F(TracedShapes, AClosedTriangleTracedThroughItsPointsBecomesTheContextAndTheStrokeMorphs)
{
    Triangle();
    Stroke(Path({P, Q, R, P}));
    ASSERT_EQ(shapes->shapes.size(), 1u);
    ASSERT_EQ(Context().currentContextElements.size(), 1u);
    const auto context = Context().currentContextElements.front();
    ASSERT_TRUE(context->IsExactly<Elements::ElementShapeTriBase>());
    // Morpher adds the shape to the graph in Finish, once its counter reaches 1. No morph frames
    // are played here, so the graph must not know it yet.
    EXPECT_FALSE(graph->FindIfEltAlreadyExistAndGetElt(context, false)) << "added when the morph ends";
    const auto* morpher = LastMorpher();
    ASSERT_NE(morpher, nullptr);
    EXPECT_TRUE(morpher->isMorphing);
    EXPECT_EQ(morpher->m_ToAdd, context);
    // The morph pairs the two lists index by index and does nothing when their sizes differ.
    EXPECT_EQ(morpher->m_MorphDestination.size(), morpher->m_MorphOrigin.size());
    // The path has 1 + 80 + 72 + 72 = 225 points, well above this bound.
    EXPECT_GT(morpher->m_MorphOrigin.size(), 100u) << "the pen recorded the whole stroke";
    EXPECT_TRUE(InputShapeManager::AllowPointEffect) << "a proof drag switches the point effect on";
}

TEST_F(TracedShapes, TheSameTriangleInTheOtherSenseOrFromAnotherCornerIsFoundToo)
{
    Triangle();
    // Both loops run against the order P, Q, R, one starting at Q and the other at R.
    for (const auto& corners : {std::vector<Vector2>{Q, P, R, Q}, std::vector<Vector2>{R, Q, P, R}}) {
        // Clears the previous loop's context, so the one found below must come from this stroke.
        level->comboManager->contextManager->CancelCurrentContext();
        Stroke(Path(corners));
        ASSERT_EQ(Context().currentContextElements.size(), 1u);
        EXPECT_TRUE(Elements::ElementKind::Is(*Context().currentContextElements.front(), Elements::EltKind::Shape));
    }
}

TEST_F(TracedShapes, NothingHappensWithoutTheKindOrWhenTheDetectionIsCancelled)
{
    Triangle();
    level->level->combos = {"Quad"};
    Stroke(Path({P, Q, R, P}));
    EXPECT_TRUE(Context().currentContextElements.empty()) << "the level offers no triangle proofs";
    ASSERT_NE(LastMorpher(), nullptr);
    EXPECT_FALSE(LastMorpher()->isMorphing);

    // A marker drag cancels the detection while it moves the markers.
    level->level->combos = {"Tri"};
    // The kind is offered again, so only the cancel can stop the match. Index 10 is (350, 500),
    // still on the first side, long before the loop closes.
    Stroke(Path({P, Q, R, P}), [](std::size_t i) {
        if (i == 10) {
            InputShapeManager::CancelDetection = true;
        }
    });
    EXPECT_TRUE(Context().currentContextElements.empty());
    EXPECT_FALSE(LastMorpher()->isMorphing);
}

TEST_F(TracedShapes, ALoopAwayFromEveryPointFindsNoShapeOfTheBoard)
{
    Triangle();
    // The loop is closed and triangles are offered, but it stays at least 192 units from P, the
    // nearest point of the board.
    Stroke(Path({{100, 700}, {200, 700}, {150, 620}, {100, 700}}));
    EXPECT_TRUE(shapes->shapes.empty());
    EXPECT_TRUE(Context().currentContextElements.empty());
}

TEST_F(TracedShapes, AQuadrilateralTracedThroughItsPointsIsTheContextWhenTheLevelOffersIt)
{
    const Vector2 a{300, 250}, b{700, 250}, c{750, 600}, d{250, 600};
    for (const Vector2 p : {a, b, c, d}) {
        Point(p);
    }
    Segment(a, b);
    Segment(b, c);
    Segment(c, d);
    Segment(d, a);
    Stroke(Path({a, b, c, d, a}));
    EXPECT_TRUE(Context().currentContextElements.empty()) << "only triangles offered";

    level->level->combos = {"Quad"};
    Stroke(Path({a, b, c, d, a}));
    ASSERT_EQ(Context().currentContextElements.size(), 1u);
    const auto quad =
        std::dynamic_pointer_cast<Elements::ElementShapeQuadBase>(Context().currentContextElements.front());
    ASSERT_TRUE(quad) << "a quadrilateral shape";
    EXPECT_EQ(quad->m_LPnt.size(), 4u);
    ASSERT_TRUE(LastMorpher()->isMorphing);
    EXPECT_EQ(LastMorpher()->m_MorphDestination.size(), LastMorpher()->m_MorphOrigin.size());
}

TEST_F(TracedShapes, AStrokeAlongASegmentThatClosesNoShapeHighlightsThatSegmentOnce)
{
    Point(P);
    Point(Q);
    Segment(P, Q);
    Stroke(Path({P, Q}));
    const auto highlights = level->actionManager->GetActionsOfType<Actions::ActionHighLightElt>();
    ASSERT_EQ(highlights.size(), 1u);
    EXPECT_EQ(highlights.front()->m_Count, 1);
    const auto piece = highlights.front()->element.lock();
    ASSERT_TRUE(piece);
    // Compares pointers: the highlighted element must be the graph's own object, not an equal
    // copy.
    EXPECT_TRUE(graph->FindIfEltAlreadyExistAndGetElt(piece, true) == piece) << "the board's own segment blinks";

    // Between two points that no segment joins nothing blinks.
    const Vector2 far{500, 700};
    Point(far);
    Stroke(Path({P, far}));
    // The list still holds the first stroke's highlight, so a count of 1 means that this stroke
    // added none.
    EXPECT_EQ(level->actionManager->GetActionsOfType<Actions::ActionHighLightElt>().size(), 1u);
}

TEST_F(TracedShapes, WithThePointEffectTheStartAndEachBendStoneTheirPointWithRisingSounds)
{
    const Vector2 p0{150, 600}, p1{350, 250}, p2{550, 600}, p3{750, 250}, aside{880, 600};
    std::vector<std::shared_ptr<ElementPoint>> pts;
    for (const Vector2 p : {p0, p1, p2, p3}) {
        pts.push_back(Point(p));
    }
    // This is (450, 425), exactly on the straight leg from p1 to p2. It is kept out of pts, the
    // list the history must equal.
    const auto passedOver = Point((p1 + p2) * 0.5f);
    std::vector<std::string> heard;
    std::size_t mostStoned = 0;
    // The turns at aside and at 60 units beside p3 have no point under them. The last leg to (550,
    // 380) makes the return to p2 a bend instead of the stroke's end.
    Stroke(Path({p0, p1, p2, p3, aside, p3 + Vector2{60, 0}, p2, Vector2{550, 380}}), [&](std::size_t) {
        heard = Sounds();
        // The peak is sampled during the moves because the list is empty again after the drag's
        // end.
        mostStoned = std::max(mostStoned, shapes->stonedPoints.size());
    });
    EXPECT_EQ(mostStoned, 4u);
    // Four points, three sound names: the fourth point starts again at b1.
    EXPECT_EQ(heard, (std::vector<std::string>{"Sounds/PointSounds/b1", "Sounds/PointSounds/b2",
                                               "Sounds/PointSounds/b3", "Sounds/PointSounds/b1"}))
        << "the turn back at the stoned point plays nothing";
    EXPECT_EQ(level->actionManager->GetActionsOfType<Actions::ActionPntIsStoned>().size(), 4u);
    EXPECT_EQ(shapes->pointsHistory, pts);
    EXPECT_FALSE(Stoned(passedOver)) << "passing straight over a point stones nothing";
    EXPECT_TRUE(shapes->stonedPoints.empty()) << "the drag's end unstones them";
    for (const auto& p : pts) {
        EXPECT_FALSE(Stoned(p));
    }
}

TEST_F(TracedShapes, ThreeStonedPointsInALineLeaveOnlyTheOuterTwoStoned)
{
    const auto a = Point({200, 400});
    const auto b = Point({400, 400});
    const auto c = Point({600, 400});
    shapes->ComputeDragMovePntStoned({a, b, c});
    EXPECT_EQ(shapes->stonedPoints, (InputShapeManager::PointList{a, c}));
    EXPECT_TRUE(Stoned(a));
    EXPECT_FALSE(Stoned(b));
    EXPECT_TRUE(Stoned(c));
    EXPECT_EQ(shapes->pointsHistory.size(), 3u) << "the dropped point is not stoned again";
    // b has left stonedPoints but stays in pointsHistory, and that is what keeps it from being
    // stoned a second time.
    shapes->ComputeDragMovePntStoned({b});
    EXPECT_FALSE(Stoned(b));
    shapes->ClearLPntStoned();
    EXPECT_FALSE(Stoned(a));
    EXPECT_FALSE(Stoned(c));
}

TEST_F(TracedShapes, TheStrokeIsResampledBetweenThreeAndSixUnitsAtTheZoom)
{
    for (const float zoom : {1.0f, 2.0f}) {
        Utilities::GUIUtility::zoomFactor = zoom;
        // Cleaning resumes from this index, which the previous zoom left at the end of its list;
        // without the reset the new stroke's early points would be passed over.
        shapes->cleanIndex = 0;
        // At zoom 1 the limits are 3 and 6, so (1, 0) and (2, 0) are too close to the origin. At
        // zoom 2 they are 1.5 and 3, and (2, 0) is far enough. The jump to (40, 0) needs filling
        // at both.
        std::vector<Vector2> stroke{{0, 0}, {1, 0}, {2, 0}, {40, 0}, {41, 0}, {60, 30}};
        shapes->CleanLPos(stroke);
        ASSERT_GE(stroke.size(), 2u);
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const float d = Vector2::Distance(stroke[i - 1], stroke[i]);
            EXPECT_GE(d, 3.0f / zoom - 1e-3f) << zoom << " " << i;
            EXPECT_LE(d, 6.0f / zoom + 1e-3f) << zoom << " " << i;
        }
        // The index rests on the last kept point, where the next call goes on as the stroke grows.
        EXPECT_EQ(shapes->cleanIndex, static_cast<int>(stroke.size()) - 1);
    }
    // The zoom is static and would otherwise stay at 2 for later tests in the same process.
    Utilities::GUIUtility::zoomFactor = 1.0f;
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
