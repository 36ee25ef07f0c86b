/*
 * Runs whole frames of a small scene and checks the canvas from the outside: by pixels read back
 * from a render texture, and by the events controls raise for injected mouse and touch input. GUI,
 * input, canvas and screen state is static and outlives a test, so the fixture sets it up before
 * and clears it after each one. Plain colours make most expected pixels exact; blended colours and
 * text are checked with a margin. A click takes two frames, one for the press and one for the
 * release.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace Platform::Ui;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;

namespace {

// A 64 x 64 screen drawn into a black render texture of the same size: screen
// pixel (x, y) (y down) is target pixel (x, 63 - y).
struct CanvasPass : ::testing::Test {
    Platform::Testing::TestLoop loop;
    // As large as the screen, so that one screen pixel is one target pixel and edges can be tested
    // exactly.
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(64, 64, 0, Platform::Render::FilterMode::Point);
    std::shared_ptr<GameObject> root = GameObject::Create("Canvas");
    Platform::Input::InputInjector input;

    CanvasPass()
    {
        Platform::Screen::Screen::SetSize(64, 64);
        Platform::Gui::GUI::Reset();
        Platform::Input::Input::Reset();
        // Forgets a press that an earlier test left without a release.
        Canvas::Reset();
        root->AddComponent<Canvas>();
        RenderTexture::SetActive(target);
    }
    ~CanvasPass() override
    {
        // The texture is taken out of use before the fixture lets go of it.
        RenderTexture::SetActive(nullptr);
        Platform::Gui::GUI::Reset();
        Platform::Input::Input::Reset();
        Canvas::Reset();
        Platform::Screen::Screen::Reset();
    }

    // An image at a screen rect given top-left and y down.
    std::shared_ptr<Image> Box(const std::string& name, GameObject& parent, float x, float y, float w, float h, Color c)
    {
        auto go = GameObject::Create(name, &parent.transform());
        // Anchors and pivot sit at the parent's upper left corner. Rect coordinates count y
        // upwards, so a distance down is passed as -y. For a box inside a box, x and y count from
        // the parent box.
        go->AddComponent<RectTransform>()->Set({0, 1}, {0, 1}, {x, -y}, {w, h}, {0, 1});
        auto image = go->AddComponent<Image>();
        image->SetColor(c);
        return image;
    }

    void Frame()
    {
        Platform::Render::Graphics::Blit(Texture::Black(), target);
        // The canvas draws into whichever texture is active, so the target is set again after the
        // blit and before the step.
        RenderTexture::SetActive(target);
        loop.Step(0.02);
        // Comes after the step, so that a press or release injected before Frame is seen by that
        // one frame.
        input.EndFrame();
    }

    Color32 At(int x, int y) const { return target->GetPixel32(x, 63 - y); }
};

// Alpha is not compared. The 8-bit channels widen to int before the subtraction, so a negative
// difference does not wrap.
bool Near(Color32 a, Color32 b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

} // namespace

TEST_F(CanvasPass, ImagesFillTheirRectsInTheirColoursLaterInFront)
{
    // Red covers x 8..31 and y 8..23, blue x 24..39 and y 16..31. The checks sit on the last pixel
    // inside and the first one outside.
    Box("Red", *root, 8, 8, 24, 16, Color::red());
    Box("Blue", *root, 24, 16, 16, 16, Color::blue());
    Frame();
    EXPECT_EQ(At(8, 8), kRed) << "upper left corner of the red box";
    EXPECT_EQ(At(31, 23), kBlue) << "the overlap is blue: the later sibling is in front";
    EXPECT_EQ(At(39, 31), kBlue) << "lower right corner of the blue box";
    EXPECT_EQ(At(7, 8), kBlack) << "left of the red box";
    EXPECT_EQ(At(40, 31), kBlack) << "right of the blue box";
    EXPECT_EQ(At(8, 24), kBlack) << "below the red box";
    EXPECT_EQ(Platform::Gui::GUI::color(), Color::white()) << "the GUI colour is restored";
}

TEST_F(CanvasPass, CanvasGroupsMultiplyTheirAlphasDownTheTree)
{
    auto outer = Box("Outer", *root, 0, 0, 32, 32, Color::red());
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Placed below Outer's rectangle, so it blends with black and not with its parent's red. Its
    // alpha is 0.5 * 0.5 = 0.25, and 255 * 0.25 is about 64.
    auto inner = Box("Inner", *outer->gameObject(), 0, 32, 32, 32, Color::red());
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto off = Box("Off", *root, 32, 0, 32, 32, Color::blue());
    auto offGroup = off->gameObject()->AddComponent<CanvasGroup>();
    offGroup->SetAlpha(0.0f);
    // With alpha 0 the box would vanish if a disabled group still counted.
    offGroup->SetEnabled(false);
    Frame();
    // Blended over black with a tolerance of 2 for the 8-bit rounding.
    EXPECT_TRUE(Near(At(10, 10), {128, 0, 0, 255}, 2)) << "0.5 over black";
    EXPECT_TRUE(Near(At(10, 42), {64, 0, 0, 255}, 2)) << "0.5 x 0.5 over black";
    EXPECT_EQ(At(40, 10), kBlue) << "a switched-off group fades nothing";

    offGroup->SetEnabled(true);
    Frame();
    EXPECT_EQ(At(40, 10), kBlack) << "alpha 0 draws nothing";
}

TEST_F(CanvasPass, InactiveObjectsSwitchedOffGraphicsAndNestedCanvasesHide)
{
    auto panel = GameObject::Create("Panel", &root->transform());
    // Stretched over the whole parent, so that positions inside the panel are screen positions.
    panel->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto nested = panel->AddComponent<Canvas>();
    Box("InPanel", *panel, 0, 0, 16, 16, Color::red());
    auto hidden = Box("Hidden", *root, 20, 0, 16, 16, Color::red());
    auto off = Box("Off", *root, 40, 0, 16, 16, Color::red());
    Frame();
    EXPECT_EQ(At(4, 4), kRed) << "an enabled nested canvas draws as part of its root";
    // The three are InPanel, Hidden and Off; the last two are still on at this point.
    EXPECT_EQ(root->GetComponent<Canvas>()->DrawList().size(), 3u);
    EXPECT_TRUE(nested->DrawList().empty()) << "a nested canvas does not draw twice";

    nested->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    off->SetEnabled(false);
    Frame();
    EXPECT_EQ(At(4, 4), kBlack) << "a switched-off nested canvas hides its part";
    EXPECT_EQ(At(24, 4), kBlack) << "an inactive object is not drawn";
    EXPECT_EQ(At(44, 4), kBlack) << "a switched-off image is not drawn";

    // The nested canvas is switched back on below a disabled one. It draws because isRootCanvas
    // passes over canvases that are off.
    root->GetComponent<Canvas>()->SetEnabled(false);
    nested->SetEnabled(true);
    Frame();
    EXPECT_EQ(At(4, 4), kRed) << "below a switched-off root the nested canvas is a root of its own";
}

TEST_F(CanvasPass, ALabelDrawsItsTextInItsColourInsideItsRect)
{
    auto go = GameObject::Create("Title", &root->transform());
    go->AddComponent<RectTransform>()->Set({0, 1}, {0, 1}, {4, -4}, {56, 24}, {0, 1});
    auto label = go->AddComponent<Label>();
    label->SetText("HIH");
    label->SetFontSize(20);
    label->SetColor(Color::green());
    Frame();
    int green = 0;
    int outside = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color32 c = At(x, y);
            if (c == kBlack) {
                continue;
            }
            // The label's rect in half-open form: 4 + 56 = 60 and 4 + 24 = 28.
            const bool in = x >= 4 && x < 60 && y >= 4 && y < 28;
            EXPECT_EQ(c.r, 0) << "text pixels are green only, at " << x << "," << y;
            // Counts pixels more than half green, leaving out faint glyph edges; the count outside
            // the rect takes any pixel that is not black.
            green += in && c.g > 128 ? 1 : 0;
            outside += in ? 0 : 1;
        }
    }
    EXPECT_GT(green, 40) << "the text shows";
    EXPECT_EQ(outside, 0) << "nothing is drawn outside the label's rect";
}

TEST_F(CanvasPass, ABestFitLabelTooWideForItsRectIsDrawnSmallerInsideIt)
{
    auto go = GameObject::Create("Caption", &root->transform());
    go->AddComponent<RectTransform>()->Set({0, 1}, {0, 1}, {8, -20}, {48, 24}, {0, 1});
    auto label = go->AddComponent<Label>();
    label->SetText("HIHIH");
    label->SetFontSize(20);
    label->SetColor(Color::green());
    label->SetAlignment(Platform::Render::TextAnchor::MiddleCenter);
    // The first and last column holding a clearly green pixel. With nothing drawn it gives 64 and
    // -1, which fails both the width check below and the last one.
    const auto spread = [&] {
        int low = 64;
        int high = -1;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                if (At(x, y).g > 128) {
                    low = std::min(low, x);
                    high = std::max(high, x);
                }
            }
        }
        return std::pair{low, high};
    };
    Frame();
    const auto [wideLow, wideHigh] = spread();
    // The rect covers columns 8..55. If the text fitted at full size, the shrinking checks below
    // would prove nothing, so the test stops here.
    ASSERT_TRUE(wideLow < 8 || wideHigh >= 56) << "the text at its size is wider than the rect";

    label->SetBestFit(true);
    // 48 is the width of the rect, so this is the size the next frame is drawn with.
    EXPECT_LT(label->DrawnFontSize(48), 20);
    EXPECT_GE(label->DrawnFontSize(48), 10) << "half its size at the least";
    EXPECT_EQ(label->DrawnFontSize(400), 20) << "a text that fits keeps its size";
    Frame();
    const auto [low, high] = spread();
    EXPECT_GE(low, 8);
    EXPECT_LT(high, 56);
    // Guards against shrinking too far: the text must still span more than half of the 48 pixels.
    EXPECT_GT(high - low, 24) << "as large as fits";
}

TEST_F(CanvasPass, AClickIsAPressAndAReleaseOnTheSameControl)
{
    auto face = Box("Button", *root, 10, 10, 20, 20, Color::red());
    auto button = face->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    auto caption = GameObject::Create("Caption", &face->gameObject()->transform());
    // Spans the button but is 8 smaller each way: 20 - 8 = 12. That leaves a border where a press
    // meets the button's image directly.
    caption->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {-8, -8});
    caption->AddComponent<Label>()->SetText("OK");

    struct Case {
        const char* what;
        Vector2 press, release;
        int clicks;
    };
    // The button covers 10 up to but not including 30 on both axes: 28 is inside and 30 is not. At
    // (20, 20) the hit is the caption's label, and the search climbs to the button on its parent.
    const Case cases[] = {
        {"press and release inside", {12, 12}, {28, 28}, 1},
        {"on the caption: the click goes up to the button", {20, 20}, {20, 20}, 1},
        {"released outside", {12, 12}, {40, 40}, 0},
        {"pressed outside, released inside", {40, 40}, {12, 12}, 0},
        {"the right and bottom edges are outside", {30, 30}, {30, 30}, 0},
    };
    for (const Case& c : cases) {
        // Each case counts from zero, so one case's result does not hide another's.
        clicks = 0;
        input.PressMouseButton(0, c.press);
        Frame();
        input.ReleaseMouseButton(0, c.release);
        Frame();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }

    clicks = 0;
    // The mouse button is up by now, so the click can come only from the finger.
    const int finger = input.BeginTouch({15, 15});
    Frame();
    input.EndTouch(finger);
    Frame();
    EXPECT_EQ(clicks, 1) << "a tap clicks too";
}

TEST_F(CanvasPass, CoveredOrUnusableControlsGetNoClick)
{
    auto face = Box("Button", *root, 10, 10, 20, 20, Color::red());
    auto button = face->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    // The count is read after the release frame, as the press alone clicks nothing.
    auto click = [&](Vector2 at) {
        input.PressMouseButton(0, at);
        Frame();
        input.ReleaseMouseButton(0, at);
        Frame();
    };

    // Covers 20..39, so (25, 25) lies on both boxes. Neither the cover nor the canvas above it has
    // a click target, so the press ends there and does not pass to the button behind.
    auto cover = Box("Cover", *root, 20, 20, 20, 20, Color::blue());
    click({25, 25});
    EXPECT_EQ(clicks, 0) << "an image in front takes the press";
    cover->SetRaycastTarget(false);
    click({25, 25});
    EXPECT_EQ(clicks, 1) << "an image that is no raycast target lets it through";

    // This and the disabled case below take different paths: a control that is not interactable
    // ends the search, a disabled one is skipped and the climb finds nothing further up.
    button->SetInteractable(false);
    click({12, 12});
    EXPECT_EQ(clicks, 1) << "not interactable";
    button->SetInteractable(true);
    button->SetEnabled(false);
    click({12, 12});
    EXPECT_EQ(clicks, 1) << "switched off";
    button->SetEnabled(true);

    // A second root canvas created later is in front of the first.
    auto overlay = GameObject::Create("Overlay");
    overlay->AddComponent<Canvas>();
    // Half transparent, yet it blocks the button: the hit test looks at the rectangle and not at
    // the colour.
    Box("Shade", *overlay, 0, 0, 64, 64, Color(0, 0, 0, 0.5f));
    click({12, 12});
    EXPECT_EQ(clicks, 1) << "a later canvas covers the button";
    // An inactive canvas is no longer among the roots, so the button is frontmost again.
    overlay->SetActive(false);
    click({12, 12});
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasPass, AToggleFlipsOnClickAndReportsEveryChangeOnce)
{
    auto face = Box("Toggle", *root, 10, 10, 20, 20, Color::red());
    auto toggle = face->gameObject()->AddComponent<Toggle>();
    // Lands at 15..24 on the screen, so (20, 20) shows the mark while the press at (12, 12) meets
    // the toggle's face.
    auto check = Box("Check", *face->gameObject(), 5, 5, 10, 10, Color::blue());
    toggle->SetGraphic(check);
    std::vector<bool> changes;
    toggle->onValueChanged().Add([&](bool on) { changes.push_back(on); });

    Frame();
    // Nothing has set the toggle yet: on is its starting value.
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(At(20, 20), kBlue) << "the check mark shows while on";

    input.PressMouseButton(0, Vector2{12, 12});
    Frame();
    input.ReleaseMouseButton(0, Vector2{12, 12});
    Frame();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(At(20, 20), kRed) << "the check mark hides while off";

    toggle->SetIsOn(false);
    EXPECT_EQ(changes.size(), 1u) << "no change, no event";
    // Silent for listeners, but the check mark must still follow, as tested below.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOn(false);
    // Two falses in a row: the silent switch to on between them left no entry.
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}
