/*
 * Runs scripted input through a real frame loop and checks what a reader sees in each frame. The
 * fixture adds an input system, the script and a recorder to one loop; the script feeds at most
 * one step per frame, and the recorder's GUI pass stores the answers of the static Input calls.
 * The tests queue steps, run until the script is done and compare the stored frames by index,
 * where index 0 is the script's frame 1. Edges such as a press or a release must show in exactly
 * one of them.
 */
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptFile.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Application.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace Platform::Input {
namespace {

using Core::Vector2;

// What the GUI pass of each frame reads.
struct FrameSeen {
    bool down = false, held = false, up = false;
    Vector2 mouse;
    std::vector<Touch> touches;
    bool keyDown = false, key = false, keyUp = false;
    Vector2 scroll;
    std::string text;
};

// Takes one FrameSeen per GUI pass, so the length of frames is also the number of passes run so
// far. It follows a single key, and a test must set watched before it runs any frames.
struct Recorder : Core::IFrameClient {
    KeyCode watched = KeyCode::Return;
    std::vector<FrameSeen> frames;
    void GUI() override
    {
        FrameSeen f;
        f.down = Input::GetMouseButtonDown(0);
        f.held = Input::GetMouseButton(0);
        f.up = Input::GetMouseButtonUp(0);
        f.mouse = Input::mousePosition();
        f.touches = Input::touches();
        f.keyDown = Input::GetKeyDown(watched);
        f.key = Input::GetKey(watched);
        f.keyUp = Input::GetKeyUp(watched);
        f.scroll = Input::mouseScrollDelta();
        f.text = Input::inputString();
        frames.push_back(std::move(f));
    }
};

class ScriptedFrames : public ::testing::Test {
protected:
    // Time and Input hold static state, so they are reset before each test as well as after it;
    // otherwise a button left held by one test could show up in the next.
    void SetUp() override
    {
        Core::Time::Reset();
        Input::Reset();
        loop.AddClient(&system);
        loop.AddClient(&script);
        loop.AddClient(&recorder);
    }
    void TearDown() override
    {
        Input::Reset();
        Core::Time::Reset();
    }
    // The cap of 1000 frames keeps a script that never finishes from hanging the test; the checks
    // on the frames then fail instead. The extra frames show that edges are gone after the last
    // step; a test that counts frames has to add them.
    void RunUntilDone(int extraFrames = 1)
    {
        for (int guard = 0; !script.Done() && guard < 1000; ++guard) {
            loop.RunFrame();
        }
        for (int i = 0; i < extraFrames; ++i) {
            loop.RunFrame();
        }
    }

    Core::FrameLoop loop{std::make_shared<Core::VirtualClock>()};
    InputSystem system{nullptr};
    InputScript script;
    Recorder recorder;
};

TEST_F(ScriptedFrames, MouseDragArrivesFrameByFrame)
{
    // Three moves split the way of (60, -60) into steps of (20, -20), which gives (120, 80), (140,
    // 60) and (160, 40).
    script.Wait(1).Drag({100.0f, 100.0f}, {160.0f, 40.0f}, 3);
    RunUntilDone();
    const auto& f = recorder.frames;
    ASSERT_EQ(f.size(), 7u); // wait, press, 3 moves, release, one quiet frame
    EXPECT_FALSE(f[0].held);
    EXPECT_TRUE(f[1].down);
    EXPECT_TRUE(f[1].held);
    EXPECT_EQ(f[1].mouse, Vector2(100.0f, 100.0f));
    EXPECT_EQ(f[2].mouse, Vector2(120.0f, 80.0f));
    EXPECT_EQ(f[3].mouse, Vector2(140.0f, 60.0f));
    EXPECT_EQ(f[4].mouse, Vector2(160.0f, 40.0f));
    for (int i = 2; i <= 4; ++i) {
        EXPECT_TRUE(f[i].held && !f[i].down && !f[i].up) << "frame " << i;
    }
    EXPECT_TRUE(f[5].up);
    EXPECT_FALSE(f[5].held);
    EXPECT_FALSE(f[6].up) << "the release edge lasts one frame";
}

TEST_F(ScriptedFrames, AReadScriptPlaysEachEventInItsFrameThroughTheMapping)
{
    recorder.watched = KeyCode::Space;
    // The mapping doubles positions, so 10 20 in the script must arrive as (20, 40). Frame 3 has
    // two moves and the recorder sees the state after both.
    QueueInputScript(script, ParseInputScript("2 down 10 20\n3 move 30 40\n3 move 50 60\n5 up 50 60\n5 key Space\n"),
                     [](Vector2 p) { return p * 2.0f; });
    EXPECT_EQ(script.Remaining(), 6) << "frames 1 to 5 and the key's release";
    RunUntilDone();
    const auto& f = recorder.frames;
    // Six steps and one quiet frame.
    ASSERT_EQ(f.size(), 7u);
    EXPECT_FALSE(f[0].held) << "frame 1 has no event";
    EXPECT_TRUE(f[1].down);
    EXPECT_EQ(f[1].mouse, Vector2(20.0f, 40.0f));
    EXPECT_EQ(f[2].mouse, Vector2(100.0f, 120.0f)) << "the frame's last move";
    // Frame 4 has no event in the script: the button stays held and shows no edge.
    EXPECT_TRUE(f[3].held && !f[3].down && !f[3].up);
    EXPECT_TRUE(f[4].up);
    EXPECT_TRUE(f[4].keyDown && f[4].key);
    EXPECT_TRUE(f[5].keyUp && !f[5].key) << "the key is released in the next frame";
    EXPECT_FALSE(f[6].keyUp || f[6].held);
}

TEST_F(ScriptedFrames, AScriptedFocusLossLetsGoOfTheButtonAndReachesTheApplicationInItsFrame)
{
    std::vector<std::pair<std::size_t, bool>> focus; // frame index, focused
    // The number of recorded frames is the index of the current one, because the step runs before
    // that frame's GUI pass adds its entry. Frames 3 and 5 of the script therefore give 2 and 4.
    const auto token =
        Core::Application::OnFocus().Add([&](bool focused) { focus.emplace_back(recorder.frames.size(), focused); });
    QueueInputScript(script, ParseInputScript("2 down 10 20\n3 focus lost\n5 focus gained\n"), nullptr);
    RunUntilDone();
    // The listener refers to a local vector while the event it is added to is static, so it has to
    // be removed before the test ends.
    Core::Application::OnFocus().Remove(token);
    EXPECT_EQ(focus, (std::vector<std::pair<std::size_t, bool>>{{2, false}, {4, true}}));
    const auto& f = recorder.frames;
    ASSERT_GE(f.size(), 4u);
    EXPECT_TRUE(f[1].held);
    EXPECT_FALSE(f[2].held) << "a window without focus holds no button";
    EXPECT_FALSE(f[3].held);
}

TEST_F(ScriptedFrames, AWaitHoldsTheRunForItsRealTimeAndThenUntilItsFileExists)
{
    using Clock = std::chrono::steady_clock;
    const auto elapsed = [](Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    };
    // The wait sits in frame 2, so frame 1 passes as an empty step. The loop has a virtual clock,
    // but the hold is measured on the steady clock, as it must last in real time.
    QueueInputScript(script, ParseInputScript("2 wait 0.3\n"), nullptr);
    auto start = Clock::now();
    RunUntilDone(0);
    EXPECT_GE(elapsed(start), 0.3);

    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    const auto gate = (base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
                      "InputScriptWaitGate";
    // The data folder of a first run may not exist yet; without it the gate could
    // never be written and the wait would never end.
    std::filesystem::create_directories(gate.parent_path());
    // A gate left by an earlier run would end the wait at once.
    std::filesystem::remove(gate);
    // The path becomes one word of the script, so it must not contain a space, a # or a quote. The
    // first script is done by now, and frame 1 of this one is the next frame to run.
    QueueInputScript(script, ParseInputScript("1 wait 0 until " + gate.string() + "\n"), nullptr);
    // Taken before the thread starts, so its 400 ms lie fully inside the measured time.
    start = Clock::now();
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        std::ofstream(gate) << "go";
    });
    RunUntilDone(0);
    // Joined before the gate is removed, so that the thread cannot create it again afterwards.
    opener.join();
    EXPECT_GE(elapsed(start), 0.4) << "the file came after 0.4 s";
    std::filesystem::remove(gate);
}

TEST_F(ScriptedFrames, AScriptedTextIsTypedInItsFrameOnly)
{
    // The runs of spaces must survive, which shows that the text is not split into words on its
    // way.
    QueueInputScript(script, ParseInputScript("2 text \"  Ann   Lee \"\n"), nullptr);
    RunUntilDone();
    const auto& f = recorder.frames;
    ASSERT_GE(f.size(), 3u);
    EXPECT_EQ(f[0].text, "");
    EXPECT_EQ(f[1].text, "  Ann   Lee ");
    EXPECT_EQ(f[2].text, "") << "typed text lasts one frame";
}

TEST_F(ScriptedFrames, ClickIsPressThenRelease)
{
    script.Click({7.0f, 8.0f});
    RunUntilDone();
    // One frame for the press, one for the release and the quiet one.
    ASSERT_EQ(recorder.frames.size(), 3u);
    EXPECT_TRUE(recorder.frames[0].down);
    EXPECT_TRUE(recorder.frames[1].up);
    EXPECT_FALSE(recorder.frames[2].down || recorder.frames[2].up || recorder.frames[2].held);
}

TEST_F(ScriptedFrames, TouchDragHasEveryPhaseAndDeltas)
{
    script.TouchDrag({10.0f, 10.0f}, {10.0f, 40.0f}, 2).Wait(1).TouchTap({1.0f, 1.0f});
    RunUntilDone();
    const auto& f = recorder.frames;
    // Four frames for the drag, one for the wait, two for the tap and one quiet frame.
    ASSERT_EQ(f.size(), 8u);
    const std::vector<TouchPhase> phases = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended};
    for (std::size_t i = 0; i < phases.size(); ++i) {
        ASSERT_EQ(f[i].touches.size(), 1u) << "frame " << i;
        EXPECT_EQ(f[i].touches[0].phase, phases[i]) << "frame " << i;
        EXPECT_EQ(f[i].touches[0].fingerId, 0);
    }
    // The way of 30 in y is split over two moves, so each has a delta of 15.
    EXPECT_EQ(f[1].touches[0].deltaPosition, Vector2(0.0f, 15.0f));
    EXPECT_EQ(f[2].touches[0].position, Vector2(10.0f, 40.0f));
    // The finger shows as ended in frame index 3 and is dropped at the end of that frame, which
    // frees id 0 for the tap.
    EXPECT_TRUE(f[4].touches.empty());
    ASSERT_EQ(f[5].touches.size(), 1u);
    EXPECT_EQ(f[5].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(f[5].touches[0].fingerId, 0) << "the id is free again";
    EXPECT_EQ(f[6].touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(f[7].touches.empty());
}

TEST_F(ScriptedFrames, PinchSpreadsTwoFingersAboutTheCentre)
{
    const Vector2 centre{400.0f, 300.0f};
    script.Pinch(centre, 100.0f, 300.0f, 4).Wait(1);
    RunUntilDone(0);
    const auto& f = recorder.frames;
    // One frame to put the fingers down, four moves, one to lift them and the wait. No quiet frame
    // is added, as the wait already serves as one.
    ASSERT_EQ(f.size(), 7u);
    std::vector<float> distances;
    // Stops at index 5, the frame in which the fingers are lifted; in the frame after it there are
    // no touches to index.
    for (int i = 0; i <= 5; ++i) {
        ASSERT_EQ(f[i].touches.size(), 2u) << "frame " << i;
        const Touch a = f[i].touches[0];
        const Touch b = f[i].touches[1];
        EXPECT_NE(a.fingerId, b.fingerId);
        EXPECT_EQ((a.position + b.position) * 0.5f, centre) << "frame " << i;
        distances.push_back(Vector2::Distance(a.position, b.position));
    }
    EXPECT_EQ(f[0].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(f[0].touches[1].phase, TouchPhase::Began);
    EXPECT_EQ(f[2].touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(f[5].touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f[5].touches[1].phase, TouchPhase::Ended);
    // From 100 to 300 in four moves is 50 a move. The last 300 appears twice because lifting the
    // fingers does not move them.
    EXPECT_EQ(distances, (std::vector<float>{100.0f, 150.0f, 200.0f, 250.0f, 300.0f, 300.0f}));
    EXPECT_TRUE(f[6].touches.empty());
}

TEST_F(ScriptedFrames, KeysWheelAndText)
{
    recorder.watched = KeyCode::KeypadEnter;
    // The key is down for indexes 0 to 2 and comes up in 3, the wheel turns in 4 and the text is
    // typed in 5. The checks on the neighbouring frames show that scroll and text do not carry
    // over.
    script.Key(KeyCode::KeypadEnter, 3).Wheel({0.0f, 2.0f}).Type("ok");
    RunUntilDone(0);
    const auto& f = recorder.frames;
    ASSERT_EQ(f.size(), 6u);
    EXPECT_TRUE(f[0].keyDown && f[0].key);
    EXPECT_TRUE(!f[1].keyDown && f[1].key);
    EXPECT_TRUE(f[2].key);
    EXPECT_TRUE(f[3].keyUp && !f[3].key);
    EXPECT_EQ(f[4].scroll, Vector2(0.0f, 2.0f));
    EXPECT_FALSE(f[4].keyUp);
    EXPECT_EQ(f[5].scroll, Vector2());
    EXPECT_EQ(f[5].text, "ok");
    EXPECT_EQ(f[4].text, "");
}

} // namespace
} // namespace Platform::Input
