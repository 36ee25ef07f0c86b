// The tutorial book on the board of the real play scene: its button made once,
// two presses playing the open and the close sound with the page shown between,
// the page read back in pixels.

#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/tutorials/TutoBookManager.h"
#include "game/tutorials/TutoPlayFixture.h"

#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Platform::Core::Color32;
using Zovudedu::Display::Buttons::ButtonManager;

// The page's paper (scripts/generate-tutorial-pictures), read back within this tolerance.
constexpr Color32 Paper{255, 251, 230, 255};
constexpr Color32 Black{0, 0, 0, 255};
constexpr int Tolerance = 24;

class TutoBook : public TutoPlayFixture {
protected:
    // The book's drawing alone, on black, read back in the middle of the left page.
    Color32 PageColour(TutoBookManager& book)
    {
        auto target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        Platform::Render::RenderTexture::SetActive(target);
        book.Draw();
        auto copy = Platform::Render::Texture::Create(1024, 768);
        copy->ReadPixels({0, 0, 1024, 768}, 0, 0);
        Platform::Render::RenderTexture::SetActive(nullptr);
        Color32 c = copy->GetPixels32()[static_cast<std::size_t>(384 * 1024 + 256)];
        c.a = 255;
        return c;
    }
    static int Named(const std::string& name)
    {
        int n = 0;
        const auto& buttons = *ButtonManager::Instance();
        for (const auto* list : {&buttons.buttons, &buttons.buttonsToAdd}) {
            for (const auto& b : *list) {
                n += b && b->name == name;
            }
        }
        return n;
    }
};

TEST_F(TutoBook, InPlayThereIsNoButtonAndThePageStaysClosed)
{
    Open("Ch4TriIsoAngles");
    Frames(5, 0.02);
    EXPECT_EQ(Named("BookButton"), 0);
    ASSERT_TRUE(Board().tutoBookManager);
    EXPECT_FALSE(Board().tutoBookManager->m_BookIsOpen);
    EXPECT_TRUE(Platform::Testing::ColourNear(PageColour(*Board().tutoBookManager), Black, Tolerance));
}

TEST_F(TutoBook, TwoPressesOpenThePageWithItsSoundThenCloseIt)
{
    Open("Ch4TriIsoAngles");
    auto& book = *Board().tutoBookManager;
    book.Init();
    book.Init();
    EXPECT_EQ(Named("BookButton"), 1) << "a second Init makes no second button";
    Frames(1, 0.02);
    TutoBookManager other;
    other.Init();
    EXPECT_EQ(Named("BookButton"), 1);
    EXPECT_EQ(other.m_BookButton, book.m_BookButton) << "the one there is kept";

    const auto button = ButtonManager::Instance()->GetButton("BookButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->texture, book.m_BookClose);
    EXPECT_TRUE(Platform::Testing::ColourNear(PageColour(book), Black, Tolerance));

    script->Click(button->GetScreenRect().center());
    ASSERT_TRUE(StepUntil([&] { return book.m_BookIsOpen; }, 0.5f)) << "pressed";
    Frames(1, 0.02);
    EXPECT_EQ(Sounds("OpenBk"), 1);
    EXPECT_EQ(Sounds("CloseBk"), 0);
    EXPECT_EQ(button->texture, book.m_BookOpen);
    EXPECT_TRUE(Platform::Testing::ColourNear(PageColour(book), Paper, Tolerance)) << "the page over the board";

    // Apart, so that the second press is no double tap.
    Frames(50, 0.02);
    script->Click(button->GetScreenRect().center());
    ASSERT_TRUE(StepUntil([&] { return !book.m_BookIsOpen; }, 0.5f)) << "pressed again";
    Frames(1, 0.02);
    EXPECT_EQ(Sounds("CloseBk"), 1);
    EXPECT_EQ(button->texture, book.m_BookClose);
    EXPECT_TRUE(Platform::Testing::ColourNear(PageColour(book), Black, Tolerance));
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
