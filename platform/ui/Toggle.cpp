#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace Platform::Ui {

void Toggle::SetIsOn(bool on)
{
    if (m_IsOn == on) {
        return;
    }
    SetIsOnWithoutNotify(on);
    m_OnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    m_IsOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(std::shared_ptr<Graphic> g)
{
    m_Graphic = std::move(g);
    ShowGraphic();
}

void Toggle::ShowGraphic() const
{
    if (m_Graphic) {
        m_Graphic->SetEnabled(m_IsOn);
    }
}

void Toggle::OnPointerClick()
{
    if (IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

} // namespace Platform::Ui
