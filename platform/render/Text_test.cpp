/*
 * Follows text from font files to pixels: loading and measuring fonts, laying out lines, placing
 * text meshes and drawing them through a camera into a small target. The fallback tests cut line
 * textures into columns and compare their coverage, which shows whether characters really have
 * glyphs of their own. Expected widths mostly come from the font itself, so few checks depend on
 * exact metrics. Tests that change global state, such as the world, the resource roots or the font
 * cache, put it back through destructors.
 */
#include "platform/render/TextMesh.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

using namespace Platform::Render;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Engine::GameObject;
using Platform::Engine::Resources;

namespace {

// gtest's ASSERT macros need a function returning void, so this one only records the failure and
// callers must check for null themselves.
std::shared_ptr<Font> Basic()
{
    auto f = Font::Load("Std/Font/Basic");
    EXPECT_NE(f, nullptr) << "the build copies the fonts into the resource folder";
    return f;
}

TEST(Fonts, TheGamesFontsAreFoundByResourcePath)
{
    for (const char* path : {"Std/Font/Basic", "Images/SplashScreen/slappyinline"}) {
        const auto f = Font::Load(path);
        ASSERT_NE(f, nullptr) << path;
        EXPECT_TRUE(f->valid()) << path;
        EXPECT_EQ(Font::Load(path), f) << "kept per path";
    }
    Platform::Testing::LogCapture log;
    EXPECT_EQ(Font::Load("Std/Font/None"), nullptr);
    EXPECT_TRUE(log.Contains("Font not found: Std/Font/None"));

    // A file that is no font, or none at all, is a log line and no text.
    const auto dir = std::filesystem::temp_directory_path() / ("zov-font-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    std::filesystem::create_directories(dir);
    {
        // The stream is a temporary, so the file is written and closed before a font tries to open
        // it.
        std::ofstream(dir / "Bad.ttf") << "not a font";
    }
    // Gone.ttf is never created, which covers a missing file next to an unreadable one.
    for (const auto& file : {dir / "Bad.ttf", dir / "Gone.ttf"}) {
        Font bad(file.string());
        EXPECT_FALSE(bad.valid()) << file;
        EXPECT_EQ(bad.MeasureWidth("Hi", 20), 0.0f);
        EXPECT_EQ(bad.LineTexture("Hi", 20), nullptr);
        EXPECT_TRUE(log.Contains("Font could not be opened: " + file.string())) << file;
    }
    std::filesystem::remove_all(dir);
}

TEST(Fonts, WidthGrowsWithLengthAndSize)
{
    const auto f = Basic();
    ASSERT_NE(f, nullptr);
    const float one = f->MeasureWidth("Geometry", 20);
    EXPECT_GT(one, 0.0f);
    EXPECT_GT(f->MeasureWidth("Geometry is fun", 20), one);
    // Double the size should give about double the width; 1.8 leaves room for widths that do not
    // scale exactly.
    EXPECT_GT(f->MeasureWidth("Geometry", 40), one * 1.8f);
    EXPECT_GT(f->LineHeight(40), f->LineHeight(20));
    EXPECT_EQ(f->MeasureWidth("", 20), 0.0f);
}

TEST(Fonts, LineTexturesAreWhiteCoverageAndCached)
{
    const auto f = Basic();
    ASSERT_NE(f, nullptr);
    const auto t = f->LineTexture("Hi", 30);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->height(), f->LineHeight(30) > 0 ? t->height() : 0);
    EXPECT_EQ(f->LineTexture("Hi", 30), t);
    bool covered = false;
    // The shape is carried by alpha alone, which lets the vertex colour of a text mesh tint the
    // line freely.
    for (const auto c : t->GetPixels32()) {
        EXPECT_EQ(c.r, 255);
        covered = covered || c.a == 255;
    }
    EXPECT_TRUE(covered);
    // TextMesh::Render relies on this null to skip blank lines.
    EXPECT_EQ(f->LineTexture("", 30), nullptr);
}

TEST(TextLayouts, WrapWhereTheWidthEnds)
{
    const auto f = Basic();
    ASSERT_NE(f, nullptr);
    // Widths are measured instead of written as numbers, so the cases hold whatever the font's
    // metrics are. In the last case eight letters fit with half a pixel to spare; the ninth goes
    // over, which starts the second line at "i".
    const float word = f->MeasureWidth("aaaa bbbb", 20);
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"no wrap keeps one line", "aaaa bbbb cccc", 0.0f, {"aaaa bbbb cccc"}},
        {"two words fit, the third wraps", "aaaa bbbb cccc", word + 1.0f, {"aaaa bbbb", "cccc"}},
        {"explicit breaks are kept", "aaaa\nbbbb", 0.0f, {"aaaa", "bbbb"}},
        {"runs of spaces collapse at a wrap", "aaaa   bbbb   cccc", word + 1.0f, {"aaaa bbbb", "cccc"}},
        {"a word wider than the width breaks between letters",
         "abcdefghijklmnop",
         f->MeasureWidth("abcdefgh", 20) + 0.5f,
         {"abcdefgh", "ijklmnop"}},
    };
    for (const auto& c : cases) {
        const auto layout = TextLayout::Make(*f, c.text, 20, c.width);
        std::vector<std::string> got;
        for (const auto& l : layout.lines) {
            got.push_back(l.text);
        }
        EXPECT_EQ(got, c.lines) << c.what;
        EXPECT_FLOAT_EQ(layout.height, layout.lineHeight * static_cast<float>(c.lines.size())) << c.what;
        if (c.width > 0.0f) {
            // This holds because no single character here is wider than the wrap width; such a
            // character would still get a line of its own.
            EXPECT_LE(layout.width, c.width) << c.what;
        }
    }
}

// gtest builds a new fixture for each test, so the world is reset after every one, also when a
// failed ASSERT returns early.
struct TextMeshes : ::testing::Test {
    ~TextMeshes() override { Platform::Engine::World::Reset(); }

    // A black target and a camera drawing onto it without clearing it first.
    static std::shared_ptr<Camera> CameraOnBlack(const std::shared_ptr<RenderTexture>& target)
    {
        Graphics::Blit(Texture::Black(), target);
        auto camObject = GameObject::Create("Cam");
        camObject->transform().SetPosition({0, 0, -10});
        auto cam = camObject->AddComponent<Camera>();
        // The orthographic size is half the view's height: 64 world units over a target 64 pixels
        // high make one unit per pixel.
        cam->SetOrthographicSize(32);
        cam->SetTargetTexture(target);
        cam->SetClearFlags(CameraClearFlags::Nothing);
        return cam;
    }
};

TEST_F(TextMeshes, BoundsGrowWithLengthSizeAndFollowTheAnchor)
{
    auto go = GameObject::Create("Label");
    auto text = go->AddComponent<TextMesh>();
    text->SetText("Hello");
    text->SetFontSize(20);
    const Bounds shortText = text->bounds();
    EXPECT_GT(shortText.size().x, 0.0f);
    // Text hangs right and down from an upper-left anchor, so its box touches the origin with its
    // smallest x and its largest y.
    EXPECT_EQ(shortText.min().x, 0.0f) << "upper-left anchor starts at the origin";
    EXPECT_EQ(shortText.max().y, 0.0f);

    text->SetText("Hello, children");
    EXPECT_GT(text->bounds().size().x, shortText.size().x);
    text->SetText("Hello");
    text->SetFontSize(40);
    EXPECT_GT(text->bounds().size().y, shortText.size().y * 1.8f);

    text->SetAnchor(TextAnchor::MiddleCenter);
    const Bounds centred = text->bounds();
    EXPECT_NEAR(centred.center.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centred.center.y, 0.0f, 1e-4f);

    // The box was centred on the origin, so after the move its centre is the object's position.
    go->transform().SetPosition({3, 4, 0});
    EXPECT_NEAR(text->bounds().center.x, 3.0f, 1e-4f);
    text->SetText("two\nlines");
    // `centred` was one line at the same font size, so two lines must be exactly twice as high,
    // within rounding.
    EXPECT_NEAR(text->bounds().size().y, 2.0f * centred.size().y, 1e-3f);
}

TEST_F(TextMeshes, DrawInTheTextColourTimesTheMaterialColour)
{
    auto target = RenderTexture::Create(64, 64, 0, FilterMode::Point);
    const auto cam = CameraOnBlack(target);

    auto go = GameObject::Create("Text");
    auto text = go->AddComponent<TextMesh>();
    text->SetText("MMMM");
    text->SetFontSize(40);
    text->SetCharacterSize(10.0f); // one world unit per font pixel
    text->SetAnchor(TextAnchor::MiddleCenter);
    text->SetColor(Color::green());
    cam->Render();
    int green = 0;
    for (const auto c : target->ReadAll()) {
        // Partly covered pixels at glyph edges are a darker green over black, so red and blue must
        // stay zero everywhere, while only full green counts as solid ink.
        EXPECT_EQ(c.r, 0);
        EXPECT_EQ(c.b, 0);
        green += c.g == 255 ? 1 : 0;
    }
    EXPECT_GT(green, 50);

    // Fading the renderer's own material fades the text.
    text->material()->SetColor({1, 1, 1, 0});
    // The camera does not clear, so the green text of the first draw would still be there without
    // this.
    Graphics::Blit(Texture::Black(), target);
    cam->Render();
    for (const auto c : target->ReadAll()) {
        // ASSERT stops at the first wrong pixel instead of reporting up to 4096 of them.
        ASSERT_EQ(c, (Color32{0, 0, 0, 255}));
    }
}

// Characters the game's Latin fonts lack (Kana, Han, Hangul) come from the
// fallback font.

// The coverage of the columns [x0, x1) of a line texture, top row first.
std::vector<std::uint8_t> Columns(const Texture& t, int x0, int x1)
{
    // Texture rows run bottom-up, so the loop starts at the last one to list the top row first.
    // Row y of the result begins at y * (x1 - x0). The columns are not checked here: the caller
    // must keep them within the texture.
    const auto pixels = t.GetPixels32();
    std::vector<std::uint8_t> out;
    for (int y = t.height() - 1; y >= 0; --y) {
        for (int x = x0; x < x1; ++x) {
            out.push_back(pixels[static_cast<size_t>(y) * t.width() + x].a);
        }
    }
    return out;
}

// The first and last rows from the top with ink in the columns [x0, x1).
std::optional<std::pair<int, int>> InkRows(const Texture& t, int x0, int x1)
{
    // Only coverage above 128 counts as ink, so faint smoothed edges do not widen the range. Ink
    // in rows 5, 6 and 9 gives {5, 9}: the first stays, the last moves on, and gaps are ignored.
    // Columns without ink give no value.
    const int w = x1 - x0;
    const auto c = Columns(t, x0, x1);
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < t.height(); ++y) {
        if (std::any_of(c.begin() + y * w, c.begin() + (y + 1) * w, [](std::uint8_t a) { return a > 128; })) {
            rows = rows ? std::pair{rows->first, y} : std::pair{y, y};
        }
    }
    return rows;
}

// The pictures of the characters of a line, cut where their measured widths end.
std::vector<std::vector<std::uint8_t>> Glyphs(const Font& f, const std::vector<std::string>& chars, int size)
{
    std::string line;
    for (const auto& c : chars) {
        line += c;
    }
    const auto t = f.LineTexture(line, size);
    std::vector<std::vector<std::uint8_t>> out;
    // An empty list makes the callers' check on the number of glyphs fail before they index into
    // it.
    if (!t) {
        return out;
    }
    std::string before;
    for (const auto& c : chars) {
        // The text before each cut is measured as a whole, so the cuts follow the line as it is
        // laid out rather than a sum of rounded widths. Ends at 30.4 and 60.8 cut at columns 30
        // and 60. The last cut is held to the texture's width, since Columns does not check it.
        const int x0 = static_cast<int>(f.MeasureWidth(before, size));
        before += c;
        const int x1 = std::min(static_cast<int>(f.MeasureWidth(before, size)), t->width());
        out.push_back(Columns(*t, x0, x1));
    }
    return out;
}

// Strings rather than chars, as each of these characters takes three bytes in UTF-8.
const std::vector<std::string> kNihongo = {"日", "本", "語"};

TEST(FallbackFonts, JapaneseIsMeasuredAndDrawnWithItsOwnGlyphs)
{
    const auto f = Basic();
    ASSERT_NE(f, nullptr);
    const float width = f->MeasureWidth("日本語", 30);
    // Three ems at size 30 would be 90, so 60 leaves a wide margin.
    EXPECT_GT(width, 60.0f) << "three ideographs of about one em each";
    const auto t = f->LineTexture("日本語", 30);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(static_cast<float>(t->width()), width, 1.0f) << "the picture is as wide as measured";
    // TextLayout uses one line height for all lines of a text, so fallback glyphs must not make a
    // line taller.
    EXPECT_EQ(t->height(), f->LineTexture("Hi", 30)->height()) << "one line of the font's own height";

    const auto glyphs = Glyphs(*f, kNihongo, 30);
    ASSERT_EQ(glyphs.size(), 3u);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_GT(std::count_if(glyphs[i].begin(), glyphs[i].end(), [](std::uint8_t a) { return a > 128; }), 30)
            << kNihongo[i] << " has ink";
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            // Characters without a glyph all draw the same box, so any equal pair means the
            // fallback was not used. Comparing inside EXPECT_TRUE keeps the long coverage lists
            // out of the failure message.
            EXPECT_TRUE(glyphs[i] != glyphs[j]) << kNihongo[i] << " and " << kNihongo[j] << " draw the same box";
        }
    }
    // The Comfortaa titles fall back the same way.
    const auto slappy = Font::Load("Std/Font/Slappy");
    ASSERT_NE(slappy, nullptr);
    const auto titles = Glyphs(*slappy, {"한", "국", "어"}, 30);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_TRUE(titles[0] != titles[1]);
    EXPECT_TRUE(titles[1] != titles[2]);
}

TEST(FallbackFonts, AMixedLineKeepsItsLatinPixelsAndItsBaseline)
{
    const auto f = Basic();
    ASSERT_NE(f, nullptr);
    const auto latin = f->LineTexture("Level 3: ", 30);
    const auto mixed = f->LineTexture("Level 3: 三角形", 30);
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->height(), latin->height());
    // Has to stop the test on failure, because the next check reads the mixed texture up to the
    // Latin width.
    ASSERT_GT(mixed->width(), latin->width());
    EXPECT_TRUE(Columns(*mixed, 0, latin->width()) == Columns(*latin, 0, latin->width()))
        << "the Latin part is drawn exactly as alone";
    // The widths must simply add up where the font changes, or measured and drawn positions would
    // drift apart.
    EXPECT_FLOAT_EQ(f->MeasureWidth("Level 3: 三角形", 30),
                    f->MeasureWidth("Level 3: ", 30) + f->MeasureWidth("三角形", 30));
    EXPECT_NEAR(static_cast<float>(mixed->width()), f->MeasureWidth("Level 3: 三角形", 30), 1.0f);

    // The ideographs stand on the Latin letters' baseline: from about the cap
    // height down to a little under the foot of the "L".
    const auto l = InkRows(*mixed, 0, static_cast<int>(f->MeasureWidth("L", 30)));
    const auto han = InkRows(*mixed, latin->width(), mixed->width());
    ASSERT_TRUE(l && han);
    // Rows count from the top. If the "L" has ink in rows 5 to 26, the ideographs must begin in
    // rows 2 to 8 and end in rows 25 to 30.
    EXPECT_NEAR(han->first, l->first, 3);
    EXPECT_GE(han->second, l->second - 1);
    EXPECT_LE(han->second, l->second + 4);
}

TEST(FallbackFonts, LongLinesOfTheSplitLanguagesWrapInsideTheWidth)
{
    const auto f = Basic();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* language;
        std::string text;
    } cases[] = {
        {"ja-JP", "三角形の三つの角の大きさを足すと、いつも百八十度になります。"},
        {"ko-KR", "삼각형의 세 각의 크기를 더하면 언제나 백팔십 도가 됩니다."},
        {"zh-TW", "三角形三個角的大小加起來，總是一百八十度。"},
    };
    // At size 20 this holds about ten ideographs of one em. The Japanese and Chinese texts have no
    // spaces, so they wrap by breaking between characters, while the Korean one can also break at
    // words.
    constexpr float kWidth = 200.0f;
    for (const auto& c : cases) {
        const auto layout = TextLayout::Make(*f, c.text, 20, kWidth);
        EXPECT_GE(layout.lines.size(), 3u) << c.language;
        std::string joined;
        for (const auto& line : layout.lines) {
            EXPECT_GT(line.width, 0.0f) << c.language;
            EXPECT_LE(line.width, kWidth) << c.language << ": " << line.text;
            const auto t = f->LineTexture(line.text, 20);
            ASSERT_NE(t, nullptr) << c.language;
            EXPECT_LE(static_cast<float>(t->width()), kWidth + 1.0f) << c.language << ": drawn as laid out";
            // Wrapping drops the space at a break, so it is put back where the original has one.
            // The length of `joined` is the byte offset of the next line: for "ab cd" split into
            // "ab" and "cd", offset 2 is a space and " cd" is added.
            joined += joined.empty() || c.text[joined.size()] != ' ' ? line.text : " " + line.text;
        }
        EXPECT_EQ(joined, c.text) << c.language << ": nothing lost at the breaks";
    }
}

TEST(FallbackFonts, WithoutTheFallbackFileLackingCharactersDrawAsBeforeWithOneWarning)
{
    // Has to be looked up before the roots change, since the copy is made from the regular
    // resource folder.
    const auto basic = Resources::FindFile("Std/Font/Basic", Platform::Engine::AssetKind::Font);
    ASSERT_TRUE(basic);
    const auto dir = std::filesystem::temp_directory_path() / ("zov-fallback-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Std/Font");
    // Only this font goes into the new root, so the fallback font cannot be found there.
    std::filesystem::copy_file(*basic, dir / "Std/Font/Basic.ttf", std::filesystem::copy_options::overwrite_existing);
    // Its destructor also runs when an ASSERT leaves the test early. The cache is cleared after
    // the roots are back, so later tests load their fonts from the regular folder again.
    struct Restore {
        std::vector<std::string> roots = Resources::Roots();
        std::filesystem::path dir;
        ~Restore()
        {
            Resources::SetRoots(roots);
            Font::ClearCache();
            std::filesystem::remove_all(dir);
        }
    } restore{Resources::Roots(), dir};
    Resources::SetRoots({dir.string()});
    // Fonts are kept per path, so without this Load could return one loaded earlier from the
    // regular folder.
    Font::ClearCache();

    Platform::Testing::LogCapture log;
    const auto f = Font::Load("Std/Font/Basic");
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->MeasureWidth("日本語", 30), 0.0f);
    const auto boxes = Glyphs(*f, kNihongo, 30);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[0] == boxes[1]) << "the font's missing-glyph box, as without a fallback";
    EXPECT_TRUE(boxes[1] == boxes[2]);
    // Other characters at another size need the fallback again, yet the count below must still be
    // one.
    f->LineTexture("한국어", 20);
    const auto warnings = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& line) {
        return line.message.find("Fallback font not found: Std/Font/Fallback") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
}

TEST_F(TextMeshes, JapaneseIsDrawnInsideItsMeasuredBounds)
{
    auto target = RenderTexture::Create(128, 64, 0, FilterMode::Point);
    const auto cam = CameraOnBlack(target);

    auto text = GameObject::Create("Text")->AddComponent<TextMesh>();
    text->SetText("日本語");
    text->SetFontSize(30);
    text->SetCharacterSize(10.0f); // one world unit per font pixel
    text->SetAnchor(TextAnchor::MiddleCenter);
    const Bounds box = text->bounds();
    cam->Render();
    const auto pixels = target->ReadAll();
    // Both start outside the picture, so the first bright pixel sets them, and `right` stays -1 if
    // nothing was drawn.
    int left = 128;
    int right = -1;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) {
            // The text is white on black, so one channel is enough.
            if (pixels[static_cast<size_t>(y) * 128 + x].r > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, 0) << "the text drew";
    // Pixel centres in world units: the view is 128 wide around x = 0.
    EXPECT_GE(static_cast<float>(left) - 64.0f + 0.5f, box.min().x - 1.0f);
    // Column 64 has its centre at 64 - 64 + 0.5 = 0.5 world units. One unit of slack on each side
    // allows for glyph edges that fall between pixels.
    EXPECT_LE(static_cast<float>(right) - 64.0f + 0.5f, box.max().x + 1.0f);
    // Glyphs leave some blank space at their sides, so the ink need only span 80 percent of the
    // box.
    EXPECT_GT(static_cast<float>(right - left), box.size().x * 0.8f) << "the ink spans the measured width";
}

} // namespace
