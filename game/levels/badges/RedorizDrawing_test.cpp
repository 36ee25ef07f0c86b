// The badge book's page as drawn: the dark overlay around the book and the
// family colours of the Evolution page's labels, read back from a 4:3 screen.

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/badges/Redoriz.h"
#include "game/testing/GameState.h"

#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/HeadlessWindow.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

const bool g_Window = Platform::Testing::HeadlessWindow::Register();

using Mirabon::Zovudedu::Core::Levels::Redoriz;
using Mirabon::Zovudedu::Core::Tutorials::TutorialBank;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Render::RenderTexture;

constexpr int kW = 1024;
constexpr int kH = 768;

class BookDrawing : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        Platform::Screen::Screen::SetSize(kW, kH);
        GUIUtility::SetIpadScreen({static_cast<float>(kW), static_cast<float>(kH)});
        fonts.Initialize();
        target = RenderTexture::Create(kW, kH, 0, Platform::Render::FilterMode::Point);
        // A white board under the book.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::White(), target);
        RenderTexture::SetActive(target);
        book = std::make_unique<Redoriz>(nullptr, &fonts);
        book->InitLevel();
    }
    void TearDown() override
    {
        book.reset();
        RenderTexture::SetActive(nullptr);
        fonts.Dispose();
        GameStateTest::TearDown();
    }
    Color32 At(int x, int y) const { return target->GetPixel32(x, kH - 1 - y); }
    static int Distance(Color32 a, Color c)
    {
        const auto d = [](int v, float f) { return std::abs(v - static_cast<int>(f * 255.0f + 0.5f)); };
        return std::max({d(a.r, c.r), d(a.g, c.g), d(a.b, c.b)});
    }
    // The pixel of the rectangle nearest to the colour, by its largest channel gap.
    int Nearest(Rect r, Color c) const
    {
        int best = std::numeric_limits<int>::max();
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                best = std::min(best, Distance(At(x, y), c));
            }
        }
        return best;
    }
    static std::shared_ptr<TutorialBank::EvoInfo> Entry(const char* family, float x)
    {
        auto info = std::make_shared<TutorialBank::EvoInfo>();
        info->m_Name = "Shape.Tri";
        info->m_FamillyStr = family;
        info->m_CharTexPath = "Images/Redoriz/Evolution/Shield_TRI";
        info->m_ShieldValuePath = "Std/Tex/Simple/White64";
        info->m_CenterPos = {x, 400.0f};
        info->m_ShieldOffPos = {30.0f, -60.0f};
        // The line well below the shield, so that no picture lies under the family label.
        info->m_LineOffPos = {4.0f, 110.0f};
        info->m_IsNameOnRight = false;
        return info;
    }

    Mirabon::Zovudedu::Utilities::FontManager fonts;
    std::shared_ptr<RenderTexture> target;
    std::unique_ptr<Redoriz> book;
};

TEST_F(BookDrawing, TheOverlayHalvesTheBoardAroundTheBookAndTheFamilyLabelsTakeTheirColours)
{
    book->m_IsOpened = true;
    book->SetCategory(Redoriz::Category::Evolution);
    book->m_LEvoDisplay.emplace_back(Entry("TRI", 250.0f));
    book->m_LEvoDisplay.emplace_back(Entry("QUA", 650.0f));
    book->OnGUI();

    // (0, 0, 0, 0.5) over white, within 3 steps of 255.
    for (const auto& [x, y] : {std::pair{10, 400}, std::pair{1015, 20}, std::pair{512, 760}}) {
        EXPECT_LE(Distance(At(x, y), {0.5f, 0.5f, 0.5f, 1.0f}), 3) << x << "," << y;
    }
    // The book's paper, "#f6ecd4" of "Images/Redoriz/background", drawn texel for
    // texel: within 3 per channel.
    EXPECT_TRUE(Platform::Testing::RgbNear(At(900, 650), Platform::Testing::Hex("#f6ecd4"), 3))
        << "the paper is not darkened";

    // Every label pixel is a blend of its colour with the paper: the fully
    // covered ones are the colour itself, within 8 steps.
    const Rect tri = GUIUtility::AdaptToScreenRKeepRatio(book->GetEvoLayout(book->m_LEvoDisplay[0]).family);
    const Rect quad = GUIUtility::AdaptToScreenRKeepRatio(book->GetEvoLayout(book->m_LEvoDisplay[1]).family);
    EXPECT_LE(Nearest(tri, book->evoTriColor), 8);
    EXPECT_LE(Nearest(quad, book->evoQuadColor), 8);
    EXPECT_GT(Nearest(tri, book->evoQuadColor), 40) << "no quadrilateral colour in the triangle's label";
    EXPECT_GT(Nearest(quad, book->evoTriColor), 40);
}

} // namespace
