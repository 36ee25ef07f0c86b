/*
 * Drives the rectangle and element tests, the master finger logic and the multi-touch tracker with
 * injected input on a screen of 1024 by 768 pixels. A query made before the injector's EndFrame
 * sees a press or release as new, while one made after it sees the finger as held or gone, so the
 * place of each EndFrame is part of what is tested. Many cases run once with the mouse and once
 * with touches, since m_IsMultiTouch selects separate branches.
 */
#include "game/foundation/input/InputTestSupport.h"
#include "game/foundation/input/MouseMultiTouch.h"
#include "game/foundation/legacygui/GUIElementReplacement.h"
#include "game/foundation/legacygui/GUITextureReplacement.h"

namespace Mirabon::Zovudedu::Input::Testing {
namespace {

using Platform::Core::Rect;
using Platform::Engine::GameObject;
using Platform::Input::InputInjector;
using Platform::Input::TouchPhase;

using Fingers = PointerBoard;

TEST_F(Fingers, RectTestsAreHalfOpenInBothModes)
{
    // Covers 100 up to but not including 150 on both axes. The cases take the corner that belongs
    // to it, a point just inside the far corner, the first x and y past the end, and a point just
    // left of it.
    const Rect r{100, 100, 50, 50};
    struct Case {
        Vector2 at;
        bool inside;
    };
    const Case cases[] = {
        {{100, 100}, true}, {{149.9f, 149.9f}, true}, {{150, 120}, false}, {{120, 150}, false}, {{99.9f, 120}, false}};
    for (const bool touch : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (touch ? "touch " : "mouse ") << c.at.x << "," << c.at.y);
            // Clears the press left by the previous case, which would otherwise still be held or
            // reported in this one.
            Platform::Input::Input::Reset();
            MouseFinger::m_IsMultiTouch = touch;
            InputInjector in;
            if (touch) {
                in.BeginTouch(c.at);
            } else {
                in.PressMouseButton(0, c.at);
            }
            EXPECT_EQ(MouseFinger::TestButtonDown(r), c.inside);
            EXPECT_EQ(MouseFinger::TestButton(r), c.inside);
            EXPECT_EQ(MouseFinger::TestRect(r), !touch && c.inside) << "no hover on a touch screen";
            // Holds for the outside points too, because this query looks at no position.
            EXPECT_TRUE(MouseFinger::IsTouchingSomething());
            in.EndFrame();
            EXPECT_FALSE(MouseFinger::TestButtonDown(r)) << "only in the frame of the press";
        }
    }
}

TEST_F(Fingers, ReleaseThatEndsADragDoesNotPressAButton)
{
    // The drag ends at (200, 100), inside this rectangle, so only the drag check can turn that
    // release down.
    const Rect r{150, 50, 100, 100};
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        ResetAll();
        mc = Platform::Engine::GameObject::Create("Mouse")->AddComponent<MouseController>();
        MouseFinger::m_IsMultiTouch = touch;
        frames.clear();
        // The pairs are indexed by frame, in step with the recorded frames that are checked below.
        std::vector<std::pair<bool, bool>> upTests; // (avoiding drag end, not avoiding)
        onFrame = [&](int) {
            upTests.emplace_back(MouseFinger::TestButtonUp(r, true), MouseFinger::TestButtonUp(r, false));
        };
        if (touch) {
            script.TouchDrag({100, 100}, {200, 100}, 4).TouchTap({200, 100});
        } else {
            script.Drag({100, 100}, {200, 100}, 4).Click({200, 100});
        }
        Run(1);
        const auto ev = EmittedFrames();
        ASSERT_EQ(ev.size(), 8u);
        // The drag fills frames 0 to 5. The tap that follows goes down in frame 6 and up in frame
        // 7, which is endFrame + 2.
        const size_t endFrame = 5;
        ASSERT_EQ(frames[endFrame].type, Type::DragEnd);
        EXPECT_EQ(upTests[endFrame], std::make_pair(false, true));
        EXPECT_EQ(upTests[endFrame + 2], std::make_pair(true, true)) << "the tap's release counts";
    }
}

// A legacy element that accepts one platform-pixel box and remembers what it was asked.
struct BoxElement : LegacyGUIElements::GUIElementReplacement {
    // The rows come from flipping y at height 768: 768 - 650 = 118 and 768 - 600 = 168.
    Rect box{100, 600, 50, 50}; // y up: screen rows 118 to 168
    std::vector<Platform::Core::Vector3> asked;
    bool HitTest(Platform::Core::Vector3 p) override
    {
        asked.push_back(p);
        // The z check makes sure the point is passed on with a depth of 0.
        return p.z == 0.0f && box.Contains({p.x, p.y});
    }
};

TEST_F(Fingers, LegacyElementsAreTestedInPlatformPixels)
{
    auto go = GameObject::Create("Legacy");
    auto element = go->AddComponent<BoxElement>();
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        Platform::Input::Input::Reset();
        MouseFinger::m_IsMultiTouch = touch;
        element->asked.clear();
        InputInjector in;
        int id = -1;
        if (touch) {
            id = in.BeginTouch({120, 150});
            // A second finger in the same frame, outside the box; the count of asked points below
            // shows that it is never tested.
            in.BeginTouch({500, 500});
        } else {
            in.PressMouseButton(0, Vector2{120, 150});
        }
        EXPECT_TRUE(MouseFinger::TestButtonDown(*element));
        ASSERT_FALSE(element->asked.empty());
        // Row 150 becomes 618, which lies within the box's 600 to 650.
        EXPECT_EQ(element->asked[0], (Platform::Core::Vector3{120, 768 - 150, 0})) << "only the first new touch";
        EXPECT_EQ(element->asked.size(), 1u);
        // Nothing has been released yet, so the answer is false without the element being asked.
        EXPECT_FALSE(MouseFinger::TestButtonUp(*element, false));
        in.EndFrame();
        if (touch) {
            // Row 300 becomes 468, below the box, so the release is seen but misses.
            in.EndTouch(id, Vector2{120, 300});
        } else {
            in.ReleaseMouseButton(0, Vector2{120, 300});
        }
        EXPECT_FALSE(MouseFinger::TestButtonUp(*element, false)) << "released outside";
        EXPECT_FALSE(MouseFinger::TestButtonDown(*element));
    }
    // Only the GameObject overload can take a null pointer, so these two calls go through
    // TextureOf.
    EXPECT_FALSE(MouseFinger::TestButtonDown(nullptr));
    EXPECT_FALSE(MouseFinger::TestButtonUp(nullptr));
    // BoxElement is a GUIElementReplacement but not a GUITextureReplacement, and the lookup asks
    // for the latter.
    EXPECT_FALSE(MouseFinger::TestButtonDown(go.get())) << "no texture replacement on the object";
}

TEST_F(Fingers, FirstNewTouchBecomesTheMasterFinger)
{
    MouseFinger::m_IsMultiTouch = true;
    InputInjector in;
    const int a = in.BeginTouch({10, 10});
    // Begins in the same frame but later in the list, so it stays an ordinary touch that
    // CheckStillTouching can follow.
    const int b = in.BeginTouch({500, 500});
    EXPECT_TRUE(MouseFingerAdv::InputButtonDown());
    EXPECT_EQ(MouseFingerAdv::m_MasterFinger, a);
    // The first call changed m_MasterFinger, so the same question in the same frame now gets the
    // opposite answer.
    EXPECT_FALSE(MouseFingerAdv::InputButtonDown()) << "one master at a time";
    EXPECT_EQ(MouseFingerAdv::InputPos(), (Vector2{10, 10}));
    EXPECT_FALSE(MouseFingerAdv::InputButtonUp());
    EXPECT_FALSE(MouseFingerAdv::InputButton()) << "a touch that just began is not yet held";
    in.EndFrame();
    EXPECT_TRUE(MouseFingerAdv::InputButton());
    EXPECT_TRUE(MouseFingerAdv::CheckStillTouching(b));
    in.EndTouch(a);
    EXPECT_TRUE(MouseFingerAdv::InputButtonUp());
    // CheckStillTouching refuses only missing and cancelled touches; an ended one still passes
    // until the frame closes.
    EXPECT_TRUE(MouseFingerAdv::CheckStillTouching(a)) << "ended, not cancelled";
    in.EndFrame();
    EXPECT_EQ(MouseFingerAdv::InputPos(), (Vector2{-1, -1})) << "a master the platform no longer reports";
    // Finger b is still down, so the touch count is not 0, and the answer comes from the master
    // being missing from the list.
    EXPECT_TRUE(MouseFingerAdv::InputButtonUp());
    EXPECT_FALSE(MouseFingerAdv::CheckStillTouching(a));
}

TEST_F(Fingers, EventRectsRestrictOnlyTheFirstNewTouch)
{
    MouseFinger::m_IsMultiTouch = true;
    MouseFingerAdv::SetLEventRect({Rect{100, 100, 100, 100}});
    ASSERT_EQ(MouseFingerAdv::m_LEventRect.size(), 1u);
    // 100 - 20 = 80 and 100 + 2 * 20 = 140. At this screen size the conversion to device pixels
    // changes nothing.
    EXPECT_EQ(MouseFingerAdv::m_LEventRect[0], (Rect{80, 80, 140, 140})) << "grown by 20 units";
    MouseFingerAdv::m_EventRectForced = true;
    InputInjector in;
    in.BeginTouch({10, 10});
    in.BeginTouch({150, 150});
    // The second touch lies inside the event rectangle, but the first new one at (10, 10) decides
    // the result and no master is claimed.
    EXPECT_FALSE(MouseFingerAdv::InputButtonDown());
    EXPECT_EQ(MouseFingerAdv::m_MasterFinger, -1);
    in.EndFrame();
    // (85, 85) lies outside the rectangle as given and inside the grown one, so this also proves
    // the margin. The earlier touches no longer count as new after EndFrame.
    in.BeginTouch({85, 85});
    EXPECT_TRUE(MouseFingerAdv::InputButtonDown());
    MouseFingerAdv::m_EventRectForced = false;
}

TEST_F(Fingers, TouchPosRatioAndSlideReading)
{
    EXPECT_EQ(MouseFingerAdv::GetTouchPosRatio(), (Vector2{0.5f, 0.5f})) << "no held button";
    InputInjector in;
    in.PressMouseButton(0, Vector2{256, 192});
    // 256 / 1024 and 192 / 768 both give 0.25.
    EXPECT_EQ(MouseFingerAdv::GetTouchPosRatio(), (Vector2{0.25f, 0.25f}));
    in.ReleaseMouseButton(0);
    in.EndFrame();

    MouseFinger::m_IsMultiTouch = true;
    EXPECT_EQ(MouseFingerAdv::GetTouchPosRatio(), (Vector2{0.5f, 0.5f})) << "no touch";
    const int id = in.BeginTouch({512, 100});
    // The finger must be picked up in the frame in which it begins, because only touches in the
    // Began phase are taken.
    MouseFingerAdv::UpdateToucheSlide();
    EXPECT_EQ(MouseFingerAdv::m_SlideID, id);
    in.EndFrame();
    in.MoveTouch(id, {512, 130});
    // The finger went from row 100 to 130. SlideValue is stored as -30 and negated again on
    // return.
    EXPECT_FLOAT_EQ(MouseFingerAdv::getSlideValue(), 30.0f) << "moving down reads positive";
    EXPECT_EQ(MouseFingerAdv::GetTouchPosRatio(), (Vector2{0.5f, 130.0f / 768.0f}));
    in.EndTouch(id);
    MouseFingerAdv::UpdateToucheSlide();
    EXPECT_EQ(MouseFingerAdv::m_SlideID, -1);
    // m_SlideID is -1 by now, so no touch is found and the stored value is returned.
    EXPECT_FLOAT_EQ(MouseFingerAdv::getSlideValue(), 30.0f) << "the last value stays";
}

TEST_F(Fingers, PositionHistoryKeepsTheNewestHundred)
{
    for (int i = 0; i < 130; ++i) {
        MouseFingerAdv::StoreTouchPos({static_cast<float>(i), 0}, TouchPhase::Moved);
    }
    ASSERT_EQ(MouseFingerAdv::m_LTouchPosInfo.size(), 100u);
    // Entries 0 to 29 were pushed out one at a time by the last 30 calls.
    EXPECT_EQ(MouseFingerAdv::m_LTouchPosInfo.front().m_Pos.x, 30.0f);
    EXPECT_EQ(MouseFingerAdv::m_LTouchPosInfo.back().m_Pos.x, 129.0f);
}

// --- the multi-touch tracker ---

struct Tracked {
    std::vector<Type> types;
    std::vector<bool> emits;
};

using MultiTouch = PointerBoard;

TEST_F(MultiTouch, TapLeavesWithoutAnEventAndADragEndsBeforeItGoes)
{
    MouseMultiTouch tracker;
    InputInjector in;
    std::vector<int> counts;
    // One step is one frame: the tracker must see the touches before EndFrame moves them on to
    // their next phase.
    auto step = [&] {
        tracker.Update();
        counts.push_back(tracker.m_NbrTouch);
        in.EndFrame();
    };

    const int tap = in.BeginTouch({10, 10});
    step();
    ASSERT_EQ(tracker.m_LTouch.size(), 1u);
    // The tracker adds the finger and updates it in the same call, so its first event is there at
    // once.
    EXPECT_EQ(tracker.m_LTouch[0]->m_CurrentEvt.m_Type, Type::ClicUp);
    in.EndTouch(tap);
    step();
    EXPECT_TRUE(tracker.m_LTouch.empty()) << "an undragged finger goes without an event";

    const int drag = in.BeginTouch({100, 100});
    step();
    std::vector<Type> seen;
    for (int k = 1; k <= 3; ++k) {
        in.MoveTouch(drag, {100.0f + 10.0f * static_cast<float>(k), 100.0f});
        step();
        seen.push_back(tracker.m_LTouch[0]->m_CurrentEvt.m_Type);
    }
    // The finger went down at (100, 100), but DragStart takes the start position again at the
    // first move.
    EXPECT_EQ(tracker.m_LTouch[0]->m_CurrentEvt.m_MouseStartPos, (Vector2{110, 100}))
        << "retaken at the first movement";
    in.EndTouch(drag);
    step();
    // The finger is kept for this one update so that its DragEnd can be read; the next update
    // drops it.
    ASSERT_EQ(tracker.m_LTouch.size(), 1u);
    seen.push_back(tracker.m_LTouch[0]->m_CurrentEvt.m_Type);
    EXPECT_EQ(seen, (std::vector<Type>{Type::DragStart, Type::DragMove, Type::DragMove, Type::DragEnd}));
    step();
    EXPECT_TRUE(tracker.m_LTouch.empty());

    // One movement, then lifted: still a drag with its end.
    const int flick = in.BeginTouch({100, 100});
    step();
    in.MoveTouch(flick, {150, 100});
    step();
    in.EndTouch(flick);
    step();
    ASSERT_EQ(tracker.m_LTouch.size(), 1u);
    // The previous event is DragStart here and not DragMove, which is the other way into the end
    // of a drag.
    EXPECT_EQ(tracker.m_LTouch[0]->m_CurrentEvt.m_Type, Type::DragEnd);
    EXPECT_TRUE(tracker.m_LTouch[0]->m_DoEmit);
}

TEST_F(MultiTouch, RestingFingerGetsLongClicOnceAndMeansAreOverAllTouches)
{
    MouseMultiTouch tracker;
    InputInjector in;
    in.BeginTouch({100, 100});
    in.BeginTouch({300, 200});
    tracker.Update();
    in.EndFrame();
    EXPECT_EQ(tracker.m_NbrTouch, 2);
    // (100 + 300) / 2 = 200 and (100 + 200) / 2 = 150.
    EXPECT_EQ(tracker.GetMousePos(), (Vector2{200, 150}));
    EXPECT_EQ(tracker.GetMouseStartPos(), (Vector2{200, 150}));
    std::vector<std::pair<Type, bool>> first;
    for (int f = 0; f < 3; ++f) {
        tracker.Update();
        in.EndFrame();
        first.emplace_back(tracker.m_LTouch[0]->m_CurrentEvt.m_Type, tracker.m_LTouch[0]->m_DoEmit);
    }
    // The type stays LongClic while the finger rests, so only m_DoEmit tells the first frame from
    // the repeats.
    EXPECT_EQ(first, (std::vector<std::pair<Type, bool>>{
                         {Type::LongClic, true}, {Type::LongClic, false}, {Type::LongClic, false}}));
    // rfind with position 0 makes this a test of the beginning of the text; the positions that
    // follow are left open.
    EXPECT_EQ(tracker.ToString().rfind(
                  "--MultiTouch--  NbrT :2\n\tFinger : 0-\tCurrentEvt : LongClic-\tPrecEvt : LongClic", 0),
              0u);
    MouseMultiTouch empty;
    EXPECT_EQ(empty.GetRealPos(), (Vector2{0, 0}));
    EXPECT_EQ(empty.GetStartRealPos(), (Vector2{0, 0}));
}

TEST_F(MultiTouch, StartBoardPositionIsWhereTheFingersWentDownOnAverage)
{
    MouseMultiTouch tracker;
    InputInjector in;
    in.BeginTouch({100, 100});
    in.BeginTouch({300, 200});
    tracker.Update();
    in.EndFrame();
    const Vector2 start = tracker.GetStartRealPos();
    // The tracker averages converted positions, while this converts the averaged position, so the
    // two agree only within rounding.
    const Vector2 expected = Utilities::GUIUtility::AdaptScreenToReal(tracker.GetMouseStartPos());
    EXPECT_NEAR(start.x, expected.x, 1e-3f);
    EXPECT_NEAR(start.y, expected.y, 1e-3f);
    EXPECT_EQ(start, tracker.GetRealPos()) << "resting where they went down";
}

} // namespace
} // namespace Mirabon::Zovudedu::Input::Testing
