/*
 * Checks what buttons, menus, containers and toggles put on the screen by drawing them into a 128
 * x 128 render texture and reading single pixels back. The fixture makes one standard unit equal
 * one pixel, so expected positions can be worked out by hand. Drawings add up in the target, so it
 * is cleared wherever an earlier drawing could be mistaken for a new one. Expected pixels follow
 * from the layering and tint in Button::Draw, with a small tolerance where tinting or blending
 * rounds.
 */
#include "game/foundation/buttons/Button.h"

#include "game/foundation/buttons/ButtonContainer.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/buttons/ButtonMenu.h"
#include "game/foundation/buttons/ButtonToogle.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/buttons/ButtonsTestSupport.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Display::Buttons::Testing {
namespace {

using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Gui::GUI;
using Platform::Render::FilterMode;
using Platform::Render::Graphics;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;
using Platform::Screen::Screen;
using Utilities::GUIUtility;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 255, 0, 255};
// Zero alpha, so whatever was drawn beneath shows through.
constexpr Color32 kClear{0, 0, 0, 0};

// Columns of colours, left to right.
TexturePtr Striped(std::vector<Color32> columns)
{
    // The width is read here, before the next line moves the columns away. Point filtering keeps a
    // hard edge between stripes when the image is stretched.
    auto t = Texture::Create(static_cast<int>(columns.size()), 1, FilterMode::Point);
    t->SetPixels32(std::move(columns));
    t->Apply();
    return t;
}
TexturePtr Solid(Color32 c)
{
    return Striped({c});
}

// A 128 x 128 screen whose standard units are its pixels, drawn into a black
// render texture: GUI pixel (x, y) is target pixel (x, 127 - y).
struct ButtonDrawing : ::testing::Test {
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(128, 128, 0, FilterMode::Point);
    ButtonDrawing()
    {
        ResetAll();
        Screen::SetSize(128, 128);
        GUIUtility::SetIpadScreen({128, 128});
        Graphics::Blit(Texture::Black(), target);
        RenderTexture::SetActive(target);
    }
    ~ButtonDrawing() override
    {
        // Unbound first, since the target member is released only after this body.
        RenderTexture::SetActive(nullptr);
        ResetAll();
    }
    Color32 At(int x, int y) const { return target->GetPixel32(x, 127 - y); }
    void Clear() { Graphics::Blit(Texture::Black(), target); }

    // 64 x 32 centred on the screen: pixels [32, 96) x [48, 80).
    static std::shared_ptr<Button> Centred(TexturePtr normal, TexturePtr greyed, TexturePtr pressed)
    {
        return std::make_shared<Button>("B", Vector2{0.5f, 0.5f}, Vector2{64, 32}, std::move(normal), nullptr,
                                        std::move(greyed), std::move(pressed));
    }
};

// Alpha is not compared. The 3 steps absorb rounding, such as 255 x 0.5 = 127.5 expected as 128.
void ExpectNear(Color32 got, Color32 want, const std::string& what)
{
    EXPECT_NEAR(got.r, want.r, 3) << what;
    EXPECT_NEAR(got.g, want.g, 3) << what;
    EXPECT_NEAR(got.b, want.b, 3) << what;
}

TEST_F(ButtonDrawing, EachStateShowsItsImage)
{
    // The normal image covers only the left half, so the greyed image shows under it.
    auto normal = Striped({kRed, kClear});
    struct Case {
        Button::State state;
        bool pressed;
        Color32 left, right;
        const char* what;
    };
    // The grey tint halves each channel: red 255 becomes 128 on the left, and on the right the
    // greyed blue image shows at 128 through the clear stripe. In CoinsLocked the blue image
    // covers both halves, because the constructor also stored it as lockCoinsTexture.
    const Case cases[] = {
        {Button::State::Normal, false, kRed, {0, 0, 0, 255}, "normal image"},
        {Button::State::Normal, true, kGreen, kGreen, "pressed image while the press lasts"},
        {Button::State::Greyed, false, {128, 0, 0, 255}, {0, 0, 128, 255}, "tinted grey, greyed image under"},
        {Button::State::CoinsLocked, false, kBlue, kBlue, "the greyed image stands for the coins lock"},
    };
    for (const Case& c : cases) {
        Clear();
        auto b = Centred(normal, Solid(kBlue), Solid(kGreen));
        b->m_State = c.state;
        b->hasBeenClicked = c.pressed;
        b->Draw();
        // The image spans x 32 to 96 with its stripes meeting at 64, so 40 is in the left stripe,
        // 88 in the right one and 20 outside.
        ExpectNear(At(40, 64), c.left, std::string(c.what) + " (left)");
        ExpectNear(At(88, 64), c.right, std::string(c.what) + " (right)");
        EXPECT_EQ(At(20, 64), (Color32{0, 0, 0, 255})) << "nothing outside: " << c.what;
        EXPECT_EQ(GUI::color(), Color::white()) << "tint restored";
    }
}

TEST_F(ButtonDrawing, LockImageIsDrawnOnlyInItsState)
{
    auto b = Centred(Solid(kRed), nullptr, nullptr);
    b->lockCoinsTexture = Solid(kYellow);
    b->SetIsCoinsLocked(true);
    b->Draw();
    ExpectNear(At(64, 64), kYellow, "locked");
    b->SetIsCoinsLocked(false);
    // No clear in between: the opaque red image covers the yellow one.
    b->Draw();
    ExpectNear(At(64, 64), kRed, "unlocked");
}

TEST_F(ButtonDrawing, SingleImageButtonShowsItsImageInEveryStateAndNeverText)
{
    for (const auto state : {Button::State::Normal, Button::State::Greyed, Button::State::CoinsLocked}) {
        Clear();
        auto b = std::make_shared<Button>("Label", Vector2{0.5f, 0.5f}, Vector2{64, 32}, Solid(kGreen));
        b->m_State = state;
        b->Draw();
        // The tint applies although there is no greyed image: 255 x 0.5 gives 128.
        const Color32 want = state == Button::State::Greyed ? Color32{0, 128, 0, 255} : kGreen;
        ExpectNear(At(64, 64), want, "state " + std::to_string(static_cast<int>(state)));
    }
    Clear();
    // Four arguments still choose the image constructor, which sets invisibleButton even for a
    // null image.
    auto b = std::make_shared<Button>("Label", Vector2{0.5f, 0.5f}, Vector2{64, 32}, nullptr);
    b->Draw();
    EXPECT_EQ(At(64, 64), (Color32{0, 0, 0, 255})) << "no image: nothing, not a text button";
}

TEST_F(ButtonDrawing, TextButtonIsTintedWithItsColourUnlessInvisible)
{
    // With an empty label the centre pixel shows the fill, not a letter.
    auto b = std::make_shared<Button>("", Vector2{0.5f, 0.5f}, Vector2{64, 32});
    b->Draw();
    const Color32 plain = At(64, 64);
    // The standard skin's button fill (64, 64, 76) at 230 of 255 over black.
    EXPECT_TRUE(Platform::Testing::ColourNear(plain, {58, 58, 69, 255}, 2)) << "the standard button control";
    Clear();
    // The tint multiplies the fill, so the red channel stays as in plain and the other two drop to
    // zero.
    b->color = Color(1, 0, 0, 1);
    b->Draw();
    EXPECT_TRUE(Platform::Testing::RgbNear(At(64, 64), {plain.r, 0, 0, 255}, 2)) << "the same fill tinted red";
    Clear();
    // A size other than -1 makes Draw build customButton, which is null until then.
    b->fontSize = 30;
    b->Draw();
    ASSERT_TRUE(b->customButton) << "a style of its own for the font size";
    EXPECT_EQ(b->customButton->fontSize, 30);
    Clear();
    b->invisibleButton = true;
    b->Draw();
    EXPECT_EQ(At(64, 64), (Color32{0, 0, 0, 255}));
    Clear();
    b->invisibleButton = false;
    b->visible = false;
    b->Draw();
    EXPECT_EQ(At(64, 64), (Color32{0, 0, 0, 255}));
}

TEST_F(ButtonDrawing, RotationTurnsAboutTheCentreAndIsUndone)
{
    auto b = Centred(Solid(kRed), nullptr, nullptr);
    b->rotation = 90.0f;
    b->Draw();
    // A quarter turn makes the 64 x 32 rect 32 wide and 64 high: x 48 to 80, y 32 to 96. Point
    // (64, 92) is covered only when turned, (92, 64) only when not.
    ExpectNear(At(64, 92), kRed, "turned upright");
    EXPECT_EQ(At(92, 64), (Color32{0, 0, 0, 255}));
    EXPECT_TRUE(GUI::matrix().isIdentity()) << "matrix restored";
}

TEST_F(ButtonDrawing, ManagerDrawsOnlyWhatTakesPartThenTheLoadingCameraOnTop)
{
    auto object = Platform::Engine::GameObject::Create("Buttons");
    auto manager = object->AddComponent<ButtonManager>();
    struct Case {
        const char* what;
        void (*spoil)(Button&);
    };
    const Case cases[] = {
        {"inactive", [](Button& b) { b.active = false; }},
        {"invisible", [](Button& b) { b.visible = false; }},
        {"other layer", [](Button& b) { b.layer = "Panel"; }},
        {"drawn by its owner", [](Button& b) { b.selfDrawn = false; }},
    };
    for (const Case& c : cases) {
        Clear();
        // Assigned directly, so each case has exactly one button, spoiled in one way.
        manager->buttons = {Centred(Solid(kRed), nullptr, nullptr)};
        c.spoil(*manager->buttons[0]);
        manager->OnGUI();
        EXPECT_EQ(At(64, 64), (Color32{0, 0, 0, 255})) << c.what;
    }
    Clear();
    // The same button unspoiled is drawn, which shows that the empty results above come from the
    // spoiling.
    manager->buttons = {Centred(Solid(kRed), nullptr, nullptr)};
    manager->OnGUI();
    ExpectNear(At(64, 64), kRed, "drawn");

    auto camera = Platform::Engine::GameObject::Create("LoadCam")->AddComponent<Platform::Render::Camera>();
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
    ButtonManager::m_LoadCam = camera;
    Clear();
    // The red button is drawn again, then the camera's blue background covers it; red here would
    // mean the wrong order.
    manager->OnGUI();
    ExpectNear(At(64, 64), kBlue, "the loading camera renders after the buttons");
}

TEST_F(ButtonDrawing, MenuDrawsItsChildrenAndTheirBoxOnlyWhileOpen)
{
    // A 20 x 20 menu at (20, 20) with two children in a row: [30, 50) and [50, 70).
    auto a = std::make_shared<Button>("a", Vector2{0, 0}, Vector2{0, 0}, Solid(kRed), nullptr);
    auto b = std::make_shared<Button>("b", Vector2{0, 0}, Vector2{0, 0}, Solid(kGreen), nullptr);
    // The position is a fraction of the screen: 20 / 128 puts the centre at pixel 20, so the menu
    // covers 10 to 30. The children are given no size; the layout makes them 20 x 20 like the
    // menu.
    auto menu = std::make_shared<ButtonMenu>("M", Vector2{20.0f / 128, 20.0f / 128}, Vector2{20, 20},
                                             std::vector<std::shared_ptr<Button>>{a, b});
    menu->texture = Solid(kBlue);
    menu->Draw();
    ExpectNear(At(20, 20), kBlue, "the menu's own image");
    EXPECT_EQ(At(40, 20), (Color32{0, 0, 0, 255})) << "closed: no child";
    menu->ClickBtMenu();
    menu->Draw();
    ExpectNear(At(40, 20), kRed, "first child");
    ExpectNear(At(60, 20), kGreen, "second child");
    // Starts at x 30, where the menu ends, and is 2 x 20 wide.
    EXPECT_EQ(menu->m_RctBox, (Rect{30, 10, 40, 20})) << "the box spans both children";

    // A container draws its children only.
    Clear();
    // Needs no ClickBtMenu, since its constructor has already opened it.
    auto box = std::make_shared<ButtonContainer>("C", Vector2{20.0f / 128, 20.0f / 128}, Vector2{20, 20});
    box->texture = Solid(kBlue);
    box->AddButton(std::make_shared<Button>("c", Vector2{0, 0}, Vector2{0, 0}, Solid(kRed), nullptr));
    box->Draw();
    EXPECT_EQ(At(20, 20), (Color32{0, 0, 0, 255})) << "nothing of its own";
    ExpectNear(At(40, 20), kRed, "its child");
    EXPECT_EQ(box->m_RctBox, Rect{}) << "no box";
}

TEST_F(ButtonDrawing, ToggleDrawsItsImageInASquareAndItsNameBeside)
{
    Utilities::FontManager fonts;
    fonts.Initialize();
    auto toggle = std::make_shared<ButtonToogle>("info", true);
    toggle->SetPosition({0.5f, 0.5f});
    // The image is a square as high as the toggle, so with 40 it ends at 14 + 40 = 54 and the name
    // gets the rest.
    toggle->SetSize({100, 40}); // [14, 114) x [44, 84): the image in [14, 54)
    toggle->Draw();
    ExpectNear(At(22, 76), {255, 255, 255, 255}, "the image's white ground");
    // The pictures are drawn texel for texel: the strokes' "#2f9e3a" and "#d23c3c"
    // of "Std/Tex/Dialog/tick" and "cross", within 3 per channel.
    EXPECT_TRUE(Platform::Testing::RgbNear(At(31, 73), Platform::Testing::Hex("#2f9e3a"), 3)) << "on the green tick";
    int lit = 0;
    for (int y = 48; y < 80; ++y) {
        for (int x = 58; x < 110; ++x) {
            // Counts bright pixels in the label area instead of comparing letters, so the test
            // does not hang on exact glyph shapes.
            lit += At(x, y).r > 100 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 10) << "the name is written in the label area";
    EXPECT_EQ(At(120, 64), (Color32{0, 0, 0, 255}));

    // The toggle was built as true; the click flips it, and the cross replaces the tick.
    toggle->Clicked();
    Clear();
    toggle->Draw();
    fonts.Dispose();
    EXPECT_TRUE(Platform::Testing::RgbNear(At(34, 64), Platform::Testing::Hex("#d23c3c"), 3)) << "on the red cross";
}

} // namespace
} // namespace Mirabon::Zovudedu::Display::Buttons::Testing
