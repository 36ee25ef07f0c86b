/*
 * Drives the debug overlay and the console through their inputs: injected key presses, and the
 * confirm button's event after a line is set. The cases sit in tables, and each one puts back the
 * state it depends on before it acts. The production flag is process-wide, so the fixture saves it
 * and restores it after each test.
 */
#include "game/editor/DebugConsoleManager.h"
#include "game/editor/DebugManager.h"
#include "game/foundation/buttons/ButtonValue.h"
#include "game/scenes/AppStatusManager.h"
#include "game/testing/GameState.h"

#include "platform/engine/GameObject.h"
#include "platform/input/InputInjector.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Editor {
namespace {

using Mode = DebugManager::ShowDebugStatus;

class DebugToolsTest : public Testing::GameStateTest {
protected:
    void TearDown() override
    {
        Scenes::AppStatusManager::m_ProdVersion = m_Prod;
        GameStateTest::TearDown();
    }
    // Read when the fixture is constructed, before the test body can change the flag.
    bool m_Prod = Scenes::AppStatusManager::m_ProdVersion;
};

TEST_F(DebugToolsTest, TheOverlayModeCyclesThroughItsThreeModes)
{
    // All comes first only if the mode is Nothing when the test starts; the fourth entry shows
    // that the cycle wraps.
    const Mode expected[] = {Mode::All, Mode::LevelOnly, Mode::Nothing, Mode::All};
    for (const Mode mode : expected) {
        DebugManager::ToggleDebug();
        EXPECT_EQ(DebugManager::m_ShowDebug, mode) << DebugManager::ModeName(mode);
    }
}

TEST_F(DebugToolsTest, TheDAndLKeysWorkOnlyOutsideProduction)
{
    struct Case {
        bool production;
        Platform::Input::KeyCode key;
        Mode mode;
        Scenes::AppStatusManager::Language language;
    };
    using Platform::Input::KeyCode;
    using Language = Scenes::AppStatusManager::Language;
    const Case cases[] = {
        {false, KeyCode::D, Mode::All, Language::English},
        {false, KeyCode::L, Mode::Nothing, static_cast<Language>(1)},
        {true, KeyCode::D, Mode::Nothing, Language::English},
        {true, KeyCode::L, Mode::Nothing, Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.production ? "production, " : "development, ") + (c.key == KeyCode::D ? "D" : "L"));
        // Mode and language are set afresh, so a change made by one case cannot pass for the
        // result of the next.
        DebugManager::m_ShowDebug = Mode::Nothing;
        Scenes::AppStatusManager::SetCurrentLanguage(Language::English);
        Scenes::AppStatusManager::m_ProdVersion = c.production;
        Platform::Input::InputInjector in;
        in.PressKey(c.key);
        // OnGUI runs before EndFrame, while the press still belongs to the current frame. The
        // release then gets a frame of its own, so the next case starts with the key up.
        DebugManager::OnGUI();
        in.EndFrame();
        in.ReleaseKey(c.key);
        in.EndFrame();
        EXPECT_EQ(DebugManager::m_ShowDebug, c.mode);
        EXPECT_EQ(Scenes::AppStatusManager::GetCurrentLanguage(), c.language);
    }
}

TEST_F(DebugToolsTest, TheConsoleRunsTheTypedCommandWithItsSpaceSeparatedArguments)
{
    Platform::Testing::TestLoop loop;
    auto console = Platform::Engine::GameObject::Create("Console")->AddComponent<DebugConsoleManager>();
    std::vector<std::vector<std::string>> calls;
    console->AddConsoleCallback(
        "OpenC", [&calls](const std::vector<std::string>& args) { calls.push_back(args); }, "opens chapters");
    struct Case {
        std::string line;
        bool runs;
        std::vector<std::string> args;
    };
    // A name alone gives no arguments, and two spaces in a row give an empty one between them.
    const Case cases[] = {
        {"OpenC 3", true, {"3"}},
        {"openc", true, {}},
        {"OPENC  3", true, {"", "3"}},
        {"nope 1", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        calls.clear();
        Platform::Testing::LogCapture log;
        console->m_BtConsole->SetValue(c.line);
        // Firing the event reaches DecodeCode through the handler that Awake wired, so this also
        // covers the wiring.
        console->m_BtConsoleValid->InputDown.Invoke();
        if (c.runs) {
            // An ASSERT, because calls[0] on the next line needs an entry to exist.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0], c.args);
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(log.Contains("invalid command nope"));
        }
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Editor
