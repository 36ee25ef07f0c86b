/*
 * Keeps a beam's run time and colour; an abort is final, since StartAction does not clear it.
 */
#include "game/proofs/effects/ActionThunder.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Actions {

ActionThunder::Color ActionThunder::GetColorRGBFromHSV(const Utilities::HSV& hsv, float value)
{
    // For example, hue 10 and saturation -50 become hue -22 and saturation 150.
    const Utilities::HSV tint(hsv.s >= 0.0f ? hsv.h + 32.0f : hsv.h - 32.0f, (hsv.s + 100.0f) * 3.0f, 0.0f);
    return tint.ComputeRGB(value);
}

void ActionThunder::StartAction()
{
    m_StartTime = Platform::Core::Time::time();
    m_DoAction = true;
}

bool ActionThunder::Update_LL()
{
    m_DoAction = !m_Aborted && (m_Duration < 0.0f || Platform::Core::Time::time() - m_StartTime < m_Duration);
    return m_DoAction;
}

void ActionThunder::Abort()
{
    // A second abort does not reach the base class again.
    if (m_Aborted) {
        return;
    }
    m_Aborted = true;
    m_DoAction = false;
    ActionBase::Abort();
}

void ActionThunder::SetBeamTintColor(Color color, bool forceNewAlpha)
{
    // Unless a new alpha is forced, the held one wins: a colour with alpha 0.3 is stored with 1
    // while m_BeamAlpha is 1.
    if (forceNewAlpha) {
        m_BeamAlpha = color.a;
    } else {
        color.a = m_BeamAlpha;
    }
    m_BeamTintColor = color;
}

} // namespace Mirabon::Zovudedu::Actions
