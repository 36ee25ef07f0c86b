// Pointer clicks and drags as the canvas delivers them to components that are
// not controls.
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiTestPass.h"

#include <gtest/gtest.h>

using namespace Platform::Ui;
using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Ui::Testing::UiPass;

namespace {

// Writes down every pointer event it hears, in order.
struct Recorder : Platform::Engine::Component, IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // Clicks and the two ends of a drag are written here; moves go to `dragged` instead, so the
    // expected strings do not depend on how many moves a drag is split into.
    std::string log;
    Vector2 dragged;
    void OnPointerClick(const PointerEventData& d) override { log += d.dragging ? "click(dragging) " : "click "; }
    void OnBeginDrag(const PointerEventData&) override { log += "begin "; }
    void OnDrag(const PointerEventData& d) override { dragged = dragged + d.delta; }
    void OnEndDrag(const PointerEventData&) override { log += "end "; }
};

// An area that takes drags over the whole canvas, and on it a button whose clicks
// are counted in `clicks`.
std::shared_ptr<Recorder> AreaOverAButton(Platform::Engine::GameObject& root, int& clicks)
{
    auto area = UiPass::Box("Area", root, 0, 0, 64, 64, Color::green());
    auto recorder = area->gameObject()->AddComponent<Recorder>();
    auto buttonImage = UiPass::Box("Button", *area->gameObject(), 8, 8, 32, 32, Color::red());
    // The lambda holds `clicks` by reference, so the caller's counter must outlive the clicks.
    buttonImage->gameObject()->AddComponent<Button>()->onClick().Add([&clicks] { ++clicks; });
    return recorder;
}

} // namespace

TEST_F(UiPass, ATapClicksAndADragBeginsPastTheThresholdAndEndsAfterItsClick)
{
    auto area = Box("Area", *root, 0, 0, 64, 64, Color::green());
    auto recorder = area->gameObject()->AddComponent<Recorder>();
    struct Case {
        const char* what;
        Vector2 from, to;
        const char* log;
    };
    // The move to (26, 26) covers about 8.5 pixels, short of the 10 needed. The third case goes 30
    // down in five moves of 6, so its drag begins with the second, at 12. The last case leaves the
    // 64-wide area at x = 70, where the release gives no click but the end still arrives.
    const Case cases[] = {
        {"a tap", {20, 20}, {20, 20}, "click "},
        {"a move below the threshold", {20, 20}, {26, 26}, "click "},
        {"a drag", {10, 10}, {10, 40}, "begin click(dragging) end "},
        {"a drag released outside the area", {10, 10}, {70, 10}, "begin end "},
    };
    for (const Case& c : cases) {
        recorder->log.clear();
        // Reset for each case, so after the loop `dragged` holds the sum of the last case alone.
        recorder->dragged = {};
        Drag(c.from, c.to, 5);
        EXPECT_EQ(recorder->log, c.log) << c.what;
    }
    // The last case moves 12 pixels at a time and passes the threshold at once, so all five moves
    // count: 5 x 12 = 60.
    EXPECT_NEAR(recorder->dragged.x, 60.0f, 0.01f) << "the moves after the drag began add up to the whole way";
}

TEST_F(UiPass, DragEventsGoToTheNearestObjectAboveThatTakesThemAndButtonsStillClick)
{
    int clicks = 0;
    const auto recorder = AreaOverAButton(*root, clicks);

    // Moves of (4.5, 4.5) start the drag with the second, about 12.7 pixels from the press, and
    // the release is still inside the button's 8 .. 40. The recorder takes clicks too but logs
    // none, since the button is nearer.
    Drag({12, 12}, {30, 30}, 4);
    EXPECT_EQ(recorder->log, "begin end ") << "the button takes the click, the area above it the drag";
    EXPECT_EQ(clicks, 1) << "released over the button it was pressed on";
}

TEST_F(UiPass, ACancelledTouchEndsItsDragWithoutAClickAndTheNextTouchIsAPressOfItsOwn)
{
    int clicks = 0;
    const auto recorder = AreaOverAButton(*root, clicks);

    const int finger = input.BeginTouch({12, 12});
    Frame();
    for (int k = 1; k <= 4; ++k) {
        input.MoveTouch(finger, {12.0f + 4.5f * static_cast<float>(k), 12.0f + 4.5f * static_cast<float>(k)});
        Frame();
    }
    // Stops the test here if no drag is running, as the check for its end would then mean nothing.
    ASSERT_EQ(recorder->log, "begin ");
    input.CancelTouch(finger); // the window lost focus, over the button it was pressed on
    Frame();
    EXPECT_EQ(recorder->log, "begin end ") << "the drag is over, not left running";
    EXPECT_EQ(clicks, 0) << "a touch taken away is no release";

    // Were anything left over from the cancelled touch, this tap could lose its click or log a
    // second end.
    const int next = input.BeginTouch({20, 20});
    Frame();
    input.EndTouch(next);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder->log, "begin end ") << "a tap starts no drag and ends none";
}

TEST_F(UiPass, AnObjectsScaleScalesItsPartOfTheTreeAboutItsPivotForDrawingAndThePointer)
{
    // A 20 x 20 box at (10, 10) with its pivot in the middle, a child filling its left half.
    auto box = Box("Box", *root, 10, 10, 20, 20, Color::red());
    box->rectTransform()->SetPivot({0.5f, 0.5f});
    // The anchored position places the pivot, so a pivot in the middle needs a new position to
    // keep the box at 10 .. 30. The y is negative because canvas y points up.
    box->rectTransform()->SetAnchoredPosition({20, -20});
    auto child = Box("Half", *box->gameObject(), 0, 0, 10, 20, Color::blue());
    auto button = box->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    // Doubling about (20, 20) takes the box from 10 .. 30 to 0 .. 40, and the child's columns from
    // 10 .. 20 to 0 .. 20.
    box->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Frame();
    using Platform::Core::Color32;
    EXPECT_EQ(At(1, 1), (Color32{0, 0, 255, 255})) << "the child's corner moved out with the scale";
    EXPECT_EQ(At(38, 38), (Color32{255, 0, 0, 255})) << "the box spans 0 .. 40";
    EXPECT_EQ(At(41, 20), (Color32{0, 0, 0, 255}));
    // The unscaled box ends at 30, so this click counts only if the hit test applies the scale.
    Click({36, 36});
    EXPECT_EQ(clicks, 1) << "the pointer reaches the scaled box";
}
