/*
 * Checks what a frame reads from an InputState after a given run of events, mostly by sending
 * events, reading, then closing the frame. One table of press and release cases serves both mouse
 * buttons and keys, as RunEdgeCase takes the way to send and the way to read as callbacks. The
 * finger tests write through an InputInjector bound to a local state and read phases, positions
 * and ids straight from that state. One test uses the shared state behind Input instead, and so
 * resets it before and after.
 */
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/input/InputState.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Platform::Input {
namespace {

using Core::Vector2;

// --- press/release edges, the same for mouse buttons and keys ---

struct Seen {
    bool held, down, up;
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints through this operator when a comparison fails; bools come out as 1 and 0, such
// as {held 1, down 0, up 0}.
std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << "{held " << s.held << ", down " << s.down << ", up " << s.up << "}";
}

struct EdgeCase {
    const char* name;
    std::vector<std::string> frames; // per frame, the events: 'p' press, 'r' release
    std::vector<Seen> expected;      // per frame, what the frame reads
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SwitchEdges : public ::testing::TestWithParam<EdgeCase> {};

// Plays the frames in order on a fresh state, reading before EndFrame because that call clears the
// edges. Expectations after the first frame therefore also test what EndFrame carried over.
void RunEdgeCase(const EdgeCase& c, const std::function<void(InputState&, char)>& apply,
                 const std::function<Seen(const InputState&)>& read)
{
    InputState state;
    // Guards the indexing of expected below. A fatal assertion returns from the function it stands
    // in, which is why this helper must return void.
    ASSERT_EQ(c.frames.size(), c.expected.size());
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
        for (char e : c.frames[f]) {
            apply(state, e);
        }
        EXPECT_EQ(read(state), c.expected[f]) << c.name << ", frame " << f;
        state.EndFrame();
    }
}

TEST_P(SwitchEdges, MouseButton)
{
    for (int button : {0, 1, 2}) {
        RunEdgeCase(
            GetParam(),
            [button](InputState& s, char e) { e == 'p' ? s.PressMouseButton(button) : s.ReleaseMouseButton(button); },
            [button](const InputState& s) {
                return Seen{s.MouseButton(button), s.MouseButtonDown(button), s.MouseButtonUp(button)};
            });
    }
}

TEST_P(SwitchEdges, Key)
{
    for (KeyCode key : {KeyCode::Space, KeyCode::Escape, KeyCode::UpArrow, KeyCode::Z, KeyCode::Alpha9}) {
        RunEdgeCase(
            GetParam(), [key](InputState& s, char e) { e == 'p' ? s.PressKey(key) : s.ReleaseKey(key); },
            [key](const InputState& s) {
                return Seen{s.Key(key), s.KeyDown(key), s.KeyUp(key)};
            });
    }
}

// Five cases for two test bodies give ten tests. In "pr", "p" the first frame reads held and down,
// the end of that frame lets the waiting release through, and the new press then joins it, so the
// second frame reads held, down and up together.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchEdges,
    ::testing::Values(EdgeCase{"press, hold, release",
                               {"p", "", "", "r", ""},
                               {{true, true, false},
                                {true, false, false},
                                {true, false, false},
                                {false, false, true},
                                {false, false, false}}},
                      // A quick tap inside one frame must still show its press and then its release.
                      EdgeCase{"press and release in one frame",
                               {"pr", "", ""},
                               {{true, true, false}, {false, false, true}, {false, false, false}}},
                      EdgeCase{"press right after a deferred release",
                               {"pr", "p", "", "r", ""},
                               {{true, true, false},
                                {true, true, true},
                                {true, false, false},
                                {false, false, true},
                                {false, false, false}}},
                      EdgeCase{"release and press again in one frame",
                               {"p", "rp", "", "r"},
                               {{true, true, false}, {true, true, true}, {true, false, false}, {false, false, true}}},
                      EdgeCase{"repeated press and stray release are ignored",
                               {"r", "pp", "p", "rr", "r"},
                               {{false, false, false},
                                {true, true, false},
                                {true, false, false},
                                {false, false, true},
                                {false, false, false}}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so other characters are
        // dropped: "press, hold, release" becomes pressholdrelease. Names must stay distinct after
        // that, since GoogleTest rejects duplicates.
        std::string name;
        for (const char* p = info.param.name; *p; ++p) {
            // isalnum is undefined for negative values, which a plain char can have, hence the
            // cast.
            if (std::isalnum(static_cast<unsigned char>(*p))) {
                name += *p;
            }
        }
        return name;
    });

TEST(InputState, OutOfRangeButtonsAndKeysReadFalseAndIgnoreWrites)
{
    InputState s;
    s.PressMouseButton(-1);
    s.PressMouseButton(kMouseButtonCount);
    s.PressKey(KeyCode::None);
    s.PressKey(static_cast<KeyCode>(kKeyCodeCount + 3));
    for (int b : {-1, kMouseButtonCount, 99}) {
        EXPECT_FALSE(s.MouseButton(b));
        EXPECT_FALSE(s.MouseButtonDown(b));
    }
    EXPECT_FALSE(s.Key(KeyCode::None));
    EXPECT_FALSE(s.KeyDown(static_cast<KeyCode>(kKeyCodeCount + 3)));
    // Looks at the whole key table: an ignored press must not have landed on some other key
    // either.
    EXPECT_FALSE(s.AnyKey());
}

TEST(InputState, WheelAndTextAccumulateWithinAFrameAndClearAtItsEnd)
{
    InputState s;
    s.AddScroll({0.0f, 1.0f});
    s.AddScroll({0.5f, 2.0f});
    s.AddText("ab");
    s.AddText("\xC3\xA9"); // é
    EXPECT_EQ(s.Scroll(), Vector2(0.5f, 3.0f));
    EXPECT_EQ(s.Text(), "ab\xC3\xA9");
    s.SetMousePosition({10.0f, 20.0f});
    s.EndFrame();
    EXPECT_EQ(s.Scroll(), Vector2());
    EXPECT_EQ(s.Text(), "");
    EXPECT_EQ(s.MousePosition(), Vector2(10.0f, 20.0f)) << "the pointer stays where it is";
}

// --- fingers ---

class Fingers : public ::testing::Test {
protected:
    // Declared before the injector built on it: members are constructed in this order and
    // destroyed in reverse, so the injector never outlives its state.
    InputState state;
    InputInjector in{state};

    Touch Only() const
    {
        // A fatal assertion cannot be used in a function that returns a value. With no finger,
        // GetTouch(0) still returns the record with id -1, so the caller's checks fail without a
        // bad access.
        EXPECT_EQ(state.TouchCount(), 1);
        return state.GetTouch(0);
    }
};

TEST_F(Fingers, PhasesOfADragWithStationarySynthesised)
{
    const int id = in.BeginTouch({100.0f, 100.0f});
    EXPECT_EQ(id, 0);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().deltaPosition, Vector2());
    in.EndFrame();

    // No event: the finger rests.
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);
    in.EndFrame();

    in.MoveTouch(id, {110.0f, 100.0f});
    in.MoveTouch(id, {120.0f, 95.0f});
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    EXPECT_EQ(Only().position, Vector2(120.0f, 95.0f));
    // Measured from where the finger stood when the frame began: (100, 100) to (110, 100) to (120,
    // 95) gives (20, -5).
    EXPECT_EQ(Only().deltaPosition, Vector2(20.0f, -5.0f)) << "movements of one frame add up";
    in.EndFrame();

    // A motion to the same place is no movement.
    in.MoveTouch(id, {120.0f, 95.0f});
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);
    EXPECT_EQ(Only().deltaPosition, Vector2());
    in.EndFrame();

    in.EndTouch(id, Vector2{130.0f, 95.0f});
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_EQ(Only().position, Vector2(130.0f, 95.0f));
    in.EndFrame();
    EXPECT_EQ(state.TouchCount(), 0) << "an ended finger is reported once, then dropped";
}

TEST_F(Fingers, ATapWithinOneFrameIsSeenBeganThenEnded)
{
    const int id = in.BeginTouch({5.0f, 6.0f});
    in.MoveTouch(id, {7.0f, 6.0f});
    in.EndTouch(id, Vector2{8.0f, 6.0f});
    // The end has already arrived, but a finger is Began for its whole first frame, with no delta
    // even though it moved from x 5 to 7; the end waits for EndFrame.
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().deltaPosition, Vector2());
    in.EndFrame();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_EQ(Only().position, Vector2(8.0f, 6.0f));
    EXPECT_EQ(Only().deltaPosition, Vector2());
    in.EndFrame();
    EXPECT_EQ(state.TouchCount(), 0);
}

TEST_F(Fingers, CancelIsReportedLikeAnEnd)
{
    const int id = in.BeginTouch({1.0f, 1.0f});
    // Closing the first frame matters: a cancel in the frame where the touch began would be
    // reported one frame later.
    in.EndFrame();
    in.CancelTouch(id);
    EXPECT_EQ(Only().phase, TouchPhase::Canceled);
    in.MoveTouch(id, {50.0f, 50.0f});
    EXPECT_EQ(Only().position, Vector2(1.0f, 1.0f)) << "a cancelled finger no longer moves";
    in.EndFrame();
    EXPECT_EQ(state.TouchCount(), 0);
}

TEST_F(Fingers, IdsAreTheLowestFreeAndFreedOnlyWhenTheFingerIsDropped)
{
    const int a = in.BeginTouch({0.0f, 0.0f});
    const int b = in.BeginTouch({10.0f, 0.0f});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    in.EndFrame();
    in.EndTouch(a);
    // Finger 0 is still reported this frame, so a newcomer must not take its id.
    const int c = in.BeginTouch({20.0f, 0.0f});
    // Ids 0 and 1 are still in the list, the first as Ended, so 2 is the lowest free.
    EXPECT_EQ(c, 2);
    ASSERT_EQ(state.TouchCount(), 3);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(state.GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(state.GetTouch(2).phase, TouchPhase::Began);
    in.EndFrame();
    const int d = in.BeginTouch({30.0f, 0.0f});
    // The frame end dropped finger 0, leaving ids 1 and 2; 0 is free again and the list now reads
    // 1, 2, 0. An index is thus not a finger id.
    EXPECT_EQ(d, 0);
    // Arrival order is kept: the newcomer is last even with the lowest id.
    ASSERT_EQ(state.TouchCount(), 3);
    EXPECT_EQ(state.GetTouch(0).fingerId, 1);
    EXPECT_EQ(state.GetTouch(2).fingerId, 0);
}

TEST_F(Fingers, OutOfRangeTouchIsAnEmptyRecord)
{
    for (int i : {-1, 0, 3}) {
        const Touch t = state.GetTouch(i);
        EXPECT_EQ(t.fingerId, -1);
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
    }
}

TEST(InputState, ReleaseAllFreesWhatIsHeldAndCancelsFingers)
{
    InputState s;
    InputInjector in(s);
    in.PressKey(KeyCode::LeftArrow);
    in.PressMouseButton(0);
    const int f = in.BeginTouch({3.0f, 3.0f});
    // Ends the frame of the presses first. Without it the releases and the cancel would be held
    // back to the next frame, and the up edges and Canceled below would not show yet.
    in.EndFrame();
    s.ReleaseAll();
    EXPECT_FALSE(s.Key(KeyCode::LeftArrow));
    EXPECT_TRUE(s.KeyUp(KeyCode::LeftArrow));
    EXPECT_TRUE(s.MouseButtonUp(0));
    ASSERT_EQ(s.TouchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).fingerId, f);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Canceled);
    in.EndFrame();
    EXPECT_FALSE(s.AnyKey());
    EXPECT_EQ(s.TouchCount(), 0);
}

TEST(InputFacade, ReadsTheSharedStateTheDefaultInjectorWrites)
{
    // Input reads one state shared by the whole process, so leftovers of another test must go
    // first.
    Input::Reset();
    InputInjector in;
    in.PressMouseButton(1, Vector2{40.0f, 30.0f});
    in.PressKey(KeyCode::PageDown);
    in.TypeText("x");
    in.Scroll({0.0f, -1.0f});
    const int f = in.BeginTouch({1.0f, 2.0f});
    EXPECT_EQ(Input::mousePosition(), Vector2(40.0f, 30.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::PageDown));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "x");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, -1.0f));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, f);
    EXPECT_EQ(Input::touches().size(), 1u);
    Input::Reset();
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(KeyCodeNames, NameEveryKey)
{
    EXPECT_EQ(KeyCodeName(KeyCode::None), "None");
    EXPECT_EQ(KeyCodeName(KeyCode::Alpha0), "Alpha0");
    EXPECT_EQ(KeyCodeName(KeyCode::Z), "Z");
    EXPECT_EQ(KeyCodeName(KeyCode::KeypadEnter), "KeypadEnter");
    EXPECT_EQ(KeyCodeName(KeyCode::RightControl), "RightControl");
    EXPECT_EQ(TouchPhaseName(TouchPhase::Stationary), "Stationary");
}

} // namespace
} // namespace Platform::Input
