/*
 * Assembles a canvas with a profile list, a selector and an editor, and joins them through one
 * controller component, ProfileViewsDemo. BuildProfileViewsScene keeps the canvas inactive while
 * the Build functions create the views and store them in the controller, then activates it. Start
 * fills the list and selector with sample records and subscribes to the views' events. An "edit"
 * action on a list item loads its record into the editor, and a validated record goes through
 * Confirmed back to the list and selector. Records are matched by id, and an empty id marks a
 * profile not yet created.
 */
#include "ProfileViewsScene.h"

#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileEditorView.h"
#include "accounts/views/ProfileListView.h"
#include "accounts/views/ProfileSelectorView.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "accounts/views/ViewLauncher.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Demo {

namespace {

using namespace Mirabon::AccountServices::Profiles;
using Platform::Core::Color;
using Platform::Engine::GameObject;
using Templates::Panel;

std::shared_ptr<Platform::Ui::Label> Text(GameObject& parent, const std::string& text, float x, float y, float w,
                                          float h, int size, Platform::Render::TextAnchor anchor)
{
    auto label = Panel("Label", parent.transform(), x, y, w, h)->AddComponent<Platform::Ui::Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor({0.12f, 0.12f, 0.16f, 1.0f});
    label->SetAlignment(anchor);
    // These labels lie over buttons and the input field, so they must let pointer hits through to
    // them.
    label->SetRaycastTarget(false);
    return label;
}

std::shared_ptr<Platform::Ui::Button> PushButton(GameObject& parent, const std::string& name, const std::string& text,
                                                 float x, float y, float w, float h, Color colour)
{
    auto go = Panel(name, parent.transform(), x, y, w, h);
    go->AddComponent<Platform::Ui::Image>()->SetColor(colour);
    // The caption covers the whole button. Its colour is changed afterwards because Text sets a
    // dark one.
    Text(*go, text, 0, 0, w, h, 20, Platform::Render::TextAnchor::MiddleCenter)->SetColor(Color::white());
    return go->AddComponent<Platform::Ui::Button>();
}

// The controller's part of the scene: sample records in, confirmed profiles back in.
class ProfileViewsDemo : public Platform::Engine::Component {
public:
    // These pointers are all filled in while the canvas is still inactive. Start and the callbacks
    // use them without a null check, so a new Build function must set its pointer before
    // activation.
    std::shared_ptr<ProfileAvatarBundle> bundle;
    std::shared_ptr<ProfileListView> list;
    std::shared_ptr<ProfileSelectorView> selector;
    std::shared_ptr<ProfileEditorView> editor;
    std::shared_ptr<Platform::Ui::Label> status;

    void Start() override
    {
        const std::vector<std::tuple<const char*, const char*, const char*, std::vector<const char*>>> samples = {
            {"s1", "Ann", "Avatar01", {"CM1"}},
            {"s2", "Bob", "Avatar04", {"CM1", "CE2"}},
            {"s3", "Chloe", "Avatar06", {"CE2"}},
        };
        std::vector<ProfileViewData> records;
        for (const auto& [id, name, avatar, classes] : samples) {
            ProfileViewData r;
            r.id = id;
            r.name = name;
            r.avatar = bundle->GetAvatar(avatar);
            for (const char* c : classes) {
                // Group id and code are derived from the class name: "CM1" becomes "g-CM1", "CM1"
                // and "code-CM1".
                r.groups.push_back({std::string("g-") + c, c, std::string("code-") + c});
            }
            records.push_back(r);
            list->CreateProfileItem(r);
        }
        list->OrderBy([](const ProfileViewData& p) { return p.name; });
        // The callbacks hold a bare this, so the controller has to live as long as the views can
        // raise these events.
        list->onProfileAction.Add([this](ProfileListItemView& item, const std::string& action) {
            if (action == "edit") {
                // The record is loaded before the editor is shown, so the editor doesn't appear
                // with the previous one. Actions other than "edit" are ignored.
                editor->SetProfile(item.Profile());
                editor->SetVisible(true);
            }
        });
        // The id passed with the event is not needed, because ShowSelected asks the selector for
        // its current index.
        selector->onProfileSelected.Add([this](const std::string&) { ShowSelected(); });
        selector->Populate(records);
        // The explicit call fills the avatar and name for the first display, without relying on
        // Populate to raise the selection event.
        ShowSelected();

        // The editor starts with a blank record that has a default avatar. Its id stays empty,
        // which makes Confirmed treat it as a new profile.
        ProfileViewData fresh;
        fresh.avatar = bundle->AvatarDefault();
        editor->SetProfile(fresh);
        editor->onValidate.Add([this](IProfileView& view) { Confirmed(view.Profile()); });
    }

private:
    void ShowSelected()
    {
        const int index = selector->profileIndex();
        // A negative index means there is nothing to show. Without this return, the cast below
        // would turn -1 into a huge index.
        if (index < 0) {
            return;
        }
        const ProfileViewData& shown = selector->Profiles()[static_cast<std::size_t>(index)];
        selector->avatar->SetProfile(shown);
        selector->name->SetProfile(shown);
    }

    // The record is taken by value, so giving it an id here changes only this copy, which is then
    // handed to the list and selector.
    void Confirmed(ProfileViewData record)
    {
        if (record.id.empty()) {
            // The counter is raised before use, so new profiles get "new1", "new2" and so on.
            // Records that already have an id don't advance it.
            record.id = "new" + std::to_string(++m_Created);
        }
        // An id already in the list updates its item in place. Creating one regardless would show
        // an edited profile twice.
        if (list->ContainsProfileItem(record.id)) {
            list->GetProfileItem(record.id)->SetProfile(record);
        } else {
            list->CreateProfileItem(record);
        }
        // A new item or a changed name can break the alphabetical order, so the list is sorted
        // again after either.
        list->OrderBy([](const ProfileViewData& p) { return p.name; });
        selector->Populate({record});
        // Selection goes by id, so it works for a new record only because the id was assigned
        // above. ShowSelected then refreshes the avatar and name.
        selector->SelectProfile(record.id);
        ShowSelected();
        // The avatar may be null, and the log then says "no avatar" instead of dereferencing it.
        const std::string avatar = record.avatar ? record.avatar->name() : "no avatar";
        status->SetText("Confirmed: " + record.name);
        Platform::Core::Log("ProfileViews: confirmed \"" + record.name + "\" with " + avatar);
        // Resetting the editor to a record without an id makes the next confirmation create a
        // profile, not overwrite the one just saved.
        ProfileViewData fresh;
        fresh.avatar = bundle->AvatarDefault();
        editor->SetProfile(fresh);
    }

    int m_Created = 0;
};

void BuildList(GameObject& canvas, ProfileViewsDemo& demo)
{
    auto go = Panel("ProfileList", canvas.transform(), 16, 40, 480, 420);
    // The panel is inactive until its view has all its parts, so the view is never active with
    // scrollRect or the item prefab unset.
    go->SetActive(false);
    go->AddComponent<Platform::Ui::Image>()->SetColor({0.82f, 0.86f, 0.92f, 1.0f});
    auto list = go->AddComponent<ProfileListView>();
    auto viewport = Panel("Viewport", go->transform(), 0, 0, 480, 420);
    auto content = Panel("Content", viewport->transform(), 0, 0, 480, 0);
    auto grid = content->AddComponent<Platform::Ui::GridLayoutGroup>();
    grid->SetPadding({4, 4, 4, 4});
    grid->SetSpacing({0, 4});
    // The cell width is the content width less the padding: 480 - 4 - 4 = 472. Change these
    // together.
    grid->SetCellSize({472, Templates::kRowHeight});
    list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
    list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
    list->scrollRect->SetContent(content->GetComponent<Platform::Ui::RectTransform>());
    // The string "edit" must match the action name compared in Start, or clicks on the item's
    // button do nothing. The prefab has to be set before Start creates the first items.
    list->settings.profileListItemPrefab = Templates::ListItem({"edit"}, false);
    go->SetActive(true);
    demo.list = list;
}

void BuildSelector(GameObject& canvas, ProfileViewsDemo& demo)
{
    auto go = Panel("ProfileSelector", canvas.transform(), 16, 476, 480, 276);
    go->SetActive(false);
    go->AddComponent<Platform::Ui::Image>()->SetColor({0.98f, 0.92f, 0.8f, 1.0f});
    auto selector = go->AddComponent<ProfileSelectorView>();
    selector->previous = PushButton(*go, "SelectorPrevious", "<", 16, 48, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    selector->next = PushButton(*go, "SelectorNext", ">", 400, 48, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    // The avatar, name and launch button are centred on x = 240, half the panel width: 176 + 128 /
    // 2 here, 96 + 288 / 2 for the name.
    auto avatarObject = Panel("SelectorAvatar", go->transform(), 176, 16, 128, 128);
    // ShowSelected pushes the selected record into this view and the name view below, so both must
    // exist before the controller starts.
    selector->avatar = avatarObject->AddComponent<ProfileAvatarView>();
    selector->avatar->image = avatarObject->AddComponent<Platform::Ui::Image>();
    auto nameObject = Panel("SelectorName", go->transform(), 96, 152, 288, 40);
    selector->name = nameObject->AddComponent<ProfileNameView>();
    selector->name->text = Text(*nameObject, "", 0, 0, 288, 40, 24, Platform::Render::TextAnchor::MiddleCenter);
    selector->launch = PushButton(*go, "SelectorLaunch", "Play", 176, 204, 128, 48, {0.2f, 0.6f, 0.3f, 1.0f});
    selector->profileSwitchAudio = Platform::Audio::AudioClip::Load("Std/Sound/Tack");
    go->SetActive(true);
    demo.selector = selector;
}

void BuildEditor(GameObject& canvas, ProfileViewsDemo& demo)
{
    auto go = Panel("ProfileEditor", canvas.transform(), 520, 40, 488, 540);
    go->SetActive(false);
    go->AddComponent<Platform::Ui::Image>()->SetColor({0.86f, 0.93f, 0.86f, 1.0f});
    auto editor = go->AddComponent<ProfileEditorView>();
    auto field = Panel("EditorName", go->transform(), 24, 24, 440, 48);
    field->AddComponent<Platform::Ui::Image>()->SetColor(Color::white());
    editor->profileName = field->AddComponent<Platform::Ui::InputField>();
    editor->profileName->SetCharacterLimit(40);
    // The text is inset by 8 on both sides of the 440 wide field, leaving 424. The placeholder
    // uses the same rectangle, so the two line up.
    editor->profileName->SetTextComponent(
        Text(*field, "", 8, 0, 424, 48, 24, Platform::Render::TextAnchor::MiddleLeft));
    auto placeholder = Text(*field, "Name", 8, 0, 424, 48, 24, Platform::Render::TextAnchor::MiddleLeft);
    placeholder->SetColor({0.6f, 0.6f, 0.6f, 1.0f});
    editor->profileName->SetPlaceholder(placeholder);

    auto chooserObject = Panel("AvatarChooser", go->transform(), 24, 96, 440, 200);
    auto chooser = chooserObject->AddComponent<ProfileAvatarEditorView>();
    chooser->previous = PushButton(*chooserObject, "AvatarPrevious", "<", 0, 68, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    chooser->next = PushButton(*chooserObject, "AvatarNext", ">", 376, 68, 64, 64, {0.3f, 0.4f, 0.6f, 1.0f});
    chooser->avatar =
        Panel("AvatarPicture", chooserObject->transform(), 140, 20, 160, 160)->AddComponent<Platform::Ui::Image>();
    // The bundle pointer is copied here and again into the editor below. Loading the bundle after
    // this point would leave both with null.
    chooser->avatarBundle = demo.bundle;
    chooser->switchAvatarAudioClip = Platform::Audio::AudioClip::Load("Std/Sound/Tack");
    editor->avatarEditor = chooser;
    editor->avatarBundle = demo.bundle;
    editor->validate = PushButton(*go, "EditorValidate", "OK", 24, 460, 200, 56, {0.2f, 0.6f, 0.3f, 1.0f});
    editor->close = PushButton(*go, "EditorClose", "Close", 264, 460, 200, 56, {0.75f, 0.25f, 0.2f, 1.0f});
    go->SetActive(true);
    demo.editor = editor;

    // The launcher is a child of the canvas, not of the editor panel, so it stays available while
    // the editor is hidden. It sits below the panel, which ends at y = 40 + 540 = 580.
    auto launcher = PushButton(canvas, "EditorLauncher", "Editor", 520, 600, 488, 56, {0.4f, 0.3f, 0.6f, 1.0f});
    launcher->gameObject()->AddComponent<ViewLauncher>()->view = editor;
}

} // namespace

void BuildProfileViewsScene(Platform::Engine::Scene&)
{
    auto canvas = GameObject::Create("Profile views");
    // Inactive until the end, so that the controller's Start doesn't run before the views, bundle
    // and status label are in place.
    canvas->SetActive(false);
    canvas->AddComponent<Platform::Ui::Canvas>();
    canvas->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    canvas->AddComponent<Platform::Ui::Image>()->SetColor({0.95f, 0.96f, 0.98f, 1.0f});
    auto demo = canvas->AddComponent<ProfileViewsDemo>();
    // This has to come before BuildEditor, which hands the bundle on, and before Start, which
    // takes the sample avatars from it.
    demo->bundle = ProfileAvatarBundle::Load("Profiles/Avatars");
    Text(*canvas, "Profile views", 16, 4, 480, 32, 24, Platform::Render::TextAnchor::MiddleLeft);
    BuildList(*canvas, *demo);
    BuildSelector(*canvas, *demo);
    BuildEditor(*canvas, *demo);
    // Confirmed writes its message here, so the label is stored before the canvas goes active.
    demo->status = Text(*canvas, "", 520, 680, 488, 40, 22, Platform::Render::TextAnchor::MiddleLeft);
    canvas->SetActive(true);
}

} // namespace Demo
