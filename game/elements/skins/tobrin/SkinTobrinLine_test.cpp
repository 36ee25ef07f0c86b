/*
 * Checks the coin look's line widths, materials and rebuild requests, and the coins on its target
 * lines. The first test drives a bare skin through states and zooms, while the second goes through
 * the skin manager and a real segment.
 */
#include "game/elements/ElementTypes.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/tobrin/SkinTobrinLine.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Skins;
using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Skins::Tobrin::SkinTobrinLine;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Vector2;
using State = ElementBase::State;

class CoinLines : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        RegisterElementTypes();
    }
};

TEST_F(CoinLines, WidthsByStateKeepTheirScreenSizeWhenZoomedIn)
{
    SkinTobrinLine line;
    EXPECT_EQ(line.m_Width, 7.0f);
    EXPECT_EQ(line.m_Material, SkinTobrinLine::m_MatBrancheMorte);

    line.SetSkinInfoFromState(State::Starter);
    EXPECT_EQ(line.GetColorA(), 0.25f) << "starter branches are faint";
    EXPECT_EQ(line.m_Material, SkinTobrinLine::m_MatBrancheVivante);
    line.SetSkinInfoFromState(State::Target);
    EXPECT_EQ(line.GetColorA(), 1.0f);
    EXPECT_EQ(line.m_WidthBase, 10.0f);
    // Reading the request also clears it, so the next check sees just the change made by Target2.
    EXPECT_TRUE(line.UpdateNeedRecomputeLPnt()) << "5 to 10";
    line.SetSkinInfoFromState(State::Target2);
    EXPECT_FALSE(line.UpdateNeedRecomputeLPnt()) << "10 to 10";

    struct Case {
        float zoom;
        float width;
    };
    // The width is the base of 10 divided by the zoom, with the zoom counted as at least 1: 0.5
    // still gives 10, and 4 gives 2.5.
    for (const Case c : {Case{0.5f, 10.0f}, Case{1.0f, 10.0f}, Case{4.0f, 2.5f}}) {
        GUIUtility::zoomFactor = c.zoom;
        line.UpdateWidth();
        EXPECT_EQ(line.m_Width, c.width) << c.zoom;
    }
    // This first call takes the request left by the zoom changes in the loop, so that the check
    // below is about the repeated zoom alone.
    line.UpdateNeedRecomputeLPnt();
    line.UpdateWidth();
    EXPECT_FALSE(line.UpdateNeedRecomputeLPnt()) << "the same zoom asks for nothing";
}

TEST_F(CoinLines, TargetLinesOfTheCoinAndDoorLooksCarryCoins)
{
    // The door look shares this line class, which the cast below confirms.
    for (const char* theme : {"Tobrin", "Porte"}) {
        SkinManager::Instance().SetStyle(theme);
        auto seg = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{100, 0}, State::Target);
        auto skin = std::dynamic_pointer_cast<SkinTobrinLine>(seg->GetSkinLine());
        ASSERT_TRUE(skin) << theme;
        skin->SetSkinInfoFromState(State::Target);
        GUIUtility::zoomFactor = 2.0f;
        skin->Draw();
        ASSERT_TRUE(skin->m_LCoin) << theme;
        EXPECT_EQ(skin->m_LCoin->size(), 2u) << theme;
        // The target base of 10 at zoom 2 gives 5, which shows that Draw itself updates the width.
        EXPECT_EQ(skin->m_Width, 5.0f) << "the width for zoom 2, " << theme;
    }
}

} // namespace
