/*
 * Sets up the 60 degree marker without the base Init, so m_SnapRadius keeps its initial 10.
 */
#include "game/elements/angles/ElementAngle60.h"

namespace Mirabon::Zovudedu::Core::Elements {

void ElementAngle60::Init()
{
    m_AngleValue = 60.0f;
    m_TexOffset = {10.0f, 7.0f};
    LoadTexture(m_State == State::Contextible ? "Skin/Night/EltAngle/angle90rubis"
                                              : "Skin/Night/EltAngle/angle90rubisRuban");
    // Must follow LoadTexture, whose picture gives the sizes computed here.
    PostInit();
}

} // namespace Mirabon::Zovudedu::Core::Elements
