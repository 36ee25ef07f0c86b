/*
 * Checks the title controller without building its scene: the static OpenUrl against a recording
 * browser opener, and the logger of a controller that was only constructed. A separate test walks
 * the language cycle of AppStatusManager.
 */
#include "game/scenes/ScIntro.h"

#include "game/scenes/AppStatusManager.h"
#include "game/testing/GameState.h"
#include "platform/os/Browser.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

class ScIntroTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // Addresses land in the list instead of a real browser; returning true reports the opening
        // as done.
        Platform::Os::Browser::SetOpenerForTesting([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture and DisableGUI is static, so both are reset before the
        // next test can meet them.
        Platform::Os::Browser::SetOpenerForTesting(nullptr);
        ScIntro::DisableGUI = false;
        GameStateTest::TearDown();
    }
    std::vector<std::string> opened;
};

TEST_F(ScIntroTest, OpensTheBrowserUnlessTheTitleIsSilenced)
{
    ScIntro::OpenUrl("https://example.org/about", "About", false);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/about"}));
    ScIntro::DisableGUI = true;
    ScIntro::OpenUrl("https://example.org/other", "Other", true);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ScIntroTest, ControllerLoggerIsNamedAfterItsClassAtErrorLevel)
{
    // Only constructed, never woken: InternalAwake would raise the level to Debug.
    const ScIntro intro;
    EXPECT_EQ(intro.GetLogger().Name(), "ScIntro");
    EXPECT_EQ(intro.GetLogger().Level(), Logging::LogLevel::Error);
}

TEST(AppStatusManager, LanguageStartsEnglishAndWrapsAfterTheLast)
{
    using Language = AppStatusManager::Language;
    AppStatusManager::ResetForTesting();
    EXPECT_EQ(AppStatusManager::GetCurrentLanguage(), Language::English);
    EXPECT_TRUE(AppStatusManager::m_DebugText);
    AppStatusManager::NextLanguage();
    EXPECT_EQ(AppStatusManager::GetCurrentLanguage(), Language::French);
    // Jumping to Polish, the last but one, makes the next two steps show the last language and the
    // wrap to the first.
    AppStatusManager::SetCurrentLanguage(Language::Polish);
    AppStatusManager::NextLanguage();
    EXPECT_EQ(AppStatusManager::GetCurrentLanguage(), Language::Ukrainian);
    AppStatusManager::NextLanguage();
    EXPECT_EQ(AppStatusManager::GetCurrentLanguage(), Language::English);
    AppStatusManager::ResetForTesting();
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
