/*
 * Drives the profile management screen through scripted dialogs, synchronisations, transitions and
 * key presses, then checks the held profiles, the rows, the badges and the log. A typical test
 * adds profiles, calls Build, starts a row action with Act and lets a Frame pass so that its
 * dialog or panel is up. It then answers and settles until RunningActions is back to zero, because
 * an action may still be changing views before that. Profiles are read back from `local`, while
 * `sync` scripts how each synchronisation ends and counts them. The last test needs no screen: it
 * feeds nested exceptions straight to the network failure check.
 */
#include "accounts/screens/ProfileManagementTestFixture.h"

#include "accounts/screens/ImportPanelLayout.h"
#include "libs/userbackend/IUserBackendServices.h"
#include "platform/core/Time.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace Mirabon::AccountServices::Profiles::Testing {
namespace {

using Outcome = ScriptedSyncProfileManager::Outcome;
using Quillet::Synchronization::SynchronizationState;
using Screen = ProfileManagementController;
namespace UB = HLDN::Backend::UserBackend;

// A teacher without classes, answered at once.
class NoClasses final : public UB::IGroupService {
public:
    UB::BackendTask<UB::GroupInfo> GetGroupInfo(std::string, Platform::Async::CancellationToken) override
    {
        return One();
    }
    // The list is empty but the task succeeds, so the import sees a teacher with no classes and
    // not a failed request.
    Platform::Async::Task<std::vector<std::shared_ptr<UB::GroupInfo>>>
    GetGroupsInfo(Platform::Async::CancellationToken) override
    {
        return Platform::Async::FromResult(std::vector<std::shared_ptr<UB::GroupInfo>>{});
    }
    UB::BackendTask<UB::GroupInfo> JoinGroup(std::string, Platform::Async::CancellationToken) override { return One(); }
    UB::BackendTask<UB::GroupInfo> AddStudentToGroup(std::string, std::string,
                                                     Platform::Async::CancellationToken) override
    {
        return One();
    }
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> Authenticator() const override { return nullptr; }
    void SetAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator>) override {}

private:
    // Shared by the single-group calls: a finished task with a default GroupInfo, never a null
    // one.
    static UB::BackendTask<UB::GroupInfo> One()
    {
        return Platform::Async::FromResult(std::make_shared<UB::GroupInfo>());
    }
};

// Import is checked on both its controller and its launch button, as the screen has to keep the
// two in step.
TEST_F(ManagementTest, EmptyManagerListsNothingAndOffersCreateAndImport)
{
    Build();
    EXPECT_TRUE(list->ProfileItems().empty());
    EXPECT_TRUE(screen->createProfileButton->IsInteractable());
    EXPECT_TRUE(import->enabled());
    EXPECT_TRUE(importLaunch->IsInteractable());
}

TEST_F(ManagementTest, CreateButtonIsHiddenWithoutLocalProfiles)
{
    // Without local profiles the button's object is switched off altogether; a full manager, as in
    // the next test, only makes the button refuse input.
    Build(false);
    EXPECT_FALSE(screen->createProfileButton->gameObject()->activeSelf());
}

TEST_F(ManagementTest, FullManagerRefusesCreateAndImportUntilADelete)
{
    // The capacity is set before Build, so the screen already starts full with 2 of 2 held. The
    // delete brings it to 1 of 2, which must turn all three switches on again without a new Build.
    UseCapacity(2);
    Add("p1", "Ann", {"B"});
    Add("p2", "Ben", {"B"});
    Build();
    EXPECT_FALSE(screen->createProfileButton->IsInteractable());
    EXPECT_FALSE(import->enabled());
    EXPECT_FALSE(importLaunch->IsInteractable());

    Act("p1", "delete");
    Frame();
    dialogs->Answer(true);
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
    EXPECT_EQ(local->Count(), 1);
    EXPECT_TRUE(screen->createProfileButton->IsInteractable());
    EXPECT_TRUE(import->enabled());
    EXPECT_TRUE(importLaunch->IsInteractable());
}

// The first class is the lowest one in order, not the first one listed: Al holds C and A and sorts
// under A, ahead of both B rows. Taken as listed he would sort under C and come last. Zoe has no
// class and leads, and Ann and Ben share B, so the nickname decides between them.
TEST_F(ManagementTest, RowsOrderByFirstClassThenNicknameClasslessFirst)
{
    Add("p1", "Ben", {"B"});
    Add("p2", "Zoe");
    Add("p3", "Ann", {"B"});
    Add("p4", "Al", {"C", "A"});
    Build();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zoe", "Al", "Ann", "Ben"}));
}

TEST_F(ManagementTest, OnlyOnlineRowsOfferSynchronizeAndGetAWatch)
{
    // The class "local" is what makes a profile not online. A profile with no class at all still
    // counts as online, so "free" and "cls" make up the two expected watches.
    Add("loc", "Lou", {"local"});
    Add("free", "Zoe");
    Add("cls", "Ann", {"B"});
    Build();
    const struct {
        const char* id;
        bool online;
    } cases[] = {{"loc", false}, {"free", true}, {"cls", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(screen->IsWatching(c.id), c.online);
        EXPECT_EQ(Row(c.id)->GetAction("synchronize")->gameObject()->activeSelf(), c.online);
        EXPECT_TRUE(Row(c.id)->GetAction("edit")->gameObject()->activeSelf());
    }
    EXPECT_EQ(screen->WatchCount(), 2u);
}

// A fresh start holds no synchroniser for a profile until its first
// synchronisation: the badge follows the one that synchronisation drives.
TEST_F(ManagementTest, ABadgeFollowsAProfileThatHasNoSynchroniserYet)
{
    const auto p = Add("p1", "Ann", {"B"});
    // Add has left a synchroniser for the profile, so it is taken out again, and `told` is emptied
    // so that an entry found after Build can only come from the screen's own watch.
    ASSERT_TRUE(synchronizers->Remove(p));
    synchronizers->told.clear();
    Build();
    EXPECT_TRUE(screen->IsWatching("p1"));
    const auto badge = Row("p1")->gameObject()->GetComponentInChildren<SynchronizationStatusView>();
    ASSERT_TRUE(badge);
    ASSERT_EQ(synchronizers->told.count("p1"), 1u) << "the watch asks for the profile's synchroniser";
    std::shared_ptr<QS::ISynchronizerOf<std::shared_ptr<QP::IProfile>>> held;
    ASSERT_TRUE(synchronizers->TryGet(p, held));
    // It has to be the same object, not just an equal one: a badge that watched a private
    // synchroniser would miss the states of the one the manager hands out later.
    EXPECT_EQ(held, synchronizers->told["p1"]) << "and the manager keeps it for the row's synchronisation";
    synchronizers->told["p1"]->Become(SynchronizationState::Synchronized);
    ASSERT_TRUE(Settle([&] { return badge->State() == SynchronizationState::Synchronized; }));
}

TEST_F(ManagementTest, BadgeFollowsTheSynchroniserAcrossRefreshes)
{
    Add("p1", "Ann", {"B"});
    Build();
    const auto badge = Row("p1")->gameObject()->GetComponentInChildren<SynchronizationStatusView>();
    ASSERT_TRUE(badge);
    synchronizers->told["p1"]->Become(SynchronizationState::NonSynchronized);
    ASSERT_TRUE(Settle([&] { return badge->State() == SynchronizationState::NonSynchronized; }));

    // A refresh replaces the watch: one source per profile, and the new one follows.
    screen->RefreshList();
    // Two refreshes with no frame between them replace a watch that has had no time to run. Since
    // watches are kept by profile id, the count must stay at one.
    screen->RefreshList();
    Frame();
    EXPECT_EQ(screen->WatchCount(), 1u);
    synchronizers->told["p1"]->Become(SynchronizationState::Faulted);
    ASSERT_TRUE(Settle([&] { return badge->State() == SynchronizationState::Faulted; }));
    // A second change shows that the new watch goes on following after the first state it reports.
    synchronizers->told["p1"]->Become(SynchronizationState::Synchronized);
    ASSERT_TRUE(Settle([&] { return badge->State() == SynchronizationState::Synchronized; }));
    // The drawn content is compared as well, since State alone would not show a badge that took
    // the state but was not redrawn.
    EXPECT_EQ(Shown(*badge), "state" + std::to_string(static_cast<int>(SynchronizationState::Synchronized)));
}

TEST_F(ManagementTest, EditorBackgroundTapCancelsAndReenablesEdit)
{
    Add("p1", "Ann", {"B"});
    Build();
    Act("p1", "edit");
    Frame();
    EXPECT_TRUE(editor->Visible());
    EXPECT_FALSE(ControlEnabled("p1", "edit"));
    EXPECT_TRUE(editor->NameInputEnabled());

    // A changed name is put into the panel before the tap, so that the cancel has something to
    // drop; otherwise "Ann" would remain even if the tap saved.
    auto typed = editor->Profile();
    typed.name = "Changed";
    editor->SetProfile(typed);
    editor->overlay->onClick().Invoke();
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
    Frame();
    EXPECT_EQ(local->Get("p1")->Nickname(), "Ann");
    EXPECT_EQ(Row("p1")->Profile().name, "Ann");
    EXPECT_EQ(LogCount("Edit cancelled"), 1u);
    EXPECT_TRUE(ControlEnabled("p1", "edit"));
    EXPECT_FALSE(editor->Visible());
    // A cancel is no failure: it neither synchronises nor opens an error dialog.
    EXPECT_EQ(sync->synchronized, 0);
    EXPECT_TRUE(dialogs->requests.empty());
}

// Avatars are stored by name and picked by sprite: sprite 2 is read back as "a2", just as sprite 1
// gives "a1" in the creation test. The row, the held profile and the single synchronisation are
// checked together, as a confirmed edit has to reach all of them.
TEST_F(ManagementTest, EditSavesNameAndAvatarThroughSynchronisation)
{
    Add("p1", "Ann", {"B"});
    Build();
    Act("p1", "edit");
    Frame();
    Confirm(*editor, "Anna", bundle->avatarSprites[2]);
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
    EXPECT_EQ(local->Get("p1")->Nickname(), "Anna");
    EXPECT_EQ(ProfileExtensions::GetAvatar(*local->Get("p1")), "a2");
    EXPECT_EQ(Row("p1")->Profile().name, "Anna");
    EXPECT_EQ(sync->synchronized, 1);
    EXPECT_TRUE(ControlEnabled("p1", "edit"));
    EXPECT_FALSE(spinner->Visible());

    // A record that carries no picture leaves the avatar as it was.
    Act("p1", "edit");
    Frame();
    Confirm(*editor, "Annie", nullptr);
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
    EXPECT_EQ(local->Get("p1")->Nickname(), "Annie");
    EXPECT_EQ(ProfileExtensions::GetAvatar(*local->Get("p1")), "a2");
}

// Both failures must end in the same rollback and differ only in the message. Each round uses its
// own id, p1 and then p2, so the outcome scripted for one profile cannot affect the other.
TEST_F(ManagementTest, FailedEditSyncAsksOnceAndRestoresNicknameAndAvatar)
{
    const struct {
        Outcome outcome;
        const char* message;
    } cases[] = {{Outcome::Fail, Screen::SomethingWrongKey}, {Outcome::NetworkFail, Screen::NoConnexionKey}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Only the first round builds the screen. The profile of each round is added afterwards
        // and gets its row from RefreshList.
        if (!screen) {
            Build();
        }
        const std::string id = "p" + std::to_string(++n);
        Add(id, "Ann", {"B"});
        screen->RefreshList();
        // What the profile's synchronisers are told the profile holds, last.
        std::string told;
        local->Get(id)->onInternalUpdate().Add(
            [&told](const auto& p) { told = p->Nickname() + " " + ProfileExtensions::GetAvatar(*p); });
        sync->outcomes[id] = c.outcome;
        dialogs->requests.clear();
        Act(id, "edit");
        Frame();
        Confirm(*editor, "Anna", bundle->avatarSprites[2]);
        ASSERT_TRUE(Settle([&] { return dialogs->RequestCount() == 1; }));
        EXPECT_EQ(dialogs->requests[0].title, Screen::EditTitleKey);
        EXPECT_EQ(dialogs->requests[0].message, c.message);
        EXPECT_EQ(dialogs->requests[0].ok, Screen::OkKey);
        // With no cancel text the dialog only informs: the edit is undone whatever the user does.
        EXPECT_FALSE(dialogs->requests[0].cancel.has_value());
        EXPECT_FALSE(spinner->Visible());
        EXPECT_FALSE(ControlEnabled(id, "edit")) << "still running until answered";
        dialogs->Answer(true);
        ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
        Frame();
        EXPECT_EQ(local->Get(id)->Nickname(), "Ann");
        EXPECT_EQ(ProfileExtensions::GetAvatar(*local->Get(id)), "a0");
        // The listener keeps just the last update, so this needs one raised after the old values
        // are back. Restoring the profile silently would leave "Anna a2" here.
        EXPECT_EQ(told, "Ann a0") << "the synchronisers no longer hold the refused edit";
        EXPECT_EQ(Row(id)->Profile().name, "Ann");
        EXPECT_TRUE(ControlEnabled(id, "edit"));
        EXPECT_EQ(dialogs->requests.size(), 1u);
    }
}

TEST_F(ManagementTest, DeleteAnsweredNoChangesNothingAndNeverShowsTheSpinner)
{
    Add("p1", "Ann", {"B"});
    Build();
    ASSERT_FALSE(spinner->Visible());
    Act("p1", "delete");
    Frame();
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(dialogs->requests[0].title, Screen::DeleteTitleKey);
    EXPECT_EQ(dialogs->requests[0].message, Screen::DeleteMessageKey);
    EXPECT_EQ(dialogs->requests[0].ok, Screen::YesKey);
    EXPECT_EQ(dialogs->requests[0].cancel, std::optional<std::string>(Screen::NoKey));
    dialogs->Answer(false);
    // The spinner is sampled on each of 100 frames, because a single look at the end would miss a
    // short flash.
    bool spun = false;
    for (int i = 0; i < 100; ++i) {
        Frame();
        spun = spun || spinner->Visible();
    }
    EXPECT_FALSE(spun);
    EXPECT_EQ(local->Count(), 1);
    EXPECT_TRUE(Row("p1"));
    EXPECT_EQ(sync->synchronized, 0);
    EXPECT_EQ(screen->RunningActions(), 0);
}

TEST_F(ManagementTest, InstantDeleteKeepsTheSpinnerForOneSecond)
{
    Add("p1", "Ann", {"B"});
    Add("p2", "Ben", {"B"});
    Build();
    // Kept from before the delete: the expected log line needs the profile's text after the
    // manager has dropped it.
    const auto removedProfile = local->Get("p1");
    Act("p1", "delete");
    Frame();
    dialogs->Answer(true);
    ASSERT_TRUE(Settle([&] { return !Row("p1"); }));
    // Time is taken from when the row is seen to be gone, not from the answer. The spinner should
    // stay for about one second from there, and the bounds of 0.9 and 1.2 leave room for frame
    // steps.
    const double removed = Platform::Core::Time::timeAsDouble();
    EXPECT_TRUE(spinner->Visible());
    EXPECT_FALSE(screen->IsWatching("p1"));
    EXPECT_EQ(LogCount("===> deleted profile " + removedProfile->ToString() + " from menu"), 1u);
    ASSERT_TRUE(Settle([&] { return !spinner->Visible(); }));
    const double held = Platform::Core::Time::timeAsDouble() - removed;
    EXPECT_GT(held, 0.9);
    EXPECT_LT(held, 1.2);
    EXPECT_EQ(local->Count(), 1);
    EXPECT_EQ(sync->synchronized, 1);
}

TEST_F(ManagementTest, DeletingTheCurrentMakesTheFirstCurrentAndTheLastLeavesNone)
{
    Add("p1", "Ann", {"B"});
    Add("p2", "Ben", {"B"});
    // The current profile is the one deleted first, so the screen has to choose a new one: p1, the
    // first left. Deleting p1 as well leaves nothing to choose, and the current must become null
    // and not keep pointing at a removed profile.
    local->SetCurrent(local->Get("p2"));
    Build();
    Act("p2", "delete");
    Frame();
    dialogs->Answer(true);
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
    ASSERT_TRUE(local->Current());
    EXPECT_EQ(local->Current()->Id(), "p1");

    Act("p1", "delete");
    Frame();
    dialogs->Answer(true);
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
    EXPECT_EQ(local->Count(), 0);
    EXPECT_FALSE(local->Current());
    EXPECT_TRUE(list->ProfileItems().empty());
}

TEST_F(ManagementTest, FailedFinalSyncAsksAndYesRemovesWithoutSync)
{
    Add("p1", "Ann", {"B"});
    Build();
    sync->outcomes["p1"] = Outcome::Fail;
    // The order matters: "no" comes first because it keeps the profile for the second round, while
    // "yes" removes it.
    for (const bool anyway : {false, true}) {
        SCOPED_TRACE(anyway);
        dialogs->requests.clear();
        Act("p1", "delete");
        Frame();
        dialogs->Answer(true);
        // RequestCount falls again once a dialog is answered, whereas `requests` keeps the
        // answered ones too. A count of one therefore means the second question is open, and it
        // sits at index 1.
        ASSERT_TRUE(Settle([&] { return dialogs->RequestCount() == 1; }));
        // Taken after the failed final synchronisation and before the answer, so the later
        // comparison shows that neither answer starts another one.
        const int synchronisations = sync->synchronized;
        EXPECT_EQ(dialogs->requests[1].message, Screen::DeleteNonSyncKey);
        EXPECT_EQ(dialogs->requests[1].ok, Screen::DeleteAnywaysKey);
        EXPECT_EQ(dialogs->requests[1].cancel, std::optional<std::string>(Screen::NoKey));
        EXPECT_FALSE(spinner->Visible());
        dialogs->Answer(anyway);
        ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
        EXPECT_EQ(sync->synchronized, synchronisations);
        EXPECT_EQ(local->Count(), anyway ? 0 : 1);
        EXPECT_EQ(static_cast<bool>(Row("p1")), !anyway);
        // A refused delete must leave the row as usable as before, with its button on and its
        // badge still watched.
        if (!anyway) {
            EXPECT_TRUE(ControlEnabled("p1", "delete"));
            EXPECT_TRUE(screen->IsWatching("p1"));
        }
    }
    EXPECT_FALSE(screen->IsWatching("p1"));
}

TEST_F(ManagementTest, SynchronizeFailureIsLoggedOnlyAndReenablesTheAction)
{
    Add("p1", "Ann", {"B"});
    Build();
    sync->outcomes["p1"] = Outcome::Fail;
    Act("p1", "synchronize");
    // Checked with no frame in between: the action has to be switched off as it starts, or a
    // second click in the same frame could start it twice.
    EXPECT_FALSE(ControlEnabled("p1", "synchronize"));
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
    EXPECT_TRUE(ControlEnabled("p1", "synchronize"));
    EXPECT_TRUE(dialogs->requests.empty());
    // Only the start of the line is compared, since the text of the failure follows it.
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& l) {
        return l.rfind("Problem while synchronizing a profile from menu: ", 0) == 0;
    }));
}

TEST_F(ManagementTest, SynchronizeRedrawsTheRowFromTheProfile)
{
    const auto ann = Add("p1", "Ann", {"B"});
    Build();
    // Hold keeps the synchronisation open until `released` is set, which leaves time to change the
    // nickname while it runs.
    sync->outcomes["p1"] = Outcome::Hold;
    Act("p1", "synchronize");
    Frame();
    EXPECT_FALSE(ControlEnabled("p1", "synchronize"));
    ann->SetNickname("Anne"); // as a synchronisation that brings a new name
    sync->released = true;
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
    EXPECT_EQ(Row("p1")->Profile().name, "Anne");
    EXPECT_TRUE(ControlEnabled("p1", "synchronize"));
    EXPECT_TRUE(dialogs->requests.empty());
}

TEST_F(ManagementTest, ProfileUpdateRedrawsItsRowKeepingItsInputSwitch)
{
    const auto ann = Add("p1", "Ann", {"B"});
    Add("p2", "Ben", {"B"});
    Build();
    // The switch is set on the row alone. An update that redraws the row from the profile has to
    // carry it over, or a row locked for input would open again.
    Row("p1")->SetInteractable(false);
    ann->SetNickname("Anne");
    local->Update(ann);
    EXPECT_EQ(Row("p1")->Profile().name, "Anne");
    EXPECT_FALSE(Row("p1")->Profile().interactable);
    EXPECT_EQ(Row("p2")->Profile().name, "Ben");
}

TEST_F(ManagementTest, UserChangeListsNewProfilesAndKeepsGoneRows)
{
    Add("p1", "Ann", {"B"});
    Build();
    // Removed straight from the manager and not by the row's delete action, so nothing takes Ann's
    // row away.
    local->Remove(local->Get("p1"));
    Add("p2", "Zed", {"A"});
    login->changed.Invoke(nullptr);
    // Zed comes first because class A sorts before B, so the leftover row still takes part in the
    // ordering.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zed", "Ann"})) << "rows go only by a delete";
    EXPECT_TRUE(screen->IsWatching("p2"));
}

TEST_F(ManagementTest, BackKeyWaitsForDialogsAndPanels)
{
    Add("p1", "Ann", {"B"});
    Build();
    Act("p1", "delete");
    Frame();
    input.PressKey(Platform::Input::KeyCode::Escape);
    Frame();
    input.ReleaseKey(Platform::Input::KeyCode::Escape);
    // Twenty frames give a wrongly started departure time to show up; checking at once could pass
    // too early.
    Frames(20);
    EXPECT_EQ(transitions->runs, 0) << "a pending dialog owns the key";
    dialogs->Answer(false);
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));

    // The same key press must cancel the edit and not also leave the screen. Only the third press,
    // with no dialog or panel open, starts the transition. The key is released after each press so
    // that the next one counts as new.
    Act("p1", "edit");
    Frame();
    input.PressKey(Platform::Input::KeyCode::Escape);
    Frame();
    input.ReleaseKey(Platform::Input::KeyCode::Escape);
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }));
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(LogCount("Edit cancelled"), 1u);
    EXPECT_EQ(transitions->runs, 0);

    input.PressKey(Platform::Input::KeyCode::Escape);
    Frame();
    input.ReleaseKey(Platform::Input::KeyCode::Escape);
    Frames(5);
    EXPECT_EQ(transitions->runs, 1);
}

TEST_F(ManagementTest, BackKeyWithTheImportPanelOpenIsLeftToTheImport)
{
    Build();
    import->groupService = std::make_shared<NoClasses>();
    import->profileManager = sync;
    import->importView = Templates::ImportPanel(root->transform());
    Frame();
    import->OnProfileImportLaunchClicked();
    Frames(3);
    // Without a panel that is really open, the key press below would prove nothing about who
    // handles it.
    ASSERT_TRUE(import->Importing());
    input.PressKey(Platform::Input::KeyCode::Escape);
    Frame();
    input.ReleaseKey(Platform::Input::KeyCode::Escape);
    ASSERT_TRUE(Settle([&] { return !import->Importing(); }));
    // The screen must not take the press for itself once the import has closed, so more frames
    // pass before the count is checked.
    Frames(20);
    EXPECT_EQ(transitions->runs, 0);
    EXPECT_FALSE(import->importView->Visible());
}

TEST_F(ManagementTest, BackClickBurstLeavesOnceAfterItsLastClick)
{
    Build();
    // Each click restarts the 0.25 second wait. The last one comes at 0.5 and the loop ends at
    // 0.6, only 0.1 later, so nothing has run yet. The further 0.3 brings it to 0.4 after the last
    // click, and the screen leaves once.
    for (int i = 0; i < 6; ++i) {
        screen->backButton->onClick().Invoke();
        Wait(0.1);
    }
    EXPECT_EQ(transitions->runs, 0) << "the burst has not settled";
    Wait(0.3);
    EXPECT_EQ(transitions->runs, 1);
    // A click that settles after the screen has started leaving must not start a second
    // transition.
    screen->backButton->onClick().Invoke();
    Wait(0.5);
    EXPECT_EQ(transitions->runs, 1);
}

TEST_F(ManagementTest, BackLoadsTheMainMenuInsideAFullTransition)
{
    int built = 0;
    Platform::Engine::SceneManager::Register("MainMenu", [&built](Platform::Engine::Scene&) { ++built; });
    // Lets the transition run the work it is given, so that the scene is really loaded; the other
    // back tests only count the runs.
    transitions->runTasks = true;
    Build();
    screen->backButton->onClick().Invoke();
    ASSERT_TRUE(Settle([&] { return built > 0; }));
    Frames(5);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(transitions->intros, std::vector<bool>{true});
    EXPECT_EQ(transitions->outros, std::vector<bool>{true});
    ASSERT_TRUE(Platform::Engine::SceneManager::GetActiveScene());
    EXPECT_EQ(Platform::Engine::SceneManager::GetActiveScene()->name, "MainMenu");
    // The scene manager's state is static and would otherwise carry over into the next test.
    Platform::Engine::SceneManager::Reset();
}

TEST_F(ManagementTest, ImportLogsItsEventAndRefreshesTheList)
{
    Build();
    // Added after Build, so the profile has no row or watch until the import event refreshes the
    // list.
    Add("p1", "Ann", {"B"});
    import->onProfileImport.Invoke();
    EXPECT_EQ(analytics->events, std::vector<std::string>{"Import Profile"});
    EXPECT_TRUE(Row("p1"));
    EXPECT_TRUE(screen->IsWatching("p1"));
}

TEST_F(ManagementTest, CreatedProfileIsLocalWithoutSynchronizeOrWatch)
{
    Build();
    screen->createProfileButton->onClick().Invoke();
    // Longer than the 0.25 second debounce of the create button; the panel does not open before
    // that has passed.
    Wait(0.4);
    ASSERT_TRUE(creator->Visible());
    EXPECT_TRUE(creator->Profile().id.empty());
    Confirm(*creator, "Lou", bundle->avatarSprites[1]);
    Frame();
    ASSERT_EQ(local->Count(), 1);
    const auto made = local->Profiles().front();
    // The panel's record had an empty id, so the id is made on confirm; 36 characters is the
    // length of a UUID written with its hyphens.
    EXPECT_EQ(made->Id().size(), 36u);
    EXPECT_EQ(made->Nickname(), "Lou");
    EXPECT_EQ(ProfileExtensions::GetAvatar(*made), "a1");
    EXPECT_FALSE(ProfileExtensions::IsOnline(*made));
    EXPECT_EQ(sync->synchronized, 0);
    ASSERT_TRUE(Row(made->Id()));
    EXPECT_FALSE(Row(made->Id())->GetAction("synchronize")->gameObject()->activeSelf());
    EXPECT_FALSE(screen->IsWatching(made->Id()));
}

TEST_F(ManagementTest, BackKeyClosesTheCreatorAndEndsTheCreation)
{
    Build();
    // Four clicks 0.1 seconds apart count as one burst and open the creator once, after the last
    // of them has settled.
    for (int i = 0; i < 4; ++i) {
        screen->createProfileButton->onClick().Invoke();
        Wait(0.1);
    }
    Wait(0.3);
    ASSERT_TRUE(creator->Visible());
    input.PressKey(Platform::Input::KeyCode::Escape);
    Frame();
    input.ReleaseKey(Platform::Input::KeyCode::Escape);
    Frames(3);
    EXPECT_FALSE(creator->Visible());
    EXPECT_EQ(transitions->runs, 0);
    // The creation has ended: a later confirm of the panel adds nothing.
    auto typed = creator->Profile();
    typed.name = "Lou";
    creator->SetProfile(typed);
    // Confirming the closed panel shows that the screen no longer listens to it; a listener left
    // behind would add "Lou" here.
    creator->Confirm();
    Frame();
    EXPECT_EQ(local->Count(), 0);
}

// Steps that end after the screen went touch none of its views.
TEST_F(ManagementTest, ActionsEndingAfterTheScreenWentTouchNoView)
{
    Add("p1", "Ann", {"B"});
    Add("p2", "Ben", {"B"});
    Build();
    sync->outcomes["p1"] = Outcome::Hold;
    Act("p1", "delete");
    Frame();
    dialogs->Answer(true);
    ASSERT_TRUE(Settle([&] { return spinner->Visible(); }));
    Act("p2", "edit");
    Frame();
    // Both kinds of waiting are open when the screen goes: p1's delete waits for its held
    // synchronisation and p2's edit waits for the user.
    ASSERT_EQ(screen->RunningActions(), 2);

    Platform::Engine::World::Destroy(screen->gameObject());
    Frame();
    // The views are recorded after the destruction, and the later checks compare against these
    // values: what matters is that nothing changes from here on, not which state the views were
    // left in.
    const bool spinnerShown = spinner->Visible();
    const bool editorShown = editor->Visible();
    const bool deleteEnabled = ControlEnabled("p1", "delete");
    sync->released = true;
    ASSERT_TRUE(Settle([&] { return screen->RunningActions() == 0; }, 5.0));
    // Outlasts the one second for which a delete holds the spinner, so a late step that hides it
    // would be noticed.
    Wait(1.5);
    EXPECT_EQ(spinner->Visible(), spinnerShown);
    EXPECT_EQ(editor->Visible(), editorShown);
    EXPECT_EQ(ControlEnabled("p1", "delete"), deleteEnabled);
    EXPECT_EQ(local->Count(), 2) << "the cancelled final sync removes nothing";
    EXPECT_EQ(LogCount("Edit cancelled"), 1u);
    EXPECT_EQ(local->Get("p2")->Nickname(), "Ben");
    // The one request is the first delete question: the cancelled synchronisation must not go on
    // to offer deleting anyway.
    EXPECT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(screen->WatchCount(), 0u);
}

TEST(ManagementNetworkFailure, LooksOnlyAtTheInnerChain)
{
    using HLDN::Backend::BackendException;
    using HLDN::Backend::BackendNetworkException;
    using QS::SynchronizationException;
    const auto network = std::make_exception_ptr(BackendNetworkException("offline"));
    // Puts a failure inside a synchronisation exception; a null argument gives one with nothing
    // inside.
    const auto wrapped = [](std::exception_ptr inner) {
        return std::make_exception_ptr(SynchronizationException(SynchronizationState::Faulted, std::move(inner)));
    };
    // The check starts at the failure's inner exception, so a bare network failure gives false
    // while the same one wrapped gives true. It then goes on down the chain: in the two-deep case
    // a synchronisation failure holds a back-end failure that holds the network one. An empty
    // chain or an unrelated runtime error ends in false.
    const struct {
        const char* name;
        std::exception_ptr failure;
        bool network;
    } cases[] = {
        {"network failure itself", network, false},
        {"without inner failure", wrapped(nullptr), false},
        {"network inside", wrapped(network), true},
        {"network two deep",
         wrapped(std::make_exception_ptr(
             BackendException(Mirabon::Net::Http::HttpStatusCode::InternalServerError, "bad", network))),
         true},
        {"other inside", wrapped(std::make_exception_ptr(std::runtime_error("disk"))), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Screen::IsNetworkFailure(c.failure), c.network) << c.name;
    }
}

} // namespace
} // namespace Mirabon::AccountServices::Profiles::Testing
