/*
 * Checks the tweens that move, turn, scale and tint scene objects, stepped by hand on a clock that
 * starts at 1.0. Step sets the clock and then updates the fixture's manager, so a step at 1.5 is
 * half way through a one-second tween added at 1.0. Where that manager is also passed to the
 * tween, one update steps both the tween and its driver; two tests pass a separate manager or none
 * to tell the two apart.
 */
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionInterpolatePosition.h"
#include "game/foundation/actions/ActionInterpolateRotation.h"
#include "game/foundation/actions/ActionInterpolateScale.h"
#include "game/foundation/actions/ActionInterpolateTintColor.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionsTestSupport.h"

#include "platform/engine/World.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Eq = Mirabon::Zovudedu::Utilities::InterpolationUtility::Equations;
using Platform::Core::Color;
using Platform::Core::Quaternion;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::World;

class ObjectTweenTest : public Testing::TimelineTest {
protected:
    void SetUp() override
    {
        Testing::TimelineTest::SetUp();
        World::Reset();
        Frame(1.0);
    }
    void TearDown() override
    {
        World::Reset();
        Testing::TimelineTest::TearDown();
    }

    // The clock must move before the update, since a guarded step at an unchanged time stamp does
    // nothing.
    void Step(double time)
    {
        Frame(time);
        manager.Update();
    }

    ActionManager manager;
};

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(ObjectTweenTest, LocalPositionMovesFromTheRestPoseAndPutsItBack)
{
    auto go = GameObject::Create("mover");
    go->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    manager.Add(std::make_shared<ActionInterpolatePosition>(&manager, go, Vector3{}, Vector3{0.0f, -0.5f, 0.0f}, 1.0f,
                                                            Eq::Linear, false));
    EXPECT_EQ(manager.GetNbAction(), 2) << "the driver runs on the manager behind the tween";
    Step(1.5);
    // Rest y 2 plus half of -0.5 gives 1.75; x and z keep their rest values because both ends are
    // 0 there.
    ExpectNear(go->transform().localPosition(), {1.0f, 1.75f, 3.0f});
    Step(2.0);
    ExpectNear(go->transform().localPosition(), {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ObjectTweenTest, WorldPositionUsesAbsoluteEndsAndEndsAtTheWorldRestPosition)
{
    auto parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    auto go = GameObject::Create("child", &parent->transform());
    go->transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    manager.Add(std::make_shared<ActionInterpolatePosition>(&manager, go, Vector3{0.0f, 0.0f, 0.0f},
                                                            Vector3{4.0f, 0.0f, 0.0f}, 1.0f, Eq::Linear, true));
    Step(1.5);
    // Half way from x 0 to x 4 is 2, whatever the parent's 10; the child's rest position is not
    // added.
    ExpectNear(go->transform().position(), {2.0f, 0.0f, 0.0f});
    Step(2.0);
    // The rest position was read in world space as parent 10 plus local 1, so 11; writing it back
    // also restores the local position.
    ExpectNear(go->transform().position(), {11.0f, 1.0f, 0.0f});
    ExpectNear(go->transform().localPosition(), {1.0f, 1.0f, 0.0f});
}

TEST_F(ObjectTweenTest, OvershootIsClampedAway)
{
    auto go = GameObject::Create("mover");
    manager.Add(std::make_shared<ActionInterpolatePosition>(&manager, go, Vector3{}, Vector3{0.0f, -0.5f, 0.0f}, 1.0f,
                                                            Eq::BackEaseOut, false));
    float lowest = 0.0f;
    // The last of the 19 steps is at 1.95, still inside the one-second duration, so the lowest
    // point is taken before the rest pose returns.
    for (int i = 1; i < 20; ++i) {
        Step(1.0 + i * 0.05);
        lowest = std::min(lowest, go->transform().localPosition().y);
    }
    EXPECT_FLOAT_EQ(lowest, -0.5f) << "the eased value rises above 1 but the object stops at To";
}

TEST_F(ObjectTweenTest, RotationFollowsTheRestRotationAndIsPutBack)
{
    auto go = GameObject::Create("turner");
    const Quaternion rest = Quaternion::Euler(0.0f, 0.0f, 30.0f);
    go->transform().SetLocalRotation(rest);
    manager.Add(std::make_shared<ActionInterpolateRotation>(&manager, go, Vector3{}, Vector3{0.0f, 0.0f, 90.0f}, 1.0f,
                                                            Eq::Linear));
    Step(1.5);
    // At one half, the lerp between 0 and 90 degrees is 45, so the rest angle of 30 becomes the 75
    // checked below.
    const Quaternion expected = rest * Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    const Quaternion actual = go->transform().localRotation();
    // A quaternion and its negative are the same rotation, so a dot product of -1 counts as equal
    // too.
    EXPECT_NEAR(std::abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f);
    EXPECT_NEAR(actual.eulerAngles().z, 75.0f, 1e-2f);
    Step(2.0);
    EXPECT_NEAR(std::abs(Quaternion::Dot(go->transform().localRotation(), rest)), 1.0f, 1e-6f);
}

TEST_F(ObjectTweenTest, ScaleMultipliesTheRestScaleAndIsPutBack)
{
    auto go = GameObject::Create("grower");
    go->transform().SetLocalScale({2.0f, 4.0f, 1.0f});
    manager.Add(std::make_shared<ActionInterpolateScale>(&manager, go, Vector3{1.0f, 1.0f, 1.0f},
                                                         Vector3{2.0f, 0.0f, 1.0f}, 1.0f, Eq::Linear));
    Step(1.5);
    // At one half the factors are 1.5, 0.5 and 1; times the rest scale of 2, 4 and 1 they give 3,
    // 2 and 1.
    ExpectNear(go->transform().localScale(), {3.0f, 2.0f, 1.0f});
    Step(2.0);
    ExpectNear(go->transform().localScale(), {2.0f, 4.0f, 1.0f});
}

TEST_F(ObjectTweenTest, TintEndsAtTheToColourOnTheNamedParameter)
{
    auto go = GameObject::Create("tinted");
    auto renderer = go->AddComponent<Platform::Render::Renderer>();
    auto tween = std::make_shared<ActionInterpolateTintColor>(&manager, go, Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1},
                                                              1.0f, Eq::Linear);
    ASSERT_EQ(tween->material(), renderer->material());
    manager.Add(tween);
    Step(1.5);
    const Color mid = renderer->material()->GetColor("_TintColor");
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    Step(2.0);
    // Unlike the pose tweens, the tint is expected to stay at its end value after the tween has
    // finished.
    EXPECT_EQ(renderer->material()->GetColor("_TintColor"), (Color{1, 0.5f, 0, 1}));

    auto main =
        std::make_shared<ActionInterpolateTintColor>(&manager, go, Color::black(), Color::red(), 0.0f, Eq::Linear);
    main->m_ColorName = "_Color";
    manager.Add(main);
    Step(2.1); // a zero duration applies the end at the first step
    EXPECT_EQ(renderer->material()->GetColor("_Color"), Color::red());
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ObjectTweenTest, ZeroDurationAppliesTheEndAndPutsTheRestPoseBackInOneStep)
{
    auto go = GameObject::Create("mover");
    go->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    int applied = 0;
    auto tween = std::make_shared<ActionInterpolatePosition>(&manager, go, Vector3{}, Vector3{5.0f, 0.0f, 0.0f}, 0.0f,
                                                             Eq::Linear, false);
    manager.Add(tween);
    // The driver and its child are built when Add starts the tween, so the probe can only be
    // fetched afterwards.
    auto probe = std::dynamic_pointer_cast<ActionInterpolate>(tween->driver()->children()[0]);
    ASSERT_TRUE(probe);
    // This callback is added after the one that moves the object, so it expects to see the end
    // already applied: rest 1 plus 5 gives 6.
    probe->updateValueCallback.Add([&] {
        ++applied;
        EXPECT_FLOAT_EQ(go->transform().localPosition().x, 6.0f);
    });
    Step(1.1);
    EXPECT_EQ(applied, 1);
    ExpectNear(go->transform().localPosition(), {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ObjectTweenTest, AbortedTweenLeavesItsDriverRunning)
{
    // A second manager keeps driver and tween apart, so aborting the tween on one leaves the
    // driver on the other.
    ActionManager drivers;
    auto go = GameObject::Create("mover");
    auto tween = std::make_shared<ActionInterpolatePosition>(&drivers, go, Vector3{}, Vector3{2.0f, 0.0f, 0.0f}, 1.0f,
                                                             Eq::Linear, false);
    manager.Add(tween);
    ASSERT_EQ(drivers.GetNbAction(), 1);
    EXPECT_EQ(manager.GetNbAction(), 1);
    tween->Abort();
    Step(1.25);
    EXPECT_EQ(manager.GetNbAction(), 0);
    drivers.Update();
    // The test still holds the tween, so the driver's weak reference resolves and the object keeps
    // moving: a quarter of 2 is 0.5.
    ExpectNear(go->transform().localPosition(), {0.5f, 0.0f, 0.0f});
    Frame(1.75);
    drivers.Update();
    ExpectNear(go->transform().localPosition(), {1.5f, 0.0f, 0.0f});

    drivers.Clear(); // clearing the driver manager stops the driver where it is
    Frame(1.9);
    drivers.Update();
    ExpectNear(go->transform().localPosition(), {1.5f, 0.0f, 0.0f});
}

TEST_F(ObjectTweenTest, WithoutADriverManagerTheTweenStepsItsDriverAlone)
{
    auto go = GameObject::Create("mover");
    manager.Add(std::make_shared<ActionInterpolateScale>(nullptr, go, Vector3::one(), Vector3{3.0f, 3.0f, 3.0f}, 1.0f,
                                                         Eq::Linear));
    // Only the tween is counted, since its driver was started directly and added to no manager.
    EXPECT_EQ(manager.GetNbAction(), 1);
    Step(1.5);
    ExpectNear(go->transform().localScale(), {2.0f, 2.0f, 2.0f});
    Step(2.0);
    ExpectNear(go->transform().localScale(), Vector3::one());
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ObjectTweenTest, TweenInsideAParallelGroupEndsItselfAndCanBeStartedAgain)
{
    auto go = GameObject::Create("mover");
    auto tween = std::make_shared<ActionInterpolatePosition>(&manager, go, Vector3{}, Vector3{1.0f, 0.0f, 0.0f}, 0.5f,
                                                             Eq::Linear, false);
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(tween);
    manager.Add(group);
    Step(1.25);
    // 1.25 is a quarter second into a half-second tween, so the object is half way; 1.85 below
    // repeats this for the restart at 1.6.
    ExpectNear(go->transform().localPosition(), {0.5f, 0.0f, 0.0f});
    Step(1.5);
    Step(1.6);
    EXPECT_EQ(manager.GetNbAction(), 0);
    ExpectNear(go->transform().localPosition(), Vector3{});

    // Held so that the old driver stays alive and its address cannot be reused by the new one,
    // which would spoil the comparison.
    const auto firstDriver = tween->driver();
    manager.Add(tween);
    EXPECT_NE(tween->driver(), firstDriver) << "a new driver at every start";
    Step(1.85);
    ExpectNear(go->transform().localPosition(), {0.5f, 0.0f, 0.0f});
}

TEST_F(ObjectTweenTest, DestroyedObjectIsLeftAlone)
{
    auto go = GameObject::Create("gone");
    manager.Add(std::make_shared<ActionInterpolatePosition>(&manager, go, Vector3{}, Vector3{1.0f, 0.0f, 0.0f}, 1.0f,
                                                            Eq::Linear, false));
    // The tween still holds a pointer to the destroyed object, so Apply and the put-back must both
    // notice and do nothing, while the tween still ends by 2.5.
    World::DestroyImmediate(go.get());
    Step(1.5);
    Step(2.5);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

} // namespace
