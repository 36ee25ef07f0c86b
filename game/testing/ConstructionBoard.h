#pragma once
// A construction board for the snapper, selector and tool tests: a level
// controller with its graph, snapper, selector and tool manager on a
// 1024 x 768 screen, and a pointer interpreter whose current event the tests
// write directly (no frame loop steps it unless a test adds one).

#include "game/construction/display/input/InputRuleManager.h"
#include "game/construction/display/input/InputShapeManager.h"
#include "game/construction/display/drawing/ShapeManager.h"
#include "game/construction/display/input/SwipeTrail.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/scenes/GOLoader.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Mirabon::Zovudedu::Core::Testing {

using Platform::Core::Vector2;
using ElementBase = Elements::ElementBase;
using ElementPoint = Elements::ElementPoint;
using MouseController = Input::MouseController;
using EltState = ElementBase::State;

// The board's main camera, as a scene sets it up: camera space follows the screen.
inline void AddMainCamera()
{
    auto cam = Platform::Engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(
        static_cast<float>(Platform::Screen::Screen::height()) / 2.0f);
}

class ConstructionBoard : public Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        Platform::Screen::Screen::SetSize(ScreenWidth(), 768);
        Utilities::GUIUtility::RefreshVisibleScreenState();
        mouse = Platform::Engine::GameObject::Create("Mouse")->AddComponent<MouseController>();
        level = std::make_unique<Levels::LevelController>();
        level->level = std::make_shared<Levels::Level>();
        graph = level->elementGraphManager.get();
        snap = level->snapManager.get();
        tools = level->ruleManager.get();
    }
    void TearDown() override
    {
        level.reset();
        mouse.reset();
        GameStateTest::TearDown();
    }
    virtual int ScreenWidth() const { return 1024; }

    std::shared_ptr<ElementPoint> Point(Vector2 at, EltState state = EltState::Starter)
    {
        auto p = ElementBase::Make<ElementPoint>(at, state);
        graph->AddElt(p, 0, {}, true, false);
        return p;
    }
    void Segment(Vector2 a, Vector2 b)
    {
        graph->AddElt(ElementBase::Make<Elements::ElementLineSegment>(a, b, EltState::Constructed), 0, {}, true, false);
    }
    // The interpreter's event of this frame, in board units (zoom 1: board, reference
    // and device units agree).
    void Finger(Vector2 at, MouseController::Type type, bool emit = true, Vector2 start = {-1, -1})
    {
        auto& e = mouse->m_CurrentEvt;
        e.m_Type = type;
        e.m_RealPos = at;
        e.m_MousePos = at;
        e.m_StartRealPos = start.x < 0 ? at : start;
        e.m_MouseStartPos = e.m_StartRealPos;
        e.m_State = MouseController::State::AfterClic;
        mouse->m_DoEmit = emit;
    }

    std::shared_ptr<MouseController> mouse;
    std::unique_ptr<Levels::LevelController> level;
    Elements::ElementGraphManager* graph = nullptr;
    Display::SnapManager* snap = nullptr;
    Rules::RuleManager* tools = nullptr;
};

// The same board driven by scripted input through frames: the pointer
// interpreter steps in the world, and the board's own steps run in the frame's
// late step, after it, as on the play screen.
class LiveBoard : public ConstructionBoard {
protected:
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        loop->loop().AddClient(&system);
        loop->loop().AddClient(&script);
        loop->loop().AddClient(&stepper);
        loop->Step(kFrame);
    }
    void TearDown() override
    {
        loop->loop().RemoveClient(&stepper);
        loop->loop().RemoveClient(&script);
        loop->loop().RemoveClient(&system);
        ConstructionBoard::TearDown();
    }

    // A frame with a press at the device pixel, then one with its release, then
    // the frames the pointer interpreter waits before it calls it a tap.
    void TapAt(Vector2 pixel, int settleFrames = 0)
    {
        script.Then([pixel](Platform::Input::InputInjector& in) { in.PressMouseButton(0, pixel); });
        script.Then([pixel](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, pixel); });
        loop->Steps(2 + settleFrames, kFrame);
    }

    struct Stepper : Platform::Core::IFrameClient {
        std::function<void()> step;
        void LateUpdate() override
        {
            if (step) {
                step();
            }
        }
    };

    static constexpr double kFrame = 0.02;
    // Made before the board, as the loop resets the world it steps.
    std::unique_ptr<Platform::Testing::TestLoop> loop = std::make_unique<Platform::Testing::TestLoop>();
    Platform::Input::InputSystem system{nullptr};
    Platform::Input::InputScript script;
    Stepper stepper;
};

} // namespace Mirabon::Zovudedu::Core::Testing
