// A shape's border filled with lengths of one colour: the chain of lengths along
// shared ends, the lightning from the shape's face to each length, the sweeps
// that reveal the new lengths one after another.
#include "game/testing/ConstructionBoard.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/proofs/definitions/ActCbSweepLength.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Elements::ElementLength;
using Elements::ElementLengthManager;
using Elements::ElementShapeBase;
using LengthList = std::vector<std::shared_ptr<ElementLength>>;

// Drives the effects by a clock set by hand, so that a test can stop between two sweeps and look
// at the board.
class LengthBorder : public ConstructionBoard {
protected:
    static void At(double t) { Platform::Core::Time::SetForTesting(t, t, static_cast<int>(t * 1000)); }
    void StepMain(double from, double to, double dt = 0.02)
    {
        // The clock is set before the updates, because the wandering beams read it as they step.
        // The small tolerance keeps rounding in the summed steps from dropping the last one: 1.02
        // to 1.72 makes 36 steps.
        for (double t = from; t <= to + 1e-9; t += dt) {
            At(t);
            level->actionManager->Update();
            level->actionManager->FixedUpdate();
        }
    }
    static std::shared_ptr<ElementLength> Free(Vector2 a, Vector2 b)
    {
        // Made without being added to the graph: TriLLength looks only at the ends, so the chain
        // cases need no board entries.
        return ElementBase::Make<ElementLength>(a, b, EltState::Constructed, false);
    }
    const LengthList& Lengths() const { return graph->elementLengthManager->m_LEltLength; }
    template <class T>
    std::size_t OnMain() const
    {
        // Searches inside groups too, since the beams and sweeps sit several groups deep and the
        // manager itself is handed only the outermost one.
        return level->actionManager->GetActionsOfTypeRecursive<T>().size();
    }
};

TEST_F(LengthBorder, TheChainFollowsSharedEndsAndLeavesOutWhatItCannotReach)
{
    const auto a = Free({0, 0}, {100, 0});
    const auto b = Free({100, 0}, {100, 100});
    const auto c = Free({100, 100}, {0, 100});
    const auto d = Free({0, 0}, {0, 100});
    const auto far = Free({500, 500}, {600, 500});
    const auto far2 = Free({700, 700}, {800, 700});
    struct Case {
        const char* what;
        LengthList in, chain;
        std::size_t left;
    };
    const Case cases[] = {
        {"a square's sides in border order", {a, b, c, d}, {a, b, c, d}, 0},
        // d shares a's first end and comes before b; b, reachable only through
        // its second end to c's first, is the one left and goes last.
        {"out of order, by the three pairings of ends", {a, c, d, b}, {a, d, c, b}, 0},
        {"one unreachable length left is appended", {a, b, far}, {a, b, far}, 0},
        {"two unreachable lengths are left out", {a, far, b, far2}, {a, b}, 2},
        {"one length", {a}, {a}, 0},
        {"none", {}, {}, 0},
    };
    for (const auto& k : cases) {
        // TriLLength empties what it is given, so each case works on a copy and its input stays as
        // written.
        auto list = k.in;
        // Shared pointers compare by object, so this checks both the order and that the very same
        // lengths come back.
        EXPECT_EQ(ElementLengthManager::TriLLength(list), k.chain) << k.what;
        EXPECT_EQ(list.size(), k.left) << k.what << ": taken apart";
    }
}

TEST_F(LengthBorder, ASquareWithOneLengthGetsThreeMoreOfItsColourRevealedBySweepsAndFourBeams)
{
    const Vector2 p0{200, 200}, p1{400, 200}, p2{400, 400}, p3{200, 400};
    auto first = ElementBase::Make<ElementLength>(p0, p1, EltState::Constructed, true);
    graph->AddElt(first, 0, {}, true, false);
    const int group = first->m_GroupID;
    // The colour checks below compare against this group, so the test stops here if the insertion
    // gave the first length none.
    ASSERT_GE(group, 0);
    auto square = ElementBase::Make<ElementShapeBase>(p0, p1, p2, p3, EltState::Constructed);
    const Vector2 face = square->m_RctFace.center();

    // Set before the effect is built, so that the steps below continue from a known start.
    At(1.0);
    ASSERT_TRUE(ElementLengthManager::CreateLengthOnShape(square));
    ASSERT_EQ(Lengths().size(), 4u);
    // New lengths are appended, so the one inserted by hand is still in slot 0 and the rest are
    // the three created.
    LengthList created(Lengths().begin() + 1, Lengths().end());
    for (const auto& l : created) {
        EXPECT_EQ(l->m_GroupID, group) << "the first length's colour";
        EXPECT_FALSE(l->m_DrawElt) << "hidden until its sweep reaches it";
    }
    // The chain holds the first length and the three new ones: four beams, and 4 - 1 = 3 sweeps.
    EXPECT_EQ(OnMain<Actions::ActionThunder>(), 4u) << "one beam per length";
    EXPECT_EQ(OnMain<Actions::ActCbSweepLength>(), 3u) << "one sweep per pair of the chain";
    for (const auto& beam : level->actionManager->GetActionsOfTypeRecursive<Actions::ActionThunder>()) {
        EXPECT_EQ(beam->m_Pnt1, face) << "from the shape's face";
        EXPECT_EQ(beam->m_Duration, -1.0f) << "until the sweeps end";
    }

    // One length after the other shows as its sweep ends, and the first is a starter.
    StepMain(1.02, 1.72);
    const auto shown = [&] {
        return std::count_if(created.begin(), created.end(), [](const auto& l) { return l->m_DrawElt; });
    };
    // By 1.72 the first sweep is over and the second is still running, so exactly one of the three
    // new lengths shows.
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(first->GetState(), EltState::Starter);
    // The beams wander around the middle of their lengths.
    for (const auto& beam : level->actionManager->GetActionsOfTypeRecursive<Actions::ActionThunder>()) {
        const bool nearAMiddle = std::any_of(Lengths().begin(), Lengths().end(), [&](const auto& l) {
            // The sides are 200 long, so a beam may end up to 40 from a middle; the extra 0.001
            // allows for float rounding. Any length will do, as a beam does not tell which one it
            // belongs to.
            return Vector2::Distance(beam->m_Pnt2, l->GetMidPos()) <= 0.2f * l->GetLength() + 1e-3f;
        });
        EXPECT_TRUE(nearAMiddle);
    }
    // Goes on one step after the last one, so the clock never stands still or runs back between
    // the two calls.
    StepMain(1.74, 3.2);
    EXPECT_EQ(shown(), 3);
    // The last step stops the beams; their fade-out copies go in 0.3 s, then the effect leaves.
    StepMain(3.22, 4.2);
    EXPECT_EQ(OnMain<Actions::ActionThunder>(), 0u);
    EXPECT_EQ(OnMain<Actions::ActCbSweepLength>(), 0u);
    // Counts the outermost group as well: it can leave only when the wandering steps have ended
    // along with their beams.
    EXPECT_EQ(level->actionManager->GetNbAction(), 0) << "nothing endless is left behind";
}

TEST_F(LengthBorder, AShapeWithoutAnyLengthOnItsBorderAnswersFalseAndGetsNothing)
{
    // Lies well away from the square, so the board's list is not empty and the false below can
    // only come from the border having no length.
    graph->AddElt(ElementBase::Make<ElementLength>(Vector2{600, 600}, Vector2{700, 600}, EltState::Constructed, true),
                  0, {}, true, false);
    auto square = ElementBase::Make<ElementShapeBase>(Vector2{200, 200}, Vector2{400, 200}, Vector2{400, 400},
                                                      Vector2{200, 400}, EltState::Constructed);
    EXPECT_FALSE(ElementLengthManager::CreateLengthOnShape(square));
    // Still only the length inserted above: the refusal comes before anything is added to the
    // graph.
    EXPECT_EQ(Lengths().size(), 1u);
    EXPECT_EQ(level->actionManager->GetNbAction(), 0);
}

TEST_F(LengthBorder, AFullBorderIsRecolouredWithoutAnyEffect)
{
    const Vector2 p0{200, 200}, p1{400, 200}, p2{300, 380};
    auto a = ElementBase::Make<ElementLength>(p0, p1, EltState::Constructed, true);
    auto b = ElementBase::Make<ElementLength>(p1, p2, EltState::Constructed, true);
    // Runs from p0 to p2, against the border's direction, so the border search must accept a side
    // given in either order.
    auto c = ElementBase::Make<ElementLength>(p0, p2, EltState::Constructed, true);
    for (const auto& l : {a, b, c}) {
        graph->AddElt(l, 0, {}, true, false);
    }
    // Three groups of their own, whatever the insertion drew for them.
    a->SetGroupID(1);
    b->SetGroupID(2);
    c->SetGroupID(3);
    auto tri = ElementBase::Make<ElementShapeBase>(p0, p1, p2, EltState::Constructed);
    // True although nothing is created: all three sides are found, and the call returns before it
    // builds any beam or sweep, which leaves the action manager empty.
    EXPECT_TRUE(ElementLengthManager::CreateLengthOnShape(tri));
    EXPECT_EQ(b->m_GroupID, a->m_GroupID);
    EXPECT_EQ(c->m_GroupID, a->m_GroupID);
    EXPECT_EQ(level->actionManager->GetNbAction(), 0);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
