/*
 * Draws a parallel mark into the fixture's picture and reads single pixels back to see where the
 * strokes fell. The skin is coloured pure green so that the green channel alone tells a stroke
 * from bare ground. Both tests use the same geometry, so the pixels that must stay dark for a
 * hidden element are ones shown to be lit for a visible one.
 */
#include "game/elements/kinds/ElementParallel.h"

#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color32;
using Platform::Core::Vector2;
using Platform::Gui::GUI;
using Platform::Render::FilterMode;
using Platform::Render::Graphics;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;
using Platform::Screen::Screen;

struct ParallelDrawing : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    // SkinManager is one shared instance, so it is reset before and after each test to keep skin
    // settings from passing between tests.
    ParallelDrawing() { SkinManager::ResetInstance(); }
    ~ParallelDrawing() override { SkinManager::ResetInstance(); }
    bool Lit(int x, int y) const { return At(x, y).g > 128; }
};

TEST_F(ParallelDrawing, ConnectorStopsShortOfBothEndsWithATickAtEach)
{
    auto p = ElementBase::Make<ElementParallel>(Vector2{20, 100}, Vector2{100, 100}, Vector2{60, 20},
                                                ElementBase::State::Starter);
    p->m_PntSize = 4;
    p->m_SkinBase->SetColor({0, 1, 0, 1});
    p->Draw();
    // The side's middle is (60,100) and the point lies 80 above it, so pulling each end in by 10
    // leaves y 90 and y 30.
    EXPECT_EQ(p->m_DrawP1, Vector2(60, 90));
    EXPECT_EQ(p->m_DrawP2, Vector2(60, 30));
    EXPECT_TRUE(Lit(60, 60)) << "connector";
    EXPECT_FALSE(Lit(60, 96)) << "10 units short of the side's middle";
    EXPECT_FALSE(Lit(60, 24)) << "10 units short of the point";
    // The ticks reach 20 to either side of x 60, from 40 to 80, so x 75 and x 45 are on them.
    EXPECT_TRUE(Lit(75, 90)) << "tick at the first end, along the side";
    EXPECT_TRUE(Lit(45, 30)) << "tick at the second end";
    EXPECT_FALSE(Lit(85, 60));
}

TEST_F(ParallelDrawing, HiddenParallelDrawsNothing)
{
    auto p = ElementBase::Make<ElementParallel>(Vector2{20, 100}, Vector2{100, 100}, Vector2{60, 20},
                                                ElementBase::State::Starter);
    p->m_PntSize = 4;
    p->m_SkinBase->SetColor({0, 1, 0, 1});
    // Draw returns on this flag before it computes or paints anything.
    p->m_DrawElt = false;
    p->Draw();
    EXPECT_FALSE(Lit(60, 60));
    EXPECT_FALSE(Lit(75, 90));
}

} // namespace
