/*
 * Checks the scalar and 2D tweens by setting the clock by hand, stepping a manager and comparing
 * the reported values. The scalar tween must report its end value once, whether it finishes by
 * time, by Abort or by a Clear. The 2D tween is held to a different count: one report per step and
 * one more from its end work.
 */
#include "game/foundation/actions/ActionInterpolate.h"

#include "game/foundation/actions/ActionInterpolateVec.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Eq = Mirabon::Zovudedu::Utilities::InterpolationUtility::Equations;
using Platform::Core::Vector2;

class ActionInterpolateTest : public Testing::TimelineTest {};

// Puts the action into the container under test: 1 gives a sequence, 2 a parallel group, and any
// other number returns the action bare.
std::shared_ptr<ActionBase> Wrap(int where, const std::shared_ptr<ActionBase>& a)
{
    if (where == 1) {
        auto serie = std::make_shared<ActionSerie>();
        serie->AddAction(a);
        return serie;
    }
    if (where == 2) {
        auto group = std::make_shared<ActionParallel>();
        group->AddAction(a);
        return group;
    }
    return a;
}

TEST_F(ActionInterpolateTest, ReachesTheEndValueExactlyOnceInAnyContainer)
{
    for (int where : {0, 1, 2}) {
        SCOPED_TRACE("container " + std::to_string(where));
        Frame(10.0);
        ActionManager manager;
        std::vector<float> seen;
        std::shared_ptr<ActionInterpolate> tween;
        // The callback captures the variable by reference, so it may name the tween before the
        // assignment is done; it first runs in a later Update.
        tween = std::make_shared<ActionInterpolate>(Eq::Linear, 3.0f, 5.0f, 2.0f,
                                                    [&] { seen.push_back(tween->GetValue()); });
        manager.Add(Wrap(where, tween));

        // One of the two seconds has passed, so the value is 3 + (5 - 3) * 0.5 = 4.
        Frame(11.0);
        manager.Update();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FLOAT_EQ(seen.back(), 4.0f);

        Frame(12.0); // 2 s of frame time have passed
        manager.Update();
        // Compared exactly, not within a tolerance: the last step must land on the end value
        // itself.
        EXPECT_EQ(tween->GetValue(), 5.0f);
        EXPECT_EQ(manager.GetNbAction(), 0);
        ASSERT_EQ(seen.size(), 2u) << "the end value is reported once";
        EXPECT_EQ(seen.back(), 5.0f);

        // The tween has already ended, so Abort must not report the end value a second time.
        tween->Abort();
        EXPECT_EQ(seen.size(), 2u);
    }
}

TEST_F(ActionInterpolateTest, EasesWithTheChosenEquation)
{
    Frame(1.0);
    ActionManager manager;
    auto tween = std::make_shared<ActionInterpolate>(Eq::QuadEaseIn, 2.0f, 6.0f, 1.0f);
    manager.Add(tween);
    Frame(1.5);
    manager.Update();
    // Half the time has passed and quadratic ease-in squares it: 0.5 * 0.5 = 0.25, which gives 2 +
    // 4 * 0.25 = 3.
    EXPECT_NEAR(tween->GetValue(), 2.0f + 4.0f * 0.25f, 1e-5f);
}

TEST_F(ActionInterpolateTest, ZeroDurationEndsAtTheFirstStepWithTheEndValue)
{
    Frame(1.0);
    ActionManager manager;
    int calls = 0;
    auto tween = std::make_shared<ActionInterpolate>(Eq::BounceEaseOut, 0.0f, 7.0f, 0.0f, [&] { ++calls; });
    manager.Add(tween);
    // A tween without length must skip the division by its duration or survive it: the first step
    // gives the end value, with one callback.
    Frame(1.1);
    manager.Update();
    EXPECT_EQ(tween->GetValue(), 7.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ActionInterpolateTest, AbortSetsTheEndValueAndAClearedManagerEndsTweensOnce)
{
    Frame(1.0);
    ActionManager manager;
    auto aborted = std::make_shared<ActionInterpolate>(Eq::Linear, 0.0f, 1.0f, 5.0f);
    auto cleared = std::make_shared<ActionInterpolate>(Eq::Linear, 0.0f, 1.0f, 5.0f);
    int clearedCalls = 0;
    cleared->updateValueCallback.Add([&] { ++clearedCalls; });
    manager.Add(aborted);
    manager.Add(cleared);
    // Abort sets the value at once, without waiting for a pass; only leaving the list is deferred.
    aborted->Abort();
    EXPECT_EQ(aborted->GetValue(), 1.0f);
    manager.Clear();
    EXPECT_EQ(cleared->GetValue(), 1.0f);
    EXPECT_EQ(clearedCalls, 1);
}

TEST_F(ActionInterpolateTest, VectorTweenReportsEveryStepAndOnceMoreAtTheEnd)
{
    Frame(0.1);
    ActionManager manager;
    std::vector<Vector2> seen;
    std::shared_ptr<ActionInterpolateVec> tween;
    tween = std::make_shared<ActionInterpolateVec>(Eq::Linear, Vector2{0.0f, 10.0f}, Vector2{2.0f, 20.0f}, 1.0f,
                                                   [&] { seen.push_back(tween->GetValue()); });
    manager.Add(tween);

    Frame(0.6);
    manager.Update();
    ASSERT_EQ(seen.size(), 1u);
    // Half of the one second has passed: x is halfway from 0 to 2 and y halfway from 10 to 20.
    EXPECT_NEAR(seen[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(seen[0].y, 15.0f, 1e-4f);

    Frame(1.1); // both axes arrive: reported, but the tween runs one more step
    manager.Update();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], (Vector2{2.0f, 20.0f}));
    EXPECT_EQ(manager.GetNbAction(), 1);

    // This step finds the axes finished, so the end work reports the same value a third time and
    // the tween leaves the list.
    Frame(1.6);
    manager.Update();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], (Vector2{2.0f, 20.0f}));
    EXPECT_EQ(manager.GetNbAction(), 0);

    tween->Abort();
    EXPECT_EQ(seen.size(), 3u) << "the end work runs once per run";
}

TEST_F(ActionInterpolateTest, VectorTweenEndsItselfInsideAParallelGroup)
{
    Frame(1.0);
    ActionManager manager;
    auto tween = std::make_shared<ActionInterpolateVec>(Eq::Linear, Vector2{}, Vector2{1.0f, 1.0f}, 0.5f);
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(tween);
    manager.Add(group);
    // At 1.5 the axes arrive, at 2.0 the tween does its end work, and the step at 2.5 leaves one
    // frame to spare.
    for (int frame = 1; frame <= 3; ++frame) {
        Frame(1.0 + frame * 0.5);
        manager.Update();
    }
    EXPECT_EQ(manager.GetNbAction(), 0);
    EXPECT_EQ(tween->GetValue(), (Vector2{1.0f, 1.0f}));
}

} // namespace
