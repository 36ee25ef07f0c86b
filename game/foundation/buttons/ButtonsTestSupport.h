#pragma once
// A screen with a pointer interpreter, a screen manager and a button manager,
// driven by scripted input frame by frame, and a probe that counts the events a
// button raised.

#include "game/editor/BugFix.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/buttons/ButtonToogle.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/scenes/GOLoader.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include "game/testing/GameState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Display::Buttons::Testing {

using Platform::Core::Vector2;

inline void ResetAll()
{
    Mirabon::Zovudedu::Testing::ResetGameState();
}

// How often each event of one button ran, and at which frame times.
struct Probe {
    int down = 0, up = 0, input = 0, arg = 0, dbl = 0, enter = 0, exit = 0, on = 0, update = 0;
    std::vector<float> inputTimes;

    void Attach(Button& b)
    {
        b.InputDown.Add([this] { ++down; });
        b.InputUp.Add([this] { ++up; });
        b.Input.Add([this] {
            ++input;
            inputTimes.push_back(Platform::Core::Time::time());
        });
        b.InputArg.Add([this](Button&) { ++arg; });
        b.DoubleClic.Add([this] { ++dbl; });
        b.OnInputEnter.Add([this] { ++enter; });
        b.OnInputExit.Add([this] { ++exit; });
        b.MouseOn.Add([this] { ++on; });
        b.onUpdate.Add([this] { ++update; });
    }
};

class ButtonScreen : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override
    {
        GameStateTest::SetUp();
        Platform::Screen::Screen::SetSize(ScreenWidth(), ScreenHeight());
        loop.loop().AddClient(&system);
        loop.loop().AddClient(&script);
        // Creation order is step order: the pointer event is ready before buttons read it.
        mouse = Platform::Engine::GameObject::Create("Mouse")->AddComponent<Input::MouseController>();
        screen = Platform::Engine::GameObject::Create("Screen")->AddComponent<ScreenManager>();
        manager = Platform::Engine::GameObject::Create("Buttons")->AddComponent<ButtonManager>();
        // The first frame's time stamp is 0, the manager's "already stepped" mark.
        loop.Step(kFrame);
    }

    void TearDown() override
    {
        loop.loop().RemoveClient(&script);
        loop.loop().RemoveClient(&system);
        GameStateTest::TearDown();
    }

    virtual int ScreenWidth() const { return 1024; }
    virtual int ScreenHeight() const { return 768; }

    // Runs the script to its end, then the extra frames.
    void Run(int extraFrames = 1)
    {
        for (int guard = 0; !script.Done() && guard < 5000; ++guard) {
            loop.Step(kFrame);
        }
        loop.Steps(extraFrames, kFrame);
    }
    void Frames(int count) { loop.Steps(count, kFrame); }

    // A button centred on the pixel with the size, on a screen whose standard
    // units are pixels.
    static std::shared_ptr<Button> Make(const std::string& name, Vector2 centre, Vector2 size = {100, 50})
    {
        return std::make_shared<Button>(name, Vector2{centre.x / 1024.0f, centre.y / 768.0f}, size);
    }

    std::shared_ptr<Button> Registered(const std::string& name, Vector2 centre, Vector2 size = {100, 50})
    {
        auto b = Make(name, centre, size);
        EXPECT_TRUE(manager->AddButton(b));
        Frames(1);
        return b;
    }

    Platform::Testing::TestLoop loop;
    Platform::Input::InputSystem system{nullptr};
    Platform::Input::InputScript script;
    std::shared_ptr<Input::MouseController> mouse;
    std::shared_ptr<ScreenManager> screen;
    std::shared_ptr<ButtonManager> manager;
};

} // namespace Mirabon::Zovudedu::Display::Buttons::Testing
