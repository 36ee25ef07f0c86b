#pragma once
// Base of the controls a pointer click reaches: a press and a release on the
// control's graphics (or on graphics of objects below it) make a click.

#include "platform/engine/Component.h"

namespace Platform::Ui {

class Selectable : public Engine::Component {
public:
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return m_Interactable && isActiveAndEnabled(); }

    // A click that the canvas delivered; ignored when not interactable.
    virtual void OnPointerClick() = 0;

private:
    bool m_Interactable = true;
};

} // namespace Platform::Ui
