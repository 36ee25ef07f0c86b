// Shapes proved from direction markers tapped on the sides of the selected
// shape: two pairs close a parallelogram, a pair on opposite sides makes a
// trapezium, a pair on a trapezium's other sides a parallelogram, and any pair on
// parallel lines lights up the band between them; the marker highlights end
// with the shape context.
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"
#include "game/proofs/ProofBoardTestSupport.h"
#include "game/proofs/definitions/LengthProof.h"
#include "game/proofs/effects/markers/ActionHighlightMacaron.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/proofs/effects/markers/ActionParallelMacaron.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <string>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Actions::ActionMorphingShape;
using Elements::ElementMacaron;

// Checks which shape proofs a run of marker taps starts, on a board with one parallelogram outline
// and a pair of markers for each two facing sides. SetUp lays the outline and markers; a test then
// puts a quadrilateral of a chosen class on the same corners, makes it the context with Select and
// sends markers through Tap. Results come from two places: Running and Bands read the level's
// timeline, while Morphs is the proof bank's static list. A new shape is looked up in the graph
// only after Run has stepped the clock. Tests with several cases call TearDown and SetUp
// themselves to get a fresh board.
class MarkerProofs : public ProofBoard {
protected:
    void SetUp() override
    {
        ProofBoard::SetUp();
        // The parallel band needs a root of this name for its mesh. One is created only when none
        // exists; otherwise shapesRoot stays null, and TearDown then leaves the root it did not
        // make alone.
        if (!Platform::Engine::World::Find("Shapes")) {
            shapesRoot = Platform::Engine::GameObject::Create("Shapes");
        }
        for (std::size_t i = 0; i < 4; ++i) {
            Point(corners[i], EltState::Constructed);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            Segment(corners[i], corners[(i + 1) % 4]);
        }
        // Red on the two level sides, blue on the two slanted ones.
        redTop = Mac({400, 300}, {1, 0}, 4);
        redBottom = Mac({500, 450}, {1, 0}, 4);
        // The direction from p1 to p2 is (100, 150), the same as from p0 to p3, so one vector fits
        // both slanted sides. The marker sits at the side's middle: x = (500 + 600) / 2 = 550, y =
        // (300 + 450) / 2 = 375.
        blueRight = Mac({550, 375}, (p2 - p1).normalized(), 9);
        blueLeft = Mac({350, 375}, (p2 - p1).normalized(), 9);
    }
    void TearDown() override
    {
        if (shapesRoot) {
            Platform::Engine::World::Destroy(shapesRoot.get());
            shapesRoot.reset();
        }
        ProofBoard::TearDown();
    }
    // Markers given the same group id count as one colour, so the id decides which taps can form a
    // pair.
    std::shared_ptr<ElementMacaron> Mac(Vector2 at, Vector2 dir, int group)
    {
        auto m = ElementBase::Make<ElementMacaron>(at, dir);
        m->SetGroupID(group);
        graph->AddElt(m, 0, {}, false, false);
        return m;
    }
    // The class comes from the name alone while the corners stay the same. A rectangle or rhombus
    // made here therefore has sides of 200 and about 180 and no right angle; the proofs are tested
    // against the class, not the drawn angles.
    std::shared_ptr<Elements::ElementShapeBase> Shape(const char* kind)
    {
        auto shape = Proofs::LengthProof::MakeShape(kind, {p0, p1, p2, p3});
        graph->AddElt(shape, 0, {}, true, false);
        return shape;
    }
    // Every morph on the main timeline, registered or not.
    std::vector<std::shared_ptr<ActionMorphingShape>> Running() const
    {
        return level->actionManager->GetActionsOfType<ActionMorphingShape>();
    }
    std::size_t Bands() const
    {
        return level->actionManager->GetActionsOfType<Actions::ActionParallelMacaron>().size();
    }

    // A parallelogram with level top and bottom sides.
    const Vector2 p0{300, 300}, p1{500, 300}, p2{600, 450}, p3{400, 450};
    // Built from p0 to p3, so it has to be declared after them: members are initialised in
    // declaration order.
    const std::vector<Vector2> corners{p0, p1, p2, p3};
    std::shared_ptr<ElementMacaron> redTop, redBottom, blueRight, blueLeft;
    std::shared_ptr<Platform::Engine::GameObject> shapesRoot;
};

// Both rounds tap the same four markers in the same context, so the order of the taps is the only
// thing that can make the second one succeed.
TEST_F(MarkerProofs, TwoPairsTappedPairByPairCloseAParallelogramAndInterleavedPairsDoNot)
{
    const auto quad = Shape("ElementShapeQuadBase");
    Select(quad);
    for (const auto& m : {redTop, blueRight, redBottom, blueLeft}) {
        Tap(m);
    }
    EXPECT_TRUE(Running().empty()) << "red, blue, red, blue fails the colour test";

    for (const auto& m : {redTop, redBottom, blueRight, blueLeft}) {
        Tap(m);
    }
    ASSERT_EQ(Running().size(), 1u);
    EXPECT_EQ(Running()[0]->m_ShapeFrom, quad);
    EXPECT_EQ(Running()[0]->m_ShapeTo->GetClassName(), "ElementShapeQuadParallelogram");
    // The first pair made it a trapezium; the second gives that morph the new target.
    Run(2.5);
    // ShapeAt finds a shape by its corners whatever its class, so finding one is not enough and
    // the class name is checked separately.
    ASSERT_TRUE(ShapeAt(corners));
    EXPECT_EQ(ShapeAt(corners)->GetClassName(), "ElementShapeQuadParallelogram");
}

TEST_F(MarkerProofs, TheMarkerHighlightsOfAShapeProofEndWhenTheContextIsCancelledOrChanged)
{
    // Reads the level through the fixture at each call, so the count stays right after the loop
    // has rebuilt the board.
    const auto highlights = [this] {
        return level->actionManager->GetActionsOfType<Actions::ActionHighlightMacaron>().size();
    };
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "another context");
        // gtest has already run SetUp once, so a round first takes that board down and builds its
        // own. The last board is left for gtest's closing TearDown, which keeps the calls
        // balanced.
        TearDown();
        SetUp();
        const auto quad = Shape("ElementShapeQuadBase");
        Select(quad);
        for (const auto& m : {redTop, redBottom, blueRight, blueLeft}) {
            Tap(m);
        }
        Run(4.0);
        ASSERT_GT(highlights(), 0u) << "the bolts from the shape keep them on";
        if (cancel) {
            combo->contextManager->CancelCurrentContext();
        } else {
            // The triangle starts at x = 700, clear of the quadrilateral, which ends at x = 600,
            // so the two share no points or segments.
            Select(DrawShape<Elements::ElementShapeTriBase>({{700, 100}, {800, 100}, {750, 200}}));
        }
        Run(0.1);
        // The short run before this gives the timeline about five steps of 0.02 s in which to drop
        // the ended highlights.
        EXPECT_EQ(highlights(), 0u);
    }
}

TEST_F(MarkerProofs, TheParallelogramProofTurnsOnlyWeakerQuadrilateralsIntoParallelograms)
{
    for (const char* kind : {"ElementShapeQuadBase", "ElementShapeQuadRect", "ElementShapeQuadDiamond",
                             "ElementShapeQuadParallelogram", "ElementShapeQuadTrapeze"}) {
        SCOPED_TRACE(kind);
        TearDown();
        SetUp();
        // Held as a std::string so that the comparisons below match the text; comparing two const
        // char* would compare addresses.
        const std::string source = kind;
        Select(Shape(kind));
        for (const auto& m : {redTop, redBottom, blueRight, blueLeft}) {
            Tap(m);
        }
        // These three classes have both pairs of sides parallel already. The clock still runs for
        // 2.5 s before the lookup, so a replacement of the shape would have had time to reach the
        // graph.
        if (source == "ElementShapeQuadParallelogram" || source == "ElementShapeQuadRect" ||
            source == "ElementShapeQuadDiamond") {
            EXPECT_TRUE(Running().empty()) << "a parallelogram already";
            Run(2.5);
            ASSERT_TRUE(ShapeAt(corners));
            EXPECT_EQ(ShapeAt(corners)->GetClassName(), source) << "nothing proved is lost";
            continue;
        }
        if (source == "ElementShapeQuadTrapeze") {
            // The last pair, on the trapezium's other sides, proves it on its own.
            ASSERT_EQ(Morphs().size(), 1u);
            EXPECT_EQ(Morphs()[0]->m_ShapeTo->GetClassName(), "ElementShapeQuadParallelogram");
            continue;
        }
        ASSERT_EQ(Running().size(), 1u);
        EXPECT_EQ(Running()[0]->m_ShapeTo->GetClassName(), "ElementShapeQuadParallelogram");
    }
}

// Starts a morph by hand towards a rectangle or rhombus, then taps both marker pairs while it is
// under way. The base quadrilateral goes through the proof by two pairs, the trapezium through the
// one by its other sides; neither may lower the target to a parallelogram.
TEST_F(MarkerProofs, AMorphRunningToAStrongerKindKeepsItsTargetThroughEitherParallelogramProof)
{
    struct Case {
        const char* source;
        const char* running;
    };
    for (const Case c :
         {Case{"ElementShapeQuadBase", "ElementShapeQuadRect"}, Case{"ElementShapeQuadBase", "ElementShapeQuadDiamond"},
          Case{"ElementShapeQuadTrapeze", "ElementShapeQuadRect"},
          Case{"ElementShapeQuadTrapeze", "ElementShapeQuadDiamond"}}) {
        SCOPED_TRACE(std::string(c.source) + " to " + c.running);
        TearDown();
        SetUp();
        const auto shape = Shape(c.source);
        if (std::string(c.source) == "ElementShapeQuadTrapeze") {
            // Tells the trapezium that its parallel sides are the level ones, so the red pair adds
            // nothing and the blue pair is the one that could prove a parallelogram.
            std::static_pointer_cast<Elements::ElementShapeQuadTrapeze>(shape)->SetCreatingMacaron(*redTop);
        }
        Select(shape);
        // As a length or angle proof leaves it: on the main timeline and registered.
        const auto target = Proofs::LengthProof::MakeShape(c.running, corners);
        const auto morph = std::make_shared<ActionMorphingShape>(shape, target);
        level->actionManager->Add(morph);
        // Running reads the timeline and Morphs the bank's list, so the morph has to be put in
        // both by hand.
        Morphs().push_back(morph);
        Run(0.1);
        // The taps must meet a morph already in motion, which is why the clock ran for 0.1 s
        // first.
        ASSERT_TRUE(morph->m_Morphing);
        Select(shape);
        for (const auto& m : {redTop, redBottom, blueRight, blueLeft}) {
            Tap(m);
        }
        EXPECT_EQ(Running().size(), 1u) << "no parallelogram morph of its own";
        // Compares the objects, not their classes: a new target of the same class would fail here
        // too.
        EXPECT_EQ(morph->m_ShapeTo.get(), target.get());
        Run(2.5);
        ASSERT_TRUE(ShapeAt(corners));
        EXPECT_EQ(ShapeAt(corners)->GetClassName(), c.running);
    }
}

TEST_F(MarkerProofs, APairOnOppositeSidesMakesATrapeziumOnlyOfShapesNotYetKnownParallelTwice)
{
    struct Case {
        const char* source;
        bool proves;
    };
    // A rectangle, rhombus or square already has both pairs parallel: turning it
    // into a trapezium would lose what was proved.
    for (const Case c : {Case{"ElementShapeQuadBase", true}, Case{"ElementShapeQuadTrapeze", false},
                         Case{"ElementShapeQuadParallelogram", false}, Case{"ElementShapeQuadRect", false},
                         Case{"ElementShapeQuadDiamond", false}, Case{"ElementShapeQuadSquare", false}}) {
        SCOPED_TRACE(c.source);
        TearDown();
        SetUp();
        const auto shape = Shape(c.source);
        Select(shape);
        Tap(redTop);
        Tap(redBottom);
        if (!c.proves) {
            EXPECT_TRUE(Running().empty());
            continue;
        }
        ASSERT_EQ(Morphs().size(), 1u);
        // The cast checks the class and at the same time gives access to GetFirstParallel.
        const auto target = std::dynamic_pointer_cast<Elements::ElementShapeQuadTrapeze>(Morphs()[0]->m_ShapeTo);
        ASSERT_NE(target, nullptr);
        Vector2 a, b;
        target->GetFirstParallel(a, b);
        // Equal heights mean a level side, the kind the red markers sit on. A slanted side would
        // give 300 and 450.
        EXPECT_FLOAT_EQ(a.y, b.y) << "the marked pair is its parallel one";
    }
}

TEST_F(MarkerProofs, APairOnATrapeziumsOtherSidesProvesAParallelogramAndOnItsParallelSidesNothing)
{
    const auto trapeze = std::static_pointer_cast<Elements::ElementShapeQuadTrapeze>(Shape("ElementShapeQuadTrapeze"));
    trapeze->SetCreatingMacaron(*redTop);
    Select(trapeze);
    Tap(redTop);
    Tap(redBottom);
    EXPECT_TRUE(Running().empty()) << "the level sides are the ones already known parallel, either sense";
    // Markers pointing the other way, in a group of their own so that they pair with each other
    // and not with the red ones.
    const auto reversed = Mac({450, 450}, {-1, 0}, 6);
    const auto reversedTop = Mac({450, 300}, {-1, 0}, 6);
    Tap(reversed);
    Tap(reversedTop);
    EXPECT_TRUE(Running().empty());

    Tap(blueRight);
    Tap(blueLeft);
    ASSERT_EQ(Morphs().size(), 1u);
    // Kept so that the last checks look at this same morph after the red pair is tapped again.
    const auto morph = Morphs()[0];
    EXPECT_EQ(morph->m_ShapeFrom, trapeze);
    EXPECT_EQ(morph->m_ShapeTo->GetClassName(), "ElementShapeQuadParallelogram");

    // The trapezium proof leaves a morph into a parallelogram alone.
    Tap(redTop);
    Tap(redBottom);
    EXPECT_EQ(Morphs().size(), 1u);
    EXPECT_EQ(morph->m_ShapeTo->GetClassName(), "ElementShapeQuadParallelogram");
}

// The test never calls Run, so bands are not played out and the expected counts add up: 1, 2, then
// 3.
TEST_F(MarkerProofs, APairOnParallelLinesShowsTheBandWithOrWithoutAContextAndAgainOnARepeatedTap)
{
    Tap(redTop);
    EXPECT_EQ(Bands(), 0u);
    Tap(redBottom);
    EXPECT_EQ(Bands(), 1u) << "no context needed";
    EXPECT_TRUE(Platform::Engine::World::Find("MeshPara"));
    // The taps are now top, bottom, top, so the last two are again a red pair, in reverse order.
    Tap(redTop);
    EXPECT_EQ(Bands(), 2u) << "the first tapped again: the two are again the last two";
    Tap(blueRight);
    EXPECT_EQ(Bands(), 2u) << "another colour";

    Select(Shape("ElementShapeQuadBase"));
    Tap(blueLeft);
    Tap(blueRight);
    // A total of 3 also shows that the blue marker tapped before Select no longer counts. Had it
    // paired with blueLeft, the two taps would have added two bands and given 4.
    EXPECT_EQ(Bands(), 3u) << "with a context too";
    // One blue pair may turn the quadrilateral into a trapezium, but it cannot prove a
    // parallelogram.
    EXPECT_TRUE(Morphs().empty() || Morphs()[0]->m_ShapeTo->GetClassName() == "ElementShapeQuadTrapeze");
}

TEST_F(MarkerProofs, WithoutTheMeshRootNoBandIsLeftBehind)
{
    // Find returns one root at a time, so the loop goes on until none of that name is left.
    // Immediate destruction matters: a root that lived on to the frame's end could be found again
    // and again.
    while (const auto root = Platform::Engine::World::Find("Shapes")) {
        Platform::Engine::World::DestroyImmediate(root.get());
    }
    // Dropped because the object is already destroyed; TearDown would otherwise destroy it a
    // second time.
    shapesRoot.reset();
    Tap(redTop);
    Tap(redBottom);
    EXPECT_EQ(Bands(), 0u);
    EXPECT_FALSE(Platform::Engine::World::Find("MeshPara"));
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
