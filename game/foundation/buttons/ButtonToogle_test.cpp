/*
 * Checks the toggle's naming, images and flipping, then the placement of ButtonScreenRatio on a
 * 4:3 and on a wider screen. The toggle tests read the object directly, and the press test also
 * sends scripted clicks through the manager.
 */
#include "game/foundation/buttons/ButtonToogle.h"

#include "game/foundation/buttons/ButtonScreenRatio.h"
#include "game/foundation/buttons/ButtonsTestSupport.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Display::Buttons::Testing {
namespace {

using Platform::Input::InputInjector;

using ButtonToogleTest = ButtonScreen;

// The names start at 0 only because the class-wide counter is reset between cases; a toggle made
// earlier in the same case would shift them.
TEST_F(ButtonToogleTest, TogglesAreNumberedInCreationOrderAndSizedByTheirImage)
{
    ButtonToogle first("first");
    ButtonToogle second("second", true);
    EXPECT_EQ(first.name, "BtToggle0");
    EXPECT_EQ(second.name, "BtToggle1");
    EXPECT_EQ(second.m_Info, "second");
    ASSERT_TRUE(first.m_txtTick);
    ASSERT_TRUE(first.m_txtCross);
    EXPECT_EQ(first.texture, first.m_txtCross);
    EXPECT_EQ(second.texture, second.m_txtTick);
    EXPECT_EQ(first.Size(), (Vector2{40, 40}));
    EXPECT_FALSE(first.IsGreyed());
}

TEST_F(ButtonToogleTest, PressFlipsItAndTheReleaseDoesNot)
{
    auto toggle = std::make_shared<ButtonToogle>("info");
    // Positions are shares of the 1024 x 768 screen, so this centres the toggle on pixel (300,
    // 200), where the script presses.
    toggle->SetPosition({300.0f / 1024, 200.0f / 768});
    manager->AddButton(toggle);
    Frames(1);
    script.Then([](InputInjector& in) { in.PressMouseButton(0, Vector2{300, 200}); });
    Run(0);
    EXPECT_TRUE(toggle->m_Toggle) << "flipped at the press";
    EXPECT_EQ(toggle->texture, toggle->m_txtTick);
    script.Then([](InputInjector& in) { in.ReleaseMouseButton(0, Vector2{300, 200}); });
    Run(1);
    EXPECT_TRUE(toggle->m_Toggle);

    // Init again names it anew but keeps a single flip per press.
    toggle->Init(false);
    EXPECT_EQ(toggle->name, "BtToggle1");
    // Init(false) cleared the toggle, so one flip gives true. A second handler would have flipped
    // it back to false.
    script.Click({300, 200});
    Run();
    EXPECT_TRUE(toggle->m_Toggle);
    EXPECT_EQ(toggle->InputDown.Count(), 1u);

    toggle->active = false;
    // Calls the handler directly, so the check rests on Clicked's own test of active and not on
    // the manager's input handling.
    toggle->Clicked();
    EXPECT_TRUE(toggle->m_Toggle) << "an inactive toggle does not flip";
}

// Both constructors describe the same button: the rect's x and y are its centre, so 512 - 50 = 462
// and 384 - 50 = 334 give the corner.
TEST_F(ButtonToogleTest, ScreenRatioButtonOnA4To3ScreenKeepsItsRect)
{
    const auto image = Platform::Render::Texture::White();
    ButtonScreenRatio byPosition("R", Vector2{0.5f, 0.5f}, Vector2{100, 100}, image);
    ButtonScreenRatio byRect("S", Rect{512, 384, 100, 100}, image);
    for (ButtonScreenRatio* b : {&byPosition, &byRect}) {
        EXPECT_EQ(b->GetScreenRect(), (Rect{462, 334, 100, 100}));
        EXPECT_EQ(b->PixelInset(), (Vector2{0, 0}));
        EXPECT_EQ(b->Scale(), (Vector2{1, 1}));
        EXPECT_EQ(b->texture, image);
        EXPECT_EQ(b->greyedTexture, nullptr);
        EXPECT_FALSE(b->hasBeenClicked);
    }
}

// A 16:9 screen: 576 / 768 = 0.75 is the scale at which a 1024 x 768 frame fits its height.
struct WideScreen : ButtonScreen {
    int ScreenWidth() const override { return 1024; }
    int ScreenHeight() const override { return 576; }
};

// The scaled frame is 1024 * 0.75 = 768 wide, leaving 128 on either side. The centre is then 128 +
// 384 = 512 across and 0.5 * 576 = 288 down.
TEST_F(WideScreen, ScreenRatioButtonShrinksWithTheDesignFrameAnchoredAtTheTopCentre)
{
    ButtonScreenRatio b("R", Vector2{0.5f, 0.5f}, Vector2{100, 100}, nullptr);
    const Rect r = b.GetScreenRect();
    EXPECT_FLOAT_EQ(r.width, 75.0f) << "the 4:3 frame fits the height: 0.75";
    EXPECT_FLOAT_EQ(r.height, 75.0f);
    EXPECT_FLOAT_EQ(r.center().x, 512.0f);
    EXPECT_FLOAT_EQ(r.center().y, 288.0f);
}

} // namespace
} // namespace Mirabon::Zovudedu::Display::Buttons::Testing
