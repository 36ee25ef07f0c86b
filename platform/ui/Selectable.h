#pragma once
// Base of the controls a pointer click reaches: a press and a release on the
// control's graphics (or on graphics of objects below it) make a click. A control
// under a canvas group whose input switch is off refuses input.

#include "platform/engine/Component.h"

namespace Platform::Ui {

class Selectable : public Engine::Component {
public:
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    // Interactable, enabled, on an active object, and no enabled canvas group
    // above it switches input off.
    bool IsInteractable() const;

    // A click that the canvas delivered; ignored when not interactable.
    virtual void OnPointerClick() = 0;

private:
    bool m_Interactable = true;
};

} // namespace Platform::Ui
