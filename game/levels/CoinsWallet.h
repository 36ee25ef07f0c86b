#pragma once
// The in-level coin wallet: where its coin icon is, and the reward of a completed
// point.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace Mirabon::Zovudedu::Core::Levels {

class CoinsWallet {
public:
    using Vector2 = Platform::Core::Vector2;

    // Screen pixels: the centre of the coin icon moved by (18, 29).
    Vector2 GetCoinsPos() const { return m_RectCoinTex.center() + Vector2{18.0f, 29.0f}; }
    void AddCoinsFromPoint() { m_Coins += m_CoinsFromPointValue; }

    Platform::Core::Rect m_RectCoinTex{0.0f, 0.0f, 64.0f, 64.0f};
    int m_CoinsFromPointValue = 1;
    // The coins of the level so far.
    int m_Coins = 0;
};

} // namespace Mirabon::Zovudedu::Core::Levels
