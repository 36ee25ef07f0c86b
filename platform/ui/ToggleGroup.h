#pragma once
// Keeps at most one of its toggles on: a toggle of the group switched on switches
// the others off. Without switch-off allowed, a click on the toggle that is on
// leaves it on.

#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace Platform::Ui {

class Toggle;

class ToggleGroup : public Engine::Component {
public:
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }

    void RegisterToggle(const std::shared_ptr<Toggle>& toggle);
    void UnregisterToggle(const Toggle* toggle);
    // The registered toggles, in the order they joined.
    std::vector<std::shared_ptr<Toggle>> Toggles() const;
    std::vector<std::shared_ptr<Toggle>> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    // Switches off every toggle but the one given (which the toggle calls when it goes on).
    void NotifyToggleOn(const Toggle* toggle);

private:
    std::vector<std::weak_ptr<Toggle>> m_Toggles;
    bool m_AllowSwitchOff = false;
};

} // namespace Platform::Ui
