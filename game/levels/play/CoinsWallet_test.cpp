/*
 * Checks a level's coin count from three sides: the gains booked for undo, the timed count-down,
 * and payment into the player's saved total. The first case takes the wallet from a played board,
 * while the other two build wallets of their own. The count-down case steps the loop by hand in
 * eighths of a second, so its amounts follow from the number of frames.
 */
#include "game/levels/play/CoinsWallet.h"

#include "game/testing/LevelBoard.h"
#include "game/levels/play/UndoManager.h"

#include "libs/persistence/MemoryDataStorage.h"

#include "platform/testing/HeadlessWindow.h"

namespace Mirabon::Zovudedu::Core::Levels::Testing {
namespace {

using Coins::CoinsWallet;

// Registers during static initialisation, before any case runs; the constant exists only to
// trigger the call.
const bool g_Window = Platform::Testing::HeadlessWindow::Register();

TEST_F(LevelBoard, TwoGoalPointsAndThreeLineCoinsMakeFortyThreeBookedForUndo)
{
    auto& level = Play(LevelOf({}));
    CoinsWallet& wallet = *level.wallet;
    wallet.AddCoinsFromPoint();
    wallet.AddCoinsFromPoint();
    for (int i = 0; i < 3; ++i) {
        wallet.AddCoinsFromLine();
    }
    // A line coin is worth 1, as the payment case shows by going from 143 to 144, so each goal
    // point brings 20: 2 * 20 + 3 * 1 = 43.
    EXPECT_EQ(wallet.GetCoins(), 43);
    EXPECT_EQ(level.undoManager->CoinsGainSinceLastEvent(), 43);
    wallet.AddCoins(7, false);
    EXPECT_EQ(wallet.GetCoins(), 50);
    EXPECT_EQ(level.undoManager->CoinsGainSinceLastEvent(), 43) << "coins given back are not booked again";

    // The icon and label sit right of the anchor (3, 80); coins fly to the icon.
    EXPECT_FLOAT_EQ(wallet.RectCoinTex().x, 13.0f);
    EXPECT_FLOAT_EQ(wallet.RectCoinTex().y, 97.0f);
    EXPECT_GT(wallet.RectCoinTex().width, 0.0f) << "the coin picture is shipped";
    EXPECT_EQ(wallet.RectCoinLabel(), (Platform::Core::Rect{48.0f, 100.0f, 110.0f, 30.0f}));
    EXPECT_EQ(wallet.GetCoinsPos(), wallet.RectCoinTex().center() + Vector2(18.0f, 29.0f));
}

TEST_F(LevelBoard, TheCountDownDrainsTenCoinsASecondOnce)
{
    CoinsWallet wallet;
    wallet.SetCoins(25);
    wallet.StartAnimation();
    for (int frame = 0; frame < 8; ++frame) {
        loop->Step(0.125);
        wallet.Update();
    }
    EXPECT_EQ(wallet.GetCoins(), 15);
    wallet.StartAnimation();
    loop->Step(0.125);
    wallet.Update();
    // Nine steps make 1.125 s, which drains 11.25 of the 25 coins; the 13.75 left reads as 13.
    EXPECT_EQ(wallet.GetCoins(), 13) << "a second start does not restart the count-down";
    for (int frame = 0; frame < 11; ++frame) {
        loop->Step(0.125);
        wallet.Update();
    }
    EXPECT_EQ(wallet.GetCoins(), 0) << "25 coins in 2.5 s";
    for (int frame = 0; frame < 4; ++frame) {
        loop->Step(0.125);
        wallet.Update();
    }
    EXPECT_EQ(wallet.GetCoins(), 0);

    CoinsWallet empty;
    empty.StartAnimation();
    loop->Step(0.125);
    empty.Update();
    EXPECT_EQ(empty.GetCoins(), 0) << "a zero-length count-down changes nothing";
    empty.Init();
    EXPECT_FALSE(empty.IsAnimationStarted());
}

TEST_F(LevelBoard, ThePlayersTotalTakesTheWalletsCoins)
{
    CoinsWallet wallet;
    wallet.SetCoins(43);
    wallet.AddCoinsToPlayer();  // no profile: nothing to pay into, no crash
    wallet.AddCoinsFromPoint(); // no board: nothing to book, no crash
    // The goal point above raised the count, so it is put back to 43 for the sum below: 100 + 43 =
    // 143.
    wallet.SetCoins(43);

    // Built only now, so that the first payment above runs without a profile.
    Progression::ProgressionStatusManager progress(std::make_shared<HLDN::Persistence::MemoryDataStorage>(), nullptr);
    progress.Initialize();
    progress.Status()->SetCoins(100);
    wallet.AddCoinsToPlayer();
    EXPECT_EQ(progress.Status()->Coins(), 143);
    EXPECT_EQ(wallet.GetCoins(), 43);
    wallet.AddCoinsFromLine();
    EXPECT_EQ(progress.Status()->Coins(), 144) << "a coin gathered after the payment is paid too";
    wallet.Init();
    wallet.AddCoinsFromLine();
    EXPECT_EQ(progress.Status()->Coins(), 144) << "a new attempt pays at its own win";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels::Testing
