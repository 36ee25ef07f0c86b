/*
 * Drives an animator through frames of a test loop and checks what it reports: state name, length,
 * played fraction and log lines. The fixture gives each test a fresh object already running the
 * ShowHide controller, and a test may swap in its own. The first frame of a loop has frame time 0,
 * so it can fire transitions but adds no playing time; the expected fractions count from there.
 */
#include "platform/ui/Animator.h"

#include "platform/engine/GameObject.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Platform::Ui;
using Platform::Engine::GameObject;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

// Hidden <-> Shown on the bool "visible"; Shown -> Pop on the trigger "pop";
// Pop goes back to Shown once it has played through.
std::shared_ptr<AnimatorController> ShowHide()
{
    auto c = std::make_shared<AnimatorController>();
    c->name = "ShowHide";
    c->parameters = {{"visible", AnimatorControllerParameterType::Bool, false},
                     {"pop", AnimatorControllerParameterType::Trigger, false}};
    AnimatorControllerLayer layer;
    // Hidden is where the layer starts, because defaultState is left empty and the first state
    // then counts.
    layer.states = {{"Hidden", 0.25f, false, {}}, {"Shown", 0.5f, true, {}}, {"Pop", 0.1f, false, {}}};
    // The 1.0f is ignored where the flag before it is false. Pop has no condition at all, so its
    // exit time alone sends it back.
    layer.transitions = {
        {"Hidden", "Shown", {{AnimatorConditionMode::If, "visible"}}, false, 1.0f},
        {"Shown", "Hidden", {{AnimatorConditionMode::IfNot, "visible"}}, false, 1.0f},
        {"Shown", "Pop", {{AnimatorConditionMode::If, "pop"}}, false, 1.0f},
        {"Pop", "Shown", {}, true, 1.0f},
    };
    c->layers.push_back(layer);
    return c;
}

struct AnimatorRun : ::testing::Test {
    TestLoop loop;
    // Members are built in this order, so the object exists before the animator is added to it.
    std::shared_ptr<GameObject> object = GameObject::Create("Animated");
    std::shared_ptr<Animator> animator = object->AddComponent<Animator>();
    AnimatorRun() { animator->SetController(ShowHide()); }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
};

} // namespace

TEST_F(AnimatorRun, BoolsMoveTheStateAndTheStateReportsItsLength)
{
    loop.Step(0.1);
    EXPECT_EQ(State(), "Hidden") << "the first state is the default";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.25f);
    animator->SetBool("visible", true);
    EXPECT_TRUE(animator->GetBool("visible"));
    loop.Step(0.1);
    EXPECT_EQ(State(), "Shown");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    // Three steps of 0.25 play 0.75 s of a 0.5 s state, giving 1.5. This holds because Shown is
    // entered at time 0: the frame of the transition adds nothing.
    loop.Steps(3, 0.25);
    EXPECT_EQ(State(), "Shown") << "a looping state stays";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
    animator->SetBool("visible", false);
    loop.Step(0.1);
    EXPECT_EQ(State(), "Hidden");
}

TEST_F(AnimatorRun, ATriggerIsUsedUpByTheTransitionItFires)
{
    animator->SetBool("visible", true);
    loop.Step(0.02);
    animator->SetTrigger("pop");
    loop.Step(0.02);
    EXPECT_EQ(State(), "Pop");
    loop.Step(0.05);
    EXPECT_EQ(State(), "Pop") << "the exit time is not reached";
    // 0.05 + 0.06 = 0.11 s passes Pop's length of 0.1 s, so the exit time is reached.
    loop.Step(0.06);
    EXPECT_EQ(State(), "Shown") << "played through, back without a condition";
    // Each step is longer than Pop. A trigger still set would go to Pop, back and to Pop again, so
    // the third step would end in the wrong state.
    loop.Steps(3, 0.2);
    EXPECT_EQ(State(), "Shown") << "the trigger did not stay set";

    animator->SetTrigger("pop");
    animator->ResetTrigger("pop");
    loop.Step(0.02);
    EXPECT_EQ(State(), "Shown") << "a reset trigger fires nothing";
}

TEST_F(AnimatorRun, AMotionIsAppliedWithThePlayedFraction)
{
    auto c = std::make_shared<AnimatorController>();
    std::vector<float> seen;
    AnimatorControllerLayer layer;
    // The motion holds a reference to the local vector, so no frame may run after this test body
    // ends.
    layer.states = {{"Spin", 0.4f, true, [&](GameObject&, float t) { seen.push_back(t); }}};
    c->layers.push_back(layer);
    animator->SetController(c);
    loop.Steps(3, 0.1); // the first frame plays the frame time 0
    // Played time is now 0.2 + 0.3 = 0.5 s; 0.5 / 0.4 = 1.25 wraps to 0.25.
    loop.Step(0.3);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[1], 0.25f, 1e-5f);
    EXPECT_NEAR(seen[2], 0.5f, 1e-5f);
    EXPECT_NEAR(seen[3], 0.25f, 1e-5f) << "a looping state wraps";
}

TEST_F(AnimatorRun, MisuseIsALogLineNotACrash)
{
    LogCapture log;
    animator->SetBool("missing", true);
    EXPECT_TRUE(log.Contains("Parameter 'missing' does not exist."));
    animator->SetBool("pop", true);
    EXPECT_TRUE(log.Contains("Parameter type 'Bool' does not match for 'pop'"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).length, 0.0f) << "a layer that does not exist";

    auto bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->SetTrigger("x");
    EXPECT_TRUE(log.Contains("is not playing an animator controller"));
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).length, 0.0f);
    // Nothing is asserted here: the frame has to get through an animator without a controller.
    loop.Step(0.1);
}
