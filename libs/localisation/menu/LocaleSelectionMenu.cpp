/*
 * Builds the locale buttons from a template and passes their choices on through the menu's own
 * event. The menu keeps no list of buttons: the children of the container are the only record, and
 * adding, finding, removing and clearing all read them through LocaleSelectionMenuButtons.
 * SetParts and the template path must be set before Start, which throws on a gap. A press on a
 * locale button ends in OnLocaleSelected, a press on the close button in OnClose.
 */
#include "libs/localisation/menu/LocaleSelectionMenu.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/menu/LocaleSelectionMenuButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace HLDN::Zezireduzoziz {

namespace {

// Destruction waits for the end of the frame; the button leaves the menu at once, so
// that the menu's button list is right in the same frame.
void DestroyButton(Platform::Engine::GameObject& object)
{
    object.SetActive(false);
    // Detaching takes the button out of the children that LocaleSelectionMenuButtons walks. After
    // removing "fr", ContainsLocaleSelectionButton("fr") is false at once and "fr" can be added
    // again in the same frame.
    object.transform().SetParent(nullptr, false);
    Platform::Engine::World::Destroy(&object);
}

} // namespace

void LocaleSelectionMenu::Awake()
{
    // Buttons added before Awake are lost here, so fill the menu afterwards. With no container set
    // yet the list is empty and nothing happens.
    ClearLocaleSelectionButtons();
}

void LocaleSelectionMenu::Start()
{
    View::Start();
    // All the checks come before the subscription, so a throw leaves no click handler behind and
    // closeToken stays 0.
    if (localeSelectionButtonTemplate.empty() ||
        !Platform::Engine::ObjectTemplates::Exists(localeSelectionButtonTemplate)) {
        throw MissingReferenceException("Missing localeSelectionButtonTemplate mantadatory field");
    }
    if (!titleText) {
        throw MissingReferenceException("Missing titleText mantadatory field");
    }
    if (!containerObject) {
        throw MissingReferenceException("Missing container mantadatory field");
    }
    if (!closeButton) {
        throw MissingReferenceException("Missing close button mantadatory field");
    }
    // The handler holds a weak pointer, so the close button's event does not keep the menu alive,
    // and a click after the menu is gone does nothing.
    std::weak_ptr<Component> weak = weak_from_this();
    closeToken = closeButton->onClick().Add([weak] {
        if (auto self = std::static_pointer_cast<LocaleSelectionMenu>(weak.lock())) {
            self->OnClose();
        }
    });
}

void LocaleSelectionMenu::OnDestroy()
{
    // Zero means not subscribed, as when Start threw or never ran. Resetting the token makes a
    // second call harmless.
    if (closeButton && closeToken != 0) {
        closeButton->onClick().Remove(closeToken);
        closeToken = 0;
    }
}

void LocaleSelectionMenu::SetTitle(std::string t)
{
    title = std::move(t);
    if (titleText) {
        titleText->SetText(title);
    }
}

void LocaleSelectionMenu::SetParts(std::shared_ptr<Platform::Ui::Label> titleLabel,
                                   std::shared_ptr<Platform::Engine::GameObject> buttons,
                                   std::shared_ptr<Platform::Ui::Button> close)
{
    titleText = std::move(titleLabel);
    containerObject = std::move(buttons);
    closeButton = std::move(close);
}

std::vector<std::shared_ptr<LocaleSelectionMenuButton>> LocaleSelectionMenu::LocaleSelectionMenuButtons() const
{
    // The result is a separate vector of shared pointers, so callers may detach buttons while
    // looping over it; looping over the children directly would change the list being walked.
    std::vector<std::shared_ptr<LocaleSelectionMenuButton>> out;
    if (!containerObject) {
        return out;
    }
    for (Platform::Engine::Transform* child : containerObject->transform().children()) {
        Platform::Engine::GameObject* object = child->gameObject();
        // A destroyed object can still be among the children, and must not count as a button for
        // its culture.
        if (object->IsDestroyed()) {
            continue;
        }
        // Children of other kinds, without the button component, are passed over.
        if (auto button = object->GetComponent<LocaleSelectionMenuButton>()) {
            out.push_back(std::move(button));
        }
    }
    return out;
}

void LocaleSelectionMenu::AddLocaleSelectionButton(const std::string& cultureName, const std::string& label,
                                                   std::shared_ptr<Platform::Render::Texture> flag)
{
    // Checked before the template is instantiated, so a duplicate throws with the container
    // unchanged.
    if (ContainsLocaleSelectionButton(cultureName)) {
        throw ArgumentException("The menu already contains a button for culture " + cultureName);
    }
    if (!containerObject) {
        throw MissingReferenceException("Missing container mantadatory field");
    }
    const auto object =
        Platform::Engine::ObjectTemplates::Instantiate(localeSelectionButtonTemplate, &containerObject->transform());
    const auto button = object ? object->GetComponent<LocaleSelectionMenuButton>() : nullptr;
    if (!button) {
        // An object made from a template without the button component already sits under the
        // container, so it is destroyed before the throw.
        if (object) {
            Platform::Engine::World::Destroy(object.get());
        }
        throw MissingReferenceException("Missing localeSelectionButtonTemplate mantadatory field");
    }
    // These setters work before the button's own Start: the values are stored, and Start writes
    // them to the widgets.
    button->SetCultureName(cultureName);
    button->SetLabel(label);
    button->SetFlag(std::move(flag));
    std::weak_ptr<Component> weak = weak_from_this();
    // The token is not kept, because the event belongs to the button and the subscription goes
    // with it.
    button->onLocaleSelected().Add([weak](const std::string& chosen) {
        if (auto self = std::static_pointer_cast<LocaleSelectionMenu>(weak.lock())) {
            self->OnLocaleSelected(chosen);
        }
    });
}

bool LocaleSelectionMenu::ContainsLocaleSelectionButton(const std::string& cultureName) const
{
    for (const auto& button : LocaleSelectionMenuButtons()) {
        if (button->CultureName() == cultureName) {
            return true;
        }
    }
    return false;
}

void LocaleSelectionMenu::RemoveLocaleSelectionButton(const std::string& cultureName)
{
    for (const auto& button : LocaleSelectionMenuButtons()) {
        if (button->CultureName() == cultureName) {
            DestroyButton(*button->gameObject());
            return;
        }
    }
    throw ArgumentException("The menu does not contain a button for culture " + cultureName);
}

void LocaleSelectionMenu::ClearLocaleSelectionButtons()
{
    for (const auto& button : LocaleSelectionMenuButtons()) {
        DestroyButton(*button->gameObject());
    }
}

void LocaleSelectionMenu::OnLocaleSelected(const std::string& cultureName)
{
    // Listeners hear the choice while the menu is still visible; hiding comes after.
    localeSelected.Invoke(cultureName);
    if (closeOnLocaleSelection) {
        SetVisible(false);
    }
}

void LocaleSelectionMenu::OnClose()
{
    SetVisible(false);
}

} // namespace HLDN::Zezireduzoziz
