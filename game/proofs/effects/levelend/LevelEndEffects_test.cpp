// The win overlay with its next-level button, the rain drop marks and the
// elastic button effects.

#include "game/proofs/effects/levelend/ActionButtonAppears.h"
#include "game/proofs/effects/levelend/ActionEndLevel.h"
#include "game/proofs/effects/levelend/ActionLvlRain.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Display::Buttons::Button;
using Mirabon::Zovudedu::Display::Buttons::ButtonManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Core::Vector2;

// Sets up a button manager and a level, and drives both by a clock the tests move by hand. Nothing
// advances between calls, so a check sees exactly the state at the time set.
class LevelEnd : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        buttons = Platform::Engine::GameObject::Create("Buttons")->AddComponent<ButtonManager>();
        level = std::make_unique<LevelController>();
        At(0.0);
    }
    // Undoes SetUp in reverse: the level goes before the buttons, and the base fixture's own
    // teardown comes last.
    void TearDown() override
    {
        level.reset();
        buttons.reset();
        GameStateTest::TearDown();
    }
    // Sets the clock without updating anything. The frame number rises with each call, even when
    // the time stays the same.
    void At(double seconds)
    {
        now = seconds;
        Time::SetForTesting(seconds, seconds, ++frame);
    }
    // Steps the buttons and the main timeline in frames of 0.02 s.
    void Run(double seconds)
    {
        // The small margin keeps rounding in the summed 0.02 steps from adding a frame: Run(0.12)
        // makes 6 frames, at t = 0 to 0.10.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.02) {
            At(now + 0.02);
            buttons->Update();
            level->actionManager->Update();
        }
        // The timeline runs after the buttons in each frame, so they get one more update to follow
        // its last changes before a test looks at them.
        buttons->Update();
    }

    std::shared_ptr<ButtonManager> buttons;
    std::unique_ptr<LevelController> level;
    double now = 0.0;
    int frame = 0;
};

TEST_F(LevelEnd, TheGlowFadesInAndTheButtonSpringsInWithATurn)
{
    auto picture = Platform::Render::Texture::Load("Images/MenuWin/Next");
    ASSERT_NE(picture, nullptr);
    // The button's final size: 1.25 times the picture in both directions.
    const Vector2 full = Vector2{static_cast<float>(picture->width()), static_cast<float>(picture->height())} * 1.25f;
    int steps = 0;
    auto overlay = std::make_shared<ActionEndLevel>(nullptr, picture, false, [&steps] { ++steps; });
    level->actionManager->Add(overlay);
    const auto button = overlay->button();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(buttons->ButtonExists("PlayNext"));
    EXPECT_EQ(button->Position(), (Vector2{0.85f, 0.85f})) << "bottom right on the full screen";
    EXPECT_EQ(button->Size(), (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(button->rotation, 62.0f);
    EXPECT_EQ(overlay->SlotRect,
              GUIUtility::AdaptToScreenR(Mirabon::Zovudedu::Display::ScreenManager::ScreenStandard(), false));

    // At 0.12 s of 0.5 the quadratic ease-out gives 1 - 0.76 * 0.76 = 0.42, inside the bounds
    // below. A linear fade would give only 0.24 and fail.
    Run(0.12);
    EXPECT_GT(overlay->m_AlphaValue, 0.3f);
    EXPECT_LT(overlay->m_AlphaValue, 0.5f) << "quad ease-out over 0.5 s";
    EXPECT_GT(button->Size().x, full.x * 0.6f);
    EXPECT_LT(button->Size().x, full.x);
    // Now at 0.32 s: the growth is over but the turn is not, so the rotation can be caught on the
    // far side of 0.
    Run(0.2);
    EXPECT_EQ(button->Size(), full) << "1.25 times the picture after 0.25 s";
    EXPECT_LT(button->rotation, 0.0f) << "the turn swings past its rest (back easing)";
    // At 0.62 s both the glow and the turn have ended and must rest at exactly 1 and 0.
    Run(0.3);
    EXPECT_FLOAT_EQ(overlay->m_AlphaValue, 1.0f);
    EXPECT_FLOAT_EQ(button->rotation, 0.0f);
    // Long after the last movement the overlay must still be in the timeline, and without a press
    // the next step must not have run.
    Run(5.0);
    EXPECT_EQ(level->actionManager->GetActionsOfType<ActionEndLevel>().size(), 1u) << "no end of its own";
    EXPECT_EQ(steps, 0);
}

TEST_F(LevelEnd, APressBouncesTheButtonThenRunsTheNextStepOncePerPress)
{
    auto picture = Platform::Render::Texture::Load("Images/MenuWin/Next");
    int steps = 0;
    auto overlay = std::make_shared<ActionEndLevel>(nullptr, picture, true, [&steps] { ++steps; });
    level->actionManager->Add(overlay);
    // Lets the spring-in finish, so that the size taken below is the resting size the bounce is
    // measured against.
    Run(1.0);
    const auto button = overlay->button();
    EXPECT_EQ(button->Position(), (Vector2{0.5f, 0.8f})) << "centred on the simplified screen";
    const Vector2 full = button->Size();

    button->SimulateClickedUp();
    Run(0.04);
    EXPECT_NEAR(overlay->ButtonScale(), 0.9f, 1e-4f) << "pressed in";
    EXPECT_NEAR(button->Size().x, full.x * 0.9f, 1e-2f);
    // A second press while the first bounces: a new bounce, but no second step.
    button->SimulateClickedUp();
    // This is 0.14 s after the first press and 0.1 s after the second.
    Run(0.1);
    EXPECT_EQ(steps, 0) << "the step waits for the bounce";
    // Long enough for both bounces to end. A count of 2 here would mean the second press had
    // queued its own step.
    Run(0.3);
    EXPECT_EQ(steps, 1) << "both bounces ended, the step ran once";
    EXPECT_EQ(button->Size(), full);
    // A later press (the scene may have kept its screen, e.g. to ask for a rating) runs it again.
    button->SimulateClickedUp();
    // The pending state must be cleared once the step has run, otherwise this press would only
    // bounce and the count would stay at 1.
    Run(0.4);
    EXPECT_EQ(steps, 2);
}

TEST_F(LevelEnd, ARainDropStartsFaintAtAQuarterOfItsImageAndFadesOutInThreeSeconds)
{
    const Rect screen = Mirabon::Zovudedu::Display::ScreenManager::ScreenStandard();
    const float x = 0.15f * screen.width;
    const float y = 0.85f * screen.height;
    auto drop = std::make_shared<ActionLvlRain>(x, y);
    // Adding the drop starts it at once: the picture and the rectangle are checked before any
    // update.
    level->actionManagerRain->Add(drop);
    ASSERT_NE(ActionLvlRain::m_TexRain, nullptr);
    const auto& picture = *ActionLvlRain::m_TexRain;
    EXPECT_EQ(drop->m_RctRain,
              GUIUtility::AdaptToScreenR(Rect(x, y, picture.width() / 4.0f, picture.height() / 4.0f), false));
    EXPECT_FLOAT_EQ(drop->m_Alpha, 0.15f);
    auto second = std::make_shared<ActionLvlRain>(0.0f, 0.0f);
    second->StartAction();
    EXPECT_EQ(ActionLvlRain::m_TexRain.get(), &picture) << "one picture for every drop";

    // Run() steps the main timeline, not the rain one, so the clock is set and the drop updated
    // directly. Half way through, 0.15 * (1 - 1.5 / 3) = 0.075.
    At(1.5);
    EXPECT_TRUE(drop->Update_LL());
    EXPECT_NEAR(drop->m_Alpha, 0.075f, 1e-4f) << "linear";
    At(3.0);
    // The return value at exactly 3 s is left unchecked; only the update after it has to report
    // the end.
    drop->Update_LL();
    EXPECT_FLOAT_EQ(drop->m_Alpha, 0.0f) << "invisible after 3 s";
    At(3.02);
    EXPECT_FALSE(drop->Update_LL());
}

TEST_F(LevelEnd, AButtonScalesInElasticallyAndScalesOutToBeRemoved)
{
    auto button = std::make_shared<Button>("Hint", Vector2{0.5f, 0.5f}, Vector2{80, 80});
    buttons->AddButton(button);
    auto appear = std::make_shared<ActionButtonAppears>(button);
    level->actionManager->Add(appear);
    EXPECT_EQ(button->Scale(), (Vector2{0, 0}));
    // The swelling is over by the end of the second, so the scale is sampled after each of the 50
    // frames and the largest value kept.
    float highest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        Run(0.02);
        highest = std::max(highest, button->Scale().x);
    }
    EXPECT_GT(highest, 1.0f) << "elastic: it swells past its size";
    // Past the end the scale must be exactly 1 and the action gone from the timeline by itself.
    Run(0.1);
    EXPECT_EQ(button->Scale(), (Vector2{1, 1}));
    EXPECT_TRUE(level->actionManager->GetActionsOfType<ActionButtonAppears>().empty());

    auto keep = std::make_shared<Button>("Keep", Vector2{0.2f, 0.5f}, Vector2{80, 80});
    buttons->AddButton(keep);
    // Both buttons shrink side by side and differ only in the remove flag, so the flag alone
    // decides which one the manager still knows afterwards.
    level->actionManager->Add(std::make_shared<ActionButtonDisappears>(button, true));
    level->actionManager->Add(std::make_shared<ActionButtonDisappears>(keep, false));
    Run(0.8);
    EXPECT_EQ(button->Scale(), (Vector2{0, 0}));
    EXPECT_FALSE(buttons->ButtonExists("Hint")) << "removed at the end";
    EXPECT_EQ(keep->Scale(), (Vector2{0, 0}));
    EXPECT_TRUE(buttons->ButtonExists("Keep")) << "kept without the remove flag";
}

// The drop and the glow over black: the colours their pictures and opacities give.
struct LevelEndPixels : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    // At() in this fixture reads a pixel of the drawn target; it is not the clock setter of
    // LevelEnd.
    LevelEndPixels() : GuiDrawingFixture(256) {}
};

// Both actions are started and drawn by hand, with no timeline, so nothing changes their opacity
// between the start and the draw.
TEST_F(LevelEndPixels, TheDropShowsAtFifteenPercentAndTheGlowAtItsOpacity)
{
    Time::SetForTesting(1.0, 1.0, 1);
    ActionLvlRain drop(0.0f, 0.0f);
    drop.StartAction();
    drop.OnGUI();
    // Over black, 15 % of the picture's 184, 216, 240 is 27.6, 32.4, 36. The check allows 3 steps
    // either way for rounding.
    const Rect r = drop.m_RctRain;
    // The drop's centre: #b8d8f0 at 15 %.
    EXPECT_TRUE(Platform::Testing::ColourNear(At(static_cast<int>(r.center().x), static_cast<int>(r.center().y)),
                                              {28, 32, 36, 255}, 3));
    EXPECT_EQ(Platform::Gui::GUI::color(), Platform::Core::Color::white()) << "the colour is restored";

    // Wipes the drop away so that the glow is also blended over plain black.
    Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
    Platform::Render::RenderTexture::SetActive(target);
    ActionEndLevel overlay(nullptr, nullptr, true, {});
    overlay.StartAction();
    // Set after StartAction to stand for a point half way through the fade. 255, 246, 200 times
    // 0.35 * 0.5 gives 44.6, 43, 35.
    overlay.m_AlphaValue = 0.5f;
    overlay.OnGUI();
    // The glow picture is #fff6c8 at 35 %, drawn at half opacity.
    EXPECT_TRUE(Platform::Testing::ColourNear(At(128, 128), {45, 43, 35, 255}, 3));
    EXPECT_EQ(Platform::Gui::GUI::color(), Platform::Core::Color::white());
}

} // namespace
