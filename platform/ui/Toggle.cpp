/*
 * Holds the on state and keeps the check graphic, the toggle group and the listeners in step with
 * it. Clicks end in the same setter that code uses, so both raise the same event.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform::Ui {

void Toggle::SetIsOn(bool on)
{
    if (m_IsOn == on) {
        return;
    }
    SetIsOnWithoutNotify(on);
    if (on) {
        // The group goes first: its other toggles are off, and their events raised, before this
        // one's listeners run.
        if (auto g = m_Group.lock()) {
            g->NotifyToggleOn(this);
        }
    }
    m_OnValueChanged.Invoke(on);
}

void Toggle::SetGroup(const std::shared_ptr<ToggleGroup>& group)
{
    if (auto old = m_Group.lock()) {
        old->UnregisterToggle(this);
    }
    m_Group = group;
    if (group) {
        // Needs the toggle to be owned by a shared pointer already.
        group->RegisterToggle(std::static_pointer_cast<Toggle>(shared_from_this()));
        // A toggle that joins while on takes over, switching the others off.
        if (m_IsOn) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::OnDestroy()
{
    if (auto g = m_Group.lock()) {
        g->UnregisterToggle(this);
    }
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
    if (!IsInteractable()) {
        return;
    }
    // Without switch-off allowed, a click cannot turn off the toggle that is on; SetIsOn(false)
    // still can.
    if (auto g = m_Group.lock(); g && m_IsOn && !g->allowSwitchOff()) {
        return;
    }
    SetIsOn(!m_IsOn);
}

} // namespace Platform::Ui
