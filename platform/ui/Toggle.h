#pragma once
// An on/off control: a click flips it; every change of the on state raises the
// value-changed event with the new state. The optional graphic (a check mark) is
// enabled while the toggle is on. A toggle of a toggle group going on switches
// the group's other toggles off.

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

#include <memory>

namespace Platform::Ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    bool isOn() const { return m_IsOn; }
    // Raises the value-changed event when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Core::Event<bool>& onValueChanged() { return m_OnValueChanged; }

    const std::shared_ptr<Graphic>& graphic() const { return m_Graphic; }
    void SetGraphic(std::shared_ptr<Graphic> g);

    ToggleGroup* group() const { return m_Group.lock().get(); }
    // Leaves the old group and joins the new one (none: no group).
    void SetGroup(const std::shared_ptr<ToggleGroup>& group);

    void OnPointerClick() override;
    void OnDestroy() override;

private:
    void ShowGraphic() const;

    bool m_IsOn = true;
    std::shared_ptr<Graphic> m_Graphic;
    std::weak_ptr<ToggleGroup> m_Group;
    Core::Event<bool> m_OnValueChanged;
};

} // namespace Platform::Ui
