/*
 * Checks the timed text action against a clock that each test sets by hand with Frame, mostly by
 * counting and measuring the pixels it lights. A test starts the action itself or hands it to an
 * ActionManager, moves the clock, then calls the step or drawing hook. Lit pixels stay on the
 * surface between draws, so Wipe has to come before a second measurement. Tests that care about
 * position, colour or width switch the letter-by-letter reveal off, since at the start time it
 * would show nothing.
 */
#include "game/foundation/actions/ActionShowText.h"

#include "game/composition/AppContextScriptableInstaller.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/TimedActionsTestSupport.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/text/TextManager.h"
#include "game/scenes/AppStatusManager.h"

#include "platform/gui/GUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Mirabon::Zovudedu::Utilities::FontManager;
using Platform::Core::Color;
using Platform::Gui::GUI;
using Platform::Render::TextAnchor;

// Stands for no colour of its own, which makes the action take the GUI colour.
constexpr Color kNoColour{0.0f, 0.0f, 0.0f, 0.0f};

// The fonts are initialised after the base fixture is built and disposed before it is torn down,
// so they live entirely within the drawing set-up.
struct ShowText : Testing::TimedDrawingTest {
    explicit ShowText(int size = 256) : TimedDrawingTest(size) { fonts.Initialize(); }
    ~ShowText() override { fonts.Dispose(); }

    // A literal text, so that no translation lookup is involved.
    static std::shared_ptr<ActionShowText> Literal(Platform::Core::Vector2 at, const std::string& text, float seconds,
                                                   Color colour = Color::white())
    {
        auto a = std::make_shared<ActionShowText>(at, 1, text, seconds, colour, true, "Basic");
        a->m_UseTextMgr = false;
        return a;
    }

    FontManager fonts;
};

// The 400 wide box at x 512 reaches 712, which does not fit the default 256 pixel surface.
struct ShowTextBigScreen : ShowText {
    ShowTextBigScreen() : ShowText(1024) {}
};

// The count is elapsed time times 30 with the fraction dropped: 0.15 s gives 4.5, so four letters,
// and 0.3999 s gives 11.997, so still eleven. Past the last letter the text simply stays whole.
TEST_F(ShowText, LettersRevealedAtThirtyPerSecondTruncated)
{
    Frame(2.0);
    auto a = Literal({128, 128}, "ABCDEFGHIJKL", 5.0f);
    a->StartAction();
    struct Case {
        float elapsed;
        std::string shown;
    };
    for (const Case& c : {Case{0.0f, ""},
                          {0.01f, ""},
                          {0.1f, "ABC"},
                          {0.15f, "ABCD"},
                          {0.3999f, "ABCDEFGHIJK"},
                          {0.4f, "ABCDEFGHIJKL"},
                          {3.0f, "ABCDEFGHIJKL"}}) {
        EXPECT_EQ(a->VisibleText(a->m_Text, c.elapsed), c.shown) << c.elapsed << " s";
    }
    // With the reveal off, even time 0 shows the full text.
    a->m_LetterByLetter = false;
    EXPECT_EQ(a->VisibleText(a->m_Text, 0.0f), "ABCDEFGHIJKL");
    a->m_LetterByLetter = true;
    // 0.07 s gives 2.1, so two letters. The accented one takes two bytes in UTF-8, so the expected
    // result is three bytes long; a cut by bytes would split it.
    EXPECT_EQ(a->VisibleText("h\xC3\xA9llo", 0.07f), "h\xC3\xA9") << "two letters, not two bytes";
}

// Follows one text through its whole life in a manager: start at 2.0, length 1 s, over at 3.0.
TEST_F(ShowText, DrawsNothingInItsFirstFrameThenTheTextUntilItsTimeIsUp)
{
    Frame(2.0);
    ActionManager manager;
    auto a = Literal({128, 128}, "HHHHHHHHHHHH", 1.0f);
    manager.Add(a);
    manager.OnGUI();
    EXPECT_EQ(LitPixels().count, 0) << "no letter at the start";

    // 0.15 s after the start, 4.5 is cut to four letters.
    Frame(2.15);
    manager.Update();
    manager.OnGUI();
    const auto four = LitPixels();
    EXPECT_GT(four.count, 0);

    Wipe();
    // Half a second allows 15 letters, more than the 12 there are, so the whole text shows.
    Frame(2.5);
    manager.Update();
    manager.OnGUI();
    const auto all = LitPixels();
    EXPECT_GT(all.bounds.width, four.bounds.width * 2.0f) << "12 letters are wider than 4";
    EXPECT_NEAR(all.bounds.center().x, 128.0f, 4.0f) << "centred in its box";

    Wipe();
    Frame(3.0);
    // Called directly and before any Update at this time, so the result comes from the drawing
    // hook's own look at the clock.
    EXPECT_FALSE(a->OnGUI()) << "the drawing hook reports the end as soon as the time is up";
    EXPECT_EQ(LitPixels().count, 0);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(ShowText, AllZeroColourTakesTheGuiColourWithTheKeyAlpha)
{
    Frame(1.0);
    auto a = Literal({128, 128}, "HHHH", 2.0f, kNoColour);
    a->m_LetterByLetter = false;
    // Every key gets the same alpha, so the interpolated value is 0.5 whatever moment is sampled.
    for (auto& key : a->targetPositions) {
        key.alpha = 0.5f;
    }
    a->StartAction();
    Frame(1.5);
    ASSERT_TRUE(a->Update_LL());
    EXPECT_FLOAT_EQ(a->m_Alpha, 0.5f);
    // The GUI colour is fully opaque, so a red near 128 rather than 255 shows that the alpha came
    // from the keys.
    GUI::SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    a->OnGUI();
    EXPECT_EQ(GUI::color().r, 1.0f) << "the GUI colour is left as it was";
    const auto lit = LitPixels();
    ASSERT_GT(lit.count, 0);
    EXPECT_NEAR(lit.brightest.r, 128, 12) << "red of the GUI colour at half opacity";
    EXPECT_EQ(lit.brightest.g, 0);
    EXPECT_EQ(lit.brightest.b, 0);

    Wipe();
    GUI::SetColor(Color::white()); // the GUI colour tints every label as well
    a->m_TextColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    a->OnGUI();
    const auto green = LitPixels();
    EXPECT_EQ(green.brightest.r, 0) << "a colour of its own wins over the GUI colour";
    EXPECT_NEAR(green.brightest.g, 128, 12);
}

// Three keys over 2 s: down from y 50 to 150 while fading out, then right from x 100 to 200 while
// fading in. At 10.5 the first leg is half done, giving y 100 and alpha 0.5; at 11.5 the second
// is, giving x 150.
TEST_F(ShowText, MovesBetweenItsKeyPointsOnTheFrameClock)
{
    Frame(10.0);
    ActionShowText a({100, 50}, {200, 150}, 2, "Hi", 2.0f, "Slappy");
    EXPECT_EQ(a.m_StyleName, "Slappy");
    EXPECT_TRUE(a.m_LetterByLetter);
    // Goes between the two keys made by the constructor, which keeps the list in order of time.
    a.targetPositions.insert(a.targetPositions.begin() + 1, PosTarget({100, 150}, 1.0f, 0.0f));
    a.StartAction();
    struct Case {
        double time;
        float x, y, alpha;
    };
    for (const Case& c :
         {Case{10.0, 100, 50, 1}, {10.5, 100, 100, 0.5f}, {11.0, 100, 150, 0}, {11.5, 150, 150, 0.5f}}) {
        Frame(c.time);
        ASSERT_TRUE(a.Update_LL()) << c.time;
        EXPECT_NEAR(a.m_Pos.x, c.x, 1e-3f) << c.time;
        EXPECT_NEAR(a.m_Pos.y, c.y, 1e-3f) << c.time;
        EXPECT_NEAR(a.m_Alpha, c.alpha, 1e-5f) << c.time;
    }
    // Exactly 2 s after the start already counts as over.
    Frame(12.0);
    EXPECT_FALSE(a.Update_LL());

    // Takes effect at once on m_Pos, and also rewrites the first key to time 0 and full alpha.
    a.SetStartingPos({7, 8});
    EXPECT_EQ(a.m_Pos.x, 7.0f);
    EXPECT_EQ(a.targetPositions.front().time, 0.0f);
    EXPECT_EQ(a.targetPositions.front().alpha, 1.0f);

    // Emptied key points leave the text where it is instead of reading past the list.
    a.targetPositions.clear();
    // Restarting at 12.0 makes 12.5 fall inside the 2 s again, so a true result is about the empty
    // list and not about time.
    a.StartAction();
    Frame(12.5);
    EXPECT_TRUE(a.Update_LL());
    EXPECT_EQ(a.m_Pos.x, 7.0f);
}

// Draws one string twice, first as it stands and then as a key. The 12 letters of the key are
// clearly wider than the 7 of its translation, hence the limit of 80 percent.
TEST_F(ShowText, TranslationKeyIsLookedUpUnlessTheTextIsLiteral)
{
    Frame(1.0);
    auto a = Literal({128, 128}, "LanguageName", 1.0f);
    a->m_LetterByLetter = false;
    a->StartAction();
    a->OnGUI();
    const float literal = LitPixels().bounds.width;
    Wipe();
    a->m_UseTextMgr = true; // "English"
    a->OnGUI();
    const float translated = LitPixels().bounds.width;
    // Guards the next check, which a text that drew nothing would also pass.
    EXPECT_GT(translated, 0.0f);
    EXPECT_LT(translated, literal * 0.8f);
}

TEST_F(ShowText, JapaneseKoreanAndChineseNamesDrawTheirOwnGlyphs)
{
    using Language = Mirabon::Zovudedu::Localization::TextManager::Language;
    // The game's settings hold the language, as at the game's start.
    Mirabon::Zovudedu::App::AppContextScriptableInstaller::HookFoundation();
    Frame(1.0);
    struct Case {
        Language language;
        std::vector<std::string> characters;
    } cases[] = {
        {Language::Japanese, {"日", "本", "語"}},
        {Language::Korean, {"한", "국", "어"}},
        {Language::ChineseTraditional, {"繁", "體", "中", "文"}},
    };
    for (const auto& c : cases) {
        Mirabon::Zovudedu::Scenes::AppStatusManager::SetCurrentLanguage(c.language);
        std::string name;
        for (const auto& ch : c.characters) {
            name += ch;
        }
        // Stops the test here if the language did not switch, as the pixel counts below would then
        // belong to another text.
        ASSERT_EQ(Mirabon::Zovudedu::Localization::TextManager::Get("LanguageName"), name);
        auto shown = Literal({128, 128}, "LanguageName", 1.0f);
        shown->m_LetterByLetter = false;
        shown->m_UseTextMgr = true;
        shown->StartAction();
        Wipe();
        shown->OnGUI();
        const auto whole = LitPixels();

        // Alone, each character lights its own picture; the font's missing-glyph
        // box would light the same pixels every time.
        std::vector<int> counts;
        int sum = 0;
        for (const auto& ch : c.characters) {
            auto one = Literal({128, 128}, ch, 1.0f);
            one->m_LetterByLetter = false;
            one->StartAction();
            Wipe();
            one->OnGUI();
            counts.push_back(LitPixels().count);
            sum += counts.back();
        }
        // Compares every pair once. Equal counts would suggest that two characters share one
        // picture, and more than 20 pixels rules out a blank.
        for (size_t i = 0; i < counts.size(); ++i) {
            EXPECT_GT(counts[i], 20) << name << ": " << c.characters[i];
            for (size_t j = i + 1; j < counts.size(); ++j) {
                EXPECT_NE(counts[i], counts[j]) << name << ": " << c.characters[i] << " and " << c.characters[j];
            }
        }
        // The tolerance is a tenth of the sum, in whole pixels.
        EXPECT_NEAR(whole.count, sum, sum / 10) << name << " is its characters side by side";
    }
}

// The rect's x and y are the middle of the box, not its corner: 400 by 100 at (512, 300) covers x
// 312 to 712 and y 250 to 350. Anchoring the text to two opposite corners makes those edges
// visible.
TEST_F(ShowTextBigScreen, RectConstructorCentresItsBoxOnTheRectPosition)
{
    Frame(1.0);
    ActionShowText a(Platform::Core::Rect(512, 300, 400, 100), 2, "Box", 1.0f, Color::white(), false, "Basic");
    EXPECT_EQ(a.m_Width, 400.0f);
    EXPECT_EQ(a.m_Height, 100.0f);
    EXPECT_EQ(a.m_Pos.x, 512.0f);
    a.m_UseTextMgr = false;
    a.m_Anchor = TextAnchor::UpperLeft;
    a.StartAction();
    a.OnGUI();
    const auto corner = LitPixels();
    ASSERT_GT(corner.count, 0);
    EXPECT_GE(corner.bounds.x, 312.0f) << "the box starts at 512 - 200";
    EXPECT_LT(corner.bounds.x, 330.0f);
    EXPECT_GE(corner.bounds.y, 250.0f) << "and at 300 - 50";
    EXPECT_LT(corner.bounds.y, 285.0f);

    Wipe();
    // The far corner lies at 512 + 200 and 300 + 50.
    a.m_Anchor = TextAnchor::LowerRight;
    a.OnGUI();
    const auto far = LitPixels();
    EXPECT_LE(far.bounds.xMax(), 712.0f);
    EXPECT_GT(far.bounds.xMax(), 690.0f);
    EXPECT_LE(far.bounds.yMax(), 350.0f);
    EXPECT_GT(far.bounds.yMax(), 320.0f);
}

// The same row of letters is drawn flat and then turned, and the two outlines are compared.
TEST_F(ShowText, RotationTurnsTheBoxAboutItsTopLeftCornerAndIsUndone)
{
    Frame(1.0);
    auto a = Literal({128, 128}, "HHHHHH", 1.0f);
    a->m_LetterByLetter = false;
    a->m_Width = 200;
    a->m_Height = 40;
    // The box is 200 long, so once upright it reaches below a 256 pixel surface; anchoring left
    // keeps the letters at the end by the pivot.
    a->m_Anchor = TextAnchor::MiddleLeft;
    a->StartAction();
    a->OnGUI();
    const auto flat = LitPixels();
    Wipe();
    // This field is an angle in degrees, not an opacity.
    a->m_TexteAlpha = 90.0f;
    const auto before = GUI::matrix();
    a->OnGUI();
    const auto turned = LitPixels();
    EXPECT_TRUE(GUI::matrix() == before) << "the rotation is undone";
    ASSERT_GT(turned.count, 0);
    EXPECT_GT(turned.bounds.height, turned.bounds.width) << "a row of letters stands upright";
    EXPECT_GT(flat.bounds.width, flat.bounds.height);
}

// The first text starts at 1.0 and lasts 0.5 s, so at 1.5 it is just over. No Update is called in
// between, so the drawing pass alone has to advance the sequence, and the second text counts its
// time from 1.5.
TEST_F(ShowText, InASequenceTheNextChildStartsOnceTheTextIsOver)
{
    Frame(1.0);
    ActionManager manager;
    auto serie = std::make_shared<ActionSerie>();
    auto first = Literal({128, 128}, "A", 0.5f);
    auto second = Literal({128, 128}, "B", 0.5f);
    serie->AddAction(first);
    serie->AddAction(second);
    manager.Add(serie);
    Frame(1.5);
    manager.OnGUI();
    EXPECT_EQ(serie->GetCurrentAction(), 1) << "the GUI pass moves the sequence on";
    EXPECT_FLOAT_EQ(second->m_StartTime, 1.5f);
}

} // namespace
