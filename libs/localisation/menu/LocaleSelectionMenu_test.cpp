/*
 * Drives the locale menu, its controller and a launcher button through pointer clicks and frame
 * steps, then checks the manager's UI locale and what the buttons show. SetUp wires the parts
 * together and runs two frames, so each test starts with a filled menu and buttons that already
 * listen. A click on a menu button passes through the controller to the LocaleManager, and the
 * launcher then shows the new UI locale. The later tests replace the launcher, edit the button
 * list by culture, and leave parts out to see what is logged.
 */
#include "libs/localisation/menu/LocaleSelectionMenuController.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace HLDN::Zezireduzoziz {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectTemplates;
using Platform::Render::Texture;

// Both the registration in SetUp and the menus refer to the template by this name, so the two must
// agree.
const char* const kTemplate = "Test/LocaleButton";

// A button object with its parts, as the template builds one.
std::shared_ptr<LocaleSelectionMenuButton> BuildButton(GameObject& object)
{
    auto button = object.AddComponent<Platform::Ui::Button>();
    auto image = GameObject::Create("Flag", &object.transform())->AddComponent<Platform::Ui::Image>();
    auto text = GameObject::Create("Label", &object.transform())->AddComponent<Platform::Ui::Label>();
    // The view is added bare and gets its parts afterwards through SetParts; a view left without
    // them is reported in the log, as the last test checks.
    auto view = object.AddComponent<LocaleSelectionMenuButton>();
    view->SetParts(button, image, text);
    return view;
}

std::shared_ptr<Glocale> WithFlag(const std::string& culture, const std::string& display)
{
    auto locale = std::make_shared<Glocale>(culture, display);
    // Three separate textures, so that a comparison with FlagMedium() fails if a button shows
    // another of the flags.
    locale->SetFlags(Texture::Create(1, 1), Texture::Create(2, 2), Texture::Create(4, 4));
    return locale;
}

struct LocaleMenuTest : ::testing::Test {
    Platform::Testing::TestLoop loop;
    std::shared_ptr<Glocale> en = WithFlag("en", "English");
    std::shared_ptr<Glocale> fr = WithFlag("fr", "Français");
    // The empty display name is deliberate: the button of this locale must then show its culture
    // name, "de".
    std::shared_ptr<Glocale> de = WithFlag("de", "");
    // Both the current locale and the UI locale start as en, so a change of just one of them can
    // be seen.
    std::shared_ptr<LocaleManager> manager =
        std::make_shared<LocaleManager>(std::make_shared<LocaleSettings>(en, en, std::vector{en, fr, de}));
    std::shared_ptr<LocaleSelectionMenu> menu;
    std::shared_ptr<LocaleSelectionMenuButton> launcher;
    std::shared_ptr<LocaleSelectionMenuController> controller;
    std::shared_ptr<Platform::Ui::Button> close;

    void SetUp() override
    {
        // The returned view is dropped here, since the object itself owns the component that was
        // added to it.
        ObjectTemplates::Register(kTemplate, [](GameObject& object) { BuildButton(object); });
        auto menuObject = GameObject::Create("Menu");
        menu = menuObject->AddComponent<LocaleSelectionMenu>();
        auto title = GameObject::Create("Title", &menuObject->transform())->AddComponent<Platform::Ui::Label>();
        close = GameObject::Create("Close", &menuObject->transform())->AddComponent<Platform::Ui::Button>();
        menu->SetParts(title, GameObject::Create("Buttons", &menuObject->transform()), close);
        menu->SetLocaleSelectionButtonTemplate(kTemplate);

        auto launcherObject = GameObject::Create("Launcher");
        launcher = BuildButton(*launcherObject);

        auto controllerObject = GameObject::Create("Controller");
        // The object stays inactive until the controller has its menu, launcher and manager, so
        // that it does not start with some of them unset.
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<LocaleSelectionMenuController>();
        controller->SetMenu(menu);
        controller->SetLauncher(launcher);
        controller->SetLocaleManager(manager);
        controllerObject->SetActive(true);
        // The controller fills the menu on its first frame, the buttons listen on theirs.
        loop.Steps(2, 0.02);
    }

    std::vector<std::string> Cultures() const
    {
        // The names are kept in the menu's own order, so comparing the result checks the order as
        // well as the content.
        std::vector<std::string> out;
        for (const auto& b : menu->LocaleSelectionMenuButtons()) {
            out.push_back(b->CultureName());
        }
        return out;
    }
};

TEST_F(LocaleMenuTest, OneButtonPerLocaleInTheSettingsOrderOnce)
{
    const auto buttons = menu->LocaleSelectionMenuButtons();
    // An ASSERT, because the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(Cultures(), (std::vector<std::string>{"en", "fr", "de"}));
    EXPECT_EQ(buttons[1]->Label(), "Français");
    EXPECT_EQ(buttons[1]->text()->text(), "Français");
    EXPECT_EQ(buttons[1]->Flag(), fr->FlagMedium());
    EXPECT_EQ(buttons[1]->image()->sprite(), fr->FlagMedium());
    EXPECT_EQ(buttons[2]->Label(), "de");

    // Giving the same menu again must not double its buttons: the count stays at 3.
    controller->SetLocaleChoiceMenu(menu);
    EXPECT_EQ(menu->LocaleSelectionMenuButtons().size(), 3u);
    EXPECT_EQ(launcher->CultureName(), "en");
    EXPECT_EQ(launcher->text()->text(), "English");
}

TEST_F(LocaleMenuTest, AChoiceSetsTheUILocaleOnlyAndTheLauncherFollows)
{
    menu->SetVisible(true);
    // Index 1 is fr in the settings order en, fr, de.
    menu->LocaleSelectionMenuButtons()[1]->button()->OnPointerClick();
    EXPECT_EQ(manager->CurrentLocaleUI(), fr);
    EXPECT_EQ(manager->CurrentLocale(), en);
    EXPECT_FALSE(menu->Visible());
    EXPECT_EQ(launcher->CultureName(), "fr");
    EXPECT_EQ(launcher->Label(), "Français");
    EXPECT_EQ(launcher->Flag(), fr->FlagMedium());

    // The menu closed after the first choice; with the option off, choosing de still changes the
    // UI locale but leaves the menu open.
    menu->SetCloseOnLocaleSelection(false);
    menu->SetVisible(true);
    menu->LocaleSelectionMenuButtons()[2]->button()->OnPointerClick();
    EXPECT_EQ(manager->CurrentLocaleUI(), de);
    EXPECT_TRUE(menu->Visible());
}

TEST_F(LocaleMenuTest, TheLauncherTogglesTheMenuAndOnlyTheCurrentLauncher)
{
    // The menu is hidden first, so that the first click must show it and the second hide it.
    menu->SetVisible(false);
    launcher->button()->OnPointerClick();
    EXPECT_TRUE(menu->Visible());
    launcher->button()->OnPointerClick();
    EXPECT_FALSE(menu->Visible());

    auto other = BuildButton(*GameObject::Create("Other launcher"));
    controller->SetLocaleChoiceMenuLauncher(other);
    // The new launcher needs a frame before it listens to its button; without this step the click
    // on it below would come too early.
    loop.Step(0.02);
    launcher->button()->OnPointerClick();
    EXPECT_FALSE(menu->Visible());
    other->button()->OnPointerClick();
    EXPECT_TRUE(menu->Visible());
    // No choice was made in this test, so the new launcher must have taken en from the current UI
    // locale.
    EXPECT_EQ(other->CultureName(), "en");

    close->OnPointerClick();
    EXPECT_FALSE(menu->Visible());
}

TEST_F(LocaleMenuTest, ButtonsAreAddedAndRemovedByCulture)
{
    try {
        // The culture alone decides what counts as a duplicate: a different label does not help.
        // FAIL() ends the test if nothing is thrown.
        menu->AddLocaleSelectionButton("fr", "again", nullptr);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The menu already contains a button for culture fr");
    }
    menu->RemoveLocaleSelectionButton("fr");
    EXPECT_EQ(Cultures(), (std::vector<std::string>{"en", "de"}));
    try {
        menu->RemoveLocaleSelectionButton("fr");
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The menu does not contain a button for culture fr");
    }
    // A later call adds the missing ones only, at the end.
    controller->SetLocaleChoiceMenu(menu);
    EXPECT_EQ(Cultures(), (std::vector<std::string>{"en", "de", "fr"}));
    menu->ClearLocaleSelectionButtons();
    EXPECT_TRUE(menu->LocaleSelectionMenuButtons().empty());
}

TEST_F(LocaleMenuTest, AChoiceOfNoLocaleIsLoggedAndMissingPartsAreReported)
{
    Platform::Testing::LogCapture log;
    // The event is raised directly, because no button carries the culture xx. The failure is
    // logged and not thrown, and the UI locale stays en.
    menu->onLocaleSelected().Invoke("xx");
    EXPECT_EQ(manager->CurrentLocaleUI(), en);
    EXPECT_TRUE(log.Contains("The given locale (xx) is not available in the current settings"));

    EXPECT_THROW(controller->SetLocaleChoiceMenu(nullptr), ArgumentNullException);
    // This menu has a template but no parts, and the button below has no parts either; the
    // messages are looked for after one frame has run.
    auto bare = GameObject::Create("Bare")->AddComponent<LocaleSelectionMenu>();
    bare->SetLocaleSelectionButtonTemplate(kTemplate);
    auto plain = GameObject::Create("Plain")->AddComponent<LocaleSelectionMenuButton>();
    loop.Step(0.02);
    EXPECT_TRUE(log.Contains("Missing titleText mantadatory field"));
    EXPECT_TRUE(log.Contains("button field is not defined"));
}

} // namespace
} // namespace HLDN::Zezireduzoziz
