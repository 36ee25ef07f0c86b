/*
 * Checks the requester list of the spinner view, the fades of the canvas group handler and the
 * turning of the ring. The fixtures share a test loop that advances game time by hand, so
 * positions and alphas can be compared frame by frame. The fade fixture drives the handler
 * directly and records one alpha per frame. The ring fixture builds its items on an inactive
 * object, activates it and then reads the slots from the minimum anchors.
 */
#include "libs/views/spinners/CanvasGroupViewAnimator.h"
#include "libs/views/spinners/Spinner.h"
#include "libs/views/spinners/SpinnerView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Mirabon::Views::Spinners;
using Platform::Core::AnimationCurve;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::Routine;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;
using Platform::Ui::Canvas;
using Platform::Ui::CanvasGroup;
using Platform::Ui::RectTransform;

namespace {

struct Spinners : ::testing::Test {
    TestLoop loop;
};

} // namespace

TEST_F(Spinners, TheSpinnerViewStaysWhileAnyRequesterHoldsIt)
{
    auto spinner = GameObject::Create("Spinner")->AddComponent<SpinnerView>();
    spinner->SetInvisibleOnStart(true);
    loop.Step(0.02);
    ASSERT_FALSE(spinner->Visible());
    // Only the addresses of these two variables matter; their values are never read.
    int a = 0;
    int b = 0;

    spinner->SetVisible(true, &a);
    spinner->SetVisible(true, &b);
    spinner->SetVisible(false, &a);
    EXPECT_TRUE(spinner->Visible()) << "B still holds it";
    // The second release finds no entry for A, and B keeps the list from being empty.
    spinner->SetVisible(false, &a);
    EXPECT_TRUE(spinner->Visible()) << "releasing A twice hides nothing more";
    EXPECT_EQ(spinner->Sources(), std::vector<SpinnerView::Source>{&b});
    spinner->SetVisible(false, &b);
    EXPECT_FALSE(spinner->Visible());
    EXPECT_TRUE(spinner->Sources().empty());

    spinner->SetVisible(true, &a);
    spinner->SetVisible(true, &a);
    EXPECT_EQ(spinner->Sources().size(), 1u) << "one requester asking twice is held once";
    spinner->SetVisible(false, &a);
    EXPECT_FALSE(spinner->Visible()) << "one release hides it";

    spinner->SetVisible(false, &b);
    EXPECT_FALSE(spinner->Visible()) << "a source that never asked is harmless";
    // The one-argument call hides the view but leaves A in the list, hence the size of 1 below.
    spinner->SetVisible(true, &a);
    spinner->SetVisible(false);
    EXPECT_FALSE(spinner->Visible()) << "the plain change bypasses the requesters";
    EXPECT_EQ(spinner->Sources().size(), 1u);
}

namespace {

// A faded object: a canvas group, a canvas and the fade handler, as a view
// would carry them; the fade is driven straight through the handler.
struct CanvasFade : Spinners {
    std::shared_ptr<GameObject> go = GameObject::Create("Faded");
    std::shared_ptr<CanvasGroup> group = go->AddComponent<CanvasGroup>();
    std::shared_ptr<Canvas> canvas = go->AddComponent<Canvas>();
    std::shared_ptr<CanvasGroupViewAnimator> fader = go->AddComponent<CanvasGroupViewAnimator>();

    // Two frames, so that the frame time is 0.1 s from here on.
    CanvasFade()
    {
        loop.Step(0.1);
        loop.Step(0.1);
    }

    // The alphas of the frames of 0.1 s after the fade starts, until it ends
    // (at most 10 frames).
    std::vector<float> Run(bool visible)
    {
        // The handler's own step only starts the fade, which then runs as a separate routine; that
        // is why the step is finished after one MoveNext while frames are still to come.
        Routine step = fader->SetVisibleAnimation(visible);
        EXPECT_FALSE(step.MoveNext()) << "the handler finishes at once";
        std::vector<float> alphas;
        // The limit of ten frames keeps a fade that never ends from hanging the test; the size
        // check in ExpectAlphas then reports it.
        for (int i = 0; i < 10 && FadeRunning(); ++i) {
            loop.Step(0.1);
            alphas.push_back(group->alpha());
        }
        return alphas;
    }
    // Looks at the runner's total count, so another routine running in this fixture would be taken
    // for the fade.
    bool FadeRunning() const { return Platform::Engine::RoutineRunner::Instance().RunningCount() > 0; }
};

void ExpectAlphas(const std::vector<float>& actual, const std::vector<float>& expected, const char* what)
{
    // A size mismatch leaves this helper before the loop could index past the shorter list; the
    // calling test carries on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << ", frame " << i;
    }
}

} // namespace

TEST_F(CanvasFade, AFullFadeTakesTheDurationAndAPartialOneItsShare)
{
    fader->Initialize(true);
    // The fade starts in the handler's step; each frame adds 0.1 s; the frame
    // after the last change ends it.
    ExpectAlphas(Run(false), {0.5f, 0.25f, 0.0f, 0.0f}, "1 to 0 in 0.4 s");
    EXPECT_FALSE(canvas->enabled()) << "the canvas is switched off at the end of a fade out";

    // A quarter of the range takes a quarter of the time, 0.1 s. The start uses that up, and the
    // single recorded frame only ends the routine.
    group->SetAlpha(0.25f);
    // The previous fade switched the canvas off; switching it on here makes the check below prove
    // that this fade does so too.
    canvas->SetEnabled(true);
    ExpectAlphas(Run(false), {0.0f}, "0.25 to 0 in 0.1 s");
    EXPECT_FALSE(canvas->enabled());

    group->SetAlpha(1.0f);
    ExpectAlphas(Run(true), {}, "a show at alpha 1 ends without a frame");
    EXPECT_TRUE(canvas->enabled()) << "a fade in switches the canvas on at once";
}

TEST_F(CanvasFade, ANewFadeReplacesTheRunningOneFromTheCurrentAlpha)
{
    fader->Initialize(false);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(canvas->enabled());
    // The start brings alpha to 0.25 and the two frames to 0.5 and 0.75, leaving the show
    // unfinished when the hide replaces it.
    Routine show = fader->SetVisibleAnimation(true);
    show.MoveNext();
    loop.Step(0.1);
    loop.Step(0.1);
    ASSERT_NEAR(group->alpha(), 0.75f, 1e-4f);
    // The hide's start takes 0.75 down to 0.5, so the frames record 0.25, 0 and the closing 0. Had
    // the show kept running, the alphas would not fall this evenly.
    ExpectAlphas(Run(false), {0.25f, 0.0f, 0.0f}, "back from 0.75 in 0.3 s");
}

TEST_F(CanvasFade, AZeroDurationOrAMissingPartIsHandled)
{
    LogCapture log;
    fader->duration = 0.0f;
    ExpectAlphas(Run(false), {}, "no duration: the target at once");
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(canvas->enabled());

    // The log capture is already in place, so the message of the next run is caught.
    fader->animationCurve.reset();
    Run(true);
    EXPECT_TRUE(log.Contains("CanvasGroupViewAnimator on Faded: missing animationCurve"));

    // This object has neither canvas group nor canvas; the handler must report that instead of
    // failing.
    auto bare = GameObject::Create("Bare")->AddComponent<CanvasGroupViewAnimator>();
    bare->Initialize(true);
    Routine step = bare->SetVisibleAnimation(false);
    step.MoveNext();
    EXPECT_TRUE(log.Contains("CanvasGroupViewAnimator on Bare: missing canvas group"));
}

namespace {

// Three items on slots s0 = (0, 0), s1 = (1, 0), s2 = (2, 0) (minimum anchors;
// the maximum anchors are one higher), set up inactive as scene data is. Moves
// of 0.5 s and pauses of 0.5 s: cycle k starts at about k seconds.
struct Ring : Spinners {
    std::shared_ptr<GameObject> go = GameObject::Create("Ring");
    std::shared_ptr<Spinner> spinner;
    std::vector<std::shared_ptr<RectTransform>> items;

    void Build(float duration, bool loopOn)
    {
        // Inactive while it is being filled: Awake records the slots and OnEnable starts the first
        // cycle, and both need the items and settings in place.
        go->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            auto item = GameObject::Create("Item", &go->transform())->AddComponent<RectTransform>();
            item->SetAnchorMin({static_cast<float>(i), 0});
            item->SetAnchorMax({static_cast<float>(i) + 1, 1});
            items.push_back(item);
        }
        spinner = go->AddComponent<Spinner>();
        spinner->items = items;
        spinner->duration = duration;
        spinner->pause = 0.5f;
        spinner->loop = loopOn;
        // With a linear ease the position is proportional to the time passed, which the half-way
        // checks rely on.
        spinner->ease = AnimationCurve::Linear(0, 0, 1, 1);
        go->SetActive(true);
        loop.Step(0.05); // the first frame, at time 0
    }

    std::vector<float> Slots() const
    {
        std::vector<float> out;
        for (const auto& i : items) {
            // An EXPECT is used because ASSERT returns without a value and cannot stand in a
            // function that returns one.
            EXPECT_FLOAT_EQ(i->anchorMax().x - i->anchorMin().x, 1.0f) << "both anchors move together";
            out.push_back(i->anchorMin().x);
        }
        return out;
    }
    void Run(double seconds)
    {
        // The small margin keeps rounding in the summed time from adding a frame: 0.25 s is five
        // steps of 0.05 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            loop.Step(0.05);
        }
    }
};

} // namespace

TEST_F(Ring, EveryCycleMovesEachItemOneSlotOn)
{
    Build(0.5f, true);
    EXPECT_EQ(spinner->anchorsMin().size(), 3u);
    Run(0.25);
    // One frame is a tenth of the move, so the tolerance allows about one frame of offset.
    EXPECT_NEAR(Slots()[0], 0.5f, 0.11f) << "half-way through the first move";
    // This item crosses two slots, from 2 to 0, so a frame moves it 0.2 and the tolerance is
    // doubled.
    EXPECT_NEAR(Slots()[2], 1.0f, 0.22f) << "the last item goes back to the first slot";
    Run(0.5); // 0.75 s: the moves are done, the pause runs
    EXPECT_EQ(Slots(), (std::vector<float>{1, 2, 0})) << "after the first cycle";
    EXPECT_EQ(spinner->iteration(), 1);
    // Now at 1.75 s, in the pause after the second cycle, which started at about 1 s.
    Run(1.0);
    EXPECT_EQ(Slots(), (std::vector<float>{2, 0, 1})) << "after the second cycle item 0 sits on s2";
    Run(1.0);
    EXPECT_EQ(Slots(), (std::vector<float>{0, 1, 2})) << "the ring has turned once";
    // The count went 1, 2 and then 3 % 3 = 0, in step with the items being home again.
    EXPECT_EQ(spinner->iteration(), 0);

    go->SetActive(false);
    // Cycle runs up to its wait during activation, so the count goes from 0 to 1 although the
    // object is switched off again before any frame.
    go->SetActive(true); // a new cycle starts at once
    go->SetActive(false);
    const auto stopped = Slots();
    Run(1.0);
    EXPECT_EQ(Slots(), stopped) << "switched off, the items stay where they are";
    EXPECT_EQ(spinner->iteration(), 1) << "and the rotation keeps its offset";
}

TEST_F(Ring, WithoutLoopTheItemsMoveOnce)
{
    Build(0.5f, false);
    // Long enough for two cycles of 1 s, so a second cycle would show as 2, 0, 1.
    Run(2.0);
    EXPECT_EQ(Slots(), (std::vector<float>{1, 2, 0}));
}

TEST_F(Ring, AMoveOfNoDurationArrivesAtOnce)
{
    // Progress becomes 1 in the first pass of the move, whatever the frame time.
    Build(0.0f, false);
    loop.Step(0.05);
    EXPECT_EQ(Slots(), (std::vector<float>{1, 2, 0}));
}

TEST_F(Ring, WithoutAnEaseTheItemsStayAndTheErrorIsLogged)
{
    // Must exist before the object is activated, since the moves log the missing ease.
    LogCapture log;
    go->SetActive(false);
    auto item = GameObject::Create("Item", &go->transform())->AddComponent<RectTransform>();
    item->SetAnchorMin({3, 3});
    spinner = go->AddComponent<Spinner>();
    // The empty entry also runs Awake and Move with a null item, and ease is left unset.
    spinner->items = {item, nullptr};
    go->SetActive(true);
    Run(1.0);
    EXPECT_TRUE(log.Contains("Spinner on Ring: missing ease"));
    EXPECT_EQ(item->anchorMin(), Vector2(3, 3));
}
