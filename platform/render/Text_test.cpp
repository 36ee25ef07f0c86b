#include "platform/render/TextMesh.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Platform::Render;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Engine::GameObject;

namespace {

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
}

TEST(Fonts, WidthGrowsWithLengthAndSize)
{
    const auto f = Basic();
    ASSERT_NE(f, nullptr);
    const float one = f->MeasureWidth("Geometry", 20);
    EXPECT_GT(one, 0.0f);
    EXPECT_GT(f->MeasureWidth("Geometry is fun", 20), one);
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
    for (const auto c : t->GetPixels32()) {
        EXPECT_EQ(c.r, 255);
        covered = covered || c.a == 255;
    }
    EXPECT_TRUE(covered);
    EXPECT_EQ(f->LineTexture("", 30), nullptr);
}

TEST(TextLayouts, WrapWhereTheWidthEnds)
{
    const auto f = Basic();
    ASSERT_NE(f, nullptr);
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
        {"a word wider than the width breaks between letters", "abcdefghijklmnop",
         f->MeasureWidth("abcdefgh", 20) + 0.5f, {"abcdefgh", "ijklmnop"}},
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
            EXPECT_LE(layout.width, c.width) << c.what;
        }
    }
}

struct TextMeshes : ::testing::Test {
    ~TextMeshes() override { Platform::Engine::World::Reset(); }
};

TEST_F(TextMeshes, BoundsGrowWithLengthSizeAndFollowTheAnchor)
{
    auto go = GameObject::Create("Label");
    auto text = go->AddComponent<TextMesh>();
    text->SetText("Hello");
    text->SetFontSize(20);
    const Bounds shortText = text->bounds();
    EXPECT_GT(shortText.size().x, 0.0f);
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

    go->transform().SetPosition({3, 4, 0});
    EXPECT_NEAR(text->bounds().center.x, 3.0f, 1e-4f);
    text->SetText("two\nlines");
    EXPECT_NEAR(text->bounds().size().y, 2.0f * centred.size().y, 1e-3f);
}

TEST_F(TextMeshes, DrawInTheTextColourTimesTheMaterialColour)
{
    auto target = RenderTexture::Create(64, 64, 0, FilterMode::Point);
    Graphics::Blit(Texture::Black(), target);
    auto camObject = GameObject::Create("Cam");
    camObject->transform().SetPosition({0, 0, -10});
    auto cam = camObject->AddComponent<Camera>();
    cam->SetOrthographicSize(32);
    cam->SetTargetTexture(target);
    cam->SetClearFlags(CameraClearFlags::Nothing);

    auto go = GameObject::Create("Text");
    auto text = go->AddComponent<TextMesh>();
    text->SetText("MMMM");
    text->SetFontSize(40);
    text->SetCharacterSize(10.0f);  // one world unit per font pixel
    text->SetAnchor(TextAnchor::MiddleCenter);
    text->SetColor(Color::green());
    cam->Render();
    int green = 0;
    for (const auto c : target->ReadAll()) {
        EXPECT_EQ(c.r, 0);
        EXPECT_EQ(c.b, 0);
        green += c.g == 255 ? 1 : 0;
    }
    EXPECT_GT(green, 50);

    // Fading the renderer's own material fades the text.
    text->material()->SetColor({1, 1, 1, 0});
    Graphics::Blit(Texture::Black(), target);
    cam->Render();
    for (const auto c : target->ReadAll()) {
        ASSERT_EQ(c, (Color32{0, 0, 0, 255}));
    }
}

} // namespace
