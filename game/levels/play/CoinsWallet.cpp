/*
 * Keeps and draws the coin count of one attempt, and routes gains by phase. Until AddCoinsToPlayer
 * finds a progress record, gains count here and can be booked in the undo history; after that they
 * also go straight to the record's total. StartAnimation and Update drain m_NbCoins itself, so the
 * payout has to come before the drain. Init returns the wallet to the first phase.
 */
#include "game/levels/play/CoinsWallet.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/play/UndoManager.h"

#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Core::Coins {

using Platform::Core::Time;
using Utilities::GUIUtility;

namespace {

// A missing picture counts as zero by zero, so the constructor can still lay out the rectangles;
// Draw skips that picture.
Platform::Core::Vector2 SizeOf(const std::shared_ptr<Platform::Render::Texture>& texture)
{
    return texture
               ? Platform::Core::Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
               : Platform::Core::Vector2{0.0f, 0.0f};
}

} // namespace

CoinsWallet::CoinsWallet()
    : m_TexCoin(Platform::Render::Texture::Load("Skin/Tobrin/piece")),
      m_TexCoinsBg(Platform::Render::Texture::Load("Images/Buttons/CoinsBg"))
{
    // m_RefPos is declared last but already has its value in the constructor's body. From (3, 80)
    // the coin goes to (13, 97) and the label to (48, 100).
    const Vector2 coin = SizeOf(m_TexCoin);
    const Vector2 background = SizeOf(m_TexCoinsBg);
    m_RectCoinTex = Rect(m_RefPos.x + 10.0f, m_RefPos.y + 17.0f, coin.x, coin.y);
    m_RectCoinBgTex = Rect(m_RefPos.x, m_RefPos.y, background.x, background.y);
    m_RectCoinLabel = Rect(m_RefPos.x + 45.0f, m_RefPos.y + 20.0f, 110.0f, 30.0f);
}

void CoinsWallet::Init()
{
    m_PaidToPlayer = false;
    m_WalletAnimStarted = false;
    m_NbCoins = 0;
    m_CoinsWalletAnim = 0.0f;
}

void CoinsWallet::AddCoins(int nb, bool storeForUndo)
{
    m_NbCoins += nb;
    // Once paid out, a gain is no longer booked for undo, even with storeForUndo set.
    if (m_PaidToPlayer) {
        if (auto* progress = AddToRecord(nb)) {
            progress->Save();
        }
        return;
    }
    if (!storeForUndo) {
        return;
    }
    const Levels::LevelController* level = Levels::LevelController::instance;
    if (level != nullptr && level->undoManager) {
        level->undoManager->AddCoinsGain(nb);
    }
}

void CoinsWallet::AddCoinsFromPoint()
{
    const Levels::LevelController* level = Levels::LevelController::instance;
    Levels::UndoManager* history = level != nullptr ? level->undoManager.get() : nullptr;
    AddCoinsOfMove(m_CoinsFromPointValue, history, history != nullptr ? history->m_PointMove : nullptr);
}

void CoinsWallet::AddCoinsFromLine(Levels::UndoManager* history, const std::shared_ptr<Levels::MoveCoins>& move)
{
    AddCoinsOfMove(m_CoinsFromLineValue, history, move);
}

void CoinsWallet::AddCoinsOfMove(int nb, Levels::UndoManager* history, const std::shared_ptr<Levels::MoveCoins>& move)
{
    // Both cases fall back to AddCoins, which picks the record or the current board's history
    // itself.
    if (m_PaidToPlayer || history == nullptr) {
        AddCoins(nb, true);
        return;
    }
    // The count rises only if the history accepts the gain, which keeps the two in step.
    if (history->AddCoinsGain(nb, move)) {
        m_NbCoins += nb;
    }
}

void CoinsWallet::AddCoinsToPlayer()
{
    // Without a record the flag stays false and later gains are still treated as unpaid. Each call
    // adds the whole count again.
    m_PaidToPlayer = AddToRecord(m_NbCoins) != nullptr;
}

Progression::ProgressionStatusManager* CoinsWallet::AddToRecord(int nb)
{
    auto* progress = Progression::ProgressionStatusManager::Instance();
    if (progress == nullptr || !progress->Status()) {
        return nullptr;
    }
    const auto& status = progress->Status();
    status->SetCoins(status->Coins() + nb);
    return progress;
}

void CoinsWallet::StartAnimation()
{
    if (m_WalletAnimStarted) {
        return;
    }
    m_WalletAnimStarted = true;
    m_CoinsWalletAnim = static_cast<float>(m_NbCoins);
    m_WalletAnimStartTime = Time::time();
    // 25 coins at 10 a second run for 2.5 seconds.
    m_WalletAnimDuration = static_cast<float>(m_NbCoins) / m_WalletDecreaseSpeed;
}

void CoinsWallet::Update()
{
    if (!m_WalletAnimStarted || Time::time() > m_WalletAnimStartTime + m_WalletAnimDuration) {
        return;
    }
    m_CoinsWalletAnim = std::max(m_CoinsWalletAnim - m_WalletDecreaseSpeed * Time::deltaTime(), 0.0f);
    // The float carries the fraction between frames: 25 coins after 0.04 seconds leave 24.6, shown
    // as 24. Draining the whole number instead would lose a full coin each frame.
    m_NbCoins = static_cast<int>(std::floor(m_CoinsWalletAnim));
}

void CoinsWallet::Draw() const
{
    using Platform::Gui::GUI;
    if (m_TexCoinsBg) {
        GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_RectCoinBgTex, false), m_TexCoinsBg);
    }
    if (m_TexCoin) {
        GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_RectCoinTex, false), m_TexCoin);
    }
    auto* fonts = Utilities::FontManager::Instance();
    if (fonts == nullptr) {
        return;
    }
    fonts->SetStyle("Slappy");
    fonts->GUILabel(GUIUtility::AdaptToScreenR(m_RectCoinLabel, false), Platform::Core::Format("x {0}", m_NbCoins),
                    Platform::Core::Color::black(), 2, Platform::Gui::TextAnchor::MiddleLeft, false, true);
    // The font manager is shared, so the style is put back for the next text drawn.
    fonts->SetDefaultStyle();
}

} // namespace Mirabon::Zovudedu::Core::Coins
