/*
 * Checks how a view changes its flag, raises its event and animates, with and without handlers.
 * The tests drive time by hand: Frame() steps the loop, and assertions between frames pin down in
 * which pass something happens. Handlers that count their runs and steps show which animation was
 * started, overtaken or left out. Asynchronous changes are started on a separate host component
 * and report their end through a flag.
 */
#include "libs/views/View.h"

#include "libs/views/ViewAnimator.h"
#include "libs/views/ViewColliderHandler.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Animator.h"

#include <gtest/gtest.h>

using namespace hldn::ViewSystem;
using Mirabon::Riraza::App::ServiceLayers::MirabonAccount::ViewColliderHandler;
using Platform::Engine::BoxCollider2D;
using Platform::Engine::Component;
using Platform::Engine::GameObject;
using Platform::Engine::Routine;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

// Hosts the routines a test waits on.
struct Host : Component {};

// The flag is held by reference and must outlive the routine.
Routine Await(Routine inner, bool& done)
{
    // The runner finishes the inner routine before it resumes this one, so done turns true only
    // after the whole animation.
    co_yield std::move(inner);
    done = true;
}

// A handler whose animation takes `steps` steps; it counts the animations that
// actually ran and the steps taken.
struct CountingHandler : ViewHandler {
    int steps = 1;
    int started = 0;
    int stepped = 0;
    std::vector<bool> visibilities;
    Routine SetVisibleAnimation(bool visible) override
    {
        ++started;
        visibilities.push_back(visible);
        // The loop yields steps - 1 times and the last step is counted after it. With steps = 3
        // there are two yields and stepped ends at 3; with steps = 1 the routine never yields.
        for (int i = 1; i < steps; ++i) {
            ++stepped;
            co_yield nullptr;
        }
        ++stepped;
    }
};

struct Views : ::testing::Test {
    TestLoop loop;
    // The host sits on its own object, so hiding a view under test does not deactivate it.
    std::shared_ptr<Host> host = GameObject::Create("Host")->AddComponent<Host>();

    void Frame() { loop.Step(0.02); }

    static std::shared_ptr<View> MakeView(const std::string& name, int* changes = nullptr)
    {
        auto view = GameObject::Create(name)->AddComponent<View>();
        if (changes) {
            // Captures a raw pointer because the listener is stored in the view itself: a shared
            // pointer here would make the view keep itself alive. The counter must outlive the
            // view's events.
            view->OnVisibleChange().Add([changes, raw = view.get()](IView& v) {
                EXPECT_EQ(&v, static_cast<IView*>(raw)) << "the event carries the view";
                ++*changes;
            });
        }
        return view;
    }
};

} // namespace

TEST_F(Views, WithoutHandlersTheRootObjectShowsTheView)
{
    int changes = 0;
    auto view = MakeView("Dialog", &changes);
    GameObject* self = view->gameObject();
    Frame();
    ASSERT_TRUE(view->initialized());
    EXPECT_EQ(view->root(), &self->transform()) << "an unset root is the view's own object";

    // No frame passes before the checks: the flag, the event and the view's own step all take
    // effect within the call.
    view->SetVisible(false);
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(self->activeSelf()) << "the view's own step deactivates the root";

    // The view's object is inactive at this point, and showing still has to work from there.
    view->SetVisible(true);
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(self->activeSelf());
    Frame();
    EXPECT_TRUE(self->activeSelf());
}

TEST_F(Views, ShowingAVisibleViewRaisesNothingButAnimatesAgain)
{
    int changes = 0;
    auto view = MakeView("Dialog", &changes);
    auto root = GameObject::Create("Content");
    // The separate root is set before the first frame, so the view never takes its own object as
    // root.
    view->SetRoot(&root->transform());
    Frame();
    root->SetActive(false); // someone else hid the content
    view->SetVisible(true);
    EXPECT_EQ(changes, 0) << "the flag did not change";
    EXPECT_TRUE(root->activeSelf()) << "the animation ran again and showed the root";
    EXPECT_TRUE(view->gameObject()->activeSelf()) << "a separate root leaves the view's object alone";
}

TEST_F(Views, BeforeItsFirstFrameAViewOnlyActivatesAndKeepsTheFlag)
{
    int changes = 0;
    auto go = GameObject::Create("Popup");
    // Starts inactive so that the first SetVisible has an object to activate.
    go->SetActive(false);
    auto view = go->AddComponent<View>();
    view->SetInvisibleOnStart(true);
    view->OnVisibleChange().Add([&](IView&) { ++changes; });

    view->SetVisible(true);
    EXPECT_TRUE(go->activeSelf()) << "an inactive view's object is activated";
    EXPECT_EQ(changes, 0) << "a view is constructed visible";
    EXPECT_FALSE(view->initialized());
    // The flag goes from true to false and back, which makes two changes. The call above added
    // none because the flag was already true.
    view->SetVisible(false);
    view->SetVisible(true);
    EXPECT_EQ(changes, 2) << "changes before the first frame still raise the event";
    EXPECT_TRUE(go->activeSelf()) << "no animation runs before the first frame";

    // The first frame initialises the view and applies the start flag in place of the last value
    // set.
    Frame();
    EXPECT_TRUE(view->initialized());
    EXPECT_FALSE(view->Visible()) << "invisibleOnStart overrides the flag set before";
    EXPECT_FALSE(go->activeSelf()) << "and hides the root";
    EXPECT_EQ(changes, 2) << "initialising raises no event";
}

// Covers two ways to set the look without a routine: one view has a collider handler that is also
// an initialiser, the other has no handlers and depends on its root.
TEST_F(Views, UnderAnInactiveParentTheLookChangesAtOnce)
{
    LogCapture log;
    auto screen = GameObject::Create("Screen");
    int changes = 0;
    auto view = MakeView("Dialog", &changes);
    view->transform().SetParent(&screen->transform());
    auto collider = view->gameObject()->AddComponent<BoxCollider2D>();
    view->gameObject()->AddComponent<ViewColliderHandler>();
    auto plain = MakeView("Tip");
    plain->transform().SetParent(&screen->transform());
    // Both views are initialised while the screen is still active, so the changes below are
    // ordinary ones and not those made before a first frame.
    Frame();
    // Only the parent is switched off. The views' own active flags stay true, which lets the later
    // activeSelf check show that hiding changed the root itself.
    screen->SetActive(false);

    view->SetVisible(false);
    plain->SetVisible(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(collider->enabled()) << "the initialisers set the hidden look";
    EXPECT_FALSE(plain->gameObject()->activeSelf()) << "a view without handlers hides its root";
    screen->SetActive(true);
    Frame();
    EXPECT_FALSE(collider->enabled()) << "the parent's return does not bring the old look back";
    EXPECT_FALSE(plain->gameObject()->activeSelf());
    EXPECT_FALSE(log.Contains("Coroutine couldn't be started")) << "no routine was started on an inactive object";
}

TEST_F(Views, AnAnimatorAndAColliderFinishAfterThreePassesWhateverTheStateLength)
{
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    controller->parameters = {{"visible", Platform::Ui::AnimatorControllerParameterType::Bool, true}};
    Platform::Ui::AnimatorControllerLayer layer;
    // At 0.02 s a frame, a state of 5 s would take 250 frames, so an end on the third pass cannot
    // come from waiting for the state.
    layer.states = {{"Shown", 5.0f, false, {}}, {"Hidden", 5.0f, false, {}}};
    // The bool alone drives both transitions: false leads to Hidden and true to Shown. Its default
    // of true matches the first state.
    layer.transitions = {{"Shown", "Hidden", {{Platform::Ui::AnimatorConditionMode::IfNot, "visible"}}, false, 1.0f},
                         {"Hidden", "Shown", {{Platform::Ui::AnimatorConditionMode::If, "visible"}}, false, 1.0f}};
    controller->layers.push_back(layer);

    auto go = GameObject::Create("Panel");
    // The components are assembled while the object is inactive, so the view finds both handlers
    // when it initialises.
    go->SetActive(false);
    auto collider = go->AddComponent<BoxCollider2D>();
    auto animator = go->AddComponent<Platform::Ui::Animator>();
    animator->SetController(controller);
    go->AddComponent<ViewAnimator>()->SetAnimator(animator);
    go->AddComponent<ViewColliderHandler>();
    auto view = go->AddComponent<View>();
    go->SetActive(true);
    Frame();
    ASSERT_EQ(view->handlers().size(), 2u) << "the view is not one of its handlers";
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(animator->GetBool("visible"));

    bool done = false;
    // The routine runs up to its first wait inside StartCoroutine, which is why the flag has
    // changed before any frame passes.
    host->StartCoroutine(Await(view->SetVisibleAsync(false), done));
    EXPECT_FALSE(view->Visible()) << "the change is made when the routine first runs";
    EXPECT_TRUE(collider->enabled()) << "handlers start after the view's own step";
    Frame();
    EXPECT_FALSE(collider->enabled()) << "first pass";
    EXPECT_FALSE(animator->GetBool("visible"));
    EXPECT_FALSE(done);
    Frame();
    EXPECT_FALSE(done) << "second pass: the animator waits";
    // Both handlers still count as running after the second pass; the count falls to 0 with the
    // third.
    EXPECT_EQ(view->RunningHandlerAnimations(), 2u);
    Frame();
    EXPECT_TRUE(done) << "third pass: all finished although the state lasts 5 s";
    EXPECT_EQ(view->RunningHandlerAnimations(), 0u);
    EXPECT_TRUE(go->activeSelf()) << "with handlers the root stays active";
}

TEST_F(Views, RunByTheRoutineRunnerTheAnimatorHandlerWaitsForTheNewStatesLength)
{
    // Outside a view the waits are honoured: the length is read at the end of
    // the frame, once the animator has moved to the state the bool asks for.
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    controller->parameters = {{"visible", Platform::Ui::AnimatorControllerParameterType::Bool, false}};
    Platform::Ui::AnimatorControllerLayer layer;
    // The two lengths lie far apart so that the number of frames tells which state's length was
    // waited for.
    layer.states = {{"Hidden", 5.0f, false, {}}, {"Shown", 0.3f, false, {}}};
    layer.transitions = {{"Hidden", "Shown", {{Platform::Ui::AnimatorConditionMode::If, "visible"}}, false, 1.0f}};
    controller->layers.push_back(layer);
    auto go = GameObject::Create("Panel");
    auto animator = go->AddComponent<Platform::Ui::Animator>();
    animator->SetController(controller);
    auto handler = go->AddComponent<ViewAnimator>();
    handler->SetAnimator(animator);
    // Lets the animator settle in Hidden before the handler asks for the other state.
    loop.Step(0.1);

    bool done = false;
    host->StartCoroutine(Await(handler->SetVisibleAnimation(true), done));
    int frames = 0;
    // The limit of 20 frames is 2 s, which is less than the 5 s of Hidden. A wait on the wrong
    // state would leave done false instead of running on.
    while (!done && frames < 20) {
        loop.Step(0.1);
        ++frames;
    }
    EXPECT_TRUE(done);
    // At 0.1 s a step, 0.3 s needs at least 3 frames. The upper bound of 5 leaves room for the
    // frames around the wait.
    EXPECT_GE(frames, 3) << "0.3 s of the shown state, not 5 s of the hidden one";
    EXPECT_LE(frames, 5);
}

TEST_F(Views, HandlersAreFixedAtInitialisationAndOnlyEnabledOnesCount)
{
    auto go = GameObject::Create("Panel");
    go->SetActive(false);
    auto off = go->AddComponent<CountingHandler>();
    // Disabled before the view initialises and enabled again only afterwards, to show that the
    // later state is not looked at.
    off->SetEnabled(false);
    auto on = go->AddComponent<CountingHandler>();
    auto view = go->AddComponent<View>();
    go->SetActive(true);
    Frame();
    // Added after the frame that initialised the view, so it is not among the handlers already
    // collected.
    auto late = go->AddComponent<CountingHandler>();
    off->SetEnabled(true);

    view->SetVisible(false);
    Frame();
    EXPECT_EQ(on->started, 1);
    EXPECT_EQ(off->started, 0) << "disabled at initialisation";
    EXPECT_EQ(late->started, 0) << "added after initialisation";
    EXPECT_TRUE(go->activeSelf()) << "a view with handlers leaves its root to them";
}

TEST_F(Views, ANewChangeAbandonsTheRunningAnimation)
{
    auto go = GameObject::Create("Panel");
    go->SetActive(false);
    auto handler = go->AddComponent<CountingHandler>();
    // Ten steps keep the first animation unfinished when the second change arrives after two
    // frames.
    handler->steps = 10;
    auto view = go->AddComponent<View>();
    go->SetActive(true);
    Frame();
    view->SetVisible(false);
    Frame();
    Frame();
    EXPECT_EQ(handler->stepped, 2);
    view->SetVisible(true);
    Frame();
    EXPECT_EQ(handler->started, 2);
    // Two steps of the old run and one of the new make 3; had the old animation gone on as well,
    // there would be 4.
    EXPECT_EQ(handler->stepped, 3) << "only the new run's animation is stepped";
    EXPECT_EQ(handler->visibilities, (std::vector<bool>{false, true}));
}

TEST_F(Views, OverlappingRunsStepTheHandlersOnceAndBothEnd)
{
    // Two asynchronous changes overlap: the later run takes the handlers over
    // and the earlier one ends without touching them.
    auto go = GameObject::Create("Panel");
    go->SetActive(false);
    auto handler = go->AddComponent<CountingHandler>();
    // Three steps give the overlap several frames in which a second stepping of the handler would
    // show up in the count.
    handler->steps = 3;
    auto view = go->AddComponent<View>();
    go->SetActive(true);
    Frame();
    bool first = false;
    bool second = false;
    host->StartCoroutine(Await(view->SetVisibleAsync(false), first));
    // The second change starts before any frame, so the first run is overtaken before its handler
    // animation begins.
    host->StartCoroutine(Await(view->SetVisibleAsync(true), second));
    // Six frames are more than the three steps need, which gives both routines time to end.
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(handler->started, 1) << "the overtaken run's animation never ran";
    EXPECT_EQ(handler->stepped, 3) << "stepped once per frame, not twice";
    EXPECT_EQ(handler->visibilities, std::vector<bool>{true});
    EXPECT_EQ(view->RunningHandlerAnimations(), 0u);
}

TEST_F(Views, AThrowingHandlerEndsTheAnimationWithALogLine)
{
    struct Failing : ViewHandler {
        Routine SetVisibleAnimation(bool) override
        {
            // The co_return after the throw is never reached, but it makes the function a
            // coroutine, so the exception is thrown inside the routine.
            throw std::runtime_error("handler failed");
            co_return;
        }
    };
    LogCapture log;
    auto go = GameObject::Create("Panel");
    go->SetActive(false);
    go->AddComponent<Failing>();
    auto view = go->AddComponent<View>();
    go->SetActive(true);
    Frame();
    view->SetVisible(false);
    // The handler starts after the view's own step, so the exception needs frames to surface,
    // while the flag was changed by the call itself.
    Frame();
    Frame();
    EXPECT_TRUE(log.Contains("handler failed"));
    EXPECT_FALSE(view->Visible());
    view->SetVisible(true);
    Frame();
    EXPECT_TRUE(view->Visible()) << "the view goes on working";
}

TEST_F(Views, MissingReferencesAreLoggedNamingComponentAndField)
{
    LogCapture log;
    auto go = GameObject::Create("Panel");
    go->SetActive(false);
    go->AddComponent<ViewAnimator>();
    go->AddComponent<ViewColliderHandler>();
    auto view = go->AddComponent<View>();
    go->SetActive(true);
    Frame();
    // These two messages come from the first frame, before any change of visibility.
    EXPECT_TRUE(log.Contains("ViewAnimator on Panel: missing animator"));
    EXPECT_TRUE(log.Contains("ViewColliderHandler on Panel: missing box collider"));
    view->SetVisible(false);
    Frame();
    Frame();
    // A separate message, raised by the hide: the start looked for a box collider on the object,
    // and the animation then found none set.
    EXPECT_TRUE(log.Contains("ViewColliderHandler on Panel: missing collider"));
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(view->RunningHandlerAnimations(), 0u) << "both handlers finished at once";
}
