#pragma once
// Fades a whole part of a canvas at once: everything drawn on this object and
// below it is drawn at the product of the alphas of the enabled canvas groups
// above it. Its input switch, when off, makes every control below refuse input.

#include "platform/engine/Component.h"

#include <algorithm>

namespace Platform::Ui {

class CanvasGroup : public Engine::Component {
public:
    float alpha() const { return m_Alpha; }
    void SetAlpha(float a) { m_Alpha = std::clamp(a, 0.0f, 1.0f); }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
};

} // namespace Platform::Ui
