// The game's language picker on the start scene, pressed with scripted input in an
// offscreen window: choosing French re-applies French texts and the launcher shows
// the French flag and name.
#include "GameLocalisation.h"
#include "SceneClicks.h"

#include "libs/localisation/locales/LocaleManager.h"
#include "libs/localisation/menu/LocaleSelectionMenuController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/HeadlessWindow.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Runs during static initialisation, so the window is registered before any test starts.
const bool g_Window = Platform::Testing::HeadlessWindow::Register(1024, 768);

using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::World;

// GoogleTest builds a new fixture for each test. The screen, GUI, input and canvas state is
// global, so it is reset on both sides of a test.
struct LocalePickerInTheGame : ::testing::Test {
    Platform::Testing::TestLoop loop;
    Platform::Input::InputInjector input;
    std::shared_ptr<Platform::Di::DiContainer> container;

    LocalePickerInTheGame()
    {
        Platform::Screen::Screen::SetSize(1024, 768);
        Platform::Gui::GUI::Reset();
        Platform::Input::Input::Reset();
        Platform::Ui::Canvas::Reset();
    }
    ~LocalePickerInTheGame() override
    {
        // The scene's objects go first, while the container whose services they were given still
        // exists.
        World::Reset();
        // Null when a test ends before installing the localisation.
        if (container) {
            container->Dispose();
        }
        Platform::Ui::Canvas::Reset();
        Platform::Input::Input::Reset();
        Platform::Gui::GUI::Reset();
        Platform::Screen::Screen::Reset();
    }

    void Frames(int n) { Demo::Testing::Frames(loop, input, n); }
    void Click(const std::string& objectName) { Demo::Testing::Click(loop, input, objectName); }
    // The object must be findable and carry a Label, as neither is checked here. A hidden object
    // is not found, so the menu's title can be read only while the menu is open.
    std::string Text(const std::string& objectName) const
    {
        return World::Find(objectName)->GetComponent<Platform::Ui::Label>()->text();
    }
};

TEST_F(LocalePickerInTheGame, ChoosingFrenchReappliesTheTextsAndTheLauncherFollows)
{
    (void)g_Window;
    container = Demo::InstallLocalisation();
    Demo::AddLocalePicker(*container, "Board.Title");
    // Gives the new components frames to start in, after which the menu is hidden and the texts
    // are applied.
    Frames(3);
    const auto launcher = World::Find("Launcher")->GetComponent<HLDN::Zezireduzoziz::LocaleSelectionMenuButton>();
    EXPECT_EQ(Text("Title"), "Construction board");
    EXPECT_EQ(launcher->Label(), "English");
    ASSERT_NE(launcher->Flag(), nullptr) << "the flag is drawn in the assets";
    EXPECT_EQ(World::Find("Language menu"), nullptr) << "the menu starts hidden";

    Click("Launcher");
    ASSERT_NE(World::Find("Language menu"), nullptr);
    EXPECT_EQ(Text("Menu title"), "Language");
    const auto menu = World::Find("Language menu")->GetComponent<HLDN::Zezireduzoziz::LocaleSelectionMenu>();
    const auto buttons = menu->LocaleSelectionMenuButtons();
    // Stops the test here on a wrong count, before the rows are indexed.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->Label(), "English");
    EXPECT_EQ(buttons[1]->Label(), "Français");
    // Both rows come from one template, so the second gets a name of its own for Click to find.
    buttons[1]->gameObject()->SetName("French button");

    Click("French button");
    const auto locales = container->Resolve<HLDN::Zezireduzoziz::LocaleManager>();
    EXPECT_EQ(locales->CurrentLocaleUI()->CultureName(), "fr");
    // Choosing a language changes the UI locale alone; the other current locale stays English.
    EXPECT_EQ(locales->CurrentLocale()->CultureName(), "en");
    EXPECT_EQ(Text("Title"), "Plateau de construction");
    EXPECT_EQ(launcher->Label(), "Français");
    EXPECT_EQ(launcher->Flag(), locales->CurrentLocaleUI()->FlagMedium());
    // Checks the picture actually drawn, beyond the flag the launcher reports.
    EXPECT_EQ(launcher->image()->sprite(), locales->CurrentLocaleUI()->FlagMedium());
    EXPECT_EQ(World::Find("Language menu"), nullptr) << "a choice closes the menu";

    // The menu closed on the choice, so its title changes language unseen and has to be opened
    // again to be read.
    Click("Launcher");
    EXPECT_EQ(Text("Menu title"), "Langue") << "the menu's localizer catches up when shown";
}

} // namespace
