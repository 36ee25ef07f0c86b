#include "ProfileImportScene.h"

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
#include "libs/loginaccess/ILoginAccessController.h"
#include "libs/userbackend/stubs/BackendStubs.h"
#include "libs/userbackend/stubs/ServiceStubs.h"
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
namespace UBT = HLDN::Backend::UserBackend::Testing;

std::shared_ptr<Platform::Ui::Label> Text(GameObject& parent, const std::string& text, float x, float y, float w, float h,
                                          int size)
{
    auto label = Panel("Label", parent.transform(), x, y, w, h)->AddComponent<Platform::Ui::Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor({0.12f, 0.12f, 0.16f, 1.0f});
    label->SetAlignment(Platform::Render::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// Each profile as ` id "nickname" avatar-key`, for the log.
std::string Describe(const QP::ProfileList& profiles)
{
    std::string text;
    for (const auto& profile : profiles) {
        text += " " + profile->Id() + " \"" + profile->Nickname() + "\" " + ProfileExtensions::GetAvatar(*profile);
    }
    return text;
}

std::shared_ptr<Platform::Ui::Button> PushButton(GameObject& parent, const std::string& name, const std::string& text,
                                                 float x, float y, float w, float h, Color colour)
{
    auto go = Panel(name, parent.transform(), x, y, w, h);
    go->AddComponent<Platform::Ui::Image>()->SetColor(colour);
    Text(*go, text, 0, 0, w, h, 20)->SetColor(Color::white());
    return go->AddComponent<Platform::Ui::Button>();
}

// The twins' back end, the caller first: the teacher of "CM1" and "CE2".
class TeacherFirstBackend final : public UBT::BackendStub {
public:
    std::shared_ptr<UBT::IBackendUserStub> caller;
    std::vector<std::shared_ptr<UBT::IBackendUserStub>> Users() override
    {
        auto users = BackendStub::Users();
        users.insert(users.begin(), caller);
        return users;
    }
};

std::shared_ptr<TeacherFirstBackend> SampleBackend()
{
    namespace UB = HLDN::Backend::UserBackend;
    auto backend = std::make_shared<TeacherFirstBackend>();
    auto teacher = std::make_shared<UB::UserTeacherInfo>();
    teacher->id = "t1";
    teacher->first_name = "Ines";
    teacher->last_name = "Roy";
    auto teacherStub = std::make_shared<UBT::BackendTeacherStub>(teacher);
    backend->caller = teacherStub;
    backend->SetTeachers({teacherStub});
    std::vector<std::shared_ptr<UBT::BackendStudentStub>> students;
    for (const auto& [id, name] : {std::pair{"st1", "Ann"}, {"st2", "Bob"}, {"st3", "Chloe"}, {"st4", "Dan"}}) {
        students.push_back(std::make_shared<UBT::BackendStudentStub>(std::make_shared<UB::UserStudentInfo>(id, name)));
    }
    backend->SetStudents(students);
    backend->SetGroups({std::make_shared<UBT::BackendGroupStub>("g1", "CM1", "K7", std::vector<std::string>{"t1"},
                                                                std::vector<std::string>{"st1", "st2", "st3"}),
                        std::make_shared<UBT::BackendGroupStub>("g2", "CE2", "Q3", std::vector<std::string>{"t1"},
                                                                std::vector<std::string>{"st2", "st4"})});
    return backend;
}

// Holds what the scene's controllers share, for as long as the scene lives.
class ProfileImportDemo : public Platform::Engine::Component {
public:
    std::shared_ptr<QP::ProfileManager> profiles;
    std::shared_ptr<QP::Synchronization::ProfileSynchronizerManager> synchronizers;
    std::shared_ptr<QP::Synchronization::ISyncProfileManager> sync;
    std::shared_ptr<CurrentProfileSelectedViewRefresher> carouselViews;
    std::shared_ptr<QP::IProfileManager> shown;
    Platform::Core::EventToken updatedToken = 0;
    bool listening = false;

    void OnDestroy() override
    {
        if (carouselViews) {
            carouselViews->Dispose();
        }
        if (listening && shown) {
            shown->onUpdated().Remove(updatedToken);
        }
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

std::optional<OnlineServices> SignedInServices()
{
    const auto& app = Platform::Di::ProjectContext::Container();
    if (!app) {
        return std::nullopt;
    }
    OnlineServices services{app->TryResolve<HLDN::LoginAccess::ILoginAccessController>(),
                            app->TryResolve<HLDN::Backend::UserBackend::IGroupService>(),
                            app->TryResolve<QP::Synchronization::ISyncProfileManager>()};
    if (!services.login || !services.login->LoggedIn() || !services.groups || !services.profiles) {
        return std::nullopt;
    }
    return services;
}

// The editor panel over the import panel's place; the "Edit" button opens it
// on a fresh record of the current profile.
std::shared_ptr<ProfileEditorView> BuildEditor(GameObject& canvas, const std::shared_ptr<ProfileAvatarBundle>& bundle)
{
    auto go = Panel("ProfileEditor", canvas.transform(), 16, 48, 488, 480);
    go->SetActive(false);
    go->AddComponent<Platform::Ui::Image>()->SetColor({0.86f, 0.93f, 0.86f, 1.0f});
    auto editor = go->AddComponent<ProfileEditorView>();
    auto field = Panel("EditorName", go->transform(), 24, 24, 440, 48);
    field->AddComponent<Platform::Ui::Image>()->SetColor(Color::white());
    editor->profileName = field->AddComponent<Platform::Ui::InputField>();
    editor->profileName->SetCharacterLimit(40);
    editor->profileName->SetTextComponent(Text(*field, "", 8, 0, 424, 48, 24));
    auto chooserObject = Panel("AvatarChooser", go->transform(), 24, 96, 440, 200);
    auto chooser = chooserObject->AddComponent<ProfileAvatarEditorView>();
    chooser->previous = PushButton(*chooserObject, "AvatarPrevious", "<", 0, 68, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    chooser->next = PushButton(*chooserObject, "AvatarNext", ">", 376, 68, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    chooser->avatar = Panel("AvatarPicture", chooserObject->transform(), 140, 20, 160, 160)
                          ->AddComponent<Platform::Ui::Image>();
    chooser->avatarBundle = bundle;
    editor->avatarEditor = chooser;
    editor->avatarBundle = bundle;
    editor->validate = PushButton(*go, "EditorValidate", "OK", 24, 400, 200, 56, {0.2f, 0.6f, 0.3f, 1.0f});
    editor->close = PushButton(*go, "EditorClose", "Close", 264, 400, 200, 56, {0.75f, 0.25f, 0.2f, 1.0f});
    editor->SetInvisibleOnStart(true);
    go->SetActive(true);
    return editor;
}

std::shared_ptr<ProfileSelectorView> BuildCarousel(GameObject& canvas)
{
    auto go = Panel("ProfileSelector", canvas.transform(), 680, 140, 320, 276);
    go->SetActive(false);
    go->AddComponent<Platform::Ui::Image>()->SetColor({0.98f, 0.92f, 0.8f, 1.0f});
    auto selector = go->AddComponent<ProfileSelectorView>();
    selector->previous = PushButton(*go, "SelectorPrevious", "<", 8, 48, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    selector->next = PushButton(*go, "SelectorNext", ">", 248, 48, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    auto avatarObject = Panel("SelectorAvatar", go->transform(), 96, 16, 128, 128);
    selector->avatar = avatarObject->AddComponent<ProfileAvatarView>();
    selector->avatar->image = avatarObject->AddComponent<Platform::Ui::Image>();
    auto nameObject = Panel("SelectorName", go->transform(), 16, 152, 288, 40);
    selector->name = nameObject->AddComponent<ProfileNameView>();
    selector->name->text = Text(*nameObject, "", 0, 0, 288, 40, 24);
    selector->launch = PushButton(*go, "SelectorLaunch", "Play", 96, 204, 128, 48, {0.2f, 0.6f, 0.3f, 1.0f});
    go->SetActive(true);
    return selector;
}

} // namespace

void BuildProfileImportScene(Platform::Engine::Scene&)
{
    auto canvas = GameObject::Create("Profile import");
    canvas->SetActive(false);
    canvas->AddComponent<Platform::Ui::Canvas>();
    canvas->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    canvas->AddComponent<Platform::Ui::Image>()->SetColor({0.95f, 0.96f, 0.98f, 1.0f});
    Text(*canvas, "Profile import", 16, 4, 480, 32, 24);

    auto demo = canvas->AddComponent<ProfileImportDemo>();
    const auto bundle = ProfileAvatarBundle::Load("Profiles/Avatars");
    const auto online = SignedInServices();
    std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> groups;
    if (online) {
        Platform::Core::Log("ProfileImport: the signed-in user's classes and the device's synchronised profiles");
        groups = online->groups;
        demo->sync = online->profiles;
        demo->shown = online->profiles;
    } else {
        demo->profiles = std::make_shared<QP::ProfileManager>(20);
        demo->synchronizers = std::make_shared<QP::Synchronization::ProfileSynchronizerManager>(
            std::make_shared<QP::Synchronization::ProfileSynchronizerFactoryStub>());
        demo->sync = std::make_shared<QP::Synchronization::SyncProfileManager>(
            demo->profiles,
            std::make_shared<QP::Service::ProfileServiceStub>(std::vector<std::shared_ptr<QP::Profile>>{}, 0.0f),
            demo->synchronizers);
        demo->shown = demo->profiles;
        const auto backend = SampleBackend();
        auto network = std::make_shared<UBT::NetworkStub>();
        network->delay = 0.2;
        groups = std::make_shared<HLDN::Backend::UserBackend::GroupServiceStub>(
            backend, std::make_shared<UBT::AuthenticatorStub>(), network);
    }

    Platform::Core::Log("ProfileImport: on this device" + Describe(demo->shown->Profiles()));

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

    auto controllers = GameObject::Create("Controllers", &canvas->transform());
    auto carousel = controllers->AddComponent<ProfileSelectorController>();
    carousel->profileManager = demo->shown;
    carousel->loginAccess = online ? online->login : nullptr;
    carousel->profileAvatarBundle = bundle;
    carousel->profileSelectorView = selector;

    auto import = controllers->AddComponent<ProfileImportController>();
    import->groupService = groups;
    import->profileManager = demo->sync;
    import->spinnerView = spinner;
    import->profileAvatarBundle = bundle;
    import->importLaunchButton = PushButton(*canvas, "ImportLaunch", "Import", 680, 48, 160, 56, {0.4f, 0.3f, 0.6f, 1.0f});
    import->importView = panel;
    const std::weak_ptr<ProfileSelectorController> weakCarousel = carousel;
    const std::weak_ptr<QP::IProfileManager> weakProfiles = demo->shown;
    import->onProfileImport.Add([weakCarousel, weakProfiles] {
        const auto profiles = weakProfiles.lock();
        std::string ids;
        for (const auto& profile : profiles ? profiles->Profiles() : QP::ProfileList{}) {
            ids += " " + profile->Id();
        }
        Platform::Core::Log("ProfileImport: device profiles" + ids);
        Platform::Core::Log("ProfileImport: imported" + Describe(profiles ? profiles->Profiles() : QP::ProfileList{}));
        // The management screen's part: the carousel lists the new profiles.
        if (const auto c = weakCarousel.lock()) {
            c->RefreshCarousel();
        }
    });
    // An edit shows once its synchronisation has gone through; updates of the
    // other profiles (their background synchronisations) leave the current
    // profile's views alone.
    const std::weak_ptr<ProfileSelectorController> carouselOnUpdate = carousel;
    const std::weak_ptr<ProfileSelectorView> selectorOnUpdate = selector;
    demo->updatedToken = demo->shown->onUpdated().Add(
        [carouselOnUpdate, selectorOnUpdate, weakProfiles, bundle](const std::shared_ptr<QP::IProfile>& profile) {
            Platform::Core::Log("ProfileImport: updated" + Describe({profile}));
            const auto c = carouselOnUpdate.lock();
            const auto views = selectorOnUpdate.lock();
            const auto profiles = weakProfiles.lock();
            if (!c || !views || !profiles) {
                return;
            }
            c->RefreshCarousel();
            if (const auto current = profiles->Current(); current && current->Id() == profile->Id()) {
                const auto data = ToViewData(*profile, bundle.get(), false);
                views->avatar->SetProfile(data);
                views->name->SetProfile(data);
            }
        });
    demo->listening = true;

    auto edit = controllers->AddComponent<ProfileEditorController>();
    edit->profileManager = demo->sync;
    edit->view = editor;
    auto editButton = PushButton(*canvas, "EditLaunch", "Edit", 860, 48, 148, 56, {0.3f, 0.5f, 0.5f, 1.0f});
    const std::weak_ptr<ProfileEditorView> weakEditor = editor;
    editButton->onClick().Add([weakEditor, weakProfiles, bundle] {
        const auto view = weakEditor.lock();
        const auto profiles = weakProfiles.lock();
        const auto current = profiles ? profiles->Current() : nullptr;
        if (!view || !current || view->Visible()) {
            return;
        }
        view->SetProfile(ToViewData(*current, bundle.get(), true));
        view->SetVisible(true);
    });
    canvas->SetActive(true);
}

} // namespace Demo
