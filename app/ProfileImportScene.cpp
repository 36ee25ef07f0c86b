/*
 * Builds one canvas on which an import panel, a carousel and an editor work on the same set of
 * profiles. The builder first picks its services, the signed-in user's or in-memory ones, then
 * makes the views, hands them to the controllers through public fields, and activates the canvas
 * last. Imports and edits go out through the synchronising manager in `sync`; the carousel reads
 * `shown`. Results come back through two events, `onProfileImport` and `onUpdated`, whose handlers
 * log and refresh the carousel. The handlers hold weak pointers to views, controllers and
 * managers, and a component on the canvas owns the shared objects and unsubscribes when it is
 * destroyed.
 */
#include "ProfileImportScene.h"

#include "GameUserDialogManager.h"
#include "ProfileSceneParts.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/screens/ImportPanelLayout.h"
#include "accounts/screens/ProfileEditorController.h"
#include "accounts/screens/ProfileImportController.h"
#include "accounts/screens/ProfileSelectorController.h"
#include "accounts/screens/ProfileViewDataConversion.h"
#include "accounts/screens/ProfileViewRefreshers.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileAvatarEditorView.h"
#include "accounts/views/ProfileEditorView.h"
#include "accounts/views/ProfileSelectorView.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/loginaccess/ILoginAccessController.h"
#include "libs/views/spinners/SpinnerView.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/service/ProfileServiceStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"

#include <memory>
#include <optional>
#include <string>

namespace Demo {

namespace {

using namespace Mirabon::AccountServices::Profiles;
using Platform::Core::Color;
using Platform::Engine::GameObject;
using Templates::Panel;
namespace QP = Quillet::Profiles;

// Holds what the scene's controllers share, for as long as the scene lives.
class ProfileImportDemo : public Platform::Engine::Component {
public:
    // Set only without a session, as is `synchronizers`; both stay null when the real services are
    // used.
    std::shared_ptr<QP::ProfileManager> profiles;
    std::shared_ptr<QP::Synchronization::ProfileSynchronizerManager> synchronizers;
    // What the import and editor controllers change profiles through.
    std::shared_ptr<QP::Synchronization::ISyncProfileManager> sync;
    std::shared_ptr<CurrentProfileSelectedViewRefresher> carouselViews;
    // What the carousel reads and the update handler listens to. Online it is the same object as
    // `sync`; offline it is the plain manager that `sync` wraps.
    std::shared_ptr<QP::IProfileManager> shown;
    // Means something only while `listening` is true; its initial 0 is not a marker for "no
    // subscription".
    Platform::Core::EventToken updatedToken = 0;
    bool listening = false;

    // Online the profile manager comes from the project container and may outlive this canvas.
    // Without the removal its update event would go on calling the scene's handler, which logs
    // before it checks that its views still exist.
    void OnDestroy() override
    {
        if (carouselViews) {
            carouselViews->Dispose();
        }
        if (listening && shown) {
            shown->onUpdated().Remove(updatedToken);
        }
        // A second call then skips the removal, so the token is given back once.
        listening = false;
    }
};

// The signed-in user's real services, when the school services run online
// with a session: their classes, the device's synchronised profiles and the
// login controller. None offline or signed out, and the twins stand in.
struct OnlineServices {
    std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> login;
    std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> groups;
    std::shared_ptr<QP::Synchronization::ISyncProfileManager> profiles;
};

// All or nothing: one absent service, or a user not logged in, gives none. The scene therefore
// never mixes real classes with in-memory profiles, or the reverse.
std::optional<OnlineServices> SignedInServices()
{
    const auto& app = Platform::Di::ProjectContext::Container();
    if (!app) {
        return std::nullopt;
    }
    OnlineServices services{app->TryResolve<HLDN::LoginAccess::ILoginAccessController>(),
                            app->TryResolve<HLDN::Backend::UserBackend::IGroupService>(),
                            app->TryResolve<QP::Synchronization::ISyncProfileManager>()};
    // The null test on `login` has to come before `LoggedIn()`, which is called through it.
    if (!services.login || !services.login->LoggedIn() || !services.groups || !services.profiles) {
        return std::nullopt;
    }
    return services;
}

// The editor panel over the import panel's place; the "Edit" button opens it
// on a fresh record of the current profile.
std::shared_ptr<ProfileEditorView> BuildEditor(GameObject& canvas, const std::shared_ptr<ProfileAvatarBundle>& bundle)
{
    // Children are placed relative to this panel. "OK" at 24,400 with size 200 x 56 has its centre
    // at 16+24+100 = 140 and 48+400+28 = 476, the point the online test presses; moving the panel
    // or the button means changing that script.
    auto go = Panel("ProfileEditor", canvas.transform(), 16, 48, 488, 480);
    // Inactive while the views are put together; it is turned on again once the fields and the
    // start-up visibility are set.
    go->SetActive(false);
    go->AddComponent<Platform::Ui::Image>()->SetColor({0.86f, 0.93f, 0.86f, 1.0f});
    auto editor = go->AddComponent<ProfileEditorView>();
    auto field = Panel("EditorName", go->transform(), 24, 24, 440, 48);
    field->AddComponent<Platform::Ui::Image>()->SetColor(Color::white());
    editor->profileName = field->AddComponent<Platform::Ui::InputField>();
    editor->profileName->SetCharacterLimit(40);
    editor->profileName->SetTextComponent(SceneLabel(*field, "", 8, 0, 424, 48, 24));
    auto chooserObject = Panel("AvatarChooser", go->transform(), 24, 96, 440, 200);
    auto chooser = chooserObject->AddComponent<ProfileAvatarEditorView>();
    chooser->previous = PushButton(*chooserObject, "AvatarPrevious", "<", 0, 68, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    chooser->next = PushButton(*chooserObject, "AvatarNext", ">", 376, 68, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    chooser->avatar =
        Panel("AvatarPicture", chooserObject->transform(), 140, 20, 160, 160)->AddComponent<Platform::Ui::Image>();
    // The chooser and the editor share one bundle, so both look avatar keys up in the same set.
    chooser->avatarBundle = bundle;
    editor->avatarEditor = chooser;
    editor->avatarBundle = bundle;
    editor->validate = PushButton(*go, "EditorValidate", "OK", 24, 400, 200, 56, {0.2f, 0.6f, 0.3f, 1.0f});
    editor->close = PushButton(*go, "EditorClose", "Close", 264, 400, 200, 56, {0.75f, 0.25f, 0.2f, 1.0f});
    editor->SetInvisibleOnStart(true);
    go->SetActive(true);
    return editor;
}

// The tests probe this layout on the screen: the avatar covers x 776 to 904 and y 156 to 284,
// which contains 790,220, and the name starts at 696,292, around the area where dark pixels are
// counted.
std::shared_ptr<ProfileSelectorView> BuildCarousel(GameObject& canvas)
{
    auto go = Panel("ProfileSelector", canvas.transform(), 680, 140, 320, 276);
    go->SetActive(false);
    // The tests compare this fill as 8-bit values: 0.98, 0.92 and 0.8 times 255 round to 250, 235
    // and 204, which is `kCarousel`. The canvas and import panel fills match `kCanvas` and
    // `kPanel` in the same way, so each pair changes together.
    go->AddComponent<Platform::Ui::Image>()->SetColor({0.98f, 0.92f, 0.8f, 1.0f});
    auto selector = go->AddComponent<ProfileSelectorView>();
    selector->previous = PushButton(*go, "SelectorPrevious", "<", 8, 48, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    selector->next = PushButton(*go, "SelectorNext", ">", 248, 48, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    auto avatarObject = Panel("SelectorAvatar", go->transform(), 96, 16, 128, 128);
    selector->avatar = avatarObject->AddComponent<ProfileAvatarView>();
    selector->avatar->image = avatarObject->AddComponent<Platform::Ui::Image>();
    auto nameObject = Panel("SelectorName", go->transform(), 16, 152, 288, 40);
    selector->name = nameObject->AddComponent<ProfileNameView>();
    selector->name->text = SceneLabel(*nameObject, "", 0, 0, 288, 40, 24);
    selector->launch = PushButton(*go, "SelectorLaunch", "Play", 96, 204, 128, 48, {0.2f, 0.6f, 0.3f, 1.0f});
    go->SetActive(true);
    return selector;
}

} // namespace

void BuildProfileImportScene(Platform::Engine::Scene&, std::shared_ptr<HLDN::Zezireduzoziz::LocaleManager> locales)
{
    auto canvas = GameObject::Create("Profile import");
    // Nothing on the canvas is active until the last line of this function, when every controller
    // has its fields.
    canvas->SetActive(false);
    canvas->AddComponent<Platform::Ui::Canvas>();
    canvas->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    canvas->AddComponent<Platform::Ui::Image>()->SetColor({0.95f, 0.96f, 0.98f, 1.0f});
    SceneLabel(*canvas, "Profile import", 16, 4, 480, 32, 24);

    // The managers live in a component and not in locals because the handlers below hold them
    // weakly and the clean-up needs them after this function has returned.
    auto demo = canvas->AddComponent<ProfileImportDemo>();
    const auto bundle = ProfileAvatarBundle::Load("Profiles/Avatars");
    // Asked once, while building: signing in or out later does not change which services this
    // scene uses.
    const auto online = SignedInServices();
    std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> groups;
    if (online) {
        // The online test looks for part of this text to know that the real services were taken.
        Platform::Core::Log("ProfileImport: the signed-in user's classes and the device's synchronised profiles");
        groups = online->groups;
        demo->sync = online->profiles;
        demo->shown = online->profiles;
    } else {
        demo->profiles = std::make_shared<QP::ProfileManager>(20);
        demo->synchronizers = std::make_shared<QP::Synchronization::ProfileSynchronizerManager>(
            std::make_shared<QP::Synchronization::ProfileSynchronizerFactoryStub>());
        // The synchronising manager wraps the plain one, so what is imported through `sync`
        // appears in `shown`. The service stub starts with an empty list, hence no profile before
        // the first import.
        demo->sync = std::make_shared<QP::Synchronization::SyncProfileManager>(
            demo->profiles,
            std::make_shared<QP::Service::ProfileServiceStub>(std::vector<std::shared_ptr<QP::Profile>>{}, 0.0f),
            demo->synchronizers);
        demo->shown = demo->profiles;
        groups = SampleTeacherClasses();
    }

    // Logged before any controller exists, so it lists what the device already held. The restart
    // test reads the edited name and avatar key here.
    Platform::Core::Log("ProfileImport: on this device" + DescribeProfiles(demo->shown->Profiles()));

    // Wider than the editor: this holder reaches x = 656, the editor x = 504. A probe at 600,470
    // therefore tells of the import panel alone, whereas 100,300 lies under both.
    auto holder = Panel("ImportHolder", canvas->transform(), 16, 48, 640, 480);
    const auto panel = Templates::ImportPanel(holder->transform());
    panel->gameObject()->AddComponent<Platform::Ui::Image>()->SetColor({0.82f, 0.86f, 0.92f, 1.0f});
    panel->SetInvisibleOnStart(true);

    auto spinnerObject = Panel("Spinner", canvas->transform(), 976, 8, 32, 32);
    spinnerObject->AddComponent<Platform::Ui::Image>()->SetColor({0.95f, 0.55f, 0.1f, 1.0f});
    auto spinner = spinnerObject->AddComponent<Mirabon::Views::Spinners::SpinnerView>();
    spinner->SetInvisibleOnStart(true);

    const auto selector = BuildCarousel(*canvas);
    demo->carouselViews = std::make_shared<CurrentProfileSelectedViewRefresher>(
        demo->shown, bundle, ProfileViews{selector->avatar, selector->name});
    demo->carouselViews->Initialize();
    const auto editor = BuildEditor(*canvas, bundle);

    // Over everything while a question waits.
    auto blocker = Panel("DialogBlocker", canvas->transform(), 0, 0, 1024, 768);
    // Zero alpha: it spans the whole 1024 x 768 reference screen without changing the picture.
    blocker->AddComponent<Platform::Ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    blocker->SetActive(false);

    auto controllers = GameObject::Create("Controllers", &canvas->transform());
    auto dialogs = controllers->AddComponent<GameUserDialogManager>();
    dialogs->blocker = blocker;
    auto carousel = controllers->AddComponent<ProfileSelectorController>();
    carousel->profileManager = demo->shown;
    // Offline the carousel controller runs with a null login controller.
    carousel->loginAccess = online ? online->login : nullptr;
    carousel->profileAvatarBundle = bundle;
    carousel->profileSelectorView = selector;

    auto importer = controllers->AddComponent<ProfileImportController>();
    importer->groupService = groups;
    importer->userDialog = dialogs;
    importer->profileManager = demo->sync;
    importer->spinnerView = spinner;
    importer->profileAvatarBundle = bundle;
    // The centre, 680+80 = 760 and 48+28 = 76, is where both input scripts press; "Edit", further
    // down, is pressed at 860+74 = 934 and 76.
    importer->importLaunchButton =
        PushButton(*canvas, "ImportLaunch", "Import", 680, 48, 160, 56, {0.4f, 0.3f, 0.6f, 1.0f});
    importer->importView = panel;
    importer->textLookup = Tr;
    // `locales` is empty from here on; later code that needs it has to go through the importer.
    importer->localeManager = std::move(locales);
    const std::weak_ptr<ProfileSelectorController> weakCarousel = carousel;
    const std::weak_ptr<QP::IProfileManager> weakProfiles = demo->shown;
    // Both log lines use one copy of the list, so they agree. Each id brings its own leading
    // space: st1 and st3 give "device profiles st1 st3", which the offline test searches for. If
    // the manager is gone the list is empty and the lines end after their fixed text.
    importer->onProfileImport.Add([weakCarousel, weakProfiles] {
        const auto profiles = weakProfiles.lock();
        std::string ids;
        const QP::ProfileList held = profiles ? profiles->Profiles() : QP::ProfileList();
        for (const auto& profile : held) {
            ids += " " + profile->Id();
        }
        Platform::Core::Log("ProfileImport: device profiles" + ids);
        Platform::Core::Log("ProfileImport: imported" + DescribeProfiles(held));
        // The management screen's part: the carousel lists the new profiles.
        if (const auto c = weakCarousel.lock()) {
            c->RefreshCarousel();
        }
    });
    // An edit shows once its synchronisation has gone through; updates of the
    // other profiles (their background synchronisations) leave the current
    // profile's views alone.
    const std::weak_ptr<ProfileSelectorController> carouselOnUpdate = carousel;
    // The manager stores this handler, so a strong pointer to the manager inside it would form a
    // cycle and keep it alive.
    const std::weak_ptr<ProfileSelectorView> selectorOnUpdate = selector;
    demo->updatedToken = demo->shown->onUpdated().Add(
        [carouselOnUpdate, selectorOnUpdate, weakProfiles, bundle](const std::shared_ptr<QP::IProfile>& profile) {
            Platform::Core::Log("ProfileImport: updated" + DescribeProfiles({profile}));
            const auto c = carouselOnUpdate.lock();
            const auto views = selectorOnUpdate.lock();
            const auto profiles = weakProfiles.lock();
            if (!c || !views || !profiles) {
                return;
            }
            c->RefreshCarousel();
            // Compared by id, so another object for the same student still matches. With st1
            // current, an update of st4 refreshes the carousel's list but leaves the avatar and
            // name shown alone.
            if (const auto current = profiles->Current(); current && current->Id() == profile->Id()) {
                const auto data = ToViewData(*profile, bundle.get(), false);
                views->avatar->SetProfile(data);
                views->name->SetProfile(data);
            }
        });
    // Set only after the subscription, so that `OnDestroy` removes a token that was really given.
    demo->listening = true;

    auto edit = controllers->AddComponent<ProfileEditorController>();
    // Saving goes through `sync`; the result returns through the update handler above, which
    // redraws the name and avatar.
    edit->profileManager = demo->sync;
    edit->view = editor;
    auto editButton = PushButton(*canvas, "EditLaunch", "Edit", 860, 48, 148, 56, {0.3f, 0.5f, 0.5f, 1.0f});
    const std::weak_ptr<ProfileEditorView> weakEditor = editor;
    editButton->onClick().Add([weakEditor, weakProfiles, bundle] {
        const auto view = weakEditor.lock();
        const auto profiles = weakProfiles.lock();
        const auto current = profiles ? profiles->Current() : nullptr;
        // Nothing to edit before the first import, when there is no current profile. The button
        // stays uncovered while the editor is open, and a second press is ignored: refilling the
        // view would replace a typed "Annie" with the stored "Ann".
        if (!view || !current || view->Visible()) {
            return;
        }
        // Filled before it is shown, so the previous profile's data does not appear first.
        view->SetProfile(ToViewData(*current, bundle.get(), true));
        view->SetVisible(true);
    });
    // The blocker stays above the buttons made after it.
    blocker->transform().SetSiblingIndex(canvas->transform().childCount() - 1);
    canvas->SetActive(true);
}

} // namespace Demo
