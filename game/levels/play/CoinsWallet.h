#pragma once
// The coins of one attempt at a level, shown at the top left of the board. Coins
// earned while building are also booked in the undo history, so that undo takes
// them back. After a win the count-down drains the display at 10 coins a second.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Progression {
class ProgressionStatusManager;
}

namespace Mirabon::Zovudedu::Core::Levels {
struct MoveCoins;
class UndoManager;
}

namespace Mirabon::Zovudedu::Core::Coins {

class CoinsWallet {
public:
    using Vector2 = Platform::Core::Vector2;
    using Rect = Platform::Core::Rect;

    // Loads both pictures; the rectangles take their pixel sizes.
    CoinsWallet();

    void Init();
    // Where flying coins land, in reference-screen units: the centre of the coin
    // icon moved by (18, 29).
    Vector2 GetCoinsPos() const { return m_RectCoinTex.center() + Vector2{18.0f, 29.0f}; }
    // Also booked in the current board's undo history: to the move its history
    // names for goal points (a draw-on completing one names its own, see
    // AddCoinsFromLine below), else to the pending move.
    void AddCoinsFromPoint();
    // Gathered by the draw-on of that move of the history, which runs on after
    // the move is recorded and may outlive it on the board: booked to the move,
    // kept only while the move is on the board. No history: booked in the current
    // board's undo history as a point's coins are.
    void AddCoinsFromLine(Levels::UndoManager* history = nullptr,
                          const std::shared_ptr<Levels::MoveCoins>& move = nullptr);
    // With storeForUndo the coins are also booked in the current board's undo
    // history (redo gives coins back without booking them again).
    void AddCoins(int nb, bool storeForUndo);
    void RemoveCoins(int nb) { m_NbCoins -= nb; }
    void SetCoins(int nb) { m_NbCoins = nb; }
    int GetCoins() const { return m_NbCoins; }
    // Adds the wallet's coins to the registered progress record's total; nothing
    // without a registered manager or record. Coins gathered after it (a winning
    // stroke's draw-on still passing over its coins) go to the total as they
    // come, and the record is saved again.
    void AddCoinsToPlayer();
    // Starts the count-down once; a second call changes nothing.
    void StartAnimation();
    bool IsAnimationStarted() const { return m_WalletAnimStarted; }

    // The count-down, once per frame.
    void Update();
    // GUI pass: the background, the coin and "x {0}".
    void Draw() const;

    const Rect& RectCoinTex() const { return m_RectCoinTex; }
    const Rect& RectCoinBgTex() const { return m_RectCoinBgTex; }
    const Rect& RectCoinLabel() const { return m_RectCoinLabel; }

private:
    // Adds to the registered progress record's total; the manager, or none
    // without a manager or record.
    static Progression::ProgressionStatusManager* AddToRecord(int nb);
    // Booked to that move of the history, kept while it is on the board.
    void AddCoinsOfMove(int nb, Levels::UndoManager* history, const std::shared_ptr<Levels::MoveCoins>& move);

    int m_NbCoins = 0;
    bool m_PaidToPlayer = false;
    float m_CoinsWalletAnim = 0.0f;
    bool m_WalletAnimStarted = false;
    float m_WalletAnimStartTime = 0.0f;
    float m_WalletDecreaseSpeed = 10.0f;
    float m_WalletAnimDuration = 0.0f;
    Rect m_RectCoinTex;
    Rect m_RectCoinBgTex;
    Rect m_RectCoinLabel;
    std::shared_ptr<Platform::Render::Texture> m_TexCoin;
    std::shared_ptr<Platform::Render::Texture> m_TexCoinsBg;
    int m_CoinsFromPointValue = 20;
    int m_CoinsFromLineValue = 1;
    Vector2 m_RefPos{3.0f, 80.0f};
};

} // namespace Mirabon::Zovudedu::Core::Coins
