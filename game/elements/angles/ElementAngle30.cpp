/*
 * Runs the base setup first, then puts a fixed 30 degrees over the measured angle.
 */
#include "game/elements/angles/ElementAngle30.h"

namespace Mirabon::Zovudedu::Core::Elements {

void ElementAngle30::Init()
{
    ElementAngleBase::Init();
    m_AngleValue = 30.0f;
    m_TexOffset = {9.0f, 8.0f};
    PostInit();
}

} // namespace Mirabon::Zovudedu::Core::Elements
