#pragma once
// A pressable control with a click event.

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace Platform::Ui {

class Button : public Selectable {
public:
    Core::Event<>& onClick() { return m_OnClick; }

    void OnPointerClick() override
    {
        if (IsInteractable()) {
            m_OnClick.Invoke();
        }
    }

private:
    Core::Event<> m_OnClick;
};

} // namespace Platform::Ui
