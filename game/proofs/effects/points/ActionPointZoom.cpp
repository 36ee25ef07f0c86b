/*
 * Drives a point's effect zoom through two eased parts, repeated until the complete time is over.
 * The constructor picks the timing for the kind, StartAction notes the time and the zoom to start
 * from, and each Update_LL computes the zoom from the clock alone, so uneven steps do not add up
 * errors. EndAction sets the final zoom, because the last step may fall short of it.
 */
#include "game/proofs/effects/points/ActionPointZoom.h"

#include "game/elements/kinds/ElementPoint.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Utilities::InterpolationUtility;

ActionPointZoom::ActionPointZoom(const std::shared_ptr<Core::Elements::ElementPoint>& point, FxType type)
    : element(point), m_FxType(type)
{
    switch (type) {
    case FxType::Creation:
        SetParameterFxTypeCreation();
        break;
    case FxType::Selected:
        SetParameterFxTypeSelected();
        break;
    case FxType::Custom:
        m_TimeLengthComplete = 1.0f;
        m_TimeLengthPart1 = 1.0f;
        m_TimeLengthPart2 = 1.0f;
        break;
    }
}

void ActionPointZoom::SetParameterFxTypeCreation()
{
    m_EquationPart1 = Equations::BounceEaseOut;
    m_EquationPart2 = Equations::BounceEaseOut;
    m_ZoomPart1 = {2.0f, 2.0f};
    m_ZoomPart2 = {1.0f, 1.0f};
    // The two parts add up to the complete time, so this kind plays one cycle; the selected kind
    // fits 100 cycles of 2 s into its 200 s.
    m_TimeLengthComplete = 1.0f;
    m_TimeLengthPart1 = 0.6f;
    m_TimeLengthPart2 = 0.4f;
}

void ActionPointZoom::SetParameterFxTypeSelected()
{
    m_EquationPart1 = Equations::BounceEaseOut;
    m_EquationPart2 = Equations::BounceEaseOut;
    m_ZoomPart1 = {2.0f, 2.0f};
    m_ZoomPart2 = {1.0f, 1.0f};
    m_TimeLengthComplete = 200.0f;
    m_TimeLengthPart1 = 1.0f;
    m_TimeLengthPart2 = 1.0f;
}

void ActionPointZoom::StartAction()
{
    m_StartTime = Platform::Core::Time::time();
    // A point still popping from an earlier zoom starts from where it stands.
    m_Zoom0 = element ? element->m_FxZoom : Vector2{1.0f, 1.0f};
}

bool ActionPointZoom::Update_LL()
{
    const float now = Platform::Core::Time::time();
    if (now > m_StartTime + m_TimeLengthComplete) {
        return false;
    }
    // Without a point the action still runs out its time.
    if (!element) {
        return true;
    }
    const float period = m_TimeLengthPart1 + m_TimeLengthPart2;
    const float elapsed = now - m_StartTime;
    // A zero period would make fmod give NaN, so t is then 0.
    const float t = period > 0.0f ? std::clamp(std::fmod(elapsed, period), 0.0f, period) : 0.0f;
    auto ease = [](Equations eq, float time, Vector2 from, Vector2 to, float length) {
        // Interpol takes a start and a change, not an end, hence the differences.
        return Vector2{InterpolationUtility::Interpol(eq, time, from.x, to.x - from.x, length),
                       InterpolationUtility::Interpol(eq, time, from.y, to.y - from.y, length)};
    };
    if (t < m_TimeLengthPart1) {
        element->m_FxZoom = ease(m_EquationPart1, t, m_Zoom0, m_ZoomPart1, m_TimeLengthPart1);
    } else {
        // Creation at 0.8 s elapsed: 0.2 s into the 0.4 s second part, on the way from 2 to 1.
        element->m_FxZoom = ease(m_EquationPart2, t - m_TimeLengthPart1, m_ZoomPart1, m_ZoomPart2, m_TimeLengthPart2);
    }
    return true;
}

void ActionPointZoom::EndAction()
{
    if (element) {
        element->m_FxZoom = m_ZoomPart2;
    }
}

} // namespace Mirabon::Zovudedu::Actions
