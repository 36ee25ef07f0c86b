// A scroll area clips its content to the viewport, moves it by drags and the
// wheel within its edges, and drives its scroll bar.
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTestPass.h"

#include <gtest/gtest.h>

using namespace Platform::Ui;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Ui::Testing::UiPass;

namespace {

// Black is what the tests expect where no graphic shows.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// A 32 x 32 viewport at (16, 16) over a content of 32 x 96: red 0..48, blue below.
struct Scroll : UiPass {
    std::shared_ptr<ScrollRect> scroll;
    std::shared_ptr<RectTransform> content;
    Scroll()
    {
        auto viewport = Rect("Viewport", *root, 16, 16, 32, 32);
        scroll = viewport->AddComponent<ScrollRect>();
        scroll->SetViewport(viewport->GetComponent<RectTransform>());
        // Content 96 high in a viewport 32 high leaves a scroll range of 64, the largest offset
        // the tests can reach.
        auto body = Rect("Content", *viewport, 0, 0, 32, 96);
        content = body->GetComponent<RectTransform>();
        scroll->SetContent(content);
        Box("Top", *body, 0, 0, 32, 48, Color::red());
        Box("Bottom", *body, 0, 48, 32, 48, Color::blue());
    }
};

} // namespace

TEST_F(Scroll, TheViewportClipsTheContentAndDragsAndTheWheelMoveItWithinItsEdges)
{
    Frame();
    EXPECT_EQ(At(16, 16), kRed) << "the content's top at the viewport's top";
    // The viewport covers pixels 16 .. 47, so this is its last one.
    EXPECT_EQ(At(47, 47), kRed);
    EXPECT_EQ(At(20, 50), kBlack) << "the content below the viewport is cut away";
    EXPECT_EQ(At(20, 12), kBlack) << "nothing above the viewport";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // 30 up in moves of 5: the drag begins with the move that reaches the
    // threshold, and the moves from that one on count.
    Drag({30, 40}, {30, 10}, 6);
    Frame();
    // The second move reaches the 10 pixels, so moves two to six count: 5 x 5 = 25.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 25.0f);
    // The colours meet 48 below the content's top, now at 16 + 48 - 25 = 39.
    EXPECT_EQ(At(20, 38), kRed);
    EXPECT_EQ(At(20, 39), kBlue) << "the blue part rose by 25 into the viewport";
    EXPECT_EQ(At(20, 48), kBlack) << "still clipped";

    struct Case {
        float wheel;
        float offset;
        const char* what;
    };
    // Each case goes on from the offset the last one left: 25 + 30 = 55, then 55 + 150 is held at
    // 64, then 64 - 300 is held at 0.
    for (const Case c : {Case{-1, 55, "a notch down scrolls 30"}, Case{-5, 64, "never past the bottom edge"},
                         Case{10, 0, "never past the top edge"}}) {
        // The wheel counts only while the mouse is over the viewport, so the pointer is put inside
        // it first.
        input.MoveMouse({30, 30});
        input.Scroll({0, c.wheel});
        Frame();
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, c.offset) << c.what;
    }
}

TEST_F(Scroll, TheScrollBarShowsTheShownFractionAndSnapsToItsSteps)
{
    auto barObject = Rect("Bar", *root, 56, 0, 8, 64);
    auto bar = barObject->AddComponent<Scrollbar>();
    auto handle = Box("Handle", *barObject, 0, 0, 8, 8, Color::white());
    bar->SetHandleRect(handle->gameObject()->GetComponent<RectTransform>());
    scroll->SetVerticalScrollbar(bar);
    // The scroll area hands size and value to the bar in its late update, so a frame has to run
    // before they can be read; another one follows before the handle's pixels are checked.
    Frame();
    EXPECT_FLOAT_EQ(bar->size(), 32.0f / 96.0f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    Frame();
    EXPECT_EQ(At(60, 0), (Color32{255, 255, 255, 255})) << "the handle at the top";
    // At value 1 the handle fills the top third, 64 / 3 or about 21.3 pixels: row 20 is inside it
    // and row 22 below it.
    EXPECT_EQ(At(60, 20), (Color32{255, 255, 255, 255})) << "a third of the bar's 64";
    EXPECT_EQ(At(60, 22), kBlack);

    struct Case {
        int steps;
        float set;
        float value;
    };
    // With 3 steps the values are 0, 0.5 and 1: 0.3 x 2 = 0.6 rounds to 1, giving 0.5, while 0.2 x
    // 2 = 0.4 rounds to 0. Zero steps leave the value as it is.
    for (const Case c :
         {Case{0, 0.3f, 0.3f}, Case{3, 0.3f, 0.5f}, Case{3, 0.2f, 0.0f}, Case{5, 0.6f, 0.5f}, Case{2, 0.6f, 1.0f}}) {
        // A bar with no object and no handle is enough here, because placing the handle does
        // nothing without one.
        Scrollbar loose;
        loose.SetNumberOfSteps(c.steps);
        loose.SetValue(c.set);
        EXPECT_FLOAT_EQ(loose.value(), c.value) << c.steps << " steps, " << c.set;
    }
}

TEST_F(Scroll, ADragThatScrollsFromARowLeavesItAndATapOrAStillListPressesIt)
{
    auto row = Box("Row", *content->gameObject(), 0, 20, 32, 24, Color::white());
    auto tick = row->gameObject()->AddComponent<Toggle>();
    // A toggle starts on, so it is switched off for a press to show as on.
    tick->SetIsOn(false);
    Frame();
    // Three of the four moves of 5 count, which scrolls by 15. The row then spans 21 .. 45 on
    // screen, so the release at 24 is still over it; only the click cancelled at the drag's start
    // keeps it from being pressed.
    Drag({30, 44}, {30, 24}, 4);
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 15.0f) << "the list scrolled";
    EXPECT_FALSE(tick->isOn()) << "the row that moved along under the finger is not pressed";
    Click({30, 30});
    EXPECT_TRUE(tick->isOn()) << "a tap presses it";

    // A list that fits scrolls nothing: a drag released over the row still presses it.
    content->SetSizeDelta({32, 32});
    content->SetAnchoredPosition({0, 0});
    Frame();
    // Ten pixels are enough to begin a drag, but with a range of 0 the scroll area does not cancel
    // the click. The row is back at 36, so press and release are both on it, and the toggle, on
    // since the tap, flips off.
    Drag({30, 37}, {30, 47}, 4);
    Frame();
    EXPECT_FALSE(tick->isOn());
}
