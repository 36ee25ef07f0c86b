#include "ProfileImportScene.h"

#include "accounts/screens/ImportPanelLayout.h"
#include "accounts/screens/ProfileImportController.h"
#include "accounts/screens/ProfileSelectorController.h"
#include "accounts/screens/ProfileViewRefreshers.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileSelectorView.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "libs/userbackend/stubs/BackendStubs.h"
#include "libs/userbackend/stubs/ServiceStubs.h"
#include "libs/views/spinners/SpinnerView.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/service/ProfileServiceStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"

#include <memory>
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
    std::shared_ptr<QP::Synchronization::SyncProfileManager> sync;
    std::shared_ptr<CurrentProfileSelectedViewRefresher> carouselViews;

    void OnDestroy() override
    {
        if (carouselViews) {
            carouselViews->Dispose();
        }
    }
};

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
    demo->profiles = std::make_shared<QP::ProfileManager>(20);
    demo->synchronizers = std::make_shared<QP::Synchronization::ProfileSynchronizerManager>(
        std::make_shared<QP::Synchronization::ProfileSynchronizerFactoryStub>());
    demo->sync = std::make_shared<QP::Synchronization::SyncProfileManager>(
        demo->profiles, std::make_shared<QP::Service::ProfileServiceStub>(std::vector<std::shared_ptr<QP::Profile>>{}, 0.0f),
        demo->synchronizers);

    const auto backend = SampleBackend();
    auto network = std::make_shared<UBT::NetworkStub>();
    network->delay = 0.2;
    auto groups = std::make_shared<HLDN::Backend::UserBackend::GroupServiceStub>(
        backend, std::make_shared<UBT::AuthenticatorStub>(), network);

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
        demo->profiles, bundle, ProfileViews{selector->avatar, selector->name});
    demo->carouselViews->Initialize();

    auto controllers = GameObject::Create("Controllers", &canvas->transform());
    auto carousel = controllers->AddComponent<ProfileSelectorController>();
    carousel->profileManager = demo->profiles;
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
    const std::weak_ptr<QP::ProfileManager> weakProfiles = demo->profiles;
    import->onProfileImport.Add([weakCarousel, weakProfiles] {
        const auto profiles = weakProfiles.lock();
        std::string ids;
        for (const auto& profile : profiles ? profiles->Profiles() : QP::ProfileList{}) {
            ids += " " + profile->Id();
        }
        Platform::Core::Log("ProfileImport: device profiles" + ids);
        // The management screen's part: the carousel lists the new profiles.
        if (const auto c = weakCarousel.lock()) {
            c->RefreshCarousel();
        }
    });
    canvas->SetActive(true);
}

} // namespace Demo
