/*
 * Draws the pointer overlay into an offscreen 512 x 512 target and reads single pixels back. The
 * fixture gives the screen the same size as the target, so one GUI unit covers one target pixel,
 * and binds the target before the test body runs. The test sets the controller's event by hand,
 * feeds two touches through the injector and calls Draw without running the controller's own
 * Update.
 */
#include "game/foundation/input/InputTestSupport.h"
#include "game/foundation/input/MouseMultiTouch.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

namespace Mirabon::Zovudedu::Input::Testing {
namespace {

using Platform::Core::Color32;
using Platform::Gui::GUI;
using Platform::Input::InputInjector;
using Platform::Render::RenderTexture;
using Platform::Testing::RgbNear;

// The overlay drawn into a black 512 x 512 target: GUI pixel (x, y) is target
// pixel (x, 511 - y).
class Overlay : public PointerBoard {
protected:
    void SetUp() override
    {
        PointerBoard::SetUp();
        Platform::Screen::Screen::SetSize(512, 512);
        Utilities::GUIUtility::SetIpadScreen({512, 512});
        GUI::Reset();
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        RenderTexture::SetActive(target);
    }
    void TearDown() override
    {
        // The target is unbound while the fixture still owns it, and the base fixture, set up
        // first, is torn down last.
        RenderTexture::SetActive(nullptr);
        GUI::Reset();
        PointerBoard::TearDown();
    }
    Color32 At(int x, int y) const { return target->GetPixel32(x, 511 - y); }

    std::shared_ptr<RenderTexture> target = RenderTexture::Create(512, 512, 0, Platform::Render::FilterMode::Point);
};

TEST_F(Overlay, PointerSquareAndFingerSquaresInTheirColours)
{
    mc->m_CurrentEvt.m_MousePos = {420, 420};
    MouseFinger::m_IsMultiTouch = true;
    InputInjector in;
    in.BeginTouch({480, 300});
    in.BeginTouch({100, 450}); // finger 1: blue
    mc->mouseMultiTouch->Update();
    ASSERT_EQ(mc->mouseMultiTouch->m_NbrTouch, 2);
    mc->Draw();

    // Flat squares: the pointer's red, finger 1's blue, the
    // black around them; within 2 per channel.
    const Color32 black{0, 0, 0, 255};
    EXPECT_TRUE(RgbNear(At(420, 420), {255, 0, 0, 255}, 2)) << "the pointer";
    // A 60 pixel square centred on 420 ends at 450, so 455 is just outside; the 40 pixel finger
    // square centred on y 450 ends at 470, which leaves 475 black.
    EXPECT_TRUE(RgbNear(At(455, 420), black, 2)) << "the square is 60 pixels wide";
    EXPECT_TRUE(RgbNear(At(100, 450), {0, 0, 255, 255}, 2)) << "finger 1";
    EXPECT_TRUE(RgbNear(At(100, 475), black, 2)) << "finger squares are 40 pixels wide";
    EXPECT_EQ(GUI::color(), Platform::Core::Color::white());
}

} // namespace
} // namespace Mirabon::Zovudedu::Input::Testing
