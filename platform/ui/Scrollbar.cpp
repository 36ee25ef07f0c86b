/*
 * Keeps a value and a size, both held to 0 .. 1, and turns them into anchors for the handle. Every
 * setter ends by placing the handle again where needed, but only a real change of value raises the
 * event.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

float Scrollbar::Snapped(float v) const
{
    v = std::clamp(v, 0.0f, 1.0f);
    // One step or none means no snapping, which also keeps the divisor above zero.
    if (m_NumberOfSteps > 1) {
        const float steps = static_cast<float>(m_NumberOfSteps - 1);
        v = std::nearbyint(v * steps) / steps;
    }
    return v;
}

void Scrollbar::SetValue(float v)
{
    const float snapped = Snapped(v);
    // Compared after snapping, so input that lands on the current step raises no event.
    if (snapped == m_Value) {
        return;
    }
    m_Value = snapped;
    PlaceHandle();
    m_OnValueChanged.Invoke(m_Value);
}

void Scrollbar::SetSize(float s)
{
    m_Size = std::clamp(s, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::SetNumberOfSteps(int n)
{
    m_NumberOfSteps = std::max(0, n);
    // Brings the current value onto the new steps, which may raise the event.
    SetValue(m_Value);
}

void Scrollbar::SetHandleRect(std::shared_ptr<RectTransform> handle)
{
    m_Handle = std::move(handle);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() const
{
    if (!m_Handle) {
        return;
    }
    // The handle's anchors span its part of the bar's height.
    const float bottom = (1.0f - m_Size) * m_Value;
    // Size 1/3 and value 0.5 give anchors from 1/3 to 2/3; at value 1 the handle's top meets the
    // bar's.
    m_Handle->Set({0.0f, bottom}, {1.0f, bottom + m_Size}, {0.0f, 0.0f}, {0.0f, 0.0f});
}

} // namespace Platform::Ui
