/*
 * Checks the order in which a sequence starts, steps, draws, ends and aborts its children. Most
 * tests set the clocks with Frame and then call the manager's passes by hand, so each pass can be
 * looked at alone. Probe children count the calls they get: Probe(2) ends at its second step,
 * while one made without a number keeps running.
 */
#include "game/foundation/actions/ActionSerie.h"

#include "game/foundation/actions/ActionCounter.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/actions/ActionsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Testing::Probe;

class ActionSerieTest : public Testing::TimelineTest {};

TEST_F(ActionSerieTest, ChildrenThatFinishAtOnceAllRunInOneFrame)
{
    Frame(1.0, 1.0);
    ActionManager manager;
    auto counter = std::make_shared<ActionCounter::Counter>();
    auto wait = std::make_shared<ActionWait>(0.5f);
    auto serie = std::make_shared<ActionSerie>();
    serie->AddAction(std::make_shared<ActionCounter>(true, counter));
    serie->AddAction(std::make_shared<ActionCounter>(true, counter));
    serie->AddAction(wait);
    manager.Add(serie);
    EXPECT_EQ(serie->GetCurrentAction(), 0);

    Frame(1.1, 1.1);
    // In this single pass the index goes from 0 to 2: each counter ends at its first step and
    // hands over, then the wait takes its first step and stops the loop by still running.
    manager.Update();
    EXPECT_EQ(counter->m_Value, 2);
    EXPECT_EQ(serie->GetCurrentAction(), 2);
    EXPECT_FLOAT_EQ(wait->GetStartTime(), 1.1f) << "the wait was started in that frame";
    EXPECT_FLOAT_EQ(wait->updateTime(), 1.1f) << "and stepped in it";

    // The wait began at 1.1, so 0.6 s have passed against its 0.5 s. As the last child, it leaves
    // the sequence empty with index -1.
    Frame(1.7, 1.7);
    manager.Update();
    EXPECT_EQ(serie->GetNbAction(), 0);
    EXPECT_EQ(serie->GetCurrentAction(), -1);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ActionSerieTest, EmptySequenceFinishesAtItsFirstStep)
{
    Frame(1.0);
    ActionManager manager;
    auto serie = std::make_shared<ActionSerie>();
    manager.Add(serie);
    EXPECT_EQ(serie->GetCurrentAction(), -1);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ActionSerieTest, ChildAddedWhileRunningRunsAfterTheOthersAndAFinishedSequenceCanBeRefilled)
{
    Frame(1.0);
    ActionManager manager;
    auto serie = std::make_shared<ActionSerie>();
    auto first = std::make_shared<Probe>(2);
    auto added = std::make_shared<Probe>(1);
    serie->AddAction(first);
    manager.Add(serie);
    Frame(1.1);
    manager.Update();
    // The first probe has taken one of its two steps and is still current, so the new child lands
    // at index 1. The next pass ends the first, then starts, steps and ends the added one.
    serie->AddAction(added);
    Frame(1.2);
    manager.Update();
    EXPECT_EQ(first->steps, 2);
    EXPECT_EQ(first->ends, 1);
    EXPECT_EQ(added->starts, 1);
    EXPECT_EQ(added->steps, 1);
    EXPECT_EQ(added->ends, 1);
    EXPECT_EQ(serie->GetNbAction(), 0);
    EXPECT_EQ(manager.GetNbAction(), 0);

    // Finishing left the list empty with index -1 and count 0, so the same object can take new
    // children and be added to the manager again.
    auto again = std::make_shared<Probe>(1);
    serie->AddAction(again);
    manager.Add(serie);
    Frame(1.3);
    manager.Update();
    EXPECT_EQ(again->steps, 1);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ActionSerieTest, DrawingPassMovesOnPastAnElapsedWait)
{
    Frame(1.0, 1.0);
    ActionManager manager;
    auto next = std::make_shared<Probe>();
    auto serie = std::make_shared<ActionSerie>();
    auto wait = std::make_shared<ActionWait>(0.1f);
    serie->AddAction(wait);
    serie->AddAction(next);
    manager.Add(serie);

    // By the fixed clock 0.2 s have passed against a wait of 0.1 s, while the frame clock stands
    // still. The drawing pass alone must notice this and move on.
    Frame(1.0, 1.2); // the fixed clock is past the wait, and no per-frame pass has run
    manager.OnGUI();
    EXPECT_EQ(serie->GetCurrentAction(), 1);
    EXPECT_EQ(next->starts, 1) << "started in the drawing pass";
    EXPECT_EQ(next->steps, 0);
    EXPECT_EQ(next->draws, 0);

    Frame(1.1, 1.2);
    manager.Update();
    EXPECT_EQ(next->steps, 1) << "first stepped in the next per-frame pass";
}

TEST_F(ActionSerieTest, DrawingPassPastTheLastChildEmptiesTheSequence)
{
    Frame(1.0);
    ActionManager manager;
    auto only = std::make_shared<Probe>();
    // A false result from the child's OnGUI makes the sequence leave it, although its per-frame
    // step would have gone on.
    only->drawResult = false;
    auto serie = std::make_shared<ActionSerie>();
    serie->AddAction(only);
    manager.Add(serie);
    manager.OnGUI();
    EXPECT_EQ(serie->GetNbAction(), 0);
    EXPECT_EQ(only->ends, 0) << "a child left in the drawing pass gets no EndAction";
    Frame(1.1);
    // The emptied sequence has no current child, so it must be off the manager's list after this
    // pass at the latest.
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ActionSerieTest, AbortReachesOnlyTheCurrentChild)
{
    Frame(1.0);
    ActionManager manager;
    auto done = std::make_shared<Probe>(1);
    auto current = std::make_shared<Probe>();
    auto waiting = std::make_shared<Probe>();
    auto serie = std::make_shared<ActionSerie>();
    serie->AddAction(done);
    serie->AddAction(current);
    serie->AddAction(waiting);
    manager.Add(serie);
    Frame(1.1);
    // The first probe ends here and the second is started and stepped in the same pass, which
    // leaves one child done, one current and one waiting for the abort.
    manager.Update();
    ASSERT_EQ(serie->GetCurrentAction(), 1);
    serie->Abort();
    EXPECT_EQ(done->aborts, 0);
    EXPECT_EQ(current->aborts, 1);
    EXPECT_EQ(current->ends, 1);
    // The counters can't go below zero, so a sum of 0 proves that the waiting child got none of
    // the three calls.
    EXPECT_EQ(waiting->aborts + waiting->starts + waiting->ends, 0);
    // After the abort the sequence sits in the manager's removal list, once only.
    ASSERT_EQ(manager.actionsToRemove().size(), 1u);
    EXPECT_EQ(manager.actionsToRemove()[0], serie);
}

TEST_F(ActionSerieTest, RemovingTheCurrentChildFinishesAtTheNextStep)
{
    Frame(1.0);
    ActionManager manager;
    auto first = std::make_shared<Probe>(1);
    auto second = std::make_shared<Probe>();
    auto serie = std::make_shared<ActionSerie>();
    serie->AddAction(first);
    serie->AddAction(second);
    manager.Add(serie);
    Frame(1.1);
    manager.Update();
    ASSERT_EQ(serie->GetCurrentAction(), 1);
    // The count drops from 2 to 1, so index 1 no longer fits and becomes -1. The finished first
    // child stays in the list, yet the next step ends the sequence because nothing is current.
    serie->RemoveLastAction();
    EXPECT_EQ(serie->GetCurrentAction(), -1);
    EXPECT_EQ(serie->GetNbAction(), 1);
    Frame(1.2);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);

    serie->RemoveAllAction();
    serie->RemoveLastAction(); // nothing to take out
    EXPECT_EQ(serie->GetNbAction(), 0);
}

TEST_F(ActionSerieTest, RemovingAWaitingChildKeepsTheCurrentOne)
{
    auto serie = std::make_shared<ActionSerie>();
    serie->AddAction(std::make_shared<Probe>());
    serie->AddAction(std::make_shared<Probe>());
    // Started directly, without a manager, as only the index matters here: 0 still fits the
    // remaining count of 1.
    serie->StartAction();
    serie->RemoveLastAction();
    EXPECT_EQ(serie->GetCurrentAction(), 0);
}

} // namespace
