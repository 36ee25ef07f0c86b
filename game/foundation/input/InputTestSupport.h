/*
 * Test fixture that steps a MouseController through scripted input and keeps a snapshot of its
 * public state for each frame. SetUp registers the input system, the script and the recorder with
 * the loop, then creates the controller. Run steps the loop until the script is done, and the
 * recorder's LateUpdate calls Record, which appends to frames. Tests then examine frames, or the
 * filtered lists drawn from it.
 */
#pragma once
// A board with a pointer interpreter, driven by scripted input frame by frame, and
// a record of what consumers saw after each frame.

#include "game/editor/BugFix.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/input/MouseFingerAdv.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include "game/testing/GameState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Input::Testing {

using Platform::Core::Vector2;
using Type = MouseController::Type;
using State = MouseController::State;

// What a consumer reads in one frame.
struct Seen {
    bool emit = false;
    // Keeps the type of the last event in frames that emit nothing, so it tells of a new event
    // only together with emit.
    Type type = Type::ClicDown;
    State state = State::Waiting;
    Vector2 pos;
    Vector2 startPos;
    bool doubleClic = false;
    float zoom = 1.0f;
    Vector2 zoomPos;
    bool zoomChanged = false;
    bool zoomPosChanged = false;
};

inline void ResetAll()
{
    Mirabon::Zovudedu::Testing::ResetGameState();
}

class PointerBoard : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // Seconds per step: a hold of 0.2 s takes 10 frames.
    static constexpr double kFrame = 0.02;

    struct Recorder : Platform::Core::IFrameClient {
        // Not owned, and used without a null check: SetUp fills it in before the loop can step.
        PointerBoard* board = nullptr;
        void LateUpdate() override { board->Record(); }
    };

    void SetUp() override
    {
        GameStateTest::SetUp();
        // The size is set before the controller exists, because its Awake scales the movement and
        // double-click distances by the screen width factor.
        Platform::Screen::Screen::SetSize(1024, 768);
        Utilities::GUIUtility::ResetToFirstUse();
        recorder.board = this;
        loop.loop().AddClient(&system);
        loop.loop().AddClient(&script);
        loop.loop().AddClient(&recorder);
        mc = Platform::Engine::GameObject::Create("Mouse")->AddComponent<MouseController>();
    }

    void TearDown() override
    {
        // The clients are members of this fixture, so they leave the loop before the fixture is
        // taken apart.
        loop.loop().RemoveClient(&recorder);
        loop.loop().RemoveClient(&script);
        loop.loop().RemoveClient(&system);
        GameStateTest::TearDown();
    }

    // Call it after SetUp: the controller's Awake sets the same flag from the platform and would
    // overwrite an earlier choice.
    void TouchMode() { MouseFinger::m_IsMultiTouch = true; }

    // A board at zoom 1 centred on the standard screen, with pan and zoom on.
    void BoardControls(bool zoom = true, bool move = true)
    {
        MouseController::m_ZoomFactorInitial = 1.0f;
        MouseController::m_ZoomPosInitial = {512.0f, 384.0f};
        Utilities::GUIUtility::zoomFactor = 1.0f;
        Utilities::GUIUtility::zoomPosition = {512.0f, 384.0f};
        MouseController::m_ZoomControl = zoom;
        MouseController::m_MoveControl = move;
    }

    void Record()
    {
        Seen s;
        s.emit = mc->m_DoEmit;
        s.type = mc->m_CurrentEvt.m_Type;
        s.state = mc->m_CurrentEvt.m_State;
        s.pos = mc->m_CurrentEvt.m_MousePos;
        s.startPos = mc->m_CurrentEvt.m_MouseStartPos;
        s.doubleClic = mc->m_IsADoubleClic;
        s.zoom = Utilities::GUIUtility::zoomFactor;
        s.zoomPos = Utilities::GUIUtility::zoomPosition;
        s.zoomChanged = MouseController::ZoomFactorHasChanged();
        s.zoomPosChanged = MouseController::ZoomPosHasChanged();
        frames.push_back(s);
        // The hook runs after the snapshot is stored and receives its index, 0 for the first
        // frame, so it can look at frames and change the controller before the next step.
        if (onFrame) {
            onFrame(static_cast<int>(frames.size()) - 1);
        }
    }

    // The guard ends a script that does not finish after 2000 steps, 40 seconds of game time,
    // without failing the test. The extra frames then show what the controller does once the input
    // is over.
    void Run(int extraFrames = 1)
    {
        for (int guard = 0; !script.Done() && guard < 2000; ++guard) {
            loop.Step(kFrame);
        }
        loop.Steps(extraFrames, kFrame);
    }

    // The emitted event types, in order.
    std::vector<Type> Emitted() const
    {
        std::vector<Type> out;
        for (const Seen& s : frames) {
            if (s.emit) {
                out.push_back(s.type);
            }
        }
        return out;
    }

    // The same filter as Emitted, but with the whole snapshot, for tests that also check positions
    // or zoom.
    std::vector<Seen> EmittedFrames() const
    {
        std::vector<Seen> out;
        for (const Seen& s : frames) {
            if (s.emit) {
                out.push_back(s);
            }
        }
        return out;
    }

    Platform::Testing::TestLoop loop;
    Platform::Input::InputSystem system{nullptr};
    Platform::Input::InputScript script;
    Recorder recorder;
    std::shared_ptr<MouseController> mc;
    std::vector<Seen> frames;
    std::function<void(int)> onFrame;
};

} // namespace Mirabon::Zovudedu::Input::Testing
