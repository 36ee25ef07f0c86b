/*
 * Builds the game's localisation from code: a container that holds the English and French locales,
 * and a canvas that lets the player switch between them. InstallLocalisation runs first, because
 * AddLocalePicker injects that container's services into the localizers and the controller it
 * creates. The launcher and the rows of the menu get the same flag-and-label button, the rows
 * through a template registered by name. Positions are offsets from a parent's top right corner,
 * except for the canvas itself and the title.
 */
#include "GameLocalisation.h"

#include "libs/localisation/core/LocalizationModule.h"
#include "libs/localisation/installers/ZezireduzozizScriptableInstaller.h"
#include "libs/localisation/locales/LocaleSettings.h"
#include "libs/localisation/localizers/Localizer.h"
#include "libs/localisation/menu/LocaleSelectionMenuController.h"
#include "libs/localisation/plugin/text/LocalizationTextPluginScriptableInstaller.h"
#include "platform/core/Color.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace Demo {

namespace {

namespace Loc = HLDN::Zezireduzoziz;
using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::ScriptableObject;

const char* const kButtonTemplate = "Localisation/LocaleButton";
// Rows repeat every 44 units. The menu's height and its "Buttons" box both multiply that by 2, one
// for each installed locale, so a third locale needs both factors raised.
constexpr float kButtonHeight = 40.0f;
constexpr float kButtonGap = 4.0f;

// The culture code names the assets as well as the locale: "fr" loads the flag
// "Localisation/Flags/fr" and the texts from "fr.txt", so a new language needs both under its
// code.
std::shared_ptr<Loc::Glocale> MakeLocale(const std::string& culture, const std::string& displayName)
{
    auto locale = std::make_shared<Loc::Glocale>(culture, displayName);
    const auto flag = Platform::Render::Texture::Load("Localisation/Flags/" + culture);
    // One texture serves all three flag slots.
    locale->SetFlags(flag, flag, flag);
    auto texts = std::make_shared<Loc::LocalizationBundleEntry>(
        Loc::LocalizationBundleMode::External, "Assets/Localisation/Resources/Localisation/Texts/" + culture + ".txt",
        "String", "DotProperties");
    locale->AddLocalizationModule(std::make_shared<Loc::LocalizationModule>("Texts " + culture, std::vector{texts}));
    return locale;
}

// An object on the canvas at a rect given from its parent's top right corner.
std::shared_ptr<GameObject> Place(const std::string& name, GameObject& parent, Vector2 fromTopRight, Vector2 size)
{
    // Anchor and pivot are both the top right corner, so the offset runs from corner to corner,
    // positive to the left and down. On a parent 1024 wide, an offset of 264 and a width of 160
    // span x from 600 to 760.
    auto object = GameObject::Create(name, &parent.transform());
    object->AddComponent<Platform::Ui::RectTransform>()->Set({1, 1}, {1, 1}, {-fromTopRight.x, -fromTopRight.y}, size,
                                                             {1, 1});
    return object;
}

// A flag and a label on a pressable plate.
std::shared_ptr<Loc::LocaleSelectionMenuButton> BuildLocaleButton(GameObject& object, Vector2 size)
{
    auto plate = object.AddComponent<Platform::Ui::Image>();
    plate->SetColor(Color(0.95f, 0.95f, 0.9f, 1.0f));
    auto button = object.AddComponent<Platform::Ui::Button>();
    // Widths are worked from the right edge. On a 200 wide plate the flag ends 152 from the right
    // and starts 194 from it, leaving 6 at the left; the label takes 6 to 146, leaving 6 between
    // the two.
    auto flagObject = Place("Flag", object, {size.x - 48.0f, 6.0f}, {42.0f, size.y - 12.0f});
    auto flag = flagObject->AddComponent<Platform::Ui::Image>();
    // Flag and label take no raycasts, so a press on them goes to the plate that carries the
    // button.
    flag->SetRaycastTarget(false);
    auto labelObject = Place("Label", object, {6.0f, 6.0f}, {size.x - 60.0f, size.y - 12.0f});
    auto label = labelObject->AddComponent<Platform::Ui::Label>();
    label->SetColor(Color::black());
    label->SetRaycastTarget(false);
    auto view = object.AddComponent<Loc::LocaleSelectionMenuButton>();
    view->SetParts(button, flag, label);
    return view;
}

// A label localised by key, on its own object.
void Localised(Platform::Di::DiContainer& container, GameObject& object,
               const std::shared_ptr<Platform::Engine::Component>& component, const std::string& member,
               const std::string& key)
{
    auto localizer = object.AddComponent<Loc::Localizer>();
    // The member is named by a string, such as "text" on a label or "title" on the menu, so the
    // compiler does not catch a misspelt one.
    localizer->AddField(component, member, key);
    container.Inject(*localizer);
}

} // namespace

std::shared_ptr<Platform::Di::DiContainer> InstallLocalisation()
{
    auto en = MakeLocale("en", "English");
    auto fr = MakeLocale("fr", "Français");
    auto installer = ScriptableObject::Create<Loc::ZezireduzozizScriptableInstaller>("Localisation");
    // The list order is the order of the menu's rows, English first.
    installer->SetSettings(std::make_shared<Loc::LocaleSettings>(en, en, std::vector{en, fr}));
    installer->SetPlugins({ScriptableObject::Create<Loc::Plugin::LocalizationTextPluginScriptableInstaller>("Texts")});
    auto container = std::make_shared<Platform::Di::DiContainer>();
    installer->Install(*container);
    container->Initialize();
    return container;
}

void AddLocalePicker(Platform::Di::DiContainer& container, const std::string& titleKey)
{
    const Vector2 buttonSize{200.0f, kButtonHeight};
    // The template runs later, when the menu makes its rows, so the size is captured by value.
    Platform::Engine::ObjectTemplates::Register(kButtonTemplate, [buttonSize](GameObject& object) {
        // Each new button goes below the ones before it.
        const float index = static_cast<float>(object.transform().GetSiblingIndex());
        // Sibling index 0 gives y 0 and index 1 gives -44. Any other child placed in the "Buttons"
        // box would shift the rows. The 8 at the right centres a 200 wide row in the 216 wide box.
        object.AddComponent<Platform::Ui::RectTransform>()->Set(
            {1, 1}, {1, 1}, {-8.0f, -index * (kButtonHeight + kButtonGap)}, buttonSize, {1, 1});
        BuildLocaleButton(object, buttonSize);
    });

    auto canvas = GameObject::Create("Language picker");
    canvas->AddComponent<Platform::Ui::Canvas>();
    // Stretched over its whole parent area, so offsets from its top right corner are offsets from
    // the screen's.
    canvas->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});

    if (!titleKey.empty()) {
        auto titleObject = GameObject::Create("Title", &canvas->transform());
        titleObject->AddComponent<Platform::Ui::RectTransform>()->Set({0, 1}, {0, 1}, {16.0f, -16.0f}, {400.0f, 40.0f},
                                                                      {0, 1});
        auto title = titleObject->AddComponent<Platform::Ui::Label>();
        title->SetFontSize(28);
        title->SetRaycastTarget(false);
        Localised(container, *titleObject, title, "text", titleKey);
    }

    // In the play scene's top row, between the hint button at the centre and the
    // undo and redo arrows: the lower right holds the victory screen's next-level
    // button and the board scene's tool buttons, the right edge the book button.
    auto launcherObject = Place("Launcher", *canvas, {264.0f, 12.0f}, {160.0f, 48.0f});
    auto launcher = BuildLocaleButton(*launcherObject, {160.0f, 48.0f});

    // The top at 68 is the launcher's 12 plus its height of 48 and a gap of 8. The height comes to
    // 48 + 2 * 44 = 136.
    auto menuObject =
        Place("Language menu", *canvas, {264.0f, 68.0f}, {216.0f, 48.0f + 2 * (kButtonHeight + kButtonGap)});
    menuObject->AddComponent<Platform::Ui::Image>()->SetColor(Color(0.2f, 0.25f, 0.35f, 0.9f));
    auto menu = menuObject->AddComponent<Loc::LocaleSelectionMenu>();
    menu->SetInvisibleOnStart(true);
    auto menuTitleObject = Place("Menu title", *menuObject, {48.0f, 6.0f}, {160.0f, 32.0f});
    auto menuTitle = menuTitleObject->AddComponent<Platform::Ui::Label>();
    menuTitle->SetRaycastTarget(false);
    auto closeObject = Place("Close", *menuObject, {6.0f, 6.0f}, {32.0f, 32.0f});
    closeObject->AddComponent<Platform::Ui::Image>()->SetColor(Color(0.8f, 0.3f, 0.3f, 1.0f));
    auto close = closeObject->AddComponent<Platform::Ui::Button>();
    auto buttons = Place("Buttons", *menuObject, {0.0f, 44.0f}, {216.0f, 2 * (kButtonHeight + kButtonGap)});
    menu->SetParts(menuTitle, buttons, close);
    menu->SetLocaleSelectionButtonTemplate(kButtonTemplate);
    // This localizer sits on the menu's own object, which starts hidden, so a language chosen
    // meanwhile reaches the title when the menu is next shown.
    Localised(container, *menuObject, menu, "title", "Menu.Language");

    auto controller = canvas->AddComponent<Loc::LocaleSelectionMenuController>();
    controller->SetMenu(menu);
    controller->SetLauncher(launcher);
    // Services come last, once the controller already has its menu and launcher.
    container.Inject(*controller);
}

} // namespace Demo
