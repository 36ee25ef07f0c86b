/*
 * Loads the day pictures, but leaves the foreground's until DrawForeGround runs with the
 * background switched on.
 */
#include "game/elements/skins/day/SkinDayBackGround.h"

#include "game/foundation/utilities/GUIUtility.h"

#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Day {

using Platform::Render::Texture;

void SkinDayBackGround::LoadBackGround()
{
    m_TexGoalBackGround = Texture::Load("Skin/Night/GoalBg");
    m_TexForeGround = nullptr;
    m_ForeGroundPending = true;
    m_TexBackGround = Texture::Load("Skin/Night/fondJour");
    if (m_TexGoalBackGround) {
        const float w = static_cast<float>(m_TexGoalBackGround->width());
        const float h = static_cast<float>(m_TexGoalBackGround->height());
        // The bar's last 5 units hang below the frame: a picture 100 high in a frame of 768 starts
        // at 673.
        m_RectGoalBackGround = Rect(-10.0f, Utilities::GUIUtility::RefScreen.y - h + 5.0f, w, h);
    }
    HandBackGroundToFade();
}

void SkinDayBackGround::DrawForeGround()
{
    if (m_ForeGroundPending && m_DrawBackGround) {
        // Cleared before loading, so a picture that fails to load is not tried again every frame.
        m_ForeGroundPending = false;
        m_TexForeGround = Texture::Load("Skin/Night/PremierPlanJour");
        PlaceForeGround();
    }
    SkinBackGroundBase::DrawForeGround();
}

} // namespace Mirabon::Zovudedu::Skins::Day
