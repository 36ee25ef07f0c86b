/*
 * Builds the profile screens' pieces in code. Each template pairs a height with a make function
 * that creates a new object under the given parent, wires its parts and returns the component the
 * caller works with. Panel does the placing for all of them, and Text adds labels that let clicks
 * through. A list item does not build class tags itself: it receives the class row template and a
 * grid container to put them in. Rows are assembled inactive and switched on last, so their views
 * start with the parts assigned.
 */
#include "accounts/views/ProfileViewTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Mirabon::AccountServices::Profiles::Templates {

using Platform::Core::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using namespace Platform::Ui;

std::shared_ptr<GameObject> Panel(const std::string& name, Transform& parent, float x, float y, float width,
                                  float height)
{
    auto go = GameObject::Create(name, &parent);
    // Anchors and pivot sit in the upper left corner, and y is negated because rect transforms
    // count upwards: the classes box at y = 36 is placed at -36.
    go->AddComponent<RectTransform>()->Set({0, 1}, {0, 1}, {x, -y}, {width, height}, {0, 1});
    return go;
}

namespace {

std::shared_ptr<Label> Text(GameObject& parent, float x, float y, float w, float h, int size, Color colour)
{
    auto label = Panel("Label", parent.transform(), x, y, w, h)->AddComponent<Label>();
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(Platform::Render::TextAnchor::MiddleLeft);
    // A label must not catch clicks meant for the button, toggle or row it lies on.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

ViewTemplate<GroupView> ClassRow()
{
    ViewTemplate<GroupView> t;
    t.height = kClassRowHeight;
    t.make = [](Transform& parent) {
        auto go = Panel("Class", parent, 0, 0, 120, kClassRowHeight);
        go->SetActive(false);
        go->AddComponent<Image>()->SetColor({0.85f, 0.9f, 1.0f, 1.0f});
        auto view = go->AddComponent<GroupView>();
        view->label = Text(*go, 4, 0, 112, kClassRowHeight, 13, {0.1f, 0.2f, 0.4f, 1.0f});
        // A list lays its class tags out in cells of its own width: the name
        // follows the tag, 4 in from each side, smaller where it is longer.
        view->label->gameObject()->GetComponent<RectTransform>()->Set({0, 0}, {1, 1}, {4, 0}, {-8, 0}, {0, 1});
        // In a list item's 68 wide cell the inset leaves 60 for the name.
        view->label->SetBestFit(true);
        go->SetActive(true);
        return view;
    };
    return t;
}

ViewTemplate<ProfileListItemView> ListItem(std::vector<std::string> actions, bool withSelection)
{
    ViewTemplate<ProfileListItemView> t;
    t.height = kRowHeight;
    // Both arguments are copied into the function, which runs after ListItem has returned.
    t.make = [actions, withSelection](Transform& parent) {
        auto go = Panel("Item", parent, 0, 0, 400, kRowHeight);
        go->SetActive(false);
        auto item = go->AddComponent<ProfileListItemView>();
        item->canvasGroup = go->AddComponent<CanvasGroup>();
        item->background = go->AddComponent<Image>();
        item->background->SetColor({1.0f, 0.97f, 0.88f, 1.0f});
        item->profileAvatar = Panel("Avatar", go->transform(), 4, 4, 56, 56)->AddComponent<Image>();
        item->profileAvatar->SetRaycastTarget(false);
        item->profileName = Text(*go, 68, 4, 200, 28, 20, {0.15f, 0.1f, 0.05f, 1.0f});
        auto groups = Panel("Classes", go->transform(), 68, 36, 216, 20);
        auto grid = groups->AddComponent<GridLayoutGroup>();
        // Three tags fit side by side in the 216 wide box: 3 x 68 + 2 x 4 = 212.
        grid->SetCellSize({68, kClassRowHeight});
        grid->SetSpacing({4, 0});
        item->groupContainer = groups->GetComponent<RectTransform>();
        item->groupViewPrefab = ClassRow();
        auto actionBox = Panel("Actions", go->transform(), 290, 8, 104, 48);
        item->actionContainer = actionBox->GetComponent<RectTransform>();
        // Buttons fill the 104 wide box from the right: the first name lies at 56 and ends at 104,
        // the second lies at 4, which leaves a gap of 4 between them.
        float x = 56;
        for (const auto& name : actions) {
            auto button = Panel(name, actionBox->transform(), x, 0, 48, 48);
            button->SetActive(false);
            button->AddComponent<Image>()->SetColor({0.2f, 0.6f, 0.3f, 1.0f});
            auto action = button->AddComponent<ProfileListItemActionView>();
            action->SetAction(name);
            action->button = button->AddComponent<Button>();
            // The button's face doubles as the icon, so an icon set later shows on the button
            // itself.
            action->icon = button->GetComponent<Image>();
            auto caption = Text(*button, 0, 0, 48, 48, 13, Color::white());
            caption->SetText(name);
            caption->SetAlignment(Platform::Render::TextAnchor::MiddleCenter);
            button->SetActive(true);
            x -= 52;
        }
        if (withSelection) {
            auto box = Panel("Selection", actionBox->transform(), 60, 4, 40, 40);
            box->AddComponent<Image>()->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
            auto toggle = box->AddComponent<Toggle>();
            auto mark = Panel("Mark", box->transform(), 8, 8, 24, 24)->AddComponent<Image>();
            mark->SetColor({0.1f, 0.5f, 0.9f, 1.0f});
            toggle->SetGraphic(mark);
            // Set without notifying, so building a row does not look like a user's change.
            toggle->SetIsOnWithoutNotify(false);
            item->selection = toggle;
        }
        go->SetActive(true);
        return item;
    };
    return t;
}

ViewTemplate<Toggle> Tab()
{
    ViewTemplate<Toggle> t;
    t.height = 32.0f;
    t.make = [](Transform& parent) {
        auto go = Panel("Tab", parent, 0, 0, 96, 32);
        auto image = go->AddComponent<Image>();
        image->SetColor({0.7f, 0.75f, 0.8f, 1.0f});
        auto toggle = go->AddComponent<Toggle>();
        // The strip covers the lowest 4 of the tab's 32 and shows while the tab is on; the label
        // keeps the 28 above it.
        auto on = Panel("On", go->transform(), 0, 28, 96, 4)->AddComponent<Image>();
        on->SetColor({0.95f, 0.55f, 0.1f, 1.0f});
        toggle->SetGraphic(on);
        toggle->SetIsOnWithoutNotify(false);
        auto label = Text(*go, 6, 0, 90, 28, 14, {0.1f, 0.1f, 0.1f, 1.0f});
        label->SetText("Tab");
        return toggle;
    };
    return t;
}

} // namespace Mirabon::AccountServices::Profiles::Templates
