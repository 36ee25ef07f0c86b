// The carousel's controller, the editor panel's controller and the profile
// view refreshers, over a real profile collection and the real views.
#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/screens/OneFrameSyncProfileManager.h"
#include "accounts/screens/ProfileEditorController.h"
#include "accounts/screens/ProfileSelectorController.h"
#include "accounts/screens/ProfileViewRefreshers.h"
#include "accounts/views/ProfileNameView.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/async/TaskLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"

#include <gtest/gtest.h>

#include <set>

namespace Mirabon::AccountServices::Profiles {
namespace {

namespace QP = Quillet::Profiles;
namespace T = Templates;
using Testing::ViewsTest;

// A signed-in user that the test changes.
class LoginStub final : public HLDN::LoginAccess::ILoginAccessController {
public:
    HLDN::LoginAccess::LoginAccessUserCallback& OnCurrentUserChanged() override { return changed; }
    HLDN::LoginAccess::UserPtr CurrentUser() const override { return user; }
    bool LoggedIn() const override { return user != nullptr; }
    bool LoggingIn() const override { return false; }
    bool SessionExpired() const override { return false; }
    Platform::Async::Task<HLDN::LoginAccess::UserPtr> RefreshSession(Platform::Async::CancellationToken) override
    {
        // Refresh, login and logout all finish at once with the present user and change nothing;
        // even Logout leaves the user in place. SignIn is the way to change it.
        return Platform::Async::FromResult(user);
    }
    Platform::Async::Task<HLDN::LoginAccess::UserPtr> Login(Platform::Async::CancellationToken) override
    {
        return Platform::Async::FromResult(user);
    }
    Platform::Async::Task<HLDN::LoginAccess::UserPtr> Logout(Platform::Async::CancellationToken, bool) override
    {
        return Platform::Async::FromResult(user);
    }
    void LoadSession() override {}
    // Passing null signs the user out.
    void SignIn(HLDN::LoginAccess::UserPtr next)
    {
        // The user is stored before the callback runs, so a listener that asks CurrentUser gets
        // the same user as the one it was handed.
        user = std::move(next);
        changed.Invoke(user);
    }
    HLDN::LoginAccess::UserPtr user;
    HLDN::LoginAccess::LoginAccessUserCallback changed;
};

// The last name is fixed, so a first name "Ines" is shown as "Ines Roy".
std::shared_ptr<HLDN::Backend::UserBackend::UserTeacherInfo> Teacher(const std::string& id, const std::string& first)
{
    auto t = std::make_shared<HLDN::Backend::UserBackend::UserTeacherInfo>();
    t->id = id;
    t->first_name = first;
    t->last_name = "Roy";
    return t;
}

// A view that keeps what it was given.
class RecordingView final : public hldn::ViewSystem::View, public IProfileView {
public:
    ProfileViewData Profile() const override { return data; }
    void SetProfile(const ProfileViewData& p) override
    {
        data = p;
        ++sets;
    }
    // Public so that a test can put stale values in first and prove that a refresher overwrites
    // them.
    ProfileViewData data;
    // Tells a view that was never filled from one filled with an empty record, and shows a second
    // write of equal data, which comparing data could not.
    int sets = 0;
};

struct ScreensTest : ViewsTest {
    std::shared_ptr<QP::ProfileManager> profiles = std::make_shared<QP::ProfileManager>(20);
    std::shared_ptr<ProfileAvatarBundle> bundle = Bundle(3);
    std::shared_ptr<LoginStub> login = std::make_shared<LoginStub>();

    std::shared_ptr<QP::Profile> Held(const std::string& id, const std::string& nickname,
                                      const std::string& avatar = "a1")
    {
        auto p = std::make_shared<QP::Profile>(id, nickname);
        // The avatar is set before the profile is added, so listeners to the collection meet a
        // finished profile. The default key "a1" belongs to the bundle's picture at index 1.
        ProfileExtensions::SetAvatar(*p, avatar);
        profiles->Add(p);
        return p;
    }
    std::shared_ptr<RecordingView> NewView(const char* name)
    {
        return T::Panel(name, root->transform(), 0, 0, 10, 10)->AddComponent<RecordingView>();
    }
};

struct SelectorControllerTest : ScreensTest {
    std::shared_ptr<ProfileSelectorView> selector;
    std::shared_ptr<ProfileSelectorController> controller;
    std::vector<std::string> selectedEvents;

    // Profiles held, and a current one set, before this call are what the controller finds when it
    // starts. Later additions are seen at its next refresh, which the tests trigger with a
    // sign-in.
    void Build()
    {
        auto go = T::Panel("Selector", root->transform(), 0, 0, 640, 200);
        // Inactive until the view and controller have all their references, as both sit on this
        // one object.
        go->SetActive(false);
        selector = go->AddComponent<ProfileSelectorView>();
        auto button = [&](const char* name, float x) {
            auto b = T::Panel(name, go->transform(), x, 0, 40, 40);
            b->AddComponent<Platform::Ui::Image>();
            return b->AddComponent<Platform::Ui::Button>();
        };
        selector->previous = button("Previous", 0);
        selector->next = button("Next", 100);
        selector->launch = button("Launch", 200);
        auto avatarObject = T::Panel("Avatar", go->transform(), 300, 0, 40, 40);
        selector->avatar = avatarObject->AddComponent<ProfileAvatarView>();
        selector->avatar->image = avatarObject->AddComponent<Platform::Ui::Image>();
        selector->name = T::Panel("Name", go->transform(), 400, 0, 40, 40)->AddComponent<ProfileNameView>();
        selector->name->text = selector->name->gameObject()->AddComponent<Platform::Ui::Label>();
        controller = go->AddComponent<ProfileSelectorController>();
        controller->loginAccess = login;
        controller->profileManager = profiles;
        controller->profileAvatarBundle = bundle;
        controller->profileSelectorView = selector;
        // Subscribed before activation so that a selection made while the controller starts is
        // recorded too. A null selection is written as "-", which keeps it apart from no event at
        // all.
        profiles->onSelected().Add(
            [this](const std::shared_ptr<QP::IProfile>& p) { selectedEvents.push_back(p ? p->Id() : "-"); });
        go->SetActive(true);
        Frame();
    }
    // Ids in carousel order, so comparing them checks the sorting by nickname.
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (const auto& p : selector->Profiles()) {
            ids.push_back(p.id);
        }
        return ids;
    }
};

TEST_F(SelectorControllerTest, WithoutProfilesTheCarouselIsEmptyAndNothingBecomesCurrent)
{
    Build();
    EXPECT_TRUE(selector->Profiles().empty());
    // -1 is the index of an empty carousel, so 0 always means a real first entry.
    EXPECT_EQ(selector->profileIndex(), -1);
    EXPECT_EQ(profiles->Current(), nullptr);
    EXPECT_TRUE(selectedEvents.empty());
    EXPECT_FALSE(selector->launch->gameObject()->activeSelf()) << "the carousel hides its controls";
}

TEST_F(SelectorControllerTest, WithoutACurrentProfileTheFirstByNicknameBecomesCurrentAndShowsSelected)
{
    Held("p1", "Zoe");
    Held("p2", "Ann");
    // The key "nobody" matches no picture in the bundle; the profile must still take its place in
    // the carousel, with a null avatar.
    Held("p3", "Bob", "nobody");
    Build();
    ASSERT_NE(profiles->Current(), nullptr);
    EXPECT_EQ(profiles->Current()->Id(), "p2");
    // Exactly one event: the controller selects the first profile once, without passing through
    // others. By nickname the order is Ann, Bob, Zoe, hence p2, p3, p1.
    EXPECT_EQ(selectedEvents, std::vector<std::string>{"p2"});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"p2", "p3", "p1"}));
    EXPECT_EQ(selector->ProfileId(), "p2");
    EXPECT_EQ(selector->Profiles()[0].avatar, bundle->GetAvatarAt(1));
    EXPECT_EQ(selector->Profiles()[1].avatar, nullptr) << "an avatar key that names no picture";
    EXPECT_FALSE(selector->Profiles()[0].interactable);
}

TEST_F(SelectorControllerTest, AnotherUserRefreshesTheCarouselAndAStillHeldCurrentStays)
{
    Held("p1", "Ann");
    const auto bea = Held("p2", "Bea");
    // Bea is made current before the build although Ann sorts first, which shows that the
    // controller keeps a current profile it finds.
    profiles->SetCurrent(bea);
    Build();
    // Drops whatever starting up recorded, so that the check below covers the sign-in alone.
    selectedEvents.clear();
    EXPECT_EQ(selector->ProfileId(), "p2");
    Held("p3", "Abe");
    // The sign-in makes the carousel read the collection again. Abe now sorts first, so Bea moves
    // from index 1 to index 2; the selection has to follow her id and not her old position, and
    // without a selection event.
    login->SignIn(Teacher("t1", "Ines"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"p3", "p1", "p2"}));
    EXPECT_EQ(profiles->Current()->Id(), "p2");
    EXPECT_EQ(selector->ProfileId(), "p2");
    EXPECT_TRUE(selectedEvents.empty());

    profiles->Remove(bea);
    // Bea is gone, which leaves Abe and Ann; the refresh finds the current profile no longer held
    // and falls back to Abe, p3.
    login->SignIn(Teacher("t2", "Olga"));
    EXPECT_EQ(profiles->Current()->Id(), "p3") << "a current profile no longer held gives way to the first";
}

TEST_F(SelectorControllerTest, ChoosingInTheCarouselMakesCurrentWhichASelectedRefresherShowsAtOnce)
{
    Held("p1", "Ann");
    Held("p2", "Bea");
    Build();
    auto view = NewView("Current");
    CurrentProfileSelectedViewRefresher refresher(profiles, bundle, {view});
    // Initialize fills the view at once with the current profile, Ann, whom the controller chose
    // on starting. Later changes reach the view through the manager's events.
    refresher.Initialize();
    EXPECT_EQ(view->data.id, "p1");
    selector->Next();
    EXPECT_EQ(profiles->Current()->Id(), "p2");
    // No frame is stepped between Next and this check, so the whole path from carousel through
    // controller and manager to refresher has to run synchronously.
    EXPECT_EQ(view->data.id, "p2");
    EXPECT_EQ(view->data.name, "Bea");
    EXPECT_FALSE(view->data.interactable);

    // Just the controller component is destroyed; the carousel view stays alive and can still be
    // moved, so the check shows that the controller dropped its subscription.
    Platform::Engine::World::Destroy(controller.get());
    Frame();
    selector->Next();
    EXPECT_EQ(profiles->Current()->Id(), "p2") << "a destroyed controller no longer follows the carousel";
}

struct EditorControllerTest : ScreensTest {
    std::shared_ptr<ProfileEditorView> editor;
    // Wraps the same collection that Held fills, so a test can hold profiles directly while the
    // controller updates them through a synchronisation.
    std::shared_ptr<Testing::OneFrameSyncProfileManager> sync =
        std::make_shared<Testing::OneFrameSyncProfileManager>(profiles);
    int updates = 0;

    void Build()
    {
        auto go = T::Panel("Editor", root->transform(), 0, 0, 640, 480);
        go->SetActive(false);
        editor = go->AddComponent<ProfileEditorView>();
        // All buttons share one spot, which is harmless here because the tests invoke the panel's
        // events and do not click.
        auto b = [&](const char* name) {
            auto o = T::Panel(name, go->transform(), 0, 0, 40, 40);
            o->AddComponent<Platform::Ui::Image>();
            return o->AddComponent<Platform::Ui::Button>();
        };
        editor->overlay = b("Overlay");
        editor->validate = b("Validate");
        editor->close = b("Close");
        auto field = T::Panel("Name", go->transform(), 20, 20, 360, 40);
        editor->profileName = field->AddComponent<Platform::Ui::InputField>();
        editor->profileName->SetTextComponent(
            T::Panel("Text", field->transform(), 0, 0, 360, 40)->AddComponent<Platform::Ui::Label>());
        // No avatar chooser is attached to this panel, so the picture confirmed is the one in the
        // record given to SetProfile.
        editor->avatarBundle = bundle;
        auto controllerObject = T::Panel("EditorController", root->transform(), 0, 0, 1, 1);
        auto controller = controllerObject->AddComponent<ProfileEditorController>();
        controller->profileManager = sync;
        // Both fields are set before the next frame is stepped, so the controller does not run a
        // frame without them.
        controller->view = editor;
        go->SetActive(true);
        Frame();
        // Each test starts from a hidden panel, and Confirm shows it when needed.
        editor->SetVisible(false);
        Frames(2);
        // Subscribed last, so the count covers what the test does and not what happened during the
        // build.
        profiles->onUpdated().Add([this](const std::shared_ptr<QP::IProfile>&) { ++updates; });
    }
    // An avatar index below 0 confirms a record without a picture.
    void Confirm(const std::string& id, const std::string& name, int avatar)
    {
        ProfileViewData record;
        record.id = id;
        record.name = name;
        record.avatar = avatar < 0 ? nullptr : bundle->GetAvatarAt(avatar);
        editor->SetProfile(record);
        // The panel must be visible when the event is raised, since a hidden one confirms nothing.
        editor->SetVisible(true);
        Frame();
        // Raises the event directly with the panel as its argument, the way a confirmed panel
        // would report itself, without going through the validate button.
        editor->onValidate.Invoke(*editor);
    }
};

TEST_F(EditorControllerTest, ConfirmingHidesThePanelAtOnceWhateverTheUpdateDoes)
{
    const auto ann = Held("p1", "Ann", "a0");
    const auto bob = Held("p2", "Bob", "a0");
    // Set before the build; p2's synchronisation fails while p1's succeeds, so one loop covers
    // both endings.
    sync->failing = {"p2"};
    Build();
    for (const auto& [profile, succeeds] : {std::pair{ann, true}, std::pair{bob, false}}) {
        SCOPED_TRACE(profile->Id());
        // The counter runs on across both passes, so each pass compares with its own starting
        // value.
        const int before = updates;
        Confirm(profile->Id(), "New " + profile->Nickname(), 2);
        EXPECT_FALSE(editor->Visible()) << "before the update ends";
        // The new name is already in the profile before synchronisation ends, for the failing one
        // too. The expected text is spelled out from the id because Nickname() has changed by now.
        EXPECT_EQ(profile->Nickname(), "New " + std::string(profile->Id() == "p1" ? "Ann" : "Bob"));
        EXPECT_EQ(ProfileExtensions::GetAvatar(*profile), "a2");
        // Gives the synchronisation, which takes a frame, time to end before the announcements are
        // counted.
        Frames(3);
        EXPECT_FALSE(editor->Visible());
        EXPECT_EQ(updates - before, succeeds ? 1 : 0) << "announced only after a synchronisation that succeeded";
    }
}

TEST_F(EditorControllerTest, ARecordWithoutAPictureRenamesAndKeepsTheAvatarKey)
{
    // A key that no picture of this build's bundle bears gives the panel a record without a picture.
    const auto ann = Held("p1", "Ann", "from-a-newer-build");
    Build();
    // The index -1 gives a record with a null avatar. The controller must read that as no change
    // of picture: writing an empty key would lose the one a newer build understands.
    Confirm("p1", "Annie", -1);
    Frames(3);
    EXPECT_EQ(ann->Nickname(), "Annie");
    EXPECT_EQ(ProfileExtensions::GetAvatar(*ann), "from-a-newer-build");
    EXPECT_EQ(updates, 1);
}

TEST_F(EditorControllerTest, AHiddenPanelConfirmsNothing)
{
    // The build leaves the panel hidden and this test does not show it, which is the one
    // difference from Confirm.
    const auto ann = Held("p1", "Ann", "a0");
    Build();
    ProfileViewData record;
    record.id = "p1";
    record.name = "Changed";
    editor->SetProfile(record);
    // The record holds a valid id and a changed name, so nothing but the hidden state can stop the
    // update.
    editor->onValidate.Invoke(*editor);
    Frames(3);
    EXPECT_EQ(ann->Nickname(), "Ann");
    // Checked besides the nickname, because an update that rewrote the same name would go
    // unnoticed there.
    EXPECT_EQ(updates, 0);
}

TEST_F(ScreensTest, AProfileRefresherIgnoresOtherProfilesAndACurrentOneShowsTheLastUpdated)
{
    const auto ann = Held("p1", "Ann");
    const auto bob = Held("p2", "Bob");
    profiles->SetCurrent(ann);
    auto rowView = NewView("Row");
    auto currentView = NewView("Current");
    // Bound to Bob although Ann is current, so the two refreshers start with different profiles
    // and cannot pass for each other.
    ProfileViewRefresher row(profiles, bob, bundle, {rowView});
    CurrentProfileViewRefresher current(profiles, bundle, {currentView});
    row.Initialize();
    current.Initialize();
    EXPECT_EQ(rowView->data.id, "p2");
    // Initialize fills the view exactly once; the counter then serves as the baseline for the
    // foreign update below.
    EXPECT_EQ(rowView->sets, 1);
    EXPECT_EQ(currentView->data.id, "p1");

    ann->SetNickname("Anna");
    // Changing the nickname alone tells nobody; Update raises the event that the refreshers
    // follow.
    profiles->Update(ann);
    EXPECT_EQ(rowView->sets, 1) << "another profile's update";
    EXPECT_EQ(currentView->data.name, "Anna");
    bob->SetNickname("Bobby");
    profiles->Update(bob);
    EXPECT_EQ(rowView->data.name, "Bobby");
    // Ann is still the manager's current profile here. The refresher takes the profile from the
    // update event and does not ask which one is current.
    EXPECT_EQ(currentView->data.id, "p2") << "whichever profile was updated, current or not";

    auto added = NewView("Added");
    row.Add(added);
    // A view added after Initialize is filled straight away, without waiting for the next update.
    EXPECT_EQ(added->data.name, "Bobby");
    // Taken out before Dispose, so the final check covers a removed view as well as one still
    // attached when the refresher ended.
    row.Remove(added);
    row.Dispose();
    bob->SetNickname("Robert");
    profiles->Update(bob);
    EXPECT_EQ(rowView->data.name, "Bobby") << "after Dispose the views keep what they show";
    EXPECT_EQ(added->data.name, "Bobby");
}

TEST_F(ScreensTest, AProfileRefresherForAProfileNotHeldLeavesItsViewsUnfilled)
{
    Held("p1", "Ann");
    auto view = NewView("Row");
    // The collection holds p1, so it is not empty; p9 was never added. The refresher must find
    // that out by itself and leave the view untouched.
    ProfileViewRefresher row(profiles, std::make_shared<QP::Profile>("p9", "Gone"), bundle, {view});
    row.Initialize();
    // Zero calls, not one call with an empty record.
    EXPECT_EQ(view->sets, 0);
}

TEST_F(ScreensTest, TheUserRefresherShowsTheSignedInUserAndEmptyTextsWithoutOne)
{
    auto view = NewView("User");
    // Stale values first: a new view's texts are empty anyway, so without them the checks below
    // would pass even if the refresher wrote nothing.
    view->data.id = "stale";
    view->data.name = "stale";
    ProfileUserViewRefresher refresher(login, {view});
    refresher.Initialize();
    EXPECT_EQ(view->data.id, "");
    EXPECT_EQ(view->data.name, "");
    EXPECT_EQ(view->data.avatar, nullptr);
    EXPECT_FALSE(view->data.interactable);
    EXPECT_TRUE(view->data.groups.empty());
    login->SignIn(Teacher("t1", "Ines"));
    EXPECT_EQ(view->data.id, "t1");
    EXPECT_EQ(view->data.name, "Ines Roy");
    // Signing out after a user was shown must clear the texts again, which is a different path
    // from starting without a user.
    login->SignIn(nullptr);
    EXPECT_EQ(view->data.name, "");
    refresher.Dispose();
    login->SignIn(Teacher("t2", "Olga"));
    // The empty name from the sign-out remains, so Olga's sign-in did not reach the view after
    // Dispose.
    EXPECT_EQ(view->data.name, "");
}

} // namespace
} // namespace Mirabon::AccountServices::Profiles
