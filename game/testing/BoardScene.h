#pragma once
// Test support: the board's scene as the game sets it up, on a screen of the test's
// size: a test loop, and the board's main camera (orthographic, one world unit per
// pixel, centred on the screen), optionally with the mesh and picking cameras; or
// the loop and the screen alone, for a scene that makes its own. The game's
// class-wide state is reset around every test.

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/testing/GameState.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <memory>

namespace Mirabon::Zovudedu::Testing {

class BoardSceneTest : public GameStateTest {
protected:
    void TearDown() override
    {
        loop.reset();
        GameStateTest::TearDown();
    }

    void BoardScene(int width, int height, bool withMeshCameras)
    {
        BoardScreen(width, height);
        auto cam = Platform::Engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        mainCamera = cam->AddComponent<Platform::Render::Camera>();
        mainCamera->SetOrthographicSize(static_cast<float>(height) / 2.0f);
        if (withMeshCameras) {
            Core::Display::ShapeManager::Instance().InitScene();
        }
    }

    // The test loop and the screen alone, for a scene that brings its own cameras.
    void BoardScreen(int width, int height)
    {
        loop = std::make_unique<Platform::Testing::TestLoop>();
        Platform::Screen::Screen::SetSize(width, height);
        Utilities::GUIUtility::RefreshVisibleScreenState();
    }

    std::unique_ptr<Platform::Testing::TestLoop> loop;
    std::shared_ptr<Platform::Render::Camera> mainCamera;
};

} // namespace Mirabon::Zovudedu::Testing
