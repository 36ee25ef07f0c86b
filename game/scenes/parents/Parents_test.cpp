// The parents' corner and the about screen as the game builds them, with drags and
// holds played as mouse or finger input on a virtual clock, and the addresses their
// buttons make.

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/text/TextManager.h"
#include "game/scenes/parents/AboutMenu.h"
#include "game/scenes/parents/Credits.h"
#include "game/scenes/parents/ParentsButtons.h"
#include "game/scenes/parents/ParentsLinks.h"
#include "game/scenes/parents/ScParentSCorner.h"
#include "game/scenes/parents/Windows.h"
#include "game/testing/GameState.h"
#include "game/testing/LaidOutWords.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/os/Browser.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using Platform::Core::Vector2;
using Platform::Engine::SceneManager;
using Platform::Engine::World;

// Undoes %XX escapes so the tests can compare with the original text. A "%" with fewer than two
// characters after it is copied as it is; two characters that are not hexadecimal make std::stoi
// throw.
std::string Decoded(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(ParentsLinks, MailValuesArriveWholeWithEverySpaceAsPercentTwenty)
{
    EXPECT_EQ(ParentsLinks::EscapeText("Try Mirabon Tessella!"), "Try%20Mirabon%20Tessella%21");
    struct Case {
        const char* what;
        std::string subject;
        std::string body;
    };
    // The first case holds signs that mean something in a query, with a body that would add a
    // second subject if its "&" came through plain. The others check multi-byte characters and CR
    // LF.
    const std::vector<Case> cases{
        {"query signs", "Q&A #1? a=b+c", "x&subject=forged#frag?y"},
        {"non-ASCII", "Géométrie été", "Ça marche — très bien ✓"},
        {"line ends", "a", "line one\r\nline two\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string address = ParentsLinks::MailTo("friend@example.org", c.subject, c.body);
        ASSERT_EQ(address.rfind("mailto:friend@example.org?subject=", 0), 0u) << address;
        const auto bodyAt = address.find("&body=");
        ASSERT_NE(bodyAt, std::string::npos);
        EXPECT_EQ(address.find('&', bodyAt + 1), std::string::npos) << "no second parameter: " << address;
        EXPECT_EQ(address.find(' '), std::string::npos);
        EXPECT_EQ(Decoded(address.substr(34, bodyAt - 34)), c.subject);
        EXPECT_EQ(Decoded(address.substr(bodyAt + 6)), c.body);
    }
    // A support mail has no body; a recipient cannot smuggle in a parameter.
    EXPECT_EQ(ParentsLinks::MailTo("help@example.org", "Mirabon Tessella: ", ""),
              "mailto:help@example.org?subject=Mirabon%20Tessella%3A%20");
    // The "?" in the recipient becomes %3F, so the first plain "?" is the one before the subject.
    // The "=" stays as it is.
    EXPECT_EQ(ParentsLinks::MailTo("a@b.org?cc=x", "s", "").rfind("mailto:a@b.org%3Fcc=x?subject=", 0), 0u);
}

TEST(ParentsLinks, TheFriendMailAndTheMessageShareCarryTheProductPage)
{
    ParentsLinks links;
    // The page has a query of its own, so its "?", "=" and "&" must come through the mail's body
    // unchanged.
    links.productPage = "https://example.org/p?x=1&y=2";
    links.messageShare = "sms:";
    const std::string mail = links.MailToFriend();
    // Skips the 6 characters of "&body=".
    const std::string body = Decoded(mail.substr(mail.find("&body=") + 6));
    EXPECT_EQ(body.substr(0, 7), "Hello\r\n");
    EXPECT_NE(body.find("\r\nMirabon Tessella: https://example.org/p?x=1&y=2\r\nCheck it out!"), std::string::npos);
    const std::string share = links.MessageShare();
    EXPECT_EQ(share.rfind("sms:?text=%23Mirabon%20Tessella%3A%20", 0), 0u) << share;
    // "&lang=en" is 8 characters long and must be the very end of the address.
    EXPECT_EQ(share.substr(share.size() - 8), "&lang=en") << "a plain ampersand, not an HTML entity";
    EXPECT_EQ(links.MessageShareScheme(), "sms");
    // The first two have no colon, ":x" has nothing before it, "1sms" starts with a digit and "s
    // ms" holds a space. The last two are well formed but refused by name, one of them after being
    // made lower case.
    for (const char* odd : {"", "no-scheme", ":x", "1sms:x", "s ms:x", "file:///etc/passwd", "JavaScript:alert(1)"}) {
        links.messageShare = odd;
        EXPECT_EQ(links.MessageShareScheme(), "") << odd;
    }
}

TEST(Credits, RowsFollowTheSpacingsAndTheThanksHaveNoGapAfterTheirHeading)
{
    // The empty line between the two groups must not become a person or a category.
    const auto credits = Credits::Parse("# Programming\nAda\nBo\n\n# Special Thanks\nCy\nDi\n");
    ASSERT_EQ(credits.categories.size(), 2u);
    // The logo's height of 60 appears in none of the expected positions, which shows that it does
    // not push the rows down.
    const auto layout = credits.Lay(384.0f, "1.2 (3)", 60.0f);
    std::vector<float> ys;
    for (const auto& row : layout.rows) {
        ys.push_back(row.y);
    }
    // version, created by, logo, category +100, first +60, next +40, category +100, thanks +40, +40.
    const std::vector<float> expected{384, 414, 514, 664, 724, 764, 864, 904, 944};
    // Exact comparison works because the positions are sums of whole numbers, which a float holds
    // exactly at this size.
    EXPECT_EQ(ys, expected);
    EXPECT_EQ(layout.rows[0].text, "version: 1.2 (3)");
    // The last name is at 944, plus 50.
    EXPECT_EQ(layout.posMax, 994.0f);
    // The game's own credits: the eight categories with their head counts.
    const auto shipped = Credits::Load();
    std::vector<size_t> counts;
    for (const auto& c : shipped.categories) {
        counts.push_back(c.people.size());
    }
    // Counts the people in the real resource, so adding or removing a name or a category there
    // means changing this list too.
    EXPECT_EQ(counts, (std::vector<size_t>{3, 1, 4, 4, 1, 7, 2, 4}));
}

TEST(TabText, EveryCreditsLineComesIntoViewWithinTheCreditsScroll)
{
    const auto lines = Credits::Load().Lines();
    // Eight headings, 26 names and 7 blank lines make 41, too many to show at once; a short list
    // would make the test below prove little.
    ASSERT_GT(lines.size(), 30u);
    // The corner's window in screen pixels, at the reference size and at twice it; the
    // scroll range stays 180 pixels at any size.
    struct Case {
        const char* screen;
        Platform::Core::Rect area;
        float lineHeight;
    };
    // The second case doubles every length of the first, while the scroll range is the same for
    // both.
    for (const Case c : {Case{"1024x768", {120, 130, 700, 590}, 34}, Case{"2048x1536", {240, 260, 1400, 1180}, 68}}) {
        SCOPED_TRACE(c.screen);
        // Marks a line once it has been placed at some scroll position; the check after the loop
        // wants every one marked.
        std::vector<bool> seen(lines.size(), false);
        // Goes through the scroll range one pixel at a time, both ends included, since the first
        // and last lines may show at the ends only.
        for (int scroll = 0; scroll <= static_cast<int>(Windows::CreditsScroll); ++scroll) {
            const auto placed = TabText::LinesInWindow(c.area, c.lineHeight, lines.size(), static_cast<float>(scroll),
                                                       Windows::CreditsScroll);
            for (size_t k = 0; k < placed.size(); ++k) {
                const auto& r = placed[k].rect;
                ASSERT_GE(r.y, c.area.y);
                ASSERT_LE(r.yMax(), c.area.yMax());
                // Still tall enough for the label's font (16 pixels at the reference size).
                ASSERT_GE(r.height, 16.0f * c.area.width / 700.0f);
                // The first placed line has none before it to compare with.
                if (k > 0) {
                    ASSERT_GE(r.y, placed[k - 1].rect.yMax()) << "lines do not overlap";
                }
                seen[placed[k].index] = true;
            }
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(seen[i]) << "line " << i << " '" << lines[i] << "' never shows";
        }
    }
    // A text that fits keeps its full spacing, and one that may not scroll shows from the top.
    const auto guide = TabText::LinesInWindow({120, 130, 700, 590}, 34, 4, 0.0f, 0.0f);
    // Four lines of 34 take 136 of the 590 available, so all are placed at once: the first 10
    // below the window's top, the last three spacings further.
    ASSERT_EQ(guide.size(), 4u);
    EXPECT_FLOAT_EQ(guide[0].rect.y, 140.0f);
    EXPECT_FLOAT_EQ(guide[3].rect.y - guide[0].rect.y, 3 * 34.0f);
    // No lines must give no rects, even with a scroll range.
    EXPECT_TRUE(TabText::LinesInWindow({120, 130, 700, 590}, 34, 0, 0.0f, 180.0f).empty());
}

TEST(PressFeedback, TheSizeBouncesToOnePointThreeAndBackInSixTenths)
{
    EXPECT_FLOAT_EQ(Bt_Effect::FactorAt(0.0f), 1.0f);
    // Taken just before each half ends, where the bounce has nearly arrived, hence the tolerance.
    EXPECT_NEAR(Bt_Effect::FactorAt(0.2999f), 1.3f, 1e-3f);
    EXPECT_NEAR(Bt_Effect::FactorAt(0.5999f), 1.0f, 1e-3f);
    // Doubling a float adds no rounding, so 2.0f * 0.3f is exactly 0.6f and the end of the
    // feedback gives a plain 1.
    EXPECT_FLOAT_EQ(Bt_Effect::FactorAt(0.6f), 1.0f);
    // -1 is the idle time of an effect that has not been played.
    EXPECT_FLOAT_EQ(Bt_Effect::FactorAt(-1.0f), 1.0f);
}

// Runs the real scenes on a stepped loop with scripted input. A test calls Open to register the
// scenes, loads one, lets frames pass, then taps or drags and reads the result.
class ParentsSceneTest : public Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        loop = std::make_unique<Platform::Testing::TestLoop>();
        input = std::make_unique<Platform::Input::InputSystem>(nullptr);
        script = std::make_unique<Platform::Input::InputScript>();
        loop->loop().AddClient(input.get());
        loop->loop().AddClient(script.get());
        // The reference size, so the points the tests tap are also reference units.
        Platform::Screen::Screen::SetSize(1024, 768);
        // Records each address instead of starting a browser, and reports success to the caller.
        Platform::Os::Browser::SetOpenerForTesting([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The loop was given plain pointers to both clients, so they are taken out before the loop
        // goes, and before the fixture destroys them.
        loop->loop().RemoveClient(script.get());
        loop->loop().RemoveClient(input.get());
        loop.reset();
        GameStateTest::TearDown();
    }
    // A frame is a sixtieth of a second on the virtual clock, so 60 frames are one second whatever
    // the real time taken.
    void Frames(int n) { loop->Steps(n, kFrame); }
    // Registers without loading. The links are copied into the builders because these run later,
    // when a test loads the scene.
    void Open(const ParentsLinks& links)
    {
        SceneManager::Register(ScParentSCorner::SceneName,
                               [links](Platform::Engine::Scene&) { ScParentSCorner::BuildScene(links); });
        SceneManager::Register(AboutMenu::SceneName,
                               [links](Platform::Engine::Scene&) { AboutMenu::BuildScene(links); });
        // An empty scene for the back button to go to.
        SceneManager::Register("Intro", [](Platform::Engine::Scene&) {});
    }
    // From here on taps and drags are made with a finger, in touch mode. The scene's
    // pointer interpreter sets the mode when it is created, so this comes after the load.
    void UseFingers()
    {
        Input::MouseFinger::m_IsMultiTouch = true;
        // Tap and Drag read this flag, while the line above switches the game's own input; the two
        // have to agree.
        fingers = true;
    }
    void Tap(Vector2 at)
    {
        if (fingers) {
            script->TouchTap(at);
        } else {
            // Press and release are separate steps, so the button can see the press before the
            // release.
            script->Then([at](Platform::Input::InputInjector& in) { in.PressMouseButton(0, at); });
            script->Then([at](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, at); });
        }
        Frames(3);
    }
    // A drag from one point to another over the frames, the button (or finger) then
    // released (or still held).
    void Drag(Vector2 from, Vector2 to, int moves, bool release = true)
    {
        using Platform::Input::InputInjector;
        const bool finger = fingers;
        // The touch's id is known once the first step has run, after all the steps are queued. The
        // shared pointer lets the later ones read it then.
        const auto id = std::make_shared<int>(-1);
        script->Then([finger, id, from](InputInjector& in) {
            if (finger) {
                *id = in.BeginTouch(from);
            } else {
                in.PressMouseButton(0, from);
            }
        });
        for (int k = 1; k <= moves; ++k) {
            // k starts at 1, since the press was already made at the start point, and the last
            // move lands exactly on the end: 600 to 590 in 5 moves goes 598, 596, 594, 592, 590.
            const Vector2 at{from.x + (to.x - from.x) * k / moves, from.y + (to.y - from.y) * k / moves};
            script->Then([finger, id, at](InputInjector& in) {
                if (finger) {
                    in.MoveTouch(*id, at);
                } else {
                    in.MoveMouse(at);
                }
            });
        }
        if (release) {
            script->Then([finger, id, to](InputInjector& in) {
                if (finger) {
                    in.EndTouch(*id, to);
                } else {
                    in.ReleaseMouseButton(0, to);
                }
            });
        }
        // One frame for the press, one for each move and one for the release.
        Frames(moves + 2);
    }
    // These two need the corner to be loaded, as the found object is used without a null check.
    static float Scroll() { return World::Find("TextRoot")->transform().position().y; }
    static std::shared_ptr<Windows> Window() { return World::Find(Windows::ObjectName)->GetComponent<Windows>(); }

    static constexpr double kFrame = 1.0 / 60.0;
    // Inside the text window of the corner, which covers x 120 to 820 and y 130 to 720 at this
    // screen size.
    static constexpr Vector2 kInWindow{470.0f, 600.0f};
    std::unique_ptr<Platform::Testing::TestLoop> loop;
    std::unique_ptr<Platform::Input::InputSystem> input;
    std::unique_ptr<Platform::Input::InputScript> script;
    std::vector<std::string> opened;
    bool fingers = false;
};

// Each tab's label, in every shipped language, laid out in its tab at the size
// the tab draws it, keeps its words whole; a label that fits keeps the tabs'
// fixed size.
TEST_F(ParentsSceneTest, EachTabsLabelKeepsItsWordsWholeInEveryLanguage)
{
    using Localization::TextManager;
    Utilities::FontManager fonts;
    fonts.Initialize();
    // LabelSize measures with the current style, so the tabs' style is set before the first call.
    fonts.SetStyle("Slappy");
    auto language = TextManager::Language::English;
    // The source is shared by the whole program and the one set below refers to a local variable,
    // so the old one is kept to be put back at the end.
    const auto previousSource = TextManager::m_CurrentLanguageSource;
    TextManager::m_CurrentLanguageSource = [&language] { return language; };
    const float width = 200.0f;
    bool shrunk = false;
    for (int l = 0; l < TextManager::LanguageCount; ++l) {
        language = static_cast<TextManager::Language>(l);
        // A language without texts has no labels to check.
        if (TextManager::m_Inst().GetDictionary(language).empty()) {
            continue;
        }
        for (const char* key : {"Parents.Guide", "Parents.Privacy", "Parents.Credits"}) {
            const std::string text = TextManager::Get(key);
            SCOPED_TRACE(std::string(TextManager::LanguageName(language)) + " " + text);
            const int size = Bt_PCTab::LabelSize(fonts, text, width);
            Platform::Gui::GUIStyle style = *fonts.currentStyle;
            style.fontSize = size;
            // A word broken between letters would come back as two pieces, and the two lists would
            // differ.
            EXPECT_EQ(Testing::LaidOutWords(style, text, width), Testing::Words(text));
            EXPECT_LE(size, fonts.GetFixedSize(2));
            shrunk = shrunk || size < fonts.GetFixedSize(2);
            if (language == TextManager::Language::English) {
                EXPECT_EQ(size, fonts.GetFixedSize(2)) << "short labels keep the tabs' size";
            }
        }
    }
    // Fails if no label had to shrink, since the loop would then not have tested the shrinking at
    // all.
    EXPECT_TRUE(shrunk) << "a long word was made to fit";
    TextManager::m_CurrentLanguageSource = previousSource;
    fonts.Dispose();
}

TEST_F(ParentsSceneTest, TheGuideAndPrivacyDoNotScrollAndTheCreditsScrollFromZeroToOneEighty)
{
    Open({});
    SceneManager::LoadScene(ScParentSCorner::SceneName);
    Frames(2);
    struct Case {
        const char* tab;
        Vector2 at;
        float most;
    };
    // The three tabs sit side by side, 212 apart. Only the last has a range to scroll.
    for (const Case c :
         {Case{"guide", {280, 75}, 0.0f}, Case{"privacy", {492, 75}, 0.0f}, Case{"credits", {704, 75}, 180.0f}}) {
        SCOPED_TRACE(c.tab);
        Tap(c.at);
        EXPECT_EQ(Scroll(), 0.0f) << "a tab starts at the top";
        // 400 pixels up is more than twice the credits' range, so stopping at 180 comes from the
        // limit and not from the drag's length.
        Drag(kInWindow, {470.0f, 200.0f}, 10);
        // A second and a half, enough for the glide after the release to end before the position
        // is read.
        Frames(90);
        EXPECT_FLOAT_EQ(Scroll(), c.most) << "a long drag up stops at the end";
        // The way back is 500 pixels, again more than the range, and must stop at 0.
        Drag({470.0f, 200.0f}, {470.0f, 700.0f}, 10);
        Frames(90);
        EXPECT_FLOAT_EQ(Scroll(), 0.0f) << "and down at the top";
    }
}

TEST_F(ParentsSceneTest, AReleasedDragGlidesOnAndStopsWithinAboutASecond)
{
    Open({});
    SceneManager::LoadScene(ScParentSCorner::SceneName);
    Frames(2);
    Tap({704, 75});
    // A short drag of 10 pixels leaves most of the 180 free, so the glide can end by itself.
    Drag(kInWindow, {470.0f, 590.0f}, 5);
    const float released = Scroll();
    EXPECT_GT(released, 0.0f);
    // A tenth of a second, early enough to catch the text still moving.
    Frames(6);
    const float gliding = Scroll();
    EXPECT_GT(gliding, released) << "it glides on after the release";
    Frames(60);
    const float settled = Scroll();
    // Below the end of the range: the text came to rest without being stopped by the limit.
    EXPECT_LT(settled, 180.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(Scroll(), settled) << "at rest a second after the release";
    // The square of the length, so the remaining movement is under 0.00001.
    EXPECT_LT(Window()->m_DeltaDrag.sqrMagnitude(), 1e-10f);
}

TEST_F(ParentsSceneTest, AFingerScrollsTheCreditsAsFarAsTheMouseAndLiftingItEndsTheDrag)
{
    Open({});
    SceneManager::LoadScene(ScParentSCorner::SceneName);
    Frames(2);
    struct Seen {
        float released = 0.0f;
        float settled = 0.0f;
    };
    std::vector<Seen> seen;
    // The mouse goes first because UseFingers changes the mode for the rest of the test.
    for (const bool finger : {false, true}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        if (finger) {
            UseFingers();
        }
        // Choosing the tab also takes the scroll back to 0, so the finger starts from the same
        // place as the mouse did.
        Tap({704, 75});
        ASSERT_EQ(Scroll(), 0.0f) << "the credits tab starts at the top";
        Drag(kInWindow, {470.0f, 580.0f}, 4);
        Seen s;
        s.released = Scroll();
        EXPECT_GT(s.released, 0.0f) << "the text follows the pointer up";
        EXPECT_FALSE(Window()->m_DragDown) << "lifting ends the drag";
        Frames(90);
        s.settled = Scroll();
        // If either ran into the limit, the comparison at the end would hold even for different
        // distances.
        EXPECT_LT(s.settled, Windows::CreditsScroll);
        // Once let go, a pointer moving outside the window scrolls nothing.
        Drag({1000.0f, 700.0f}, {1000.0f, 200.0f}, 5);
        Frames(30);
        EXPECT_FLOAT_EQ(Scroll(), s.settled);
        seen.push_back(s);
    }
    // An ASSERT, because the two lines after it index the list.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1].released, seen[0].released, 0.01f) << "a finger scrolls as far as the mouse";
    EXPECT_NEAR(seen[1].settled, seen[0].settled, 0.01f);
}

TEST_F(ParentsSceneTest, ButtonsWithoutAnAddressAreHiddenAndTheOthersOpenTheirs)
{
    // Just two addresses are set. The friend mail and the message share lack the product page, the
    // social share lacks its app id, and the two plain links have nothing to open.
    ParentsLinks links;
    links.supportMail = "help@example.org";
    links.newsletter = "https://example.org/news";
    Open(links);
    SceneManager::LoadScene(ScParentSCorner::SceneName);
    Frames(2);
    // Finds the component by its base class, so one helper serves all the kinds of button.
    const auto visible = [](const char* name) { return World::Find(name)->GetComponent<PcButton>()->m_Visible; };
    EXPECT_TRUE(visible("Bt_PcMailSupport"));
    EXPECT_TRUE(visible("Bt_PcNewsletter"));
    for (const char* hidden : {"Bt_PcMail", "Bt_PcTweeter", "Bt_PCFB", "Bt_PBHyperLien", "Bt_PBHyperLienPrivacy"}) {
        EXPECT_FALSE(visible(hidden)) << hidden;
    }
    Tap({915, 175}); // the hidden friend mail
    Tap({915, 290});
    Tap({915, 405});
    // Exactly two entries, in the order of the taps: the tap on the hidden button added nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:help@example.org?subject=Mirabon%20Tessella%3A%20",
                                                "https://example.org/news"}));
    // Back, by its button or the back key, returns to the title.
    script->Key(Platform::Input::KeyCode::Escape);
    // Leaves time for the key to be seen and the scene to change.
    Frames(3);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Intro");
}

TEST_F(ParentsSceneTest, AFingerHeldOnTheAboutScreenStopsTheCreditsAndLiftingItResumesAtFifty)
{
    Open({});
    SceneManager::LoadScene(AboutMenu::SceneName);
    Frames(2);
    auto about = World::FindObjectOfType<AboutMenu>();
    ASSERT_NE(about, nullptr);
    // Read after the first frames, so the distance is measured from a scroll that is already
    // running. The value falls as the credits move up.
    const float start = about->m_CreditsScrollY;
    Frames(60);
    EXPECT_NEAR(about->m_CreditsScrollY, start - 50.0f, 1.0f) << "50 units in a second";
    EXPECT_GT(about->m_CreditsPosMax, 0.0f) << "measured once drawn";
    script->Then([](Platform::Input::InputInjector& in) { in.PressMouseButton(0, Vector2{900.0f, 100.0f}); });
    // Lets the press arrive first; a value read before it would still include one more step of
    // scrolling.
    Frames(1);
    const float held = about->m_CreditsScrollY;
    Frames(60);
    EXPECT_FLOAT_EQ(about->m_CreditsScrollY, held) << "still under the finger";
    script->Then([](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, Vector2{900.0f, 100.0f}); });
    // One frame for the release and 30 for half a second, which at 50 units a second makes 25. A
    // frame is about 0.83 units, so the tolerance allows for one frame more or less.
    Frames(31);
    EXPECT_NEAR(about->m_CreditsScrollY, held - 25.0f, 1.5f);
    // Past the end the credits come round again from half the screen's height.
    about->m_CreditsScrollY = -about->m_CreditsPosMax + 0.1f;
    Frames(1);
    // Half of the 768 high screen, and an exact value: the restart sets the position and does not
    // carry over the bit that went past the end.
    EXPECT_FLOAT_EQ(about->m_CreditsScrollY, 384.0f);
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
