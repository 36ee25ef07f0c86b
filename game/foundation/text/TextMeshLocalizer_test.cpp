#include "game/foundation/text/TextMeshLocalizer.h"

#include "game/composition/AppContextScriptableInstaller.h"
#include "game/foundation/text/TextManager.h"
#include "game/scenes/AppStatusManager.h"
#include "game/testing/GameState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Mirabon::Zovudedu::Localization {
namespace {

using Language = TextManager::Language;
using Scenes::AppStatusManager;

class BreakLineTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // The game's settings hold the language, as at the game's start.
        App::AppContextScriptableInstaller::HookFoundation();
    }
};

TEST_F(BreakLineTest, SpacesBreakBeforeAWordThatWouldReachTheLimit)
{
    AppStatusManager::SetCurrentLanguage(Language::French);
    struct Case {
        const char* text;
        int limit;
        const char* expected;
    };
    const Case cases[] = {
        {"abcd efghi", 10, "abcd efghi"},                    // 4 + 1 + 5: one line of 10
        {"abcd efghij", 10, "abcd\nefghij"},                 // the space is dropped
        {"abcdefghijklmnop qr", 10, "abcdefghijklmnop\nqr"}, // a long word is never cut
        {"one two three four", 8, "one two\nthree\nfour"},
        {"own\nbreaks stay", 0, "own\nbreaks stay"},
        {"own\nbreaks stay", -3, "own\nbreaks stay"},
        {"aa bb\ncc dd", 6, "aa bb\ncc dd"},
        {"a  b", 2, "a \nb"}, // an empty word counts as a word
        {"", 5, ""},
        // Tabs break too, though the split made no words for them: past the last
        // word the next one counts as empty.
        {"tab\tand\tmore words", 6, "tab\nand\tmore\nwords"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextMeshLocalizer::BreakLine(c.text, c.limit), c.expected) << c.text << " / " << c.limit;
    }
}

TEST_F(BreakLineTest, LanguagesWithoutSpacesBreakEveryHalfLimit)
{
    AppStatusManager::SetCurrentLanguage(Language::Japanese);
    EXPECT_EQ(TextMeshLocalizer::BreakLine("abcdefghijklmnopqrstuvwxy", 20), "abcdefghij\nklmnopqrst\nuvwxy");
    // Characters, not bytes: 25 three-byte kana.
    std::string kana;
    for (int i = 0; i < 25; ++i) {
        kana += "\xE3\x81\x82"; // あ
    }
    const std::string broken = TextMeshLocalizer::BreakLine(kana, 20);
    ASSERT_EQ(broken.size(), kana.size() + 2);
    EXPECT_EQ(broken[30], '\n');
    EXPECT_EQ(broken[61], '\n');
    // A line feed restarts the count; spaces are ordinary characters.
    EXPECT_EQ(TextMeshLocalizer::BreakLine("ab\ncd ef", 6), "ab\ncd \nef");
    EXPECT_EQ(TextMeshLocalizer::BreakLine("abcdef", 0), "abcdef");
    EXPECT_EQ(TextMeshLocalizer::BreakLine("abcdef", 1), "abcdef"); // half of 1 is 0: no limit
}

TEST(TextMeshLocalizer, TranslatesItsKeyWhenItStarts)
{
    const auto roots = Platform::Engine::Resources::Roots();
    Platform::Engine::Resources::SetRoots({(std::filesystem::path(__FILE__).parent_path() / "testdata").string()});
    Platform::Engine::Resources::SetLogMisses(false);
    TextManager::ResetForTesting();
    AppStatusManager::ResetForTesting();
    {
        Platform::Testing::LogCapture quiet;
        Platform::Testing::TestLoop loop;
        auto go = Platform::Engine::GameObject::Create("label");
        auto mesh = go->AddComponent<Platform::Render::TextMesh>();
        mesh->SetText("placeholder");
        auto translated = go->AddComponent<TextMeshLocalizer>();
        translated->Key = "Title";
        translated->NbrMaxCharPerLine = 12;
        auto literal = go->AddComponent<TextMeshLocalizer>();
        literal->Key = "Title";
        literal->m_UseTextMgr = false;
        loop.Step(0.02);
        EXPECT_EQ(translated->text(), "Geometry for\neveryone");
        EXPECT_EQ(mesh->text(), "Geometry for\neveryone");
        EXPECT_EQ(literal->text(), ""); // left alone
        literal->NbrMaxCharPerLine = 8;
        literal->SetText("set by a screen");
        EXPECT_EQ(mesh->text(), "set by a\nscreen");
    }
    TextManager::ResetForTesting();
    Platform::Engine::Resources::SetRoots(roots);
    Platform::Engine::Resources::SetLogMisses(true);
}

} // namespace
} // namespace Mirabon::Zovudedu::Localization
