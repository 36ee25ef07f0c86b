/*
 * Checks the rectangle arithmetic against worked layouts, first inside a parent with a known
 * rectangle and then with the parent looked up through the hierarchy. Each layout is set on real
 * game objects under a fixed screen size, and the canvas, screen and pivot-relative rectangles are
 * compared with one expected canvas rectangle.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Ui::RectTransform;

namespace {

// The screen size is shared static state that the layout code reads, so the fixture fixes it at
// 200 x 100 and resets it for the tests that follow.
struct Layout : ::testing::Test {
    Platform::Testing::TestLoop loop;
    Layout() { Platform::Screen::Screen::SetSize(200, 100); }
    ~Layout() override { Platform::Screen::Screen::Reset(); }
};

// `what` names the case in a failure; the checks do not stop the test, so all four numbers are
// reported.
void ExpectRect(Rect actual, Rect expected, const char* what)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

} // namespace

TEST_F(Layout, AnchorsPivotAndOffsetsPlaceTheRectInItsParent)
{
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, position, size, pivot;
        Rect canvas; // y up, inside a parent at (20, 10) sized 100 x 50
    };
    // In the margin case the size is (100, 50) + (-10, -10) = (90, 40) about the centre (70, 35),
    // which puts the corner at (25, 15). A negative size delta thus shrinks a stretched rectangle
    // by half its amount on each side.
    const Case cases[] = {
        {"stretched over the parent", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 10, 100, 50}},
        {"stretched with a margin of 5", {0, 0}, {1, 1}, {0, 0}, {-10, -10}, {0.5f, 0.5f}, {25, 15, 90, 40}},
        {"fixed size at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 20}, {0.5f, 0.5f}, {55, 25, 30, 20}},
        {"upper right corner, pivot there", {1, 1}, {1, 1}, {-2, -3}, {10, 10}, {1, 1}, {108, 47, 10, 10}},
        {"left half, shifted right", {0, 0}, {0.5f, 1}, {4, 0}, {0, 0}, {0.5f, 0.5f}, {24, 10, 50, 50}},
        {"lower band, pivot at its bottom", {0, 0}, {1, 0}, {0, 6}, {0, 12}, {0.5f, 0}, {20, 16, 100, 12}},
    };
    auto parentObject = GameObject::Create("Parent");
    auto parent = parentObject->AddComponent<RectTransform>();
    // Anchors and pivot at the lower left make position and size the canvas rectangle itself, the
    // one the cases assume.
    parent->Set({0, 0}, {0, 0}, {20, 10}, {100, 50}, {0, 0});
    for (const Case& c : cases) {
        auto child = GameObject::Create("Child", &parentObject->transform());
        auto rect = child->AddComponent<RectTransform>();
        rect->Set(c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
        ExpectRect(rect->CanvasRect(), c.canvas, c.what);
        // The 100 is the screen height set by the fixture, used to turn y over.
        ExpectRect(rect->ScreenRect(), {c.canvas.x, 100 - c.canvas.yMax(), c.canvas.width, c.canvas.height}, c.what);
        ExpectRect(rect->rect(),
                   {-c.pivot.x * c.canvas.width, -c.pivot.y * c.canvas.height, c.canvas.width, c.canvas.height},
                   c.what);
    }
}

TEST_F(Layout, AnObjectWithoutARectAboveItIsPlacedInTheScreen)
{
    // The rect transform of a grandparent counts when the parent has none.
    auto top = GameObject::Create("Top");
    // Stays without a rect transform throughout, so the lookup has to pass over it.
    auto middle = GameObject::Create("Middle", &top->transform());
    auto leaf = GameObject::Create("Leaf", &middle->transform());
    auto leafRect = leaf->AddComponent<RectTransform>();
    leafRect->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    ExpectRect(leafRect->CanvasRect(), {0, 0, 200, 100}, "the whole screen");
    // Added after the leaf was already queried: the leaf must find it on the next call. Anchors
    // from (0.5, 0) to (1, 0.5) on 200 x 100 give (100, 0, 100, 50).
    top->AddComponent<RectTransform>()->Set({0.5f, 0}, {1, 0.5f}, {0, 0}, {0, 0});
    EXPECT_EQ(leafRect->ParentRect(), top->GetComponent<RectTransform>().get());
    ExpectRect(leafRect->CanvasRect(), {100, 0, 100, 50}, "the grandparent's quarter");
}
