/*
 * Runs the base setup first, then puts a fixed 45 degrees over the measured angle.
 */
#include "game/elements/angles/ElementAngle45.h"

namespace Mirabon::Zovudedu::Core::Elements {

void ElementAngle45::Init()
{
    ElementAngleBase::Init();
    m_AngleValue = 45.0f;
    m_TexOffset = {5.0f, 5.0f};
    PostInit();
}

} // namespace Mirabon::Zovudedu::Core::Elements
