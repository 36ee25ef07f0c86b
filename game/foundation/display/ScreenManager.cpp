/*
 * Matches the device's width to height against a short table and answers with the standard screen
 * for the match. Awake fills the table, and DetectResolution, run there and on each Update, stores
 * the ratio and hands the resulting size to GUIUtility. The state is class-wide, so the rects can
 * be asked for before any component exists; the table is then empty and the size follows the
 * device.
 */
#include "game/foundation/display/ScreenManager.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "platform/core/StateReset.h"
#include "platform/screen/Screen.h"

#include <cmath>

namespace Mirabon::Zovudedu::Display {

using Platform::Screen::Screen;
using Utilities::GUIUtility;

Rect ScreenManager::GetScreenStandard()
{
    for (size_t i = 0; i < m_LRatio.size() && i < m_LScreen.size(); ++i) {
        if (m_LRatio[i] == m_Ratio) {
            return m_LScreen[i];
        }
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // No entry matched: keep 1024 wide and scale the height, so 2960 x 1440 gives 1024 / 2960 *
    // 1440 = 498.16.
    return {0.0f, 0.0f, 1024.0f, (1024.0f / w) * h};
}

Rect ScreenManager::GetScreenDevice()
{
    m_ScreenDevice = {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return m_ScreenDevice;
}

Rect ScreenManager::GetScreenReal()
{
    m_ScreenReal = GUIUtility::AdaptScreenToReal(GetScreenDevice());
    return m_ScreenReal;
}

ScreenManager::RATIO ScreenManager::DetectScreenRatio()
{
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    for (size_t i = 0; i < m_LScreen.size() && i < m_LRatio.size(); ++i) {
        const Rect& r = m_LScreen[i];
        // The tolerance takes in near misses: 1366 x 768 is 1.7786 against 1.7778 for 16:9.
        if (std::fabs(r.width / r.height - aspect) <= 0.01f) {
            return m_LRatio[i];
        }
    }
    return RATIO::Unknown;
}

void ScreenManager::DetectResolution()
{
    // The ratio comes first because GetScreenStandard reads m_Ratio.
    m_Ratio = DetectScreenRatio();
    GUIUtility::SetIpadScreen(GetScreenStandard().size());
}

Vector2 ScreenManager::PixelToPctgScreen(Vector2 pos) const
{
    const Vector2 s = GetScreenStandard().size();
    return {pos.x / s.x, pos.y / s.y};
}

void ScreenManager::Awake()
{
    m_Inst = this;
    // The two lists are parallel: entry i of one belongs to entry i of the other, so push in the
    // same order.
    m_LRatio.push_back(RATIO::W4H3);
    m_LRatio.push_back(RATIO::W16H9);
    m_LRatio.push_back(RATIO::W16H10);
    m_LScreen.push_back(m_ScreenRct_4I3);
    m_LScreen.push_back(m_ScreenRct_16I9);
    m_LScreen.push_back(m_ScreenRct_16I10);
    DetectResolution();
    GUIUtility::zoomPosition = GetScreenStandard().center();
}

void ScreenManager::Update()
{
    DetectResolution();
}

void ScreenManager::OnDestroy()
{
    // A manager destroyed after a newer one took over leaves the newer registration in place.
    if (m_Inst == this) {
        m_Inst = nullptr;
    }
}

void ScreenManager::ResetStatics()
{
    m_Inst = nullptr;
    m_Ratio = RATIO::W4H3;
    m_ScreenReal = {};
    m_ScreenDevice = {};
    m_LRatio.clear();
    m_LScreen.clear();
}

} // namespace Mirabon::Zovudedu::Display

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Display::ScreenManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Display::ScreenManager::ResetStatics(); });
} // namespace
