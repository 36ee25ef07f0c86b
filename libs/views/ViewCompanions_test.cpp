// The components that work with views: compositor, overlay and toggler.
#include "libs/views/View.h"
#include "libs/views/ViewCompositor.h"
#include "libs/views/ViewOverlay.h"
#include "libs/views/ViewToggler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace hldn::ViewSystem;
using Platform::Engine::GameObject;
using Platform::Engine::Routine;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

// The count rises when the body of the animation runs, and the routine ends in that same step
// because it has no yield.
struct CountingHandler : ViewHandler {
    int started = 0;
    Routine SetVisibleAnimation(bool) override
    {
        ++started;
        co_return;
    }
};

// Frame() advances the loop by 0.02 s. Views, togglers and compositors are set up by their first
// frame, so a test wires its references first and calls Frame() before checking behaviour that
// depends on Start.
struct Companions : ::testing::Test {
    TestLoop loop;
    void Frame() { loop.Step(0.02); }

    static std::shared_ptr<View> MakeView(const std::string& name, bool visibleAtStart)
    {
        // The object stays inactive until the start flag is set, so activation already finds the
        // view configured. Even a view made with visibleAtStart false reports Visible() as true
        // until its first frame.
        auto go = GameObject::Create(name);
        go->SetActive(false);
        auto view = go->AddComponent<View>();
        view->SetInvisibleOnStart(!visibleAtStart);
        go->SetActive(true);
        return view;
    }
};

} // namespace

// The five entries cover both modes in both lists, with RespectState includes that start visible
// and hidden. The host is shown, hidden and hidden once more.
TEST_F(Companions, ACompositorShowsAndHidesItsEntriesWithTheHost)
{
    auto go = GameObject::Create("Host");
    go->SetActive(false);
    // The compositor joins the object before activation because a view collects its handlers at
    // initialisation. Added after that, it would not run with the host.
    auto compositor = go->AddComponent<ViewCompositor>();
    auto host = go->AddComponent<View>();
    host->SetInvisibleOnStart(true);
    go->SetActive(true);

    using Mode = ViewCompositor::ViewComposite::Mode;
    auto wasShown = MakeView("WasShown", true);
    auto wasHidden = MakeView("WasHidden", false);
    auto forcedIn = MakeView("ForcedIn", false);
    auto respectOut = MakeView("RespectOut", true);
    auto forcedOut = MakeView("ForcedOut", false);
    compositor->includes = {
        {wasShown, Mode::RespectState}, {wasHidden, Mode::RespectState}, {forcedIn, Mode::ForceState}};
    compositor->excludes = {{respectOut, Mode::RespectState}, {forcedOut, Mode::ForceState}};
    // After this frame wasShown and respectOut are visible and the other three entries are hidden.
    // These are the states the compositor later remembers.
    Frame();
    ASSERT_FALSE(go->activeSelf()) << "the host is its own only initialiser: hidden by its root";

    host->SetVisible(true);
    // Handlers run after the view's own step, so the entries are checked only once a frame has
    // passed.
    Frame();
    EXPECT_TRUE(wasShown->Visible());
    EXPECT_TRUE(wasHidden->Visible());
    EXPECT_TRUE(forcedIn->Visible());
    EXPECT_FALSE(respectOut->Visible()) << "an exclude hides while the host shows";
    EXPECT_FALSE(forcedOut->Visible());

    // The remembered values come back: true for wasShown, false for wasHidden, true for
    // respectOut. The ForceState entries remember nothing and take their value from the direction
    // alone.
    host->SetVisible(false);
    Frame();
    EXPECT_TRUE(wasShown->Visible()) << "RespectState: visible before, visible after";
    EXPECT_FALSE(wasHidden->Visible()) << "RespectState: hidden before, hidden again";
    EXPECT_FALSE(forcedIn->Visible()) << "ForceState include follows the host";
    EXPECT_TRUE(respectOut->Visible()) << "RespectState exclude gets its visibility back";
    EXPECT_TRUE(forcedOut->Visible()) << "ForceState exclude is shown when the host hides";

    // Hiding again without a show in between leaves RespectState entries alone.
    wasHidden->SetVisible(true);
    // The hide above cleared refresh, so Apply takes neither RespectState branch and wasHidden
    // keeps the true set just before.
    host->SetVisible(false);
    Frame();
    EXPECT_TRUE(wasHidden->Visible());
}

TEST_F(Companions, ACompositorDoesNothingBeforeItsFirstFrame)
{
    auto go = GameObject::Create("Host");
    go->SetActive(false);
    auto compositor = go->AddComponent<ViewCompositor>();
    auto entry = MakeView("Entry", false);
    compositor->includes = {{entry, ViewCompositor::ViewComposite::Mode::ForceState}};
    // The routine is stepped by hand without a frame, so Start has not set m_Initialized and
    // neither list is walked.
    Routine step = compositor->SetVisibleAnimation(true);
    EXPECT_FALSE(step.MoveNext()) << "one step, then finished";
    EXPECT_TRUE(entry->Visible()) << "the entry keeps its constructed flag";
    Frame();
    EXPECT_FALSE(entry->Visible()) << "its own first frame hid it";
}

TEST_F(Companions, TappingTheOverlayHidesItsView)
{
    auto dialog = MakeView("Dialog", true);
    auto overlay = GameObject::Create("Overlay", &dialog->transform())->AddComponent<Platform::Ui::Button>();
    // The overlay is set before the first frame because Start subscribes to the button it finds at
    // that moment.
    dialog->gameObject()->AddComponent<ViewOverlay>()->SetOverlay(overlay);
    Frame();
    overlay->onClick().Invoke();
    // The flag changes inside the click callback, so no frame is needed before this check.
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(Companions, AToggleAndAViewStayInStep)
{
    auto target = MakeView("Panel", false);
    // It has to be on the object before the panel's first frame to be among its handlers.
    auto counting = target->gameObject()->AddComponent<CountingHandler>();
    int changes = 0;
    target->OnVisibleChange().Add([&](IView&) { ++changes; });
    auto switchObject = GameObject::Create("Switch");
    switchObject->SetActive(false);
    auto toggle = switchObject->AddComponent<Platform::Ui::Toggle>();
    // The toggle starts off to match the hidden panel, since initialising a view raises no event
    // that could align the two.
    toggle->SetIsOnWithoutNotify(false);
    auto toggler = switchObject->AddComponent<ViewToggler>();
    toggler->SetTarget(target);
    toggler->SetToggle(toggle);
    switchObject->SetActive(true);
    Frame();
    ASSERT_FALSE(target->Visible());

    toggle->SetIsOn(true);
    EXPECT_TRUE(target->Visible()) << "switching the toggle shows the target";
    EXPECT_EQ(changes, 1);
    toggle->SetIsOn(false);
    EXPECT_FALSE(target->Visible());
    EXPECT_EQ(changes, 2);
    // Lets the animation left from the toggle's changes run, so that it does not count towards the
    // baseline read next.
    Frame();

    const int runsBefore = counting->started;
    // The change event switches the toggle on, and the toggle's own event calls SetVisible(true)
    // again inside the first call. The flag is already true, so changes goes from 2 to 3 and not
    // to 4.
    target->SetVisible(true);
    EXPECT_TRUE(toggle->isOn()) << "showing the target from code switches the toggle on";
    EXPECT_EQ(changes, 3) << "the toggle's echo calls no second change callback";
    Frame();
    Frame();
    EXPECT_EQ(counting->started - runsBefore, 1) << "the echo's run hands the handlers to the outer run";

    target->SetVisible(false);
    EXPECT_FALSE(toggle->isOn());

    // Destroyed, the toggler listens no more.
    Platform::Engine::World::DestroyImmediate(toggler.get());
    // OnDestroy has removed the listener from the target, so the toggle keeps the off state from
    // the hide above.
    target->SetVisible(true);
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(Companions, MissingReferencesAreLoggedAndNothingBreaks)
{
    LogCapture log;
    auto dialog = MakeView("Dialog", true);
    dialog->gameObject()->AddComponent<ViewOverlay>();
    auto toggler = dialog->gameObject()->AddComponent<ViewToggler>();
    // The frame below runs this compositor's Start, without which its null include would never
    // reach Apply.
    auto compositor = GameObject::Create("Host")->AddComponent<ViewCompositor>();
    compositor->includes = {{nullptr, ViewCompositor::ViewComposite::Mode::ForceState}};
    Frame();
    EXPECT_TRUE(log.Contains("ViewOverlay on Dialog: missing overlay"));
    EXPECT_TRUE(log.Contains("ViewToggler on Dialog: missing target"));
    EXPECT_TRUE(log.Contains("ViewToggler on Dialog: missing toggle"));
    // Called directly, since no toggle is there to raise it. With no target it logs and returns
    // before touching the flag.
    toggler->OnOverlayClick(true);
    Routine step = compositor->SetVisibleAnimation(true);
    EXPECT_FALSE(step.MoveNext());
    EXPECT_TRUE(log.Contains("ViewCompositor on Host: missing view of an include"));

    // An overlay on an object without a view.
    auto lone = GameObject::Create("Lone");
    auto button = lone->AddComponent<Platform::Ui::Button>();
    lone->AddComponent<ViewOverlay>()->SetOverlay(button);
    Frame();
    // The missing view is reported on the click and not in Start, which subscribes to the button
    // either way.
    button->onClick().Invoke();
    EXPECT_TRUE(log.Contains("ViewOverlay on Lone: missing view"));
}
