/*
 * Draws coin-look points on a black 256 pixel board and compares single pixels with the expected
 * fills, then checks rewards and cloning on the skins themselves. Each test that makes board
 * points sets the style first and reaches their skins through SkinOf. The class-wide proof flag,
 * the style and the random generator are shared state, so the order of calls inside a test
 * matters.
 */
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/tobrin/SkinTobrinPnt.h"
#include "game/elements/skins/vorrel/SkinVorrelPnt.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Skins;
using Mirabon::Zovudedu::Core::Coins::CoinsWallet;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::Tobrin::SkinTobrinPnt;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color32;
using Platform::Core::Vector2;
using Platform::Testing::Hex;
using Platform::Testing::RgbNear;
using State = ElementBase::State;

// One board unit per pixel at zoom 1, the board's centre in the middle.
struct CoinBoard : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    CoinBoard() : GuiDrawingFixture(256)
    {
        // A fixed seed makes the tints and the character picks repeat from run to run.
        Platform::Core::Random::InitState(7);
        // Half of the 256 pixel target: with zoom 1 a board position is then also its pixel
        // position, so a point at (60, 60) is read back with At(60, 60).
        GUIUtility::zoomPosition = {128, 128};
        GUIUtility::zoomFactor = 1.0f;
    }

    static std::shared_ptr<ElementPoint> Point(Vector2 at, State state)
    {
        auto p = ElementBase::Make<ElementPoint>(at, state);
        p->SetState(state, true);
        return p;
    }
    // The cast gives null when the point's skin is of another class; the drawing tests assert on
    // it before they go on.
    static std::shared_ptr<SkinTobrinPnt> SkinOf(const std::shared_ptr<ElementPoint>& p)
    {
        return std::dynamic_pointer_cast<SkinTobrinPnt>(p->GetSkinPnt());
    }
    static Color32 Expected(Platform::Core::Color c) { return Color32::FromColor(c); }
};

TEST_F(CoinBoard, InProofInputEveryPointIsADotInItsOwnTintAndTargetsAre64UnitCoins)
{
    SkinManager::Instance().SetStyle("Tobrin");
    auto a = Point({60, 60}, State::Starter);
    auto b = Point({110, 60}, State::Constructed);
    auto t = Point({128, 170}, State::Target);
    ASSERT_TRUE(SkinOf(a) && SkinOf(b) && SkinOf(t));
    // Both points ask for full size, so the dots seen below come from the class-wide flag and not
    // from a small form of their own.
    SkinOf(a)->SetMinimized(false);
    SkinOf(b)->SetMinimized(false);
    // One flag serves the whole class: the target is drawn with it on as well and must still come
    // out as a coin.
    SkinTobrinPnt::m_ForceMinimized = true;
    for (auto* p : {a.get(), b.get(), t.get()}) {
        p->Draw();
    }

    // The tint is held in floats, so it is converted to bytes before it is compared with pixels.
    const auto ca = Expected(SkinOf(a)->m_Color);
    const auto cb = Expected(SkinOf(b)->m_Color);
    EXPECT_NE(ca, cb) << "every coin-look point has its own tint";
    // The white dot "PointBlanc" in each point's tint, within 3 per channel.
    EXPECT_TRUE(RgbNear(At(60, 60), ca, 3)) << "the starter's dot";
    EXPECT_TRUE(RgbNear(At(110, 60), cb, 3)) << "the built point's dot";
    const Color32 black{0, 0, 0, 255};
    // Half of 13 is 6.5, so the dot ends near x 66 and the pixel at 69 must still be the black
    // board.
    EXPECT_TRUE(RgbNear(At(60 + 9, 60), black, 0)) << "a 13-unit dot";

    // The fills of "FacePieceBleu": the rim "#1565c0" and the star "#e3f2fd"; within
    // 6 per channel, for a 64-texel picture drawn 32 pixels wide.
    EXPECT_TRUE(RgbNear(At(128 + 28, 170), Hex("#1565c0"), 6)) << "the untinted blue coin's rim, 32 units out";
    // A 64-unit coin centred on 128 ends at x 160: the rim is read inside it at 156, the board
    // outside it at 163.
    EXPECT_TRUE(RgbNear(At(128 + 35, 170), black, 0)) << "a 64-unit coin";
    EXPECT_TRUE(RgbNear(At(128, 170), Hex("#e3f2fd"), 6)) << "the coin's light star";
}

TEST_F(CoinBoard, OutOfProofInputAFullSizePointShowsACharacterHead)
{
    SkinManager::Instance().SetStyle("Porte");
    auto a = Point({128, 128}, State::Constructed);
    auto skin = SkinOf(a);
    ASSERT_TRUE(skin) << "the door look's points are coin-look points";
    skin->SetMinimized(false);
    a->Draw();
    EXPECT_TRUE(skin->m_Done);
    ASSERT_TRUE(skin->m_SkinPic->m_CurrentPersonnage) << "a character is chosen at the first full-size draw";
    // Six pixels below the centre of the head, which is at (128, 128).
    const auto middle = At(128, 134);
    // Below the eyes, above the mouth: the character's body colour as the heads'
    // pictures fill it (within 4 per channel, for the scaling).
    const std::map<std::string, Color32> bodies{
        {"buisson", Hex("#4caf50")}, {"champignon", Hex("#e53935")}, {"chataigne", Hex("#8d5524")},
        {"citron", Hex("#fdd835")},  {"machoire", Hex("#b0bec5")},   {"oeil", Hex("#fafafa")},
        {"rouge", Hex("#d81b60")},   {"scarabe", Hex("#3949ab")},    {"trou", Hex("#37474f")}};
    const std::string& name = skin->m_SkinPic->m_CurrentPersonnage->m_name;
    ASSERT_TRUE(bodies.contains(name)) << name;
    EXPECT_TRUE(Platform::Testing::RgbNear(middle, bodies.at(name), 4)) << "the head of " << name;
    EXPECT_GT(At(128 + 20, 128).a + At(128 + 20, 128).r + At(128 + 20, 128).g, 0) << "60 units wide";
    // At zoom 1 SkinVorrelPnt::Draw halves its 120 units, so the head runs from x 98 to 158 and
    // the pixel at 168 lies outside it.
    EXPECT_EQ(At(128 + 40, 128).r + At(128 + 40, 128).g + At(128 + 40, 128).b, 0);
}

TEST_F(CoinBoard, ACompletedPointPaysOnceAndOnlyOnceDrawn)
{
    LevelController level;
    level.wallet = std::make_shared<CoinsWallet>();
    level.actionManager = std::make_shared<Mirabon::Zovudedu::Actions::ActionManager>();
    SkinManager::Instance().SetStyle("Tobrin");

    auto drawn = Point({100, 100}, State::Target);
    // The draw has to come before the completion: the reward depends on the point having been
    // drawn.
    drawn->Draw();
    drawn->SetState(State::TargetComplete, true);
    EXPECT_EQ(level.wallet->GetCoins(), 20);
    // Leaving the completed state and entering it again must not pay a second time.
    drawn->SetState(State::Target, true);
    drawn->SetState(State::TargetComplete, true);
    EXPECT_EQ(level.wallet->GetCoins(), 20) << "one reward per skin";

    auto never = Point({10, 10}, State::Target);
    never->SetState(State::TargetComplete, true);
    EXPECT_EQ(level.wallet->GetCoins(), 20) << "a point never drawn pays nothing";
    // Only the payment is held back; the undrawn point still changes to its completed picture.
    EXPECT_EQ(SkinOf(never)->m_TxtPnt, SkinTobrinPnt::m_TxtPntObjectifComplete);
}

TEST_F(CoinBoard, ClonesShowTheSameCharacterButTakeTheirOwnTint)
{
    SkinTobrinPnt source;
    // Constructed makes SetState_LL choose m_HeadEffraye, so the heads compared below were chosen
    // by a state.
    source.m_SkinPic->SetState(State::Constructed);
    auto clone = std::static_pointer_cast<SkinTobrinPnt>(source.Clone());
    EXPECT_NE(clone->m_Color, source.m_Color);
    // These compare pointers: source and clone must share the same character and head objects, not
    // equal copies.
    EXPECT_EQ(clone->m_SkinPic->m_CurrentPersonnage, source.m_SkinPic->m_CurrentPersonnage);
    EXPECT_EQ(clone->m_SkinPic->m_CurrentHead, source.m_SkinPic->m_CurrentHead);
}

} // namespace
