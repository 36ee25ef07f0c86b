#pragma once
// A vertical scroll bar: its value (0 at the bottom, 1 at the top) places the
// handle inside the bar, whose height is the size fraction of the bar's. With two
// or more steps the value snaps to the nearest of the evenly spaced steps.

#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Ui {

class RectTransform;

class Scrollbar : public Engine::Component {
public:
    float value() const { return m_Value; }
    // Clamps to 0 .. 1, snaps to the steps and raises the value-changed event on a change.
    void SetValue(float v);
    float size() const { return m_Size; }
    void SetSize(float s);
    int numberOfSteps() const { return m_NumberOfSteps; }
    void SetNumberOfSteps(int n);
    Core::Event<float>& onValueChanged() { return m_OnValueChanged; }

    const std::shared_ptr<RectTransform>& handleRect() const { return m_Handle; }
    void SetHandleRect(std::shared_ptr<RectTransform> handle);

private:
    float Snapped(float v) const;
    void PlaceHandle() const;

    float m_Value = 1.0f;
    float m_Size = 1.0f;
    int m_NumberOfSteps = 0;
    std::shared_ptr<RectTransform> m_Handle;
    Core::Event<float> m_OnValueChanged;
};

} // namespace Platform::Ui
