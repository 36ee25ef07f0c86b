#pragma once
// The level tests' board: a frame loop on a virtual clock, a scene controller
// that counts the level-complete calls, and levels made of a few elements; the
// game's class-wide state is reset around every test.

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/ScBase.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels::Testing {

using Elements::ElementBase;
using Elements::ElementPoint;
using Platform::Core::Vector2;
using EltState = ElementBase::State;

// The play scene's stand-in: counts the hook and runs what a test gives it.
class CountingScene : public Scenes::ScBase {
public:
    CountingScene() : ScBase("CountingScene") {}
    void OnLevelComplete() override
    {
        ++completed;
        if (onComplete) {
            onComplete();
        }
    }
    int completed = 0;
    std::function<void()> onComplete;
};

class LevelBoard : public Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        loop = std::make_unique<Platform::Testing::TestLoop>();
        scene = std::make_shared<CountingScene>();
        loop->Step(0.125);
    }
    void TearDown() override
    {
        board.reset();
        scene.reset();
        loop.reset();
        GameStateTest::TearDown();
    }

    static std::shared_ptr<ElementPoint> Pnt(float x, float y, EltState st = EltState::Starter)
    {
        return ElementBase::Make<ElementPoint>(Vector2{x, y}, st);
    }
    static std::shared_ptr<Elements::ElementLine> Line(Vector2 a, Vector2 b, EltState st = EltState::Starter)
    {
        return ElementBase::Make<Elements::ElementLine>(a, b, st);
    }
    static std::shared_ptr<Level> LevelOf(std::vector<std::shared_ptr<ElementBase>> elements)
    {
        auto level = std::make_shared<Level>();
        level->name = "Test";
        level->elements = std::move(elements);
        level->zoomPos = {512.0f, 384.0f};
        return level;
    }
    LevelController& Play(std::shared_ptr<Level> level, LevelController::Mode mode = LevelController::Mode::Play)
    {
        board = mode == LevelController::Mode::Play ? std::make_unique<LevelController>(nullptr, nullptr)
                                                    : std::make_unique<LevelController>(mode);
        board->Load(std::move(level));
        return *board;
    }
    // One frame of the loop, then the board's step, as a scene controller does.
    void Frame(double seconds = 0.125)
    {
        loop->Step(seconds);
        board->Update();
    }
    // Inserts as the tools do: with the target test, without the draw-on.
    void Build(const std::shared_ptr<ElementBase>& element)
    {
        board->elementGraphManager->AddElt(element, 0, {}, true, false);
    }

    std::unique_ptr<Platform::Testing::TestLoop> loop;
    std::shared_ptr<CountingScene> scene;
    std::unique_ptr<LevelController> board;
};

} // namespace Mirabon::Zovudedu::Core::Levels::Testing
