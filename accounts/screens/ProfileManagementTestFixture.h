/*
 * Builds the management screen out of real views and a real controller, and puts scripted doubles
 * where the screen meets dialogs, synchronisation, analytics, transitions and login. A test picks
 * a capacity if it needs one, adds profiles, tells the doubles how to behave, and then calls
 * Build, which wires everything while inactive and starts the controller last. From there the test
 * acts through the helpers, steps frames until asynchronous work has ended, and reads back rows,
 * names, log lines and the doubles' records. The doubles are shared pointers held by the fixture
 * and handed to the controller, so changing one after Build takes effect on the running screen.
 */
#pragma once
// Fixture of the management screen's tests: the real list, editor, creator,
// spinner and import controller on a 640 x 480 canvas; rows carry "edit",
// "delete" and "synchronize" and a status icon; the synchronised manager's
// outcome is scripted per profile id; dialogs stay pending until answered.

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/screens/IUserDialogManager.h"
#include "accounts/screens/ProfileImportController.h"
#include "accounts/screens/ProfileManagementController.h"
#include "accounts/views/ProfileAvatarEditorView.h"
#include "accounts/views/ProfileEditorView.h"
#include "accounts/views/ProfileListItemActionView.h"
#include "accounts/views/ProfileListItemView.h"
#include "accounts/views/ProfileListView.h"
#include "accounts/views/SyncStatusTestDoubles.h"
#include "accounts/views/ViewsTestFixture.h"
#include "libs/analytics/IAnalytics.h"
#include "libs/loginaccess/ILoginAccessController.h"
#include "libs/transitions/ITransitionerManager.h"
#include "libs/views/spinners/SpinnerView.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/TaskLoop.h"
#include "platform/core/Log.h"
#include "platform/testing/StepUntil.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/synchronization/ProfileSynchronizationException.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"
#include "profiles/sync/SynchronizationException.h"
#include "libs/userbackend/BackendException.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles::Testing {

namespace QP = Quillet::Profiles;
namespace QS = Quillet::Synchronization;

// Choice requests stay pending until the test answers them.
class ScriptedDialogs final : public Dialogs::IUserDialogManager {
public:
    // The completion source is shared, so a Request copied when the vector grows still answers the
    // same pending task.
    struct Request {
        std::string title, message, ok;
        std::optional<std::string> cancel;
        std::shared_ptr<Platform::Async::CompletionSource<bool>> answer;
    };
    // Counts the requests still waiting, not those ever made: after two requests and one answer
    // this gives 1 while requests.size() stays 2.
    int RequestCount() const override
    {
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [](const Request& r) { return !r.answer->GetTask().IsCompleted(); }));
    }
    Platform::Async::Task<bool> RequestChoice(const std::string& title, const std::string& message,
                                              const std::string& ok, const std::optional<std::string>& cancel) override
    {
        // The request is stored before its task is returned, so the vector keeps the completion
        // source alive for as long as the caller awaits it.
        requests.push_back({title, message, ok, cancel, std::make_shared<Platform::Async::CompletionSource<bool>>()});
        return requests.back().answer->GetTask();
    }
    // Answers the latest request, so one must have been made first: back() on an empty vector is
    // undefined. Answered requests stay in the vector, where their texts can still be read.
    void Answer(bool yes) { requests.back().answer->TrySetResult(yes); }
    std::vector<Request> requests;
};

// Every profile's synchroniser, told its state by the test.
class ToldSynchronizers final : public QS::SynchronizerManager<std::shared_ptr<QP::IProfile>> {
public:
    // Registers the synchroniser twice: in map under the profile pointer, for the manager's own
    // lookups, and in told under the id, for the test. A second profile with the same id takes
    // over the told entry while the map keeps one entry for each pointer.
    std::shared_ptr<QS::ISynchronizerOf<std::shared_ptr<QP::IProfile>>>
    Create(const std::shared_ptr<QP::IProfile>& p) override
    {
        auto made = std::make_shared<Told>(p);
        map[p] = made;
        told[p->Id()] = made;
        return made;
    }
    std::map<std::string, std::shared_ptr<Told>> told;
};

// The real synchronised manager over a local collection; a profile's
// synchronisation succeeds at once, fails in the next frame, or waits until
// released, as told for its id.
class ScriptedSyncProfileManager final : public QP::Synchronization::SyncProfileManager {
public:
    // Fail and NetworkFail throw the same exception types and differ in the innermost cause, which
    // is null for Fail and a network exception for NetworkFail.
    enum class Outcome { Succeed, Fail, NetworkFail, Hold };
    explicit ScriptedSyncProfileManager(std::shared_ptr<QP::IProfileManager> local)
        : SyncProfileManager(std::move(local), nullptr, nullptr)
    {
    }
    using SyncProfileManager::Synchronize;
    // The outcome is read when the call is made and passed on by value, so changing outcomes later
    // affects the next call and not one already waiting. An id without an entry succeeds.
    Platform::Async::Task<std::shared_ptr<QP::IProfile>> Synchronize(std::shared_ptr<QP::IProfile> profile,
                                                                     Platform::Async::CancellationToken token) override
    {
        ++synchronized;
        const auto found = outcomes.find(profile->Id());
        // The profile is moved into the coroutine's own parameter and so survives every
        // suspension. The manager goes in as a plain pointer and must outlive a held
        // synchronisation.
        return Run(this, std::move(profile), found == outcomes.end() ? Outcome::Succeed : found->second, token);
    }
    // Clear and Remove go straight to the wrapped manager, without a call to Synchronize, so
    // neither waits for a scripted outcome.
    void Clear() override { manager->Clear(); }
    bool Remove(const std::shared_ptr<QP::IProfile>& profile) override { return manager->Remove(profile); }

    std::map<std::string, Outcome> outcomes;
    // One flag for all held profiles: setting it releases every waiting synchronisation, and it
    // stays set, so a later Hold finds its condition already met unless the test resets it.
    bool released = false;
    // Counts calls as they start, whatever their outcome, so a held or failed synchronisation is
    // included.
    int synchronized = 0;

private:
    static Platform::Async::Task<std::shared_ptr<QP::IProfile>> Run(ScriptedSyncProfileManager* self,
                                                                    std::shared_ptr<QP::IProfile> profile,
                                                                    Outcome outcome,
                                                                    Platform::Async::CancellationToken token)
    {
        if (outcome == Outcome::Hold) {
            // The condition reads the flag through self each time it is evaluated, so a test can
            // set released after the wait has begun. The token goes along, so that the wait can be
            // cancelled.
            const auto wait = Platform::Async::WaitUntil([self] { return self->released; }, token);
            co_await wait;
        } else if (outcome != Outcome::Succeed) {
            // Suspending before the throw keeps the failure out of the caller's frame: the screen
            // first sees a synchronisation under way, and then its failure. The token is not
            // consulted on this path.
            co_await Platform::Async::NextFrame();
            std::exception_ptr inner;
            if (outcome == Outcome::NetworkFail) {
                inner = std::make_exception_ptr(HLDN::Backend::BackendNetworkException("offline"));
            }
            // Three layers, from the outside in: the profile concerned, a synchronisation
            // exception in the Faulted state, and the cause. Code that tells offline from other
            // failures has to unwrap down to the third, which is null for Fail.
            throw QP::Synchronization::ProfileSynchronizationException(
                profile,
                std::make_exception_ptr(QS::SynchronizationException(QS::SynchronizationState::Faulted, inner)));
        }
        // Succeed comes here without awaiting anything; Hold comes here once its wait has ended.
        // Both give back the profile they were called with.
        co_return profile;
    }
};

class RecordingAnalytics final : public Mirabon::Analytics::IAnalytics {
public:
    void Initialize(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name) override { events.push_back(name); }
    // The property values are dropped and the suffix marks the overload: an event "open" is
    // recorded as "open", or as "open with properties" when properties came with it.
    void LogEvent(const std::string& name, const Mirabon::Analytics::AnalyticsProperties&) override
    {
        events.push_back(name + " with properties");
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, int) override {}
    void SetUserProperty(const std::string&, bool) override {}
    void SetUserID(const std::string&) override {}
    std::vector<std::string> events;
};

// Counts the transitions; runs their task only when told, else leaves the scene as it is.
class CountingTransitions final : public Mirabon::Transitions::ITransitionerManager {
public:
    int runs = 0;
    // While false, a transition is counted and ends without calling its task, so whatever the task
    // would have done to the scene does not happen.
    bool runTasks = false;
    // Both vectors grow by one with each run, so index i in either describes the same transition.
    std::vector<bool> intros, outros;
    TransitionState State() const override { return TransitionState::NONE; }
    Platform::Async::Task<> Transition(TransitionTask task, Platform::Async::CancellationToken token, bool intro,
                                       bool outro) override
    {
        ++runs;
        intros.push_back(intro);
        outros.push_back(outro);
        if (runTasks) {
            // The task is kept in a local so that it lives until the await on it has ended.
            const auto running = task(token);
            co_await running;
        }
    }
    Platform::Async::Task<> Transition(std::shared_ptr<Mirabon::Transitions::ITransitioner>, TransitionTask task,
                                       Platform::Async::CancellationToken token, bool intro, bool outro) override
    {
        // The transitioner is ignored and the call forwarded, so a run through this overload is
        // counted once, in the same records as the other.
        return Transition(std::move(task), token, intro, outro);
    }
};

// A signed-in user that changes only when the test says so.
class ChangingLogin final : public HLDN::LoginAccess::ILoginAccessController {
public:
    using UserPtr = HLDN::LoginAccess::UserPtr;
    // A test signals a change by invoking the callback itself. The queries below go on answering
    // that nobody is signed in, so the user a listener gets is the one passed to the callback.
    HLDN::LoginAccess::LoginAccessUserCallback& OnCurrentUserChanged() override { return changed; }
    UserPtr CurrentUser() const override { return nullptr; }
    bool LoggedIn() const override { return false; }
    bool LoggingIn() const override { return false; }
    bool SessionExpired() const override { return false; }
    Platform::Async::Task<UserPtr> RefreshSession(Platform::Async::CancellationToken) override { return None(); }
    Platform::Async::Task<UserPtr> Login(Platform::Async::CancellationToken) override { return None(); }
    Platform::Async::Task<UserPtr> Logout(Platform::Async::CancellationToken, bool) override { return None(); }
    void LoadSession() override {}
    HLDN::LoginAccess::LoginAccessUserCallback changed;

private:
    // Stands behind refresh, login and logout alike: each ends with a null user and leaves the
    // changed callback uninvoked.
    static Platform::Async::Task<UserPtr> None() { co_return nullptr; }
};

namespace T = Templates;

struct ManagementTest : ViewsTest {
    std::shared_ptr<QP::ProfileManager> local = std::make_shared<QP::ProfileManager>(20);
    // Before Build: a manager that holds at most this many profiles.
    void UseCapacity(int capacity)
    {
        // Both managers are replaced together, because the synchronised one wraps the local one it
        // was constructed with. Profiles added earlier stay behind in the old manager, so this has
        // to come before Add as well as before Build.
        local = std::make_shared<QP::ProfileManager>(capacity);
        sync = std::make_shared<ScriptedSyncProfileManager>(local);
    }
    // Members are initialised in the order of their declaration, so local has to stay declared
    // above sync, which wraps it.
    std::shared_ptr<ScriptedSyncProfileManager> sync = std::make_shared<ScriptedSyncProfileManager>(local);
    std::shared_ptr<ToldSynchronizers> synchronizers = std::make_shared<ToldSynchronizers>();
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<CountingTransitions> transitions = std::make_shared<CountingTransitions>();
    std::shared_ptr<ChangingLogin> login = std::make_shared<ChangingLogin>();
    std::shared_ptr<ProfileAvatarBundle> bundle = Bundle(3);
    std::shared_ptr<ProfileManagementController> screen;
    std::shared_ptr<ProfileListView> list;
    std::shared_ptr<ProfileEditorView> editor;
    std::shared_ptr<ProfileEditorView> creator;
    std::shared_ptr<Mirabon::Views::Spinners::SpinnerView> spinner;
    std::shared_ptr<ProfileImportController> import;
    std::shared_ptr<Platform::Ui::Button> importLaunch;
    std::vector<std::string> logs;
    Platform::Core::EventToken logToken = 0;

    ManagementTest()
    {
        // Keeps the text of each message whatever its type. The handler captures this, so it must
        // be removed before the fixture goes away.
        logToken = Platform::Core::LogHub::OnMessage().Add(
            [this](const std::string& m, const std::string&, Platform::Core::LogType) { logs.push_back(m); });
    }
    // The log hub is global and outlives the test; a handler left behind would write into a
    // destroyed fixture.
    ~ManagementTest() override { Platform::Core::LogHub::OnMessage().Remove(logToken); }

    // A held profile with its synchroniser; classes by name, "local" for the local class.
    std::shared_ptr<QP::Profile> Add(const std::string& id, const std::string& name,
                                     std::vector<std::string> classes = {})
    {
        auto p = std::make_shared<QP::Profile>(id, name);
        for (const auto& c : classes) {
            if (c == "local") {
                ProfileExtensions::AddLocalGroup(*p);
            } else {
                HLDN::Backend::UserBackend::GroupInfo group;
                // A class "3A" becomes a group with id "g-3A" and name "3A", so a test can derive
                // the id from the name it passed.
                group.id = "g-" + c;
                group.name = c;
                ProfileExtensions::AddGroup(*p, group);
            }
        }
        ProfileExtensions::SetAvatar(*p, "a0");
        // The profile goes into the local manager directly and is complete by then, with groups
        // and avatar set, so whoever reacts to the addition sees its final content.
        local->Add(p);
        // Without this, told would have no entry for the id and the test could not set the
        // profile's synchronisation state.
        synchronizers->Create(p);
        return p;
    }

    std::shared_ptr<Platform::Ui::Button> MakeButton(Platform::Engine::Transform& parent, const char* name, float x,
                                                     float y, float w, float h)
    {
        auto b = T::Panel(name, parent, x, y, w, h);
        b->AddComponent<Platform::Ui::Image>();
        return b->AddComponent<Platform::Ui::Button>();
    }

    // Called once for the editor and once for the creator, so both panels have the same layout.
    // The 400 x 400 panel sits at 120, 40 and is centred: 120 + 400 + 120 = 640 and 40 + 400 + 40
    // = 480. The overlay fills the whole canvas, leaving a margin around the panel that belongs to
    // the overlay alone.
    std::shared_ptr<ProfileEditorView> MakeEditor(const char* name)
    {
        auto go = T::Panel(name, root->transform(), 0, 0, 640, 480);
        auto view = go->AddComponent<ProfileEditorView>();
        view->overlay = MakeButton(go->transform(), "Overlay", 0, 0, 640, 480);
        auto panel = T::Panel("Panel", go->transform(), 120, 40, 400, 400);
        panel->AddComponent<Platform::Ui::Image>();
        auto field = T::Panel("Name", panel->transform(), 20, 20, 360, 40);
        field->AddComponent<Platform::Ui::Image>();
        view->profileName = field->AddComponent<Platform::Ui::InputField>();
        view->profileName->SetTextComponent(
            T::Panel("Text", field->transform(), 0, 0, 360, 40)->AddComponent<Platform::Ui::Label>());
        view->validate = MakeButton(panel->transform(), "Validate", 20, 340, 100, 40);
        view->close = MakeButton(panel->transform(), "Close", 280, 340, 100, 40);
        auto chooser = T::Panel("Avatars", panel->transform(), 20, 80, 360, 200);
        auto avatars = chooser->AddComponent<ProfileAvatarEditorView>();
        avatars->avatar =
            T::Panel("Avatar", chooser->transform(), 130, 0, 100, 100)->AddComponent<Platform::Ui::Image>();
        avatars->previous = MakeButton(chooser->transform(), "Previous", 0, 30, 40, 40);
        avatars->next = MakeButton(chooser->transform(), "Next", 320, 30, 40, 40);
        avatars->avatarBundle = bundle;
        view->avatarEditor = avatars;
        // The panel, its avatar chooser and the controller all get the same bundle, so a texture
        // picked in one is the same object in the others.
        view->avatarBundle = bundle;
        view->spinner = T::Panel("Wait", panel->transform(), 180, 300, 20, 20)
                            ->AddComponent<Mirabon::Views::Spinners::SpinnerView>();
        return view;
    }

    void Build(bool localProfiles = true)
    {
        auto go = T::Panel("Screen", root->transform(), 0, 0, 640, 480);
        // Stays inactive while its children are created and wired, and is activated below once
        // every reference is set.
        go->SetActive(false);

        auto listObject = T::Panel("List", go->transform(), 0, 40, 640, 400);
        list = listObject->AddComponent<ProfileListView>();
        auto viewport = T::Panel("Viewport", listObject->transform(), 0, 0, 640, 400);
        auto body = T::Panel("Content", viewport->transform(), 0, 0, 640, 0);
        body->AddComponent<Platform::Ui::GridLayoutGroup>()->SetCellSize({600, T::kRowHeight});
        list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
        list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
        list->scrollRect->SetContent(body->GetComponent<Platform::Ui::RectTransform>());
        // These three names are the action strings that Act and ControlEnabled take.
        list->settings.profileListItemPrefab = RowWithIcon({"edit", "delete", "synchronize"});

        editor = MakeEditor("Editor");
        creator = MakeEditor("Creator");
        // Both panels hang under the root and not under the screen object, so activating the
        // screen further down does not activate them.
        editor->gameObject()->SetActive(false);
        creator->gameObject()->SetActive(false);
        spinner =
            T::Panel("Spinner", go->transform(), 600, 0, 20, 20)->AddComponent<Mirabon::Views::Spinners::SpinnerView>();
        importLaunch = MakeButton(go->transform(), "Import", 100, 0, 80, 40);
        auto importObject = Platform::Engine::GameObject::Create("ImportController");
        import = importObject->AddComponent<ProfileImportController>();
        import->importLaunchButton = importLaunch;

        auto screenObject = Platform::Engine::GameObject::Create("Management");
        // The controller's own object is held back separately, since the controller must not start
        // before its fields are filled and the views it drives are ready.
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<ProfileManagementController>();
        screen->settings = std::make_shared<ProfileManagementController::Settings>();
        screen->settings->localProfilesEnabled = localProfiles;
        screen->userDialog = dialogs;
        screen->loginAccess = login;
        // The controller gets the synchronised manager, while Add fills the local one beneath it;
        // both work on the same collection.
        screen->profileManager = sync;
        screen->profileSynchronizerManager = synchronizers;
        screen->profileAvatarBundle = bundle;
        screen->analytics = analytics;
        screen->spinner = spinner;
        screen->transitionerManager = transitions;
        screen->importController = import;
        screen->backButton = MakeButton(go->transform(), "Back", 0, 0, 80, 40);
        screen->createProfileButton = MakeButton(go->transform(), "Create", 200, 0, 80, 40);
        screen->profileList = list;
        screen->creatorView = creator;
        screen->editorView = editor;
        go->SetActive(true);
        Frame();
        // Hidden through the view's own call, after a frame has passed, so that the controller
        // starts from closed panels and a resting spinner.
        editor->SetVisible(false);
        creator->SetVisible(false);
        spinner->SetVisible(false);
        Frame();
        // Comes last: the list has had its frames by now, and the next one lets the controller
        // finish starting before the test goes on.
        screenObject->SetActive(true);
        Frame();
    }

    // Confirms the panel as if the name and picture had been chosen in it.
    static void Confirm(ProfileEditorView& panel, const std::string& name,
                        std::shared_ptr<Platform::Render::Texture> avatar)
    {
        // Starts from the record the panel already holds, so the id and the other fields are kept
        // and just the name and picture change. The record must be set before Confirm, which works
        // on what the panel holds.
        auto typed = panel.Profile();
        typed.name = name;
        typed.avatar = std::move(avatar);
        panel.SetProfile(typed);
        panel.Confirm();
    }

    // Suits work whose number of frames a test should not assume; Wait suits checks that nothing
    // happens during a given time.
    bool Settle(const std::function<bool()>& done, double seconds = 10.0)
    {
        return Platform::Testing::StepUntil(loop, done, seconds);
    }
    void Wait(double seconds)
    {
        // A frame counts as 0.02 seconds. Adding 0.5 rounds to the nearest whole number, so 0.3
        // seconds gives 15 frames even if the division lands just under 15. Anything below 0.01
        // seconds gives no frame at all.
        const int frames = static_cast<int>(seconds / 0.02 + 0.5);
        Frames(frames);
    }
    // Names come in the order of the list's items, so a comparison checks sorting as well as
    // content.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& item : list->ProfileItems()) {
            names.push_back(item->Profile().name);
        }
        return names;
    }
    // Asks before fetching, so an id without a row gives null rather than a lookup for an item the
    // list does not hold.
    std::shared_ptr<ProfileListItemView> Row(const std::string& id) const
    {
        return list->ContainsProfileItem(id) ? list->GetProfileItem(id) : nullptr;
    }
    void Act(const std::string& id, const std::string& action)
    {
        auto row = Row(id);
        // A failed assertion returns from this helper and not from the test, which runs on with
        // the failure recorded.
        ASSERT_TRUE(row) << id;
        // Calls the controller directly and not through the row's button, so a disabled control
        // does not stop the action. Use ControlEnabled to check that state.
        screen->RunAction(*row, action);
    }
    // False can mean no such row, no such action on it, or a disabled control. A test that expects
    // false should make sure by other means that the row is there.
    bool ControlEnabled(const std::string& id, const std::string& action) const
    {
        const auto row = Row(id);
        const auto control = row ? row->GetAction(action) : nullptr;
        return control && control->enabled();
    }
    // Compares whole lines: a message that merely contains the text is not counted.
    std::size_t LogCount(const std::string& line) const
    {
        return static_cast<std::size_t>(std::count(logs.begin(), logs.end(), line));
    }
};

} // namespace Mirabon::AccountServices::Profiles::Testing
