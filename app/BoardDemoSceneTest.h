#pragma once
// The sample board scene loaded into an offscreen frame loop that scripted input
// drives: the shared set-up of the board scene's tests. The scene makes its own
// cameras, so the board scene fixture gives only the loop and the screen.

#include "BoardDemoScene.h"

#include "game/levels/play/LevelController.h"
#include "game/testing/BoardScene.h"

#include "platform/engine/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Demo::Testing {

class BoardDemoSceneTest : public Mirabon::Zovudedu::Testing::BoardSceneTest {
protected:
    using LevelController = Mirabon::Zovudedu::Core::Levels::LevelController;

    void SetUp() override
    {
        BoardSceneTest::SetUp();
        BoardScreen(1024, 768);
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
        BoardSceneTest::TearDown();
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
    Platform::Input::InputSystem system{nullptr};
    Platform::Input::InputScript script;
    LevelController* level = nullptr;
};

} // namespace Demo::Testing
