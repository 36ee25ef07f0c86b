/*
 * Checks the sprite sheet, the flying coin and the stoned effect by setting the clock by hand and
 * stepping each action directly. No test waits for real time, so each expected value follows from
 * the chosen times.
 */
#include "game/proofs/effects/points/ActionCoinFromTo.h"
#include "game/proofs/effects/points/ActionPlaySpriteSheet.h"
#include "game/proofs/effects/points/ActionPntIsStoned.h"

#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/day/SkinDayPnt.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Time;
using Platform::Core::Vector2;

class CoinEffects : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    static void At(double seconds) { Time::SetForTesting(seconds, seconds); }
};

TEST_F(CoinEffects, ASpriteSheetPlaysEveryFrameOfEveryLoopThenEnds)
{
    auto rect = std::make_shared<Mirabon::Zovudedu::Utilities::RealRect>(Platform::Core::Rect(0, 0, 10, 10));
    // Four frames of 0.1 s played twice last 0.8 s, so the run started at 1.0 ends at 1.8. No
    // texture is needed, as only timing is checked.
    auto sheet = std::make_shared<ActionPlaySpriteSheet>(rect, nullptr, 0.1f, 4, 2);
    At(1.0);
    sheet->StartAction();
    struct Case {
        double t;
        int frame;
        bool running;
    };
    // The times avoid frame edges, where rounding could pick either neighbour. At 1.45 four whole
    // frames have passed, which is frame 0 of the second pass; at 1.79 seven have, which is its
    // frame 3.
    for (const Case c : {Case{1.0, 0, true}, Case{1.25, 2, true}, Case{1.39, 3, true}, Case{1.45, 0, true},
                         Case{1.79, 3, true}, Case{1.81, 3, false}}) {
        At(c.t);
        EXPECT_EQ(sheet->Update_LL(), c.running) << c.t;
        EXPECT_EQ(sheet->m_DoAction, c.running) << c.t;
        if (c.running) {
            EXPECT_EQ(sheet->CurrentFrame(), c.frame) << c.t;
        }
    }
}

TEST_F(CoinEffects, AFlyingCoinLeavesItsStartAndLandsOnItsTarget)
{
    ActionCoinFromTo coin({0, 0}, {100, 50}, 1.0f);
    At(2.0);
    coin.StartAction();
    ASSERT_TRUE(coin.m_Coin);
    EXPECT_EQ(coin.PositionNow(), (Vector2{0, 0}));
    At(2.1);
    EXPECT_TRUE(coin.Update_LL());
    EXPECT_LT(coin.m_Coin->GetPos().x, 0.0f) << "it swings back before leaving";
    At(2.5);
    EXPECT_TRUE(coin.Update_LL());
    EXPECT_NEAR(coin.m_Coin->GetPos().x, 50.0f, 1e-3f) << "half way at half time";
    At(2.9);
    EXPECT_TRUE(coin.Update_LL());
    EXPECT_GT(coin.m_Coin->GetPos().x, 100.0f) << "it overshoots the wallet before landing";
    At(3.0);
    // The result is left unchecked here, since only the position matters at the exact end; the
    // step at 3.02 checks that the flight is over.
    coin.Update_LL();
    EXPECT_EQ(coin.m_Coin->GetPos(), (Vector2{100, 50})) << "exactly on the wallet point";
    At(3.02);
    EXPECT_FALSE(coin.Update_LL()) << "the flight has ended";
    EXPECT_EQ(coin.m_Coin->GetPos(), (Vector2{100, 50}));
}

TEST_F(CoinEffects, AStonedDayPointStartsOneEffectThatEndsWhenReleased)
{
    LevelController level;
    auto point = ElementBase::Make<ElementPoint>(Vector2{100, 100}, ElementBase::State::Constructed);
    auto skin = std::make_shared<Mirabon::Zovudedu::Skins::Day::SkinDayPnt>(point.get());
    // The effect reads the stoned flag through the point's skin, so the skin must be attached
    // before the flag is set.
    point->m_SkinBase = skin;
    skin->SetIsStoned(true);
    skin->SetIsStoned(true);
    auto effects = level.actionManager->GetActionsOfType<ActionPntIsStoned>();
    ASSERT_EQ(effects.size(), 1u) << "neither a second call nor the character skin adds another";
    EXPECT_TRUE(effects[0]->Update_LL());
    // Clearing the flag is enough: the effect notices it on its own next step, without being told
    // to stop.
    skin->SetIsStoned(false);
    EXPECT_FALSE(effects[0]->Update_LL());
}

} // namespace
