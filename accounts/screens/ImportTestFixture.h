/*
 * Runs the import controller against real collaborators and lets a test decide when dialogs are
 * answered and which synchronisations fail. SetUp builds upwards: backend data, screen and canvas,
 * the synchroniser factory, the manager over it, then the panel and the controller that use them.
 * After that nothing moves by itself: a test acts on the controller or the panel, steps the loop
 * with Frame or Settle, and reads the rows, the dialog requests, the log lines and the counters.
 * TearDown takes the world down before the manager and the backend it relies on.
 */
#pragma once
// Fixture of the import controller's tests: the user backend's loopback
// stand-in signed in as the teacher "kid" (class g1 "CM1": s2 "bea", s3 "cyd";
// class g4 "CM2b": s3 "cyd", s5 "bea"), the real synchronised profile manager
// over the user-backend synchroniser, the real import panel, a spinner and a
// dialog manager whose requests stay pending until answered.

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/sync/ProfileSynchronizerManager.h"
#include "accounts/profiles/sync/ProfileUserBackendSynchronizer.h"
#include "accounts/profiles/sync/ProfileUserService.h"
#include "accounts/profiles/sync/SchoolSyncPeers.h"
#include "accounts/profiles/sync/SyncTypes.h"
#include "accounts/screens/IUserDialogManager.h"
#include "accounts/screens/ImportPanelLayout.h"
#include "accounts/screens/ProfileImportController.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileImportView.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/views/spinners/SpinnerView.h"
#include "platform/async/CompletionSource.h"
#include "platform/core/Log.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"

#include <set>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles::Testing {

namespace QP = Quillet::Profiles;

// Choice requests stay pending until the test answers them.
class PendingDialogs final : public Dialogs::IUserDialogManager {
public:
    struct Request {
        std::string title, message, ok;
        std::optional<std::string> cancel;
        // Shared, so copying or moving a request when the vector grows keeps the one source behind
        // the task its caller holds.
        std::shared_ptr<Platform::Async::CompletionSource<bool>> answer;
    };
    // Answered requests stay in the vector and are left out of the count here: after two requests
    // and one answer this returns 1, while requests.size() is still 2.
    int RequestCount() const override
    {
        int pending = 0;
        for (const auto& r : requests) {
            pending += r.answer->GetTask().IsCompleted() ? 0 : 1;
        }
        return pending;
    }
    // The task returned completes when the stored source gets its result. The texts are kept with
    // it, so a test can check what the dialog would have shown.
    Platform::Async::Task<bool> RequestChoice(const std::string& title, const std::string& message,
                                              const std::string& ok, const std::optional<std::string>& cancel) override
    {
        requests.push_back({title, message, ok, cancel, std::make_shared<Platform::Async::CompletionSource<bool>>()});
        return requests.back().answer->GetTask();
    }
    // Gives each pending request the ok answer and leaves earlier answers as they are. The import
    // controller polls for the answer, so a test has to step frames before the import goes on.
    void AnswerAll()
    {
        for (auto& r : requests) {
            if (!r.answer->GetTask().IsCompleted()) {
                r.answer->TrySetResult(true);
            }
        }
    }
    std::vector<Request> requests;
};

// The real synchronised manager, failing the synchronisation of the ids told.
class FailingSyncProfileManager final : public QP::Synchronization::SyncProfileManager {
public:
    using SyncProfileManager::Synchronize;
    using SyncProfileManager::SyncProfileManager;
    // Calls are counted before the failure check, so the counter includes the failing ones. A
    // failing id never reaches the base implementation and its synchroniser. The using-declaration
    // above keeps the base's other overloads visible, which this override would otherwise hide by
    // name.
    Platform::Async::Task<std::shared_ptr<QP::IProfile>> Synchronize(std::shared_ptr<QP::IProfile> profile,
                                                                     Platform::Async::CancellationToken token) override
    {
        ++synchronized;
        if (failing.contains(profile->Id())) {
            return Fail(profile);
        }
        return SyncProfileManager::Synchronize(std::move(profile), std::move(token));
    }
    // Looked up at each call, so a test can add or erase ids between two imports.
    std::set<std::string> failing;
    int synchronized = 0;

private:
    static Platform::Async::Task<std::shared_ptr<QP::IProfile>> Fail(std::shared_ptr<QP::IProfile> profile)
    {
        // Waiting a frame first makes the failure arrive through the awaited task, after the
        // caller has suspended. The profile is taken by value because the message needs it after
        // that wait.
        co_await Platform::Async::NextFrame();
        throw std::runtime_error("no synchronisation for " + profile->Id());
    }
};

class ImportControllerTest : public Sync::Testing::SchoolSyncPeers {
protected:
    void SetUp() override
    {
        // The base goes first, since the lines below already use the user backend it prepares.
        SchoolSyncPeers::SetUp();
        RegisterProfileMetadataTypes();
        Sync::RegisterSyncTypes();
        // This student has the same name as s2, and s3 is in both classes. Four memberships
        // therefore give three rows, two of them with equal names, which exercises both the
        // merging and the order of ties.
        users.AddStudent({"s5", "bea"});
        users.AddGroup({"g4", "CM2b", "W2", {"kid"}, {"s3", "s5"}});

        // The same size as the import panel, and the canvas root is stretched over it by its
        // anchors from 0 to 1, so layout coordinates match screen coordinates.
        Platform::Screen::Screen::SetSize(640, 480);
        Platform::Gui::GUI::Reset();
        Platform::Input::Input::Reset();
        Platform::Ui::Canvas::Reset();
        root = Platform::Engine::GameObject::Create("Canvas");
        root->AddComponent<Platform::Ui::Canvas>();
        root->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});

        // The factory builds a synchroniser for the profile it is given and reads the fixture's
        // members at that moment, so the fixture must outlive the manager's use of it.
        synchronizers = std::make_shared<Sync::ProfileSynchronizerManager>(
            std::make_shared<Quillet::Synchronization::FuncFactoryOf<
                std::shared_ptr<QP::IProfile>, std::shared_ptr<QP::Synchronization::ProfileSynchronizer>>>(
                [this](const std::shared_ptr<QP::IProfile>& profile)
                    -> std::shared_ptr<QP::Synchronization::ProfileSynchronizer> {
                    return std::make_shared<Sync::ProfileUserBackendSynchronizer>(
                        profile, profiles, nullptr,
                        std::make_shared<Login::Controllers::FixedUserTypeManager>(
                            Login::Controllers::UserType::Teacher),
                        students, groups, Quillet::Synchronization::SynchronizerBase::Triggers{});
                }));
        sync = std::make_shared<FailingSyncProfileManager>(
            profiles, std::make_shared<Sync::ProfileUserService>(students), synchronizers);
        // The log listener is added after the panel is built, so logs starts empty and holds only
        // what is logged from then on.
        BuildPanel();
        logToken =
            Platform::Core::LogHub::OnMessage().Add([this](const std::string& message, const std::string&,
                                                           Platform::Core::LogType) { logs.push_back(message); });
    }

    void TearDown() override
    {
        // The listener captures the fixture, so it is removed before anything else is taken down.
        Platform::Core::LogHub::OnMessage().Remove(logToken);
        Platform::Engine::World::Reset();
        Platform::Ui::Canvas::Reset();
        Platform::Input::Input::Reset();
        Platform::Gui::GUI::Reset();
        Platform::Screen::Screen::Reset();
        sync->Clear();
        SchoolSyncPeers::TearDown();
    }

    void BuildPanel()
    {
        namespace T = Templates;
        panel = T::ImportPanel(root->transform());
        Frame();
        // The panel gets one frame while visible and is then hidden, so a test begins with a
        // closed panel that has already been started.
        panel->SetVisible(false);
        Frame();

        spinner = T::Panel("Spinner", root->transform(), 600, 0, 20, 20)
                      ->AddComponent<Mirabon::Views::Spinners::SpinnerView>();
        auto launchObject = T::Panel("Launch", root->transform(), 0, 440, 80, 40);
        launchObject->AddComponent<Platform::Ui::Image>();
        launch = launchObject->AddComponent<Platform::Ui::Button>();

        auto controllerObject = Platform::Engine::GameObject::Create("ImportController");
        // The controller must stay inactive until its fields are set: its Start connects the
        // launch button only if there is one, so an earlier start would leave the clicks without
        // effect.
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<ProfileImportController>();
        controller->groupService = groups;
        controller->userDialog = dialogs;
        controller->profileManager = sync;
        controller->localeManager = locales;
        controller->spinnerView = spinner;
        controller->profileAvatarBundle = bundle;
        controller->importLaunchButton = launch;
        controller->importView = panel;
        // Counts finished imports, not imported profiles: an import of three rows adds 1.
        controller->onProfileImport.Add([this] { ++imported; });
        controllerObject->SetActive(true);
        Frame();
    }

    // One frame is 0.02 seconds, so the full second an import lasts at least takes about 50
    // frames.
    void Frame() { loop.Step(0.02); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    // The result tells whether the condition was met, so a test should check it.
    bool Settle(const std::function<bool()>& done) { return Platform::Testing::StepUntil(loop, done); }
    // Opens the panel and waits until the classes are shown.
    void OpenPanel()
    {
        // Calls the controller directly instead of clicking the launch button. A failing
        // ASSERT_TRUE below returns from this helper only, and the calling test goes on unless it
        // checks for the fatal failure itself.
        controller->OnProfileImportLaunchClicked();
        ASSERT_TRUE(Settle([&] { return controller->RunningOperation().IsCompleted(); }));
        Frame();
    }
    std::vector<std::string> MasterIds() const
    {
        std::vector<std::string> ids;
        for (const auto& r : panel->profileList->Profiles()) {
            ids.push_back(r.id);
        }
        return ids;
    }
    // The pointer leads into the list's own rows, so it should be read before the panel is filled
    // or cleared again. It is null when no row has the id.
    const ProfileViewData* Row(const std::string& id) const
    {
        for (const auto& r : panel->profileList->Profiles()) {
            if (r.id == id) {
                return &r;
            }
        }
        return nullptr;
    }
    // Counts entries equal to the whole line; a line that merely contains the text does not count.
    std::size_t LogCount(const std::string& line) const
    {
        return static_cast<std::size_t>(std::count(logs.begin(), logs.end(), line));
    }
    std::size_t GroupLoads(std::size_t from = 0) const { return CountOf(UserRequests(from), "GET /api/v2/groups"); }

    // Names the pictures a0, a1 and a2, and the name is what a new profile stores as its avatar.
    // Static, because it runs as a member initialiser while the fixture is still being
    // constructed.
    static std::shared_ptr<ProfileAvatarBundle> Bundle()
    {
        return Platform::Engine::ScriptableObject::Create<ProfileAvatarBundle>("Avatars", [](ProfileAvatarBundle& b) {
            for (int i = 0; i < 3; ++i) {
                auto t = Platform::Render::Texture::Create(4, 4);
                t->SetName("a" + std::to_string(i));
                b.avatarSprites.push_back(t);
            }
        });
    }

    std::shared_ptr<Platform::Engine::GameObject> root;
    std::shared_ptr<QP::ProfileManager> profiles = std::make_shared<QP::ProfileManager>(20);
    std::shared_ptr<Sync::ProfileSynchronizerManager> synchronizers;
    std::shared_ptr<FailingSyncProfileManager> sync;
    std::shared_ptr<PendingDialogs> dialogs = std::make_shared<PendingDialogs>();
    std::shared_ptr<HLDN::Zezireduzoziz::Glocale> fr = std::make_shared<HLDN::Zezireduzoziz::Glocale>("fr", "Français");
    // Members are initialised in the order they are declared, so fr has to stay above this one.
    std::shared_ptr<HLDN::Zezireduzoziz::LocaleManager> locales = std::make_shared<HLDN::Zezireduzoziz::LocaleManager>(
        std::make_shared<HLDN::Zezireduzoziz::LocaleSettings>(fr, fr, std::vector{fr}));
    std::shared_ptr<ProfileAvatarBundle> bundle = Bundle();
    std::shared_ptr<ProfileImportView> panel;
    std::shared_ptr<Mirabon::Views::Spinners::SpinnerView> spinner;
    std::shared_ptr<Platform::Ui::Button> launch;
    std::shared_ptr<ProfileImportController> controller;
    int imported = 0;
    std::vector<std::string> logs;
    Platform::Core::EventToken logToken = 0;
};

} // namespace Mirabon::AccountServices::Profiles::Testing
