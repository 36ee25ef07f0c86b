/*
 * Pins down the order of events in the manager: when an action starts, which pass steps it, and
 * when it leaves the list. The tests set the frame and fixed clocks through Frame, run a pass, and
 * read the counters that a Probe keeps of its starts, steps, draws, ends and aborts. Two rules
 * recur: an action is stepped at most once per frame stamp, and removals are queued until the end
 * of a stepping pass. A Probe made with 1 finishes at its first step, while a default one keeps
 * running.
 */
#include "game/foundation/actions/ActionManager.h"

#include "game/foundation/actions/ActionCounter.h"
#include "game/foundation/actions/ActionIdle.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/actions/ActionsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Testing::Probe;

class ActionManagerTest : public Testing::TimelineTest {};

TEST_F(ActionManagerTest, AddStartsAtOnceButStampZeroIsNotStepped)
{
    ActionManager manager;
    auto probe = std::make_shared<Probe>();
    manager.Add(probe);
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(probe->root(), &manager);

    manager.Update(); // frame stamp 0: the action's own stamp is 0 already
    EXPECT_EQ(probe->steps, 0);

    // A new frame time makes the stamps differ, which is what lets the step through.
    Frame(0.1);
    manager.Update();
    EXPECT_EQ(probe->steps, 1);
}

TEST_F(ActionManagerTest, ActionAddedDuringAPassIsSteppedInThatPass)
{
    Frame(1.0);
    ActionManager manager;
    auto late = std::make_shared<Probe>();
    auto adder = std::make_shared<Probe>(1);
    // The adder sits at index 0 and appends at index 1. The pass reads the list length on each
    // round, so it reaches the new entry before it ends.
    adder->onStep = [&] {
        manager.Add(late);
        EXPECT_EQ(late->starts, 1) << "started before Add returns";
    };
    manager.Add(adder);
    manager.Update();
    EXPECT_EQ(late->steps, 1);
    EXPECT_EQ(manager.GetNbAction(), 1) << "the adder finished and left at the end of the pass";
    EXPECT_EQ(manager.actions()[0], late);
}

TEST_F(ActionManagerTest, SecondUpdateInOneFrameStepsNothingButAppliesTheRemovalQueue)
{
    Frame(1.0);
    ActionManager manager;
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();
    manager.Add(a);
    manager.Add(b);
    manager.Update();
    manager.Remove(b);
    // Both actions already carry this frame's stamp, so neither is stepped again, yet the pass
    // still ends by applying the queue.
    manager.Update();
    EXPECT_EQ(a->steps, 1);
    EXPECT_EQ(b->steps, 1);
    EXPECT_EQ(b->ends, 0) << "Remove does not end the action";
    EXPECT_EQ(manager.GetNbAction(), 1);
    EXPECT_TRUE(manager.actionsToRemove().empty());
}

TEST_F(ActionManagerTest, RemovedBetweenPassesIsSteppedUntilTheEndOfTheNextPass)
{
    Frame(1.0);
    ActionManager manager;
    auto a = std::make_shared<Probe>();
    manager.Add(a);
    manager.Remove(a);
    EXPECT_EQ(manager.GetNbAction(), 1);
    // The queue is applied after the loop, so an action queued beforehand gets one more step
    // before it leaves.
    manager.Update();
    EXPECT_EQ(a->steps, 1);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ActionManagerTest, ActionInTwoManagersIsSteppedOncePerFrame)
{
    ActionManager first;
    ActionManager second;
    auto shared = std::make_shared<Probe>();
    first.Add(shared);
    second.Add(shared);
    EXPECT_EQ(shared->root(), &second) << "the last Add wins";
    for (int frame = 1; frame <= 3; ++frame) {
        Frame(frame * 0.1);
        // The stamp belongs to the action, not to the manager: whichever manager comes first in a
        // frame steps it and the other finds it done. Three frames make six visits but three
        // steps.
        second.Update();
        first.Update();
    }
    EXPECT_EQ(shared->steps, 3);
}

TEST_F(ActionManagerTest, FixedPassEndsOnlyActionsAskedToEnd)
{
    ActionManager manager;
    auto running = std::make_shared<Probe>(1);
    auto ending = std::make_shared<Probe>();
    manager.Add(running);
    manager.Add(ending);
    ending->ToTheEnd();
    // The second argument is the fixed clock. The frame clock stays at 0, so nothing here depends
    // on a per-frame step.
    Frame(0.0, 0.02);
    manager.FixedUpdate();
    EXPECT_EQ(running->steps, 0) << "the fixed pass never calls the per-frame step";
    EXPECT_FLOAT_EQ(running->fixedUpdateTime(), 0.02f);
    EXPECT_EQ(ending->ends, 1);
    // The action that was asked to end returned false and was queued; the other one stays,
    // although its Probe would finish at its first per-frame step.
    EXPECT_EQ(manager.GetNbAction(), 1);
}

TEST_F(ActionManagerTest, ToTheEndEndsAtTheNextStepEvenInTheSameFrame)
{
    Frame(1.0);
    ActionManager manager;
    auto a = std::make_shared<Probe>();
    manager.Add(a);
    manager.Update();
    a->ToTheEnd();
    // The frame stamp has not changed, so an ordinary step would be skipped. The request to end
    // must be looked at before that check, or the action would stay for another frame.
    manager.Update();
    EXPECT_EQ(a->steps, 1);
    EXPECT_EQ(a->ends, 1);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ActionManagerTest, OnGUIDrawsEveryActionIncludingOnesAddedDuringThePass)
{
    ActionManager manager;
    auto late = std::make_shared<Probe>();
    auto first = std::make_shared<Probe>();
    first->drawResult = false; // results are ignored: nothing leaves the list
    manager.Add(first);
    manager.Add(std::make_shared<ActionWait>(0.0f));
    manager.OnGUI();
    // Listed between the two passes, so it is drawn once while the first action is drawn twice.
    manager.Add(late);
    manager.OnGUI();
    EXPECT_EQ(first->draws, 2);
    EXPECT_EQ(late->draws, 1);
    EXPECT_EQ(manager.GetNbAction(), 3);
}

TEST_F(ActionManagerTest, ClearEndsEveryActionAndQueuesNothing)
{
    Frame(1.0);
    ActionManager manager;
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();
    manager.Add(a);
    manager.Add(b);
    // Queued but still listed, so the Clear below ends it like any other. Remove itself ends
    // nothing, which is why its count is 1 and not 2.
    manager.Remove(a);
    manager.Clear();
    EXPECT_EQ(a->ends, 1);
    EXPECT_EQ(b->ends, 1);
    EXPECT_EQ(a->aborts + b->aborts, 0) << "EndAction, not Abort";
    EXPECT_EQ(manager.GetNbAction(), 0);
    ASSERT_EQ(manager.actionsToRemove().size(), 1u) << "the queue is left as it was";

    // Queued before the Clear, added again afterwards: it leaves at the end of the next pass.
    manager.Add(a);
    // The list is a, b and the queue still holds a from before the Clear. The pass steps both,
    // then drops a.
    manager.Add(b);
    manager.Update();
    EXPECT_EQ(a->steps, 1);
    ASSERT_EQ(manager.GetNbAction(), 1);
    EXPECT_EQ(manager.actions()[0], b);
}

TEST_F(ActionManagerTest, ClearedManagerBehavesAsAnEmptyOne)
{
    ActionManager manager;
    manager.Add(std::make_shared<Probe>());
    manager.Clear();
    // Each kind of pass and query must cope with an empty list, not only with one that has never
    // been filled.
    manager.Update();
    manager.FixedUpdate();
    manager.OnGUI();
    EXPECT_EQ(manager.GetNbAction(), 0);
    EXPECT_TRUE(manager.GetActionsOfType<Probe>().empty());
    EXPECT_TRUE(manager.GetActionsOfTypeRecursive<Probe>().empty());
    EXPECT_TRUE(manager.GetLActFromType<ActionBase>().empty());
    // An action that is not listed is not found, and PutOnTop must not add it.
    manager.PutOnTop(std::make_shared<Probe>());
    EXPECT_EQ(manager.GetNbAction(), 0);
    manager.Start();
    manager.Add(std::make_shared<Probe>());
    EXPECT_EQ(manager.GetNbAction(), 1);
}

TEST_F(ActionManagerTest, StartEndsTheOldListAndBeginsAFreshOne)
{
    ActionManager manager;
    auto old = std::make_shared<Probe>();
    manager.Add(old);
    // Start goes through Clear, so the old action gets its EndAction and is not just dropped.
    manager.Start();
    EXPECT_EQ(old->ends, 1);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

// What a pass does when an action clears its own manager: the dropped list is
// not visited further, and the removal queue is applied to the list that is
// there at the end of the pass.
TEST_F(ActionManagerTest, ClearFromInsideThePassStopsVisitingTheDroppedList)
{
    Frame(1.0);
    ActionManager manager;
    auto before = std::make_shared<Probe>(1);
    auto clearer = std::make_shared<Probe>();
    auto after = std::make_shared<Probe>();
    auto fresh = std::make_shared<Probe>();
    // The replacement is added after the Clear, so it lands in the new list while the pass is
    // still on the stack.
    clearer->onStep = [&] {
        manager.Clear();
        manager.Add(fresh);
    };
    manager.Add(before);
    manager.Add(clearer);
    manager.Add(after);
    manager.Update();

    EXPECT_EQ(before->steps, 1);
    EXPECT_EQ(after->steps, 0) << "the dropped list is not visited further";
    // Its finishing step ended it and queued it, but it was still listed when the Clear ran, so it
    // is ended again. An EndAction therefore has to bear being called twice.
    EXPECT_EQ(before->ends, 2) << "once by its finishing step, once by the Clear";
    EXPECT_EQ(clearer->ends, 1);
    EXPECT_EQ(after->ends, 1);
    EXPECT_EQ(fresh->starts, 1);
    // The pass sees the changed generation and breaks. Without that check it would carry on at
    // index 2 of a list that now holds one entry, or step the new one by accident of position.
    EXPECT_EQ(fresh->steps, 0);
    ASSERT_EQ(manager.GetNbAction(), 1);
    EXPECT_EQ(manager.actions()[0], fresh);
    // The queue held the finished first action, which is not in the new list. Applying it removes
    // nothing from there but still empties the queue.
    EXPECT_TRUE(manager.actionsToRemove().empty());

    Frame(1.1);
    manager.Update();
    EXPECT_EQ(fresh->steps, 1);
}

TEST_F(ActionManagerTest, RestartFromInsideADrawingPassStopsThePass)
{
    // Replaces the drawing call with one that restarts the manager. The pointer is raw because the
    // manager owns its actions, not the other way round.
    struct Restarting : Probe {
        ActionManager* manager = nullptr;
        bool OnGUI() override
        {
            manager->Start();
            return true;
        }
    };
    ActionManager manager;
    auto restarting = std::make_shared<Restarting>();
    restarting->manager = &manager;
    auto after = std::make_shared<Probe>();
    manager.Add(restarting);
    manager.Add(after);
    manager.OnGUI();
    // OnGUI makes the same generation check as a stepping pass, so the dropped list is not drawn
    // further, though its actions were ended.
    EXPECT_EQ(after->draws, 0);
    EXPECT_EQ(after->ends, 1);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ActionManagerTest, QueuedRemovalTakesTheFirstOccurrence)
{
    Frame(1.0);
    ActionManager manager;
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();
    auto c = std::make_shared<Probe>();
    manager.Add(a);
    manager.Add(b);
    manager.Add(a); // listed twice: no check
    manager.Add(c);
    manager.Remove(a);
    manager.Remove(c);
    manager.Remove(std::make_shared<Probe>()); // not listed: ignored
    // The list is a, b, a, c and the queue asks for one a, one c and one stranger. The sweep drops
    // the first a, keeps b and the second a, and drops c, which leaves b, a.
    manager.Update();
    ASSERT_EQ(manager.GetNbAction(), 2);
    EXPECT_EQ(manager.actions()[0], b);
    EXPECT_EQ(manager.actions()[1], a);
    EXPECT_EQ(a->steps, 1) << "listed twice, stepped once per frame";

    // Two requests meet one remaining entry. The surplus must be dropped with this pass and not be
    // held against a later Add of the same action.
    manager.Remove(a);
    manager.Remove(a);
    manager.Update();
    ASSERT_EQ(manager.GetNbAction(), 1);
    EXPECT_EQ(manager.actions()[0], b);
}

TEST_F(ActionManagerTest, PutOnTopMovesAListedActionLast)
{
    Frame(1.0);
    ActionManager manager;
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();
    auto c = std::make_shared<Probe>();
    manager.Add(a);
    manager.Add(b);
    manager.Add(c);
    // The entries behind it move up by one and keep their order: a, b, c becomes b, c, a.
    manager.PutOnTop(a);
    manager.PutOnTop(std::make_shared<Probe>());
    // Null gets its own case because it must be a quiet no-op, like an action that is not listed.
    manager.PutOnTop(nullptr);
    ASSERT_EQ(manager.GetNbAction(), 3);
    EXPECT_EQ(manager.actions()[0], b);
    EXPECT_EQ(manager.actions()[1], c);
    EXPECT_EQ(manager.actions()[2], a);
}

TEST_F(ActionManagerTest, AbortEndsAndQueuesTheRemovalThroughItsManager)
{
    Frame(1.0);
    ActionManager manager;
    auto a = std::make_shared<Probe>();
    manager.Add(a);
    // Abort ends the action at once, but its removal goes through the queue, so the action is
    // still counted until the next pass.
    a->Abort();
    EXPECT_EQ(a->ends, 1);
    EXPECT_EQ(manager.GetNbAction(), 1);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);

    // A manager that is gone is not reached.
    auto orphan = std::make_shared<Probe>();
    {
        // The inner scope destroys the manager while the test still holds the action, whose back
        // reference must then read as none.
        ActionManager shortLived;
        shortLived.Add(orphan);
    }
    EXPECT_EQ(orphan->root(), nullptr);
    orphan->Abort();
    // One end, from the Abort: a manager that is destroyed does not end its listed actions, unlike
    // Clear.
    EXPECT_EQ(orphan->ends, 1);
}

TEST_F(ActionManagerTest, NullActionsAreIgnored)
{
    Frame(1.0);
    ActionManager manager;
    manager.Add(nullptr);
    manager.Remove(nullptr);
    auto serie = std::make_shared<ActionSerie>();
    // The containers refuse null as the manager does, so their counts stay at 0 and stepping them
    // meets no null child.
    serie->AddAction(nullptr);
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(nullptr);
    EXPECT_EQ(serie->GetNbAction(), 0);
    EXPECT_EQ(group->GetNbAction(), 0);
    manager.Add(serie);
    manager.Add(group);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0) << "both containers are empty and finish at their first step";
}

// An empty subclass, there to tell exact type matches from matches by inheritance.
class DerivedSerie : public ActionSerie {};

TEST_F(ActionManagerTest, ExactTypeAndDerivedTypeQueries)
{
    ActionManager manager;
    auto serie = std::make_shared<ActionSerie>();
    auto derived = std::make_shared<DerivedSerie>();
    auto group = std::make_shared<ActionParallel>();
    auto nested = std::make_shared<ActionSerie>();
    auto waitInSerie = std::make_shared<ActionWait>(1.0f);
    auto waitInGroup = std::make_shared<ActionWait>(1.0f);
    auto waitNested = std::make_shared<ActionWait>(1.0f);
    auto waitInDerived = std::make_shared<ActionWait>(1.0f);
    serie->AddAction(std::make_shared<Probe>());
    serie->AddAction(waitInSerie); // waiting child: still searched
    nested->AddAction(waitNested);
    group->AddAction(waitInGroup);
    group->AddAction(nested);
    derived->AddAction(waitInDerived);
    manager.Add(serie);
    manager.Add(derived);
    manager.Add(group);

    // Matches by typeid, so the derived sequence is left out here and found by the inheritance
    // query below.
    const auto exactSeries = manager.GetActionsOfType<ActionSerie>();
    ASSERT_EQ(exactSeries.size(), 1u);
    EXPECT_EQ(exactSeries[0], serie);

    const auto allSeries = manager.GetLActFromType<ActionSerie>();
    ASSERT_EQ(allSeries.size(), 2u);
    EXPECT_EQ(allSeries[0], serie);
    EXPECT_EQ(allSeries[1], derived);
    EXPECT_TRUE(manager.GetActionsOfType<ActionWait>().empty()) << "children are not searched";

    // The order is depth first in list order: the children of each container come before the next
    // listed action, and the nested sequence is searched where it stands in its group.
    const auto waits = manager.GetActionsOfTypeRecursive<ActionWait>();
    ASSERT_EQ(waits.size(), 4u);
    EXPECT_EQ(waits[0], waitInSerie);
    EXPECT_EQ(waits[1], waitInDerived) << "a derived sequence is searched";
    EXPECT_EQ(waits[2], waitInGroup);
    EXPECT_EQ(waits[3], waitNested);

    // The derived sequence is missing from the result although its children were searched:
    // matching is exact, descending is by inheritance.
    const auto seriesDeep = manager.GetActionsOfTypeRecursive(typeid(ActionSerie));
    ASSERT_EQ(seriesDeep.size(), 2u) << "a matching container is both added and searched";
    EXPECT_EQ(seriesDeep[0], serie);
    EXPECT_EQ(seriesDeep[1], nested);

    std::vector<std::shared_ptr<ActionBase>> found;
    // Asked directly, a group searches its own children and below: the wait it holds and the one
    // in the nested sequence.
    group->GetActionOfType(typeid(ActionWait), found);
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(ActionManagerTest, EncodeCastsOrFailsWithTheTypeName)
{
    std::shared_ptr<ActionBase> serie = std::make_shared<DerivedSerie>();
    // The cast accepts a derived object and returns the same one, so the pointers compare equal.
    EXPECT_EQ(ActionManager::Encode<ActionSerie>(serie), serie);
    try {
        ActionManager::Encode<ActionWait>(serie);
        FAIL() << "expected a failure";
    } catch (const ActionEncodeError& e) {
        EXPECT_STREQ(e.what(), "Obj is not : Mirabon.Zovudedu.Actions.ActionWait");
    }
    // A null object casts to null and so raises the same error as a wrong type; callers never get
    // a null back.
    EXPECT_THROW(ActionManager::Encode<ActionSerie>(std::shared_ptr<ActionBase>()), ActionEncodeError);
}

TEST_F(ActionManagerTest, SmallBuildingBlocks)
{
    Frame(1.0);
    ActionManager manager;
    auto counter = std::make_shared<ActionCounter::Counter>();
    // The argument's type picks the behaviour: a bool counts up or down, an int sets the value.
    // Two up and one down give 1, and the action without a counter must do no harm.
    manager.Add(std::make_shared<ActionCounter>(true, counter));
    manager.Add(std::make_shared<ActionCounter>(true, counter));
    manager.Add(std::make_shared<ActionCounter>(false, counter));
    manager.Add(std::make_shared<ActionCounter>(true, nullptr));
    manager.Add(ActionIdle::actionIdle());
    manager.Update();
    EXPECT_EQ(counter->m_Value, 1);
    manager.Add(std::make_shared<ActionCounter>(-7, counter));
    // A later frame shows that the finished counting actions have gone: had they run again, the
    // value would not stay at -7.
    Frame(2.0);
    manager.Update();
    EXPECT_EQ(counter->m_Value, -7);
    EXPECT_EQ(manager.GetNbAction(), 1) << "only the idle action stays";
    EXPECT_EQ(ActionIdle::actionIdle(), manager.actions()[0]) << "one shared instance";
    manager.Clear();
    // The idle action is one shared instance that outlives this manager, so it is reset once the
    // list has let go of it.
    ActionIdle::ResetForTesting();
}

TEST_F(ActionManagerTest, WaitRunsOnTheFixedClock)
{
    ActionManager manager;
    // The fixed clock is set before the Add because the wait takes its start time from it when it
    // is started.
    Frame(0.0, 1.0);
    auto wait = std::make_shared<ActionWait>(0.5f);
    manager.Add(wait);
    EXPECT_FLOAT_EQ(wait->GetStartTime(), 1.0f);
    Frame(10.0, 1.5); // the frame clock is irrelevant; the fixed clock is at the end, not past it
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 1);
    // The wait covers 1.0 to 1.5 with the end included, so 1.5 still counts as waiting and 1.52 is
    // the first time past it.
    Frame(10.1, 1.52);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);

    // Asked to end, a wait zeroes its length: it ends once the fixed clock has moved.
    auto early = std::make_shared<ActionWait>(100.0f);
    manager.Add(early);
    early->ToTheEnd();
    // The wait answers the request itself by shortening its length, so the general end flag stays
    // down.
    EXPECT_FALSE(early->toTheEnd());
    // It started at 1.52 with a length that is now 0. The frame clock moves on, but 1.52 is not
    // past 1.52; at 1.54 it is.
    Frame(10.2, 1.52);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 1) << "the fixed clock has not moved yet";
    Frame(10.3, 1.54);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);
}

} // namespace
