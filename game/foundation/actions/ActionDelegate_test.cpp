/*
 * Checks when an action made of callbacks starts, steps and ends, and how often its end callbacks
 * run. To get a new step, a test first moves the clock with Frame, because a guarded step works at
 * most once per time stamp. The callbacks count into locals, which are compared after each stage.
 */
#include "game/foundation/actions/ActionDelegate.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Actions;

class ActionDelegateTest : public Testing::TimelineTest {};

enum class Where { TopLevel, InSerie, InParallel };

// Answers the action to add to the manager: the delegate itself or a group holding it, so one test
// body covers nested stepping too.
std::shared_ptr<ActionBase> Place(Where where, const std::shared_ptr<ActionDelegate>& d)
{
    switch (where) {
    case Where::TopLevel:
        return d;
    case Where::InSerie: {
        auto serie = std::make_shared<ActionSerie>();
        serie->AddAction(d);
        return serie;
    }
    case Where::InParallel: {
        auto group = std::make_shared<ActionParallel>();
        group->AddAction(d);
        return group;
    }
    }
    return d;
}

TEST_F(ActionDelegateTest, EndsAtItsSecondStepWithItsEndCallbacksRunOnce)
{
    for (Where where : {Where::TopLevel, Where::InSerie, Where::InParallel}) {
        for (bool withStepCallback : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(where)) + (withStepCallback ? " with" : " without"));
            Frame(1.0);
            ActionManager manager;
            auto d = std::make_shared<ActionDelegate>();
            int started = 0;
            int stepped = 0;
            int ended = 0;
            d->StartActionEvent.Add([&] { ++started; });
            if (withStepCallback) {
                d->DoActionEvent.Add([&] {
                    ++stepped;
                    return false;
                });
            }
            d->EndActionEvent.Add([&] { ++ended; });
            manager.Add(Place(where, d));
            EXPECT_EQ(started, 1);
            EXPECT_TRUE(d->doAction());

            Frame(1.1);
            manager.Update();
            EXPECT_EQ(manager.GetNbAction(), 1) << "the first step still reports running";
            EXPECT_EQ(ended, 0);
            EXPECT_FALSE(d->doAction());

            Frame(1.2);
            manager.Update();
            EXPECT_EQ(manager.GetNbAction(), 0);
            EXPECT_EQ(ended, 1);
            EXPECT_EQ(stepped, withStepCallback ? 1 : 0);

            // Abort calls EndAction again after the action has ended by itself; the count must
            // stay at 1.
            d->Abort();
            EXPECT_EQ(ended, 1) << "the end work is done for this run";
        }
    }
}

TEST_F(ActionDelegateTest, RunsWhileTheLastStepCallbackAnswersTrue)
{
    Frame(1.0);
    ActionManager manager;
    auto d = std::make_shared<ActionDelegate>();
    int steps = 0;
    d->DoActionEvent.Add([] { return false; });
    // Answers true at frames 1 and 2 and false at frame 3, which still reports running. The update
    // at 1.4 then ends the action without calling back, so steps stays 3.
    d->DoActionEvent.Add([&] { return ++steps < 3; });
    manager.Add(d);
    for (int frame = 1; frame <= 3; ++frame) {
        Frame(1.0 + frame * 0.1);
        manager.Update();
    }
    EXPECT_EQ(manager.GetNbAction(), 1);
    Frame(1.4);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);
    EXPECT_EQ(steps, 3);
}

TEST_F(ActionDelegateTest, EndCallbacksRunOncePerRun)
{
    Frame(1.0);
    ActionManager manager;
    auto d = std::make_shared<ActionDelegate>();
    int ended = 0;
    d->EndActionEvent.Add([&] { ++ended; });
    manager.Add(d);
    d->Abort();
    d->EndAction();
    EXPECT_EQ(ended, 1);
    // Lets the manager carry out the removal queued by Abort before the same action is added
    // again.
    manager.Update();

    manager.Add(d); // a new run
    // The new start has re-armed the end callbacks, so clearing raises the count from 1 to 2.
    manager.Clear();
    EXPECT_EQ(ended, 2);
}

} // namespace
