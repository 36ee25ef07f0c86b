// The language picker on the play scene at the reference size, as the game binary
// builds the scene: its launcher covers none of the scene's buttons, during play,
// beside the open hints and on the victory screen with its next-level button
// sprung to full size.
#include "GameLocalisation.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/testing/GameState.h"
#include "game/testing/PlayScene.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"
#include "platform/testing/HeadlessWindow.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

const bool g_Window = Platform::Testing::HeadlessWindow::Register(1024, 768);

using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Display::Buttons::ButtonManager;

class PlaySceneWithLocalePicker : public Mirabon::Zovudedu::Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        SetUpGame("zov-play-picker-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        Start();
        localisation = Demo::InstallLocalisation();
        Demo::AddLocalePicker(*localisation);
        Frames(3);
    }
    void TearDown() override
    {
        PlaySceneTest::TearDown();
        if (localisation) {
            localisation->Dispose();
        }
    }
    // The scene's buttons, where they take taps and where they are drawn, that the
    // launcher overlaps.
    std::vector<std::string> ButtonsUnderTheLauncher()
    {
        const auto launcher = Platform::Engine::World::Find("Launcher");
        EXPECT_NE(launcher, nullptr);
        const auto picker = launcher->GetComponent<Platform::Ui::RectTransform>()->ScreenRect();
        std::vector<std::string> covered;
        // The book button, a picture in the scene, at its popped size.
        if (const auto book = Scene().redorizButton.lock()) {
            const auto at = Platform::Render::Camera::main()->WorldToScreenPoint(book->transform().position());
            const float half = 0.5f * 1.25f * book->transform().localScale().x;
            const float y = static_cast<float>(Platform::Screen::Screen::height()) - at.y;
            if (Platform::Core::Rect(at.x - half, y - half, 2.0f * half, 2.0f * half).Overlaps(picker)) {
                covered.push_back(book->name());
            }
        }
        for (const auto& button : ButtonManager::Instance()->buttons) {
            if (button->GetScreenRect().Overlaps(picker) || button->GetInputRect().Overlaps(picker)) {
                covered.push_back(button->name);
            }
        }
        return covered;
    }
    std::shared_ptr<Platform::Di::DiContainer> localisation;
};

TEST_F(PlaySceneWithLocalePicker, TheLauncherCoversNoButtonInPlayOrOnTheVictoryScreenAt1024By768)
{
    (void)g_Window;
    for (const char* name : {"Back", "Replay", "HelpOpenClose"}) {
        ASSERT_NE(ButtonManager::Instance()->GetButton(name), nullptr) << name;
    }
    EXPECT_EQ(ButtonsUnderTheLauncher(), std::vector<std::string>{}) << "in play";
    auto& hints = *Scene().levelController->helpManager;
    hints.m_BtHpOpCl->SimulateClickedUp();
    Frames(10);
    ASSERT_TRUE(hints.GetIsOpen());
    ASSERT_NE(ButtonManager::Instance()->GetButton("HelpPopupNextRule"), nullptr);
    EXPECT_EQ(ButtonsUnderTheLauncher(), std::vector<std::string>{}) << "beside the open hints";

    auto& board = *Scene().levelController;
    board.forceWinState = true;
    Frames(1);
    ASSERT_EQ(board.state, LevelController::State::Won);
    Frames(40); // the next-level button springs to its full size
    const auto next = ButtonManager::Instance()->GetButton("PlayNext");
    ASSERT_NE(next, nullptr);
    ASSERT_GT(next->GetScreenRect().width, 150.0f);
    EXPECT_EQ(ButtonsUnderTheLauncher(), std::vector<std::string>{}) << "on the victory screen";
}

} // namespace
