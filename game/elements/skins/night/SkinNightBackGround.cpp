/*
 * Picks the night scene's three textures and works out where the goal bar goes, then hands over to
 * the placing and fade steps, which run after the textures are assigned.
 */
#include "game/elements/skins/night/SkinNightBackGround.h"

#include "game/foundation/display/ScreenManager.h"
#include "game/levels/banks/LevelManager.h"

#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

using Platform::Render::Texture;

void SkinNightBackGround::LoadBackGround()
{
    m_TexGoalBackGround = Texture::Load("Skin/Night/GoalBg");
    m_TexForeGround = Texture::Load("Skin/Night/PremierPlanNuit");
    const auto* levels = Core::Levels::LevelManager::Instance();
    // The pointer is null without a level manager or without a current chapter; both cases fall
    // back to the fixed night image.
    if (const auto chapter = levels != nullptr ? levels->currentChapter : nullptr) {
        m_TexBackGround = Texture::Load("Skin/Mirabon/Background/" + chapter->backgroundName);
    } else {
        m_TexBackGround = Texture::Load("Skin/Night/fondNuit");
    }
    if (m_TexGoalBackGround) {
        // On the bottom edge of the standard screen, 5 units lower than flush.
        const float w = static_cast<float>(m_TexGoalBackGround->width());
        const float h = static_cast<float>(m_TexGoalBackGround->height());
        const float screenHeight = Display::ScreenManager::GetScreenStandard().height;
        // A bar 100 high on a screen 768 high gets y = 768 - 100 + 5 = 673.
        m_RectGoalBackGround = Rect(0.0f, screenHeight - h + 5.0f, w, h);
    }
    PlaceForeGround();
    HandBackGroundToFade();
}

} // namespace Mirabon::Zovudedu::Skins::Nigth
