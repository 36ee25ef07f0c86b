// The synchronisation icon and the controller that follows a synchroniser:
// refresh counts, clicks, and what reaches the view before and after disposal.
#include "accounts/views/SyncStatusTestDoubles.h"
#include "accounts/views/SynchronizationStatusView.h"
#include "accounts/views/SynchronizationStatusViewController.h"
#include "accounts/views/ViewsTestFixture.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"

#include <gtest/gtest.h>

using namespace Mirabon::AccountServices::Profiles;
using Quillet::Synchronization::SynchronizationState;
using Testing::Shown;
using Testing::Told;
using Testing::ViewsTest;

namespace {

// A picture is expected to be called "state" plus the enumerator's number, so a state whose value
// is 1 gives "state1". The icons a test view is built with must be named by the same rule, or the
// comparisons with Shown fail.
std::string IconOf(SynchronizationState s)
{
    return "state" + std::to_string(static_cast<int>(s));
}

// Each call makes a new profile object with the same id and name; a test that needs the same
// object twice has to keep the pointer.
std::shared_ptr<Quillet::Profiles::IProfile> Ann()
{
    return std::make_shared<Quillet::Profiles::Profile>("p1", "Ann");
}

} // namespace

TEST_F(ViewsTest, AStatusViewShowsItsStoredStateAndRefreshesOnlyOnAChange)
{
    auto view = Testing::MakeStatusView(root->transform());
    Frame();
    EXPECT_EQ(view->State(), SynchronizationState::Synchronized) << "the default";
    EXPECT_EQ(Shown(*view), IconOf(SynchronizationState::Synchronized)) << "shown at start";
    // Read after the first frame, so that refreshes made while the view starts stay out of the
    // sums below.
    const int atStart = view->RefreshCount();

    // The first call leaves Synchronized and refreshes; the second finds the state already stored
    // and does nothing, hence atStart + 1.
    view->SetState(SynchronizationState::NonSynchronized);
    view->SetState(SynchronizationState::NonSynchronized);
    EXPECT_EQ(view->RefreshCount(), atStart + 1) << "the same state twice refreshes once";
    EXPECT_EQ(Shown(*view), IconOf(SynchronizationState::NonSynchronized));
    view->SetState(SynchronizationState::Synchronized);
    EXPECT_EQ(view->RefreshCount(), atStart + 2);

    // Refresh is called directly here, past SetState, so the picture changes while the stored
    // state stays. None of the three states is the stored one, so a Refresh that stored its
    // argument would fail at the first turn.
    for (auto s : {SynchronizationState::Faulted, SynchronizationState::None, SynchronizationState::NonSynchronized}) {
        view->Refresh(s);
        EXPECT_EQ(Shown(*view), IconOf(s)) << "each state has its own picture";
        EXPECT_EQ(view->State(), SynchronizationState::Synchronized) << "showing does not store";
    }
}

TEST_F(ViewsTest, AStatusViewUsesTheFirstEntryOfAStateAndRefusesAStateWithoutOne)
{
    auto view = Testing::MakeStatusView(root->transform());
    auto second = Testing::StateIcon(SynchronizationState::None);
    second->SetName("second");
    // This entry goes behind the one the view already has for None. Its name differs from what
    // IconOf gives, so a lookup that took the last match would be noticed.
    view->stateIcons.push_back({SynchronizationState::None, second});
    view->Refresh(SynchronizationState::None);
    EXPECT_EQ(Shown(*view), IconOf(SynchronizationState::None));

    // Erasing by position relies on MakeStatusView listing Faulted first; another order there
    // would take away a different state's picture.
    view->stateIcons.erase(view->stateIcons.begin()); // Faulted has no picture now
    EXPECT_THROW(view->SetState(SynchronizationState::Faulted), std::out_of_range);
    EXPECT_EQ(Shown(*view), IconOf(SynchronizationState::None)) << "the picture stays";
}

TEST_F(ViewsTest, ClickingTheStatusViewRaisesItsTouchEventWhateverItShows)
{
    auto view = Testing::MakeStatusView(root->transform());
    int touches = 0;
    view->onTouch.Add([&] { ++touches; });
    Frame();
    Click(*view->gameObject());
    EXPECT_EQ(touches, 1) << "also when Synchronized";
    view->SetState(SynchronizationState::Faulted);
    Click(*view->gameObject());
    EXPECT_EQ(touches, 2);
}

TEST_F(ViewsTest, TheControllerShowsAFaultedSynchroniserAtOnceAndFollowsItsChanges)
{
    auto view = Testing::MakeStatusView(root->transform());
    auto sync = std::make_shared<Told>(Ann());
    // The state changes before Initialize, so the view can learn of Faulted only from the state
    // shown at the start of following, not from a later change.
    sync->Become(SynchronizationState::Faulted);
    ASSERT_EQ(sync->State(), SynchronizationState::Faulted);
    SynchronizationStatusViewController controller(sync, view);

    controller.Initialize();
    // No frame has run since Initialize, so following must reach its first showing within that
    // call.
    EXPECT_EQ(view->State(), SynchronizationState::Faulted) << "before any frame";
    EXPECT_EQ(Shown(*view), IconOf(SynchronizationState::Faulted));

    sync->Become(SynchronizationState::Synchronized);
    // Later changes are given two frames to arrive; only the first showing has to be immediate.
    Frames(2);
    EXPECT_EQ(Shown(*view), IconOf(SynchronizationState::Synchronized));
    sync->Become(SynchronizationState::NonSynchronized);
    Frames(2);
    EXPECT_EQ(Shown(*view), IconOf(SynchronizationState::NonSynchronized));
    controller.Dispose();
}

TEST_F(ViewsTest, AfterDisposeNothingReachesTheViewAndDisposeBeforeInitializeDoesNothing)
{
    auto view = Testing::MakeStatusView(root->transform());
    auto profile = Ann();
    auto sync = Quillet::Profiles::Synchronization::ProfileSynchronizerFactoryStub().Create(profile);
    SynchronizationStatusViewController controller(sync, view);
    // Nothing has been started, so there is no cancellation source to cancel and the call must
    // leave the controller usable for the Initialize below.
    controller.Dispose();
    EXPECT_FALSE(controller.IsFollowing());

    controller.Initialize();
    // A new view stores Synchronized by default, so None here proves that the synchroniser's state
    // did reach it before the controller is disposed.
    EXPECT_EQ(view->State(), SynchronizationState::None) << "the stub starts None";
    controller.Dispose();
    EXPECT_FALSE(controller.IsFollowing());
    Platform::Async::Task<SynchronizationState> done = sync->Synchronize(SynchronizationState::None, {});
    Frames(3);
    // Asserted first because an unchanged view would prove nothing if the synchroniser itself had
    // not moved to Synchronized.
    ASSERT_EQ(sync->State(), SynchronizationState::Synchronized);
    EXPECT_EQ(view->State(), SynchronizationState::None) << "disposed: the change does not arrive";
}

TEST_F(ViewsTest, ASecondInitializeRestartsTheFollowingAndTheEarlierOneStops)
{
    auto view = Testing::MakeStatusView(root->transform());
    auto sync = std::make_shared<Told>(Ann());
    SynchronizationStatusViewController controller(sync, view);
    controller.Initialize();
    // There is no Dispose in between: the second call itself has to end the first following.
    controller.Initialize();
    Frame();
    // Taken after a frame, so that showings caused by the two Initialize calls are not counted
    // with the change that follows.
    const int before = view->RefreshCount();
    sync->Become(SynchronizationState::Faulted);
    Frames(3);
    EXPECT_EQ(Shown(*view), IconOf(SynchronizationState::Faulted));
    EXPECT_EQ(view->RefreshCount(), before + 1);
    // Setting the view by hand parts it from the synchroniser, which stays Faulted. With no new
    // change there, three frames must leave the hand-set state alone.
    view->SetState(SynchronizationState::Synchronized); // an earlier follower would set Faulted again
    Frames(3);
    EXPECT_EQ(view->State(), SynchronizationState::Synchronized);
    controller.Dispose();
}
