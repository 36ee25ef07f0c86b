/*
 * Checks the parallel group with probe children that count how often they are started, stepped,
 * drawn, ended and aborted. Some tests let an ActionManager drive the group, others call the
 * group's methods directly to look at a single step. The two abort tests build the same tree of
 * nested groups and compare what the ordinary and the forced abort leave in the completion counts.
 */
#include "game/foundation/actions/ActionParallel.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/actions/ActionsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Testing::Probe;

class ActionParallelTest : public Testing::TimelineTest {};

TEST_F(ActionParallelTest, RunsUntilEveryChildHasFinishedAndNeverEndsThem)
{
    Frame(1.0, 1.0);
    ActionManager manager;
    auto shortOne = std::make_shared<Probe>(1);
    auto longOne = std::make_shared<Probe>(3);
    auto wait = std::make_shared<ActionWait>(0.05f);
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(shortOne);
    group->AddAction(longOne);
    group->AddAction(wait);
    manager.Add(group);
    EXPECT_EQ(shortOne->starts, 1);
    EXPECT_EQ(longOne->starts, 1);

    // The 0.05 s wait is shorter than one 0.1 s frame, so the three-step probe decides when the
    // group ends. In the third frame the total reaches 3, 3 < 3 fails and the manager drops the
    // group.
    for (int frame = 1; frame <= 3; ++frame) {
        Frame(1.0 + frame * 0.1, 1.0 + frame * 0.1);
        manager.Update();
        EXPECT_EQ(manager.GetNbAction(), frame < 3 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(shortOne->steps, 1) << "a finished child is not stepped again";
    EXPECT_EQ(longOne->steps, 3);
    EXPECT_EQ(shortOne->ends + longOne->ends, 0) << "the group never ends its children";
    EXPECT_EQ(group->GetCompleteCount(), 3);
}

TEST_F(ActionParallelTest, StepsChildrenWithoutTheirGuard)
{
    Frame(1.0);
    auto child = std::make_shared<Probe>();
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(child);
    group->StartAction();
    // The child is told to finish and the clock stands still between the two steps, yet both reach
    // the child, because the group calls its Update_LL directly.
    child->ToTheEnd();
    EXPECT_TRUE(group->Update_LL());
    EXPECT_TRUE(group->Update_LL());
    EXPECT_EQ(child->steps, 2) << "no time-stamp guard and no to-the-end test";
}

TEST_F(ActionParallelTest, DrawingHookFinishesChildrenToo)
{
    auto drawnOut = std::make_shared<Probe>();
    drawnOut->drawResult = false;
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(drawnOut);
    group->StartAction();
    // The first call flags the only child, and 1 < 1 is false. The second skips the child and
    // gives the same answer, so the draw count stays at 1.
    EXPECT_FALSE(group->OnGUI());
    EXPECT_FALSE(group->OnGUI());
    EXPECT_EQ(drawnOut->draws, 1);
}

TEST_F(ActionParallelTest, EmptyGroupFinishesAtItsFirstStep)
{
    Frame(1.0);
    ActionManager manager;
    manager.Add(std::make_shared<ActionParallel>());
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);
}

// Adds nothing of its own: it gives the cast in SpecialAbort a derived type to recognise.
class DerivedParallel : public ActionParallel {};

// The outer group holds two groups and a leaf, and each nested group holds one leaf. Fully marked,
// the outer count is therefore 3 and an inner one 1.
struct NestedGroups {
    std::shared_ptr<ActionParallel> outer = std::make_shared<ActionParallel>();
    std::shared_ptr<ActionParallel> inner = std::make_shared<ActionParallel>();
    std::shared_ptr<DerivedParallel> derived = std::make_shared<DerivedParallel>();
    std::shared_ptr<Probe> leaf = std::make_shared<Probe>();
    std::shared_ptr<Probe> innerLeaf = std::make_shared<Probe>();
    std::shared_ptr<Probe> derivedLeaf = std::make_shared<Probe>();

    NestedGroups()
    {
        inner->AddAction(innerLeaf);
        derived->AddAction(derivedLeaf);
        outer->AddAction(inner);
        outer->AddAction(leaf);
        outer->AddAction(derived);
    }
};

TEST_F(ActionParallelTest, AbortGivesNestedGroupsTheirOrdinaryAbort)
{
    Frame(1.0);
    ActionManager manager;
    NestedGroups g;
    manager.Add(g.outer);
    g.outer->Abort();
    EXPECT_FALSE(g.inner->IsForceAborted());
    EXPECT_FALSE(g.derived->IsForceAborted());
    EXPECT_EQ(g.leaf->aborts, 1);
    EXPECT_EQ(g.innerLeaf->aborts, 1);
    EXPECT_EQ(g.derivedLeaf->aborts, 1);
    // The inner child was aborted, but without the forced flag EndAction marks nothing, so the
    // count stays at 0.
    EXPECT_EQ(g.inner->GetCompleteCount(), 0);
    ASSERT_EQ(manager.actionsToRemove().size(), 1u);

    manager.Update(); // still listed in this pass: the ordinary abort marks nothing finished
    EXPECT_EQ(g.leaf->steps, 1);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ActionParallelTest, SpecialAbortReachesIntoNestedGroups)
{
    Frame(1.0);
    ActionManager manager;
    NestedGroups g;
    manager.Add(g.outer);
    g.outer->SpecialAbort();
    EXPECT_TRUE(g.outer->IsForceAborted());
    EXPECT_TRUE(g.inner->IsForceAborted());
    EXPECT_TRUE(g.derived->IsForceAborted()) << "a group derived from the parallel kind counts as one";
    EXPECT_EQ(g.leaf->aborts, 1);
    EXPECT_EQ(g.innerLeaf->aborts, 1);
    EXPECT_EQ(g.derivedLeaf->aborts, 1);
    // Only direct children count: the leaves inside the nested groups are in those groups' own
    // totals.
    EXPECT_EQ(g.outer->GetCompleteCount(), 3);
    EXPECT_EQ(g.inner->GetCompleteCount(), 1);
    ASSERT_EQ(manager.actionsToRemove().size(), 1u) << "only the top group has a manager";

    manager.Update();
    EXPECT_EQ(g.leaf->steps, 0) << "every child counts as finished";
    EXPECT_EQ(manager.GetNbAction(), 0);

    // Once forced, an ordinary abort is the forced one again.
    g.outer->Abort();
    // The children are aborted a second time, but EndAction assigns the total instead of adding to
    // it, so a repeat cannot push it past the number of children.
    EXPECT_EQ(g.leaf->aborts, 2);
    EXPECT_EQ(g.inner->GetCompleteCount(), 1);
}

} // namespace
