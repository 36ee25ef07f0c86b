/*
 * Builds the profile management screen under one canvas: the list, the import panel, two editors,
 * the buttons and the controllers that drive them. BuildProfileManagementScene settles which
 * services to work on, lays out the views in drawing order, then hands both to the import
 * controller, the screen controller and a log component. These three share one profile manager, so
 * a change made through either controller reaches the log's handlers. The walk test waits for the
 * log's texts and taps or probes fixed points, so texts, coordinates and colours here must change
 * together with ProfileManagementProbes.h and the tests.
 */
#include "ProfileManagementScene.h"

#include "GameUserDialogManager.h"
#include "ProfileSceneParts.h"

#include "accounts/profiles/sync/ProfileSynchronizerManager.h"
#include "accounts/screens/ImportPanelLayout.h"
#include "accounts/screens/ProfileImportController.h"
#include "accounts/screens/ProfileManagementController.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileAvatarEditorView.h"
#include "accounts/views/ProfileEditorView.h"
#include "accounts/views/ProfileListItemActionView.h"
#include "accounts/views/ProfileListItemView.h"
#include "accounts/views/ProfileListView.h"
#include "accounts/views/ProfileMultiList.h"
#include "accounts/views/ProfileImportView.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "accounts/views/SynchronizationStatusView.h"
#include "libs/analytics/IAnalytics.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/loginaccess/ILoginAccessController.h"
#include "libs/transitions/ITransitionerManager.h"
#include "libs/userbackend/IUserBackendServices.h"
#include "libs/views/spinners/SpinnerView.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/service/ProfileServiceStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"
#include "profiles/sync/SynchronizationState.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Demo {

namespace {

using namespace Mirabon::AccountServices::Profiles;
using Platform::Core::Color;
using Platform::Engine::GameObject;
using Quillet::Synchronization::SynchronizationState;
using Templates::Panel;
namespace QP = Quillet::Profiles;
using Screen = ProfileManagementController;

// The scene's fills as 8-bit colours, exact on screen.
constexpr Color Rgb(int r, int g, int b)
{
    // Dividing by 255.0f keeps this in floating point: 237 gives about 0.929, where an integer
    // division would give 0. The range 0 to 255 is the caller's to keep.
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The screen's switches: the composition's when it binds them, else the
// scene's own, which allows profiles that exist only on this device.
std::shared_ptr<Screen::Settings> ScreenSettings()
{
    // Both the container and the binding may be absent; either case falls through to the scene's
    // own settings. A bound object is returned as it is, so its switches win even when they forbid
    // local profiles.
    if (const auto& app = Platform::Di::ProjectContext::Container()) {
        if (auto bound = app->TryResolve<Screen::Settings>()) {
            return bound;
        }
    }
    auto own = std::make_shared<Screen::Settings>();
    own->localProfilesEnabled = true;
    return own;
}

// A picture of one colour, for the badge's states.
std::shared_ptr<Platform::Render::Texture> Plain(const std::string& name, Color colour)
{
    // The 16 pixels are 4 times 4; the vector's size must follow the texture's if that changes.
    auto texture = Platform::Render::Texture::Create(4, 4);
    texture->SetName(name);
    texture->SetPixels32(std::vector<Platform::Core::Color32>(16, Platform::Core::Color32::FromColor(colour)));
    texture->Apply();
    return texture;
}

// The badge of a row, unseen until the screen gives it a state (rows of
// profiles that exist only on this device never get one); every state it is
// given goes to the log with the row's id.
class LoggedBadge final : public SynchronizationStatusView {
public:
    void SetState(SynchronizationState state) override
    {
        // The image was made with alpha 0, so the first state is what makes it visible. It turns
        // white so that the state's picture brings the colour.
        if (image) {
            image->SetColor(Color::white());
        }
        // The badge sits directly under the row object, whose name is the profile's id by the time
        // the log reads it, as in "badge st1 Synchronized". Putting another object between the two
        // would change the logged name.
        const auto* parent = gameObject()->transform().parent();
        Platform::Core::Log("ProfileManagement: badge " + (parent ? parent->gameObject()->name() : std::string()) +
                            " " + std::string(Quillet::Synchronization::SynchronizationStateName(state)));
        // The override only adds the colour and the log line; the base class still has to handle
        // the state itself.
        SynchronizationStatusView::SetState(state);
    }
};

// A row: background, avatar, name, classes, the three actions with their
// translated captions, and the badge at the right end.
ViewTemplate<ProfileListItemView> ManagementRow()
{
    ViewTemplate<ProfileListItemView> t;
    // The same height is used here, for the row's panel and for the grid cell in BuildList; the
    // three have to agree or rows overlap or leave gaps.
    t.height = Templates::kRowHeight;
    // The maker captures nothing, so it can outlive this function inside the template and build a
    // row under whatever parent it is given.
    t.make = [](Platform::Engine::Transform& parent) {
        auto go = Panel("Item", parent, 0, 0, 620, Templates::kRowHeight);
        // The row stays inactive until its last field is set, so that its views do not come alive
        // half wired.
        go->SetActive(false);
        auto item = go->AddComponent<ProfileListItemView>();
        item->canvasGroup = go->AddComponent<Platform::Ui::CanvasGroup>();
        item->background = go->AddComponent<Platform::Ui::Image>();
        item->background->SetColor(Rgb(255, 247, 224));
        item->profileAvatar = Panel("Avatar", go->transform(), 48, 4, 56, 56)->AddComponent<Platform::Ui::Image>();
        // The avatar takes no taps itself, so it does not get in the way of the row beneath it.
        item->profileAvatar->SetRaycastTarget(false);
        item->profileName = SceneLabel(*go, "", 112, 4, 176, 28, 20);
        item->profileName->SetAlignment(Platform::Render::TextAnchor::MiddleLeft);
        auto groups = Panel("Classes", go->transform(), 112, 36, 176, 20);
        auto grid = groups->AddComponent<Platform::Ui::GridLayoutGroup>();
        // Two tags side by side fill the row's room for classes.
        grid->SetCellSize({86, Templates::kClassRowHeight});
        // Two tags and the gap make 86 + 4 + 86 = 176, exactly the width of "Classes". On screen
        // the first tag starts at 16 + 112 = 128, where the language test looks for its text.
        grid->SetSpacing({4, 0});
        item->groupContainer = groups->GetComponent<Platform::Ui::RectTransform>();
        item->groupViewPrefab = Templates::ClassRow();
        auto actions = Panel("Actions", go->transform(), 292, 8, 272, 48);
        item->actionContainer = actions->GetComponent<Platform::Ui::RectTransform>();
        struct Action {
            const char* name;
            const char* caption;
            Color colour;
        };
        // The action's name serves twice: as the button object's name and as the key the view
        // reports, which ends up in log lines such as "st1 synchronize off".
        const Action all[] = {{Screen::EditAction, "Mirabon.Profiles.Edit", Rgb(71, 112, 184)},
                              {Screen::DeleteAction, "Mirabon.Profiles.Delete", Rgb(189, 61, 51)},
                              {Screen::SynchronizeAction, "Mirabon.Profiles.Synchronize", Rgb(41, 140, 122)}};
        // The buttons start at 0, 92 and 184, 88 wide with gaps of 4, so the last ends at 272, the
        // container's width. With the list at 16 and the container at 292, the first one's centre
        // is 16 + 292 + 44 = 352, the probes' kEditX. A fourth button would need a wider
        // container.
        float x = 0;
        for (const auto& a : all) {
            auto button = Panel(a.name, actions->transform(), x, 0, 88, 48);
            button->SetActive(false);
            button->AddComponent<Platform::Ui::Image>()->SetColor(a.colour);
            auto action = button->AddComponent<ProfileListItemActionView>();
            action->SetAction(a.name);
            action->button = button->AddComponent<Platform::Ui::Button>();
            // The icon is the same image that was just coloured, so the view's icon and the
            // button's fill are one object.
            action->icon = button->GetComponent<Platform::Ui::Image>();
            SceneLabel(*button, Tr(a.caption), 0, 0, 88, 48, 14)->SetColor(Color::white());
            button->SetActive(true);
            x += 92;
        }
        // The badge's centre is at 16 + 576 + 16 = 608 across, which is kBadgeX in the probes.
        auto badgeObject = Panel("Badge", go->transform(), 576, 16, 32, 32);
        auto badge = badgeObject->AddComponent<LoggedBadge>();
        badge->image = badgeObject->AddComponent<Platform::Ui::Image>();
        badge->image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        // Each state's colour has its twin in the probes, which compare it within 3 per channel.
        // None is the grey that the probes call never synchronised.
        badge->stateIcons = {{SynchronizationState::Faulted, Plain("Faulted", Rgb(209, 51, 41))},
                             {SynchronizationState::None, Plain("None", Rgb(161, 161, 171))},
                             {SynchronizationState::NonSynchronized, Plain("NonSynchronized", Rgb(240, 161, 41))},
                             {SynchronizationState::Synchronized, Plain("Synchronized", Rgb(61, 171, 82))}};
        go->SetActive(true);
        return item;
    };
    return t;
}

// Nests content in viewport in list, as scrolling needs: the viewport keeps its 640 by 640 while
// the content carries the rows. The cells are 620 wide, the width the rows are made with, which
// leaves 20 free at the right.
std::shared_ptr<ProfileListView> BuildList(GameObject& canvas)
{
    auto listObject = Panel("ProfileList", canvas.transform(), 16, 48, 640, 640);
    auto list = listObject->AddComponent<ProfileListView>();
    auto viewport = Panel("Viewport", listObject->transform(), 0, 0, 640, 640);
    auto body = Panel("Content", viewport->transform(), 0, 0, 640, 0);
    auto rows = body->AddComponent<Platform::Ui::GridLayoutGroup>();
    rows->SetCellSize({620, Templates::kRowHeight});
    rows->SetSpacing({0, 4});
    list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
    list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
    list->scrollRect->SetContent(body->GetComponent<Platform::Ui::RectTransform>());
    list->settings.profileListItemPrefab = ManagementRow();
    return list;
}

// An editor panel in the right column over a full-screen background whose tap
// closes it.
std::shared_ptr<ProfileEditorView> BuildEditor(GameObject& canvas, const std::string& name,
                                               const std::shared_ptr<ProfileAvatarBundle>& bundle)
{
    // Called once for the creator and once for the editor; the name is the prefix of the objects
    // made here, which keeps the two sets apart in the object tree.
    auto go = Panel(name, canvas.transform(), 0, 0, 1024, 768);
    go->SetActive(false);
    auto editor = go->AddComponent<ProfileEditorView>();
    // The overlay is made before the panel and so lies under it: a tap on the panel does not count
    // as a tap outside. Its image has alpha 0, there to be tapped and not to be seen.
    auto overlay = Panel(name + "Overlay", go->transform(), 0, 0, 1024, 768);
    overlay->AddComponent<Platform::Ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    editor->overlay = overlay->AddComponent<Platform::Ui::Button>();
    // Positions inside the panel add up from 648, 96. The OK button, for example, has its centre
    // at 648 + 24 + 70 = 742 across and 96 + 400 + 28 = 524 down, where the tests tap.
    auto panel = Panel(name + "Panel", go->transform(), 648, 96, 360, 480);
    panel->AddComponent<Platform::Ui::Image>()->SetColor(Rgb(219, 237, 219));
    auto field = Panel(name + "Name", panel->transform(), 24, 24, 312, 48);
    field->AddComponent<Platform::Ui::Image>()->SetColor(Color::white());
    editor->profileName = field->AddComponent<Platform::Ui::InputField>();
    editor->profileName->SetCharacterLimit(40);
    editor->profileName->SetTextComponent(SceneLabel(*field, "", 8, 0, 296, 48, 24));
    auto chooserObject = Panel(name + "Avatars", panel->transform(), 24, 96, 312, 200);
    auto chooser = chooserObject->AddComponent<ProfileAvatarEditorView>();
    chooser->previous = PushButton(*chooserObject, name + "Previous", "<", 0, 68, 56, 56, Rgb(77, 102, 153));
    chooser->next = PushButton(*chooserObject, name + "Next", ">", 256, 68, 56, 56, Rgb(77, 102, 153));
    chooser->avatar =
        Panel(name + "Avatar", chooserObject->transform(), 76, 20, 160, 160)->AddComponent<Platform::Ui::Image>();
    // The chooser and the editor get the same bundle, so an avatar picked in one is looked up in
    // the same set by the other.
    chooser->avatarBundle = bundle;
    editor->avatarEditor = chooser;
    editor->avatarBundle = bundle;
    editor->spinner = Panel(name + "Wait", panel->transform(), 170, 340, 20, 20)
                          ->AddComponent<Mirabon::Views::Spinners::SpinnerView>();
    editor->validate = PushButton(*panel, name + "Validate", Tr("Mirabon.Ok"), 24, 400, 140, 56, Rgb(51, 153, 77));
    editor->close = PushButton(*panel, name + "Close", Tr("Mirabon.Close"), 196, 400, 140, 56, Rgb(191, 64, 51));
    // Set before the object is activated, so that the editor is already marked as hidden when it
    // starts.
    editor->SetInvisibleOnStart(true);
    go->SetActive(true);
    return editor;
}

// What the screen works on: the signed-in user's services when the school
// services run online with a session, else the offline twins.
struct Services {
    // Null with the offline twins, which have no session.
    std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> login;
    std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> groups;
    std::shared_ptr<QP::Synchronization::ISyncProfileManager> profiles;
    std::shared_ptr<Screen::ProfileSynchronizerManager> synchronizers;
    // Analytics and transitions are optional in both cases and may be null; the groups, profiles
    // and synchronizers are present whichever function filled the struct.
    std::shared_ptr<Mirabon::Analytics::IAnalytics> analytics;
    std::shared_ptr<Mirabon::Transitions::ITransitionerManager> transitions;
};

// Gives all the services or none: a missing container, no session or one missing required service
// yields nullopt, and the caller then takes the twins as a whole instead of mixing the two. The
// choice is made once, while the scene is built.
std::optional<Services> SignedInServices()
{
    const auto& app = Platform::Di::ProjectContext::Container();
    if (!app) {
        return std::nullopt;
    }
    // The braces fill the fields by position, so the order here has to follow the order in
    // Services.
    Services services{app->TryResolve<HLDN::LoginAccess::ILoginAccessController>(),
                      app->TryResolve<HLDN::Backend::UserBackend::IGroupService>(),
                      app->TryResolve<QP::Synchronization::ISyncProfileManager>(),
                      app->TryResolve<Sync::ProfileSynchronizerManager>(),
                      app->TryResolve<Mirabon::Analytics::IAnalytics>(),
                      app->TryResolve<Mirabon::Transitions::ITransitionerManager>()};
    // The null test on login must come before LoggedIn. Analytics and transitions are left out on
    // purpose of this condition, since the screen is built without them too.
    if (!services.login || !services.login->LoggedIn() || !services.groups || !services.profiles ||
        !services.synchronizers) {
        return std::nullopt;
    }
    return services;
}

// Needs no container: only analytics and transitions are taken from one if it exists, and the rest
// is made here. The stub service is handed an empty list of profiles.
Services OfflineTwins()
{
    const auto& app = Platform::Di::ProjectContext::Container();
    auto profiles = std::make_shared<QP::ProfileManager>(20);
    // This one object goes both to the profile manager and to the screen, so that the two work
    // with the same synchronizers.
    auto synchronizers = std::make_shared<QP::Synchronization::ProfileSynchronizerManager>(
        std::make_shared<QP::Synchronization::ProfileSynchronizerFactoryStub>());
    Services services;
    services.groups = SampleTeacherClasses();
    services.profiles = std::make_shared<QP::Synchronization::SyncProfileManager>(
        profiles, std::make_shared<QP::Service::ProfileServiceStub>(std::vector<std::shared_ptr<QP::Profile>>{}, 0.0f),
        synchronizers);
    services.synchronizers = synchronizers;
    services.analytics = app ? app->TryResolve<Mirabon::Analytics::IAnalytics>() : nullptr;
    services.transitions = app ? app->TryResolve<Mirabon::Transitions::ITransitionerManager>() : nullptr;
    return services;
}

// Tells the log what the screen shows: the device's profiles at start and at
// each change, the current one, the rows' order and their controls' switches
// whenever they change, and the
// rows the open import panel offers, the panels and questions shown, and once
// the scene is up with no transition over it.
class ManagementLog final : public Platform::Engine::Component {
public:
    // The profiles and the list are used without a null check and must be set before the component
    // runs. The other fields are tested before use and may stay null.
    std::shared_ptr<QP::IProfileManager> profiles;
    std::shared_ptr<ProfileListView> list;
    std::shared_ptr<ProfileImportView> import;
    std::shared_ptr<ProfileEditorView> creator;
    std::shared_ptr<ProfileEditorView> editor;
    std::shared_ptr<GameUserDialogManager> dialogs;
    std::shared_ptr<Mirabon::Transitions::ITransitionerManager> transitions;

    // Logs the profiles first and subscribes after, so the "on this device" line comes before any
    // change line. Each handler then writes two lines, the changed profile and the whole list as
    // it is "now".
    void Start() override
    {
        Say("on this device");
        const auto said = [this](const char* what) {
            // The handler keeps this and a bare pointer to the text. The pointer holds because the
            // texts are literals; this holds only until OnDestroy, which has to take the handlers
            // off again.
            return [this, what](const std::shared_ptr<QP::IProfile>& p) {
                Platform::Core::Log(std::string("ProfileManagement: ") + what + DescribeProfiles({p}));
                Say("now");
            };
        };
        // OnDestroy removes the tokens by index, so the order added, removed, updated, selected
        // must be the same there.
        m_Tokens = {profiles->onAdded().Add(said("added")), profiles->onRemoved().Add(said("removed")),
                    profiles->onUpdated().Add(said("updated")), profiles->onSelected().Add(said("selected"))};
    }
    // Compares what is on screen with what was last logged and writes only differences. A state
    // that comes and goes between two calls leaves no line. The rows and controls are logged
    // before "ready", so on the first call they stand above it.
    void Update() override
    {
        std::string rows;
        for (const auto& item : list->ProfileItems()) {
            rows += " " + item->gameObject()->name();
        }
        if (rows != m_Rows) {
            m_Rows = rows;
            Platform::Core::Log("ProfileManagement: rows" + rows);
        }
        // A row's action control is off while its action runs.
        for (const auto& item : list->ProfileItems()) {
            for (const auto& action : item->Actions()) {
                const std::string key = item->gameObject()->name() + " " + action->Action();
                const bool on = action->enabled();
                // A control not seen before is logged whatever its state, later only when it
                // flips. Entries stay after a row has gone, so a row that comes back unchanged
                // adds no line.
                if (const auto was = m_Controls.find(key); was == m_Controls.end() || was->second != on) {
                    m_Controls[key] = on;
                    Platform::Core::Log("ProfileManagement: " + key + (on ? " on" : " off"));
                }
            }
        }
        std::string offered;
        // A hidden panel counts as offering nothing, so closing it after it had rows writes one
        // "import rows" line without ids.
        if (import && import->Visible() && import->profileList) {
            for (const auto& item : import->profileList->ProfileItems()) {
                offered += " " + item->gameObject()->name();
            }
        }
        if (offered != m_Offered) {
            m_Offered = offered;
            Platform::Core::Log("ProfileManagement: import rows" + offered);
        }
        Shows("creator", creator && creator->Visible(), m_Creator);
        Shows("editor", editor && editor->Visible(), m_Editor);
        const auto* asked = dialogs ? dialogs->Showing() : nullptr;
        // Only the change from no question to a question is logged, so one that stays up for many
        // frames gives a single line.
        if (asked && !m_Asked) {
            // Screen pixels: the headless window is the reference screen.
            const auto centre = [](const Platform::Core::Rect& r) {
                // The cast drops the fraction: a centre at 644.5 is written as 644.
                return std::to_string(static_cast<int>(r.x + r.width / 2)) + "," +
                       std::to_string(static_cast<int>(r.y + r.height / 2));
            };
            // A question without a "no" picture has a single answer, and its line ends after the
            // "yes" position; the test without connection relies on that.
            Platform::Core::Log("ProfileManagement: asks \"" + dialogs->Question() + "\" yes at " +
                                centre(asked->yesRect) +
                                (asked->noTexture ? " no at " + centre(asked->noRect) : std::string()));
        }
        m_Asked = asked != nullptr;
        // Happens once: m_Ready is not reset, so a later transition does not bring a second
        // "ready". Without a transition manager the first call is ready at once.
        if (!m_Ready && (!transitions ||
                         transitions->State() == Mirabon::Transitions::ITransitionerManager::TransitionState::NONE)) {
            m_Ready = true;
            Platform::Core::Log("ProfileManagement: ready");
        }
    }
    void OnDestroy() override
    {
        // There are four tokens only if Start ran; a component destroyed earlier has nothing to
        // take off. The profile manager is shared and may outlive this object, so handlers left on
        // it would call into freed memory.
        if (m_Tokens.size() == 4) {
            profiles->onAdded().Remove(m_Tokens[0]);
            profiles->onRemoved().Remove(m_Tokens[1]);
            profiles->onUpdated().Remove(m_Tokens[2]);
            profiles->onSelected().Remove(m_Tokens[3]);
        }
        m_Tokens.clear();
    }

private:
    // The caller's flag is updated through the reference. The flags begin as false, so a panel
    // that is hidden from the start is not reported as hidden.
    static void Shows(const char* what, bool visible, bool& was)
    {
        if (visible != was) {
            was = visible;
            Platform::Core::Log(std::string("ProfileManagement: ") + what + (visible ? " shown" : " hidden"));
        }
    }
    // With no current profile the line ends in "| current none", a text the walk test reads to
    // choose which profile to delete.
    void Say(const char* when) const
    {
        const auto current = profiles->Current();
        Platform::Core::Log(std::string("ProfileManagement: ") + when + DescribeProfiles(profiles->Profiles()) +
                            " | current " + (current ? current->Id() : std::string("none")));
    }
    std::vector<Platform::Core::EventToken> m_Tokens;
    // A value no row list can have, since a list is empty or starts with a space. An empty list is
    // therefore also logged on the first update.
    std::string m_Rows = "-";
    // Starts empty, unlike m_Rows, so nothing is logged until the import panel offers a row.
    std::string m_Offered;
    std::map<std::string, bool> m_Controls;
    bool m_Creator = false;
    bool m_Editor = false;
    bool m_Asked = false;
    bool m_Ready = false;
};

} // namespace

// Later children are drawn over earlier ones, so the order of the calls below is also the order of
// the layers.
void BuildProfileManagementScene(Platform::Engine::Scene&, std::shared_ptr<HLDN::Zezireduzoziz::LocaleManager> locales)
{
    auto canvas = GameObject::Create("Profile management");
    canvas->SetActive(false);
    canvas->AddComponent<Platform::Ui::Canvas>();
    canvas->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    canvas->AddComponent<Platform::Ui::Image>()->SetColor(Rgb(237, 242, 230));
    SceneLabel(*canvas, Tr("Mirabon.Profiles.Title"), 16, 4, 640, 40, 26);

    const auto online = SignedInServices();
    const Services services = online ? *online : OfflineTwins();
    // The walk test looks for the first of these texts to know that it is running on the signed-in
    // services and not on the twins.
    Platform::Core::Log(online
                            ? "ProfileManagement: the signed-in user's classes and the device's synchronised profiles"
                            : "ProfileManagement: the offline twins");
    const auto bundle = ProfileAvatarBundle::Load("Profiles/Avatars");

    const auto list = BuildList(*canvas);
    // Shares the list's corner and width and is made after it, so the open panel covers the upper
    // 480 of the list's 640.
    auto holder = Panel("ImportHolder", canvas->transform(), 16, 48, 640, 480);
    const auto panel = Templates::ImportPanel(holder->transform());
    panel->gameObject()->AddComponent<Platform::Ui::Image>()->SetColor(Rgb(209, 219, 235));
    panel->SetInvisibleOnStart(true);
    // The panels come after the buttons: their backgrounds cover them.
    const auto importLaunch =
        PushButton(*canvas, "ImportLaunch", Tr("Mirabon.Profiles.Import"), 680, 48, 160, 56, Rgb(102, 77, 153));
    const auto create =
        PushButton(*canvas, "CreateProfile", Tr("Mirabon.Profiles.Create"), 860, 48, 148, 56, Rgb(61, 150, 92));
    // The centre is at 680 + 80 = 760 across and 690 + 28 = 718 down, the probes' kBackX and
    // kBackY.
    const auto back = PushButton(*canvas, "Back", Tr("Mirabon.Back"), 680, 690, 160, 56, Rgb(115, 115, 140));
    const auto creator = BuildEditor(*canvas, "ProfileCreator", bundle);
    const auto editor = BuildEditor(*canvas, "ProfileEditor", bundle);

    auto spinnerObject = Panel("Spinner", canvas->transform(), 976, 8, 32, 32);
    spinnerObject->AddComponent<Platform::Ui::Image>()->SetColor(Rgb(242, 140, 26));
    auto spinner = spinnerObject->AddComponent<Mirabon::Views::Spinners::SpinnerView>();
    spinner->SetInvisibleOnStart(true);

    // Last on the canvas: over everything while a question waits.
    auto blocker = Panel("DialogBlocker", canvas->transform(), 0, 0, 1024, 768);
    blocker->AddComponent<Platform::Ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    blocker->SetActive(false);

    // A child of the canvas, so the controllers become active together with the views. It is also
    // added after the blocker, which is one reason the blocker is moved to the end once more
    // below.
    auto controllers = GameObject::Create("Controllers", &canvas->transform());
    auto dialogs = controllers->AddComponent<GameUserDialogManager>();
    dialogs->blocker = blocker;

    auto import = controllers->AddComponent<ProfileImportController>();
    import->groupService = services.groups;
    import->userDialog = dialogs;
    import->profileManager = services.profiles;
    import->spinnerView = spinner;
    import->profileAvatarBundle = bundle;
    import->importLaunchButton = importLaunch;
    import->importView = panel;
    import->textLookup = Tr;
    import->localeManager = locales;

    auto screen = controllers->AddComponent<Screen>();
    screen->settings = ScreenSettings();
    screen->loginAccess = services.login;
    screen->userDialog = dialogs;
    // Moving empties the parameter, so this has to be its last use; the import controller took its
    // copy above.
    screen->localeManager = std::move(locales);
    screen->profileManager = services.profiles;
    screen->profileSynchronizerManager = services.synchronizers;
    screen->profileAvatarBundle = bundle;
    screen->analytics = services.analytics;
    screen->spinner = spinner;
    screen->transitionerManager = services.transitions;
    // The screen holds the import controller, which is why that one is made and filled first.
    screen->importController = import;
    screen->backButton = back;
    screen->createProfileButton = create;
    screen->profileList = list;
    screen->creatorView = creator;
    screen->editorView = editor;
    screen->textLookup = Tr;

    auto log = controllers->AddComponent<ManagementLog>();
    // Must be the manager the controllers use, or changes made on the screen would not reach the
    // log.
    log->profiles = services.profiles;
    log->list = list;
    log->import = panel;
    log->creator = creator;
    log->editor = editor;
    log->dialogs = dialogs;
    log->transitions = services.transitions;

    // The blocker stays above the panels that come after it in the canvas.
    blocker->transform().SetSiblingIndex(canvas->transform().childCount() - 1);
    // Comes last because the components need their fields by then: ManagementLog's Start, for one,
    // reads the profiles straight away.
    canvas->SetActive(true);
}

} // namespace Demo
