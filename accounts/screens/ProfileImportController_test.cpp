// The import panel's controller against the loopback user backend, signed in
// as a teacher: rows by student, the class-load failures, the import one
// student at a time, and the controller's end in the middle of an import.
#include "accounts/screens/ImportTestFixture.h"

#include "platform/core/Time.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

namespace Mirabon::AccountServices::Profiles {
namespace {

namespace UB = HLDN::Backend::UserBackend;
using Testing::ImportControllerTest;
namespace QP = Quillet::Profiles;

// Keeps the order of the row's groups, so a test can compare the classes in the order they were
// met.
std::vector<std::string> GroupNames(const ProfileViewData& row)
{
    std::vector<std::string> names;
    for (const auto& g : row.groups) {
        names.push_back(g.name);
    }
    return names;
}

TEST_F(ImportControllerTest, AStudentInTwoClassesIsOneRowUnderBothTabsAndAHeldOneIsTickedAndInert)
{
    // The manager has to hold s2 before the panel opens, because the rows take their ticked and
    // inert state from the manager when they are built.
    profiles->Add(std::make_shared<QP::Profile>("s2", "bea"));
    OpenPanel();
    ASSERT_TRUE(controller->Importing());
    EXPECT_EQ(panel->ViewState(), ProfileImportView::State::Ready);
    // Equal names keep the order the classes met them in: s2 in CM1, s5 in CM2b.
    EXPECT_EQ(MasterIds(), (std::vector<std::string>{"s2", "s5", "s3"}));
    ASSERT_NE(Row("s3"), nullptr);
    EXPECT_EQ(GroupNames(*Row("s3")), (std::vector<std::string>{"CM1", "CM2b"}));
    EXPECT_TRUE(Row("s2")->selected);
    EXPECT_FALSE(Row("s2")->interactable);
    EXPECT_FALSE(Row("s3")->selected);
    EXPECT_TRUE(Row("s3")->interactable);

    int tabs = 0;
    // Switches to the tabs in turn. The frame after each switch lets the list follow the toggle
    // before its items are read; s3 sits in both classes and so must turn up both times.
    for (auto* tab : panel->profileList->toggleGroup->transform().children()) {
        auto toggle = tab->gameObject()->GetComponent<Platform::Ui::Toggle>();
        ASSERT_NE(toggle, nullptr);
        toggle->SetIsOn(true);
        Frame();
        ++tabs;
        bool shown = false;
        for (const auto& item : panel->ProfileItems()) {
            shown = shown || item->Profile().id == "s3";
        }
        EXPECT_TRUE(shown) << "under tab " << tab->gameObject()->name();
    }
    EXPECT_EQ(tabs, 2);

    const int before = sync->synchronized;
    // The view hands over a held student although its row takes no input. The end event still
    // comes, so it marks the end of an import and not an added profile.
    panel->onProfileImport.Invoke({*Row("s2")});
    ASSERT_TRUE(Settle([&] { return imported == 1; }));
    EXPECT_EQ(sync->synchronized, before) << "a held student is not added again";
    EXPECT_EQ(profiles->Count(), 1);
}

TEST(ImportRows, NoClassesOrClassesWithoutStudentsGiveNoRows)
{
    Quillet::Profiles::ProfileManager none(20);
    EXPECT_TRUE(ProfileImportController::BuildRows({}, none).empty());
    auto empty = std::make_shared<UB::GroupInfo>();
    empty->id = "g";
    empty->name = "Empty";
    // The same empty class twice and a null pointer check that duplicates and missing entries are
    // passed over, not only an empty list.
    EXPECT_TRUE(ProfileImportController::BuildRows({empty, empty, nullptr}, none).empty());
}

// One way for the class load to fail, with the key of the message the dialog must then show.
struct LoadFailure {
    const char* name;
    std::string path; // appended to the backend's address; empty: an unreachable address
    const char* message;
};

// The dialogs show the texts of their keys.
std::string TextOf(const std::string& key)
{
    return "text of " + key;
}

TEST_F(ImportControllerTest, AFailedClassLoadClosesThePanelWithOneDialog)
{
    controller->textLookup = TextOf;
    const std::vector<LoadFailure> cases{
        {"network", "", ProfileImportController::NoConnexionKey},
        {"refusal", "/nothing", ProfileImportController::SomethingWrongKey},
    };
    // Both cases run on the same controller and panel, so the second pass also shows that a failed
    // load leaves the panel able to open again. The requests are cleared first so that the count
    // of one belongs to this pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto failing = std::make_shared<UB::GroupService>(
            c.path.empty() ? "https://127.0.0.1:1" : users.BaseUrl() + c.path, serializer);
        // Without an authenticator the load would fail in a third way, which shows no dialog, and
        // neither case would test what it names.
        failing->SetAuthenticator(authenticator);
        controller->groupService = failing;
        dialogs->requests.clear();
        OpenPanel();
        Frame();
        EXPECT_FALSE(panel->Visible());
        EXPECT_FALSE(controller->Importing());
        EXPECT_EQ(panel->ViewState(), ProfileImportView::State::Ready);
        ASSERT_EQ(dialogs->requests.size(), 1u);
        EXPECT_EQ(dialogs->requests[0].title, "text of Mirabon.Profiles.ImportButton");
        EXPECT_EQ(dialogs->requests[0].message, TextOf(c.message));
        EXPECT_EQ(dialogs->requests[0].ok, "text of Mirabon.Ok");
        EXPECT_FALSE(dialogs->requests[0].cancel.has_value());
        // Leaves no dialog pending when the next pass opens the panel.
        dialogs->AnswerAll();
    }
}

TEST_F(ImportControllerTest, AClassLoadWithoutAuthenticatorIsLoggedAsUnexpectedWithoutADialog)
{
    // SetAuthenticator is left out on purpose: the load then fails with something that is neither
    // a backend failure nor a cancellation, which is logged under the text of
    // UnexpectedImportException.
    controller->groupService = std::make_shared<UB::GroupService>(users.BaseUrl(), serializer);
    OpenPanel();
    Frame();
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(controller->Importing());
    EXPECT_TRUE(dialogs->requests.empty());
    EXPECT_EQ(LogCount("Unexpected exception"), 1u);
    EXPECT_EQ(panel->ViewState(), ProfileImportView::State::Ready);
}

TEST_F(ImportControllerTest, HidingThePanelWhileLoadingOnlyLogsTheCancellation)
{
    controller->OnProfileImportLaunchClicked();
    // The load must still be running here. Had it already ended, hiding the panel would have
    // nothing to cancel and the log count below would prove nothing.
    ASSERT_FALSE(controller->RunningOperation().IsCompleted()) << "the classes come over the network";
    panel->SetVisible(false);
    ASSERT_TRUE(Settle([&] { return controller->RunningOperation().IsCompleted(); }));
    // Extra frames after the end, so that a late dialog or a second log line would be counted.
    Frames(3);
    EXPECT_EQ(LogCount("The import operation was cancelled"), 1u);
    EXPECT_TRUE(dialogs->requests.empty());
    EXPECT_FALSE(controller->Importing());
    EXPECT_TRUE(panel->profileList->Profiles().empty());
}

TEST_F(ImportControllerTest, ReturningFromTheBackgroundWithThePanelOpenReloadsOnce)
{
    OpenPanel();
    // Taken after the first load, so GroupLoads counts just the requests that the return from the
    // background causes.
    const std::size_t mark = UserRequestCount();
    controller->OnApplicationPause(true);
    controller->OnApplicationPause(false);
    Frame();
    ASSERT_TRUE(Settle([&] { return controller->RunningOperation().IsCompleted(); }));
    Frames(5);
    EXPECT_EQ(GroupLoads(mark), 1u);
    EXPECT_EQ(MasterIds().size(), 3u);

    controller->OnApplicationPause(false);
    // The panel is hidden before another frame runs. The count staying at 1 shows that the return
    // does not load by itself while the panel is going away.
    panel->SetVisible(false);
    Frames(5);
    EXPECT_EQ(GroupLoads(mark), 1u) << "a hidden panel is not reloaded";
}

TEST_F(ImportControllerTest, ThreeStudentsWithTheSecondFailingAddTheOthersWithOneDialogAndOneEnd)
{
    controller->textLookup = TextOf;
    OpenPanel();
    // The failing student stands between two good ones: s2 shows that earlier work is kept, s5
    // that the import goes on after the failure.
    sync->failing = {"s3"};
    // The rows are copied out while the panel is open, because closing it empties the list they
    // come from.
    std::vector<ProfileViewData> rows{*Row("s2"), *Row("s3"), *Row("s5")};
    panel->onProfileImport.Invoke(rows);
    Frame();
    EXPECT_FALSE(panel->Visible()) << "the panel closes at once";
    EXPECT_FALSE(controller->Importing());
    ASSERT_TRUE(Settle([&] { return !dialogs->requests.empty(); }));
    EXPECT_TRUE(spinner->Sources().empty()) << "the dialog takes the spinner's place";
    EXPECT_EQ(dialogs->requests[0].title, TextOf(ProfileImportController::TitleKey));
    EXPECT_EQ(dialogs->requests[0].message, TextOf(ProfileImportController::NoConnexionKey));
    EXPECT_EQ(dialogs->requests[0].ok, TextOf(ProfileImportController::OkKey));
    EXPECT_FALSE(dialogs->requests[0].cancel.has_value());
    Frames(5);
    EXPECT_EQ(imported, 0) << "the import waits for the answer";
    EXPECT_EQ(profiles->Get("s5"), nullptr);
    dialogs->AnswerAll();
    ASSERT_TRUE(Settle([&] { return imported == 1; }));
    // Runs on well past the end, so that a second end event or a second dialog would be caught by
    // the counts below.
    Frames(60);
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(dialogs->requests.size(), 1u);
    EXPECT_NE(profiles->Get("s2"), nullptr);
    EXPECT_EQ(profiles->Get("s3"), nullptr);
    ASSERT_NE(profiles->Get("s5"), nullptr);
    EXPECT_EQ(ProfileExtensions::GetCultureName(*profiles->Get("s5")), "fr");
    EXPECT_NE(ProfileExtensions::GetAvatar(*profiles->Get("s5")), "a2") << "the last picture is never drawn";
    EXPECT_TRUE(spinner->Sources().empty());
    EXPECT_EQ(panel->ViewState(), ProfileImportView::State::Ready);
}

TEST_F(ImportControllerTest, TheSpinnerStaysAtLeastOneSecond)
{
    OpenPanel();
    // Read before the import starts, so the measured span covers the whole time the spinner is up.
    // The 1e-6 below absorbs rounding in the difference of two doubles.
    const double started = Platform::Core::Time::timeAsDouble();
    panel->onProfileImport.Invoke({*Row("s2")});
    EXPECT_FALSE(spinner->Sources().empty());
    ASSERT_TRUE(Settle([&] { return imported == 1; }));
    EXPECT_GE(Platform::Core::Time::timeAsDouble() - started, 1.0 - 1e-6);
    EXPECT_TRUE(spinner->Sources().empty());
}

TEST_F(ImportControllerTest, OnlyStudentsOfTheLoadedClassesAreImported)
{
    // The load fills the controller's set of known ids with s2, s3 and s5; s1 is not among them,
    // so the import skips it and still ends once.
    OpenPanel();
    ProfileViewData stranger;
    stranger.id = "s1"; // "ana", of another teacher's class
    stranger.name = "ana";
    const int before = sync->synchronized;
    panel->onProfileImport.Invoke({stranger});
    ASSERT_TRUE(Settle([&] { return imported == 1; }));
    EXPECT_EQ(sync->synchronized, before);
    EXPECT_EQ(profiles->Get("s1"), nullptr);
    EXPECT_TRUE(dialogs->requests.empty());
}

TEST_F(ImportControllerTest, TheBackKeyClosesThePanelOnlyWithoutAPendingDialog)
{
    OpenPanel();
    // Requested by the test itself, since a pending dialog of whatever origin must keep the key
    // from the panel.
    auto pending = dialogs->RequestChoice("t", "m", "ok", std::nullopt);
    Platform::Input::InputInjector input;
    input.PressKey(Platform::Input::KeyCode::Escape);
    Frame();
    // The key has to be released and a frame run, or the second press further down would not count
    // as a new one.
    input.ReleaseKey(Platform::Input::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(controller->Importing());
    EXPECT_EQ(MasterIds().size(), 3u);

    dialogs->AnswerAll();
    input.PressKey(Platform::Input::KeyCode::Escape);
    Frame();
    input.ReleaseKey(Platform::Input::KeyCode::Escape);
    Frame();
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(controller->Importing());
    EXPECT_TRUE(panel->profileList->Profiles().empty());
}

TEST_F(ImportControllerTest, BurstOfLaunchClicksOpensOnceAfterItSettles)
{
    const std::size_t mark = UserRequestCount();
    // The clicks come one frame apart, each within the debouncer's 0.1 s of the one before, so the
    // wait starts afresh and the panel is still closed after the third.
    for (int i = 0; i < 3; ++i) {
        launch->onClick().Invoke();
        Frame();
    }
    EXPECT_FALSE(controller->Importing()) << "not before 100 ms without a click";
    Frames(8);
    EXPECT_TRUE(controller->Importing());
    ASSERT_TRUE(Settle([&] { return controller->RunningOperation().IsCompleted(); }));
    // Further frames would let a second opening from the same burst send its own request.
    Frames(10);
    EXPECT_EQ(GroupLoads(mark), 1u);
}

TEST_F(ImportControllerTest, AnImportCutShortByTheControllersEndTouchesNoView)
{
    OpenPanel();
    std::vector<ProfileViewData> rows{*Row("s2"), *Row("s5")};
    panel->onProfileImport.Invoke(rows);
    Frame();
    // A copy, because RunningOperation returns a reference into the controller, which is destroyed
    // before the task is looked at again.
    const auto operation = controller->RunningOperation();
    ASSERT_FALSE(operation.IsCompleted());
    // The import has already closed the panel, so it is put by hand into a state the controller
    // would not leave it in. A late set-down would then show as a change.
    panel->SetViewState(ProfileImportView::State::Waiting);
    panel->SetVisible(true);
    Frame();
    const auto shownBefore = panel->profileList->Profiles().size();
    Platform::Engine::World::Destroy(controller->gameObject());
    Frame();
    ASSERT_TRUE(Settle([&] { return operation.IsCompleted(); }));
    // Gives steps that are delayed, such as the spinner's minimum time, the chance to run after
    // the controller has gone.
    Frames(80);
    EXPECT_EQ(imported, 0);
    EXPECT_EQ(profiles->Get("s5"), nullptr) << "the rows after the end are not tried";
    EXPECT_EQ(panel->ViewState(), ProfileImportView::State::Waiting) << "the panel is left as it was";
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->profileList->Profiles().size(), shownBefore);
    EXPECT_TRUE(spinner->Sources().empty()) << "the spinner is not held by a controller that is gone";
    EXPECT_TRUE(dialogs->requests.empty());
}

} // namespace
} // namespace Mirabon::AccountServices::Profiles
