/*
 * Draws one textured ring whose size, angle and opacity all follow from the time since
 * StartAction, so no state builds up between frames. Update_LL and OnGUI test the same duration,
 * which lets an owner that only draws the ring learn from OnGUI when to drop it.
 */
#include "game/proofs/effects/points/ActionWhirlpool.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Gui::GUI;
using Utilities::GUIUtility;

ActionWhirlpool::ActionWhirlpool(Platform::Core::Vector2 centre) : m_Center(centre) {}

void ActionWhirlpool::StartAction()
{
    m_StartTime = Platform::Core::Time::time();
    m_Tex = Platform::Render::Texture::Load(TexturePath);
}

float ActionWhirlpool::Elapsed() const
{
    return Platform::Core::Time::time() - m_StartTime;
}

Platform::Core::Rect ActionWhirlpool::BoardRect(float t) const
{
    // Dividing by the board zoom cancels the enlargement on screen: at 0.5 s the side is 30 + 100
    // = 130 board units at zoom 1, but 65 at zoom 2.
    const float side = (m_StartSize + t * m_SpeedExpand) / GUIUtility::zoomFactor;
    return {m_Center.x - side * 0.5f, m_Center.y - side * 0.5f, side, side};
}

float ActionWhirlpool::Alpha(float t) const
{
    return Utilities::InterpolationUtility::QuadEaseInOut(t, 1.0f, -1.0f, m_Duration);
}

bool ActionWhirlpool::Update_LL()
{
    return Elapsed() < m_Duration;
}

bool ActionWhirlpool::OnGUI()
{
    const float t = Elapsed();
    if (t >= m_Duration) {
        return false;
    }
    if (!m_Tex) {
        m_Tex = Platform::Render::Texture::Load(TexturePath);
    }
    // Without its picture the ring still counts as running, so it lasts its normal time.
    if (!m_Tex) {
        return true;
    }
    const Platform::Core::Rect screen = GUIUtility::AdaptRealToScreen(BoardRect(t));
    // Matrix and colour are shared GUI state; both are put back below so that later drawing is
    // neither turned nor faded.
    const auto matrix = GUI::matrix();
    const auto colour = GUI::color();
    GUI::RotateAroundPivot(Angle(t), screen.center());
    GUI::SetColor({m_Color.r, m_Color.g, m_Color.b, m_Color.a * Alpha(t)});
    GUI::DrawTexture(screen, m_Tex);
    GUI::SetColor(colour);
    GUI::SetMatrix(matrix);
    return true;
}

} // namespace Mirabon::Zovudedu::Actions
