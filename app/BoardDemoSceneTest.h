#pragma once
// The sample board scene loaded into an offscreen frame loop that scripted input
// drives: the shared set-up of the board scene's tests.

#include "BoardDemoScene.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/engine/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace Demo::Testing {

class BoardDemoSceneTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    using LevelController = Mirabon::Zovudedu::Core::Levels::LevelController;

    void SetUp() override
    {
        GameStateTest::SetUp();
        loop = std::make_unique<Platform::Testing::TestLoop>();
        Platform::Screen::Screen::SetSize(1024, 768);
        Mirabon::Zovudedu::Utilities::GUIUtility::RefreshVisibleScreenState();
        loop->loop().AddClient(&system);
        loop->loop().AddClient(&script);
        Platform::Engine::SceneManager::Register("Board", Demo::BuildBoardScene);
        ASSERT_TRUE(Platform::Engine::SceneManager::LoadScene("Board"));
        loop->Steps(3, kFrame);
        level = LevelController::instance;
        ASSERT_NE(level, nullptr);
    }
    void TearDown() override
    {
        loop->loop().RemoveClient(&script);
        loop->loop().RemoveClient(&system);
        loop.reset();
        GameStateTest::TearDown();
    }
    // Runs the script out, then the given frames more: the interpreter waits for
    // a possible second tap before it reports a tap.
    void Play(int settleFrames = 25)
    {
        for (int i = 0; i < 400 && !script.Done(); ++i) {
            loop->Step(kFrame);
        }
        loop->Steps(settleFrames, kFrame);
    }

    static constexpr double kFrame = 0.02;
    std::unique_ptr<Platform::Testing::TestLoop> loop;
    Platform::Input::InputSystem system{nullptr};
    Platform::Input::InputScript script;
    LevelController* level = nullptr;
};

} // namespace Demo::Testing
