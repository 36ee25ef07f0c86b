/*
 * Checks that two transitioners, one driving an animator and one showing a view, change the screen
 * and then wait their set time. Tasks advance only as the loop is stepped, so durations are
 * measured in game time and are exact to within a frame.
 */
#include "libs/transitions/AnimatorTransitioner.h"
#include "libs/transitions/ViewTransitioner.h"

#include "libs/views/View.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Animator.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Mirabon::Transitions;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

// Waits end on whole frames, so the duration checks allow one frame of tolerance plus a tiny
// amount for rounding.
constexpr double kFrame = 0.05;

struct CoveringTest : ::testing::Test {
    TestLoop loop;
    // Game time the task took, stepping whole frames.
    double Run(const Task<>& task)
    {
        const double start = Platform::Core::Time::timeAsDouble();
        // The limit of 100 frames is 5 seconds of game time, far above the lengths tested, so a
        // task that hangs fails the expectation instead of blocking the run.
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
            loop.Step(kFrame);
        }
        EXPECT_TRUE(task.IsCompleted());
        return Platform::Core::Time::timeAsDouble() - start;
    }
};

} // namespace

TEST_F(CoveringTest, AnAnimatorTransitionerFiresItsTriggersAndWaitsTheirLengths)
{
    loop.Step(kFrame);
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    // The parameter names must match the introTrigger and outroTrigger set below, as the
    // transitions are conditioned on them.
    controller->parameters = {{"In", Platform::Ui::AnimatorControllerParameterType::Trigger, false},
                              {"Out", Platform::Ui::AnimatorControllerParameterType::Trigger, false}};
    Platform::Ui::AnimatorControllerLayer layer;
    layer.states = {{"Open", 1.0f, false, nullptr}, {"Covered", 1.0f, false, nullptr}};
    layer.transitions = {{"", "Covered", {{Platform::Ui::AnimatorConditionMode::If, "In"}}, false, 1.0f},
                         {"", "Open", {{Platform::Ui::AnimatorConditionMode::If, "Out"}}, false, 1.0f}};
    controller->layers = {layer};
    auto go = GameObject::Create("Curtain");
    auto animator = go->AddComponent<Platform::Ui::Animator>();
    animator->SetController(controller);
    auto transitioner = go->AddComponent<AnimatorTransitioner>();
    transitioner->animator = animator;
    transitioner->introTrigger = "In";
    transitioner->outroTrigger = "Out";

    // At 0.05 a frame, 0.4 seconds is 8 frames.
    EXPECT_NEAR(Run(transitioner->Intro({})), 0.4, kFrame + 1e-9) << "the default length";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Covered"));
    EXPECT_NEAR(Run(transitioner->Outro({})), 0.4, kFrame + 1e-9);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));

    // The test hooks start the same steps and return without waiting.
    transitioner->IntroTest();
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Covered")) << "not waited for";
    // Twenty frames make one second, well past the default 0.4, so the state has surely changed by
    // the check.
    for (int i = 0; i < 20; ++i) {
        loop.Step(kFrame);
    }
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Covered"));
    transitioner->OutroTest();
    for (int i = 0; i < 20; ++i) {
        loop.Step(kFrame);
    }
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));

    LogCapture log;
    transitioner->animator = nullptr;
    // Without an animator the intro completes at once and successfully, so a caller awaiting it
    // carries on; only the log tells.
    Task<> skipped = transitioner->Intro({});
    EXPECT_TRUE(skipped.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("missing animator"));
}

TEST_F(CoveringTest, AViewTransitionerShowsAndHidesItsViewAndStopsWaitingWhenDestroyed)
{
    loop.Step(kFrame);
    auto viewObject = GameObject::Create("Cover");
    auto view = viewObject->AddComponent<hldn::ViewSystem::View>();
    loop.Step(kFrame);
    // The view starts hidden, so that finding it visible later proves the intro showed it.
    view->SetVisible(false);
    auto go = GameObject::Create("Transition");
    auto transitioner = go->AddComponent<ViewTransitioner>();
    transitioner->view = view;

    Platform::Async::CancellationTokenSource ignored;
    // The token is cancelled before the intro starts, yet the full 0.3 seconds, 6 frames, must
    // still pass.
    ignored.Cancel();
    Task<> intro = transitioner->Intro(ignored.Token());
    // Checked before any step: the view is shown during the call itself, and only the waiting
    // takes frames.
    EXPECT_TRUE(view->Visible());
    EXPECT_NEAR(Run(intro), 0.3, kFrame + 1e-9) << "the default length; the caller's token is not used";
    EXPECT_TRUE(intro.IsCompletedSuccessfully());
    Task<> outro = transitioner->Outro({});
    EXPECT_FALSE(view->Visible());
    Run(outro);

    Task<> cut = transitioner->Intro({});
    // The object goes while the intro is still waiting. The step that follows lets the pending
    // wait notice it, and the task must end as canceled, not as completed.
    Platform::Engine::World::DestroyImmediate(go.get());
    loop.Step(kFrame);
    EXPECT_TRUE(cut.IsCanceled()) << "the wait ends with the component";
}
