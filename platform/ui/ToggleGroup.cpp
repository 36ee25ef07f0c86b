/*
 * Keeps weak references to its toggles, so it does not keep them alive, and switches the others
 * off when one reports that it went on.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Platform::Ui {

void ToggleGroup::RegisterToggle(const std::shared_ptr<Toggle>& toggle)
{
    // Removing it first keeps a toggle from being listed twice.
    UnregisterToggle(toggle.get());
    m_Toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(const Toggle* toggle)
{
    std::erase_if(m_Toggles, [toggle](const std::weak_ptr<Toggle>& t) {
        const auto held = t.lock();
        // Expired entries are swept out along with the one asked for.
        return !held || held.get() == toggle;
    });
}

std::vector<std::shared_ptr<Toggle>> ToggleGroup::Toggles() const
{
    std::vector<std::shared_ptr<Toggle>> out;
    for (const auto& t : m_Toggles) {
        // A destroyed toggle may still be held elsewhere, so a successful lock is not enough.
        if (auto held = t.lock(); held && !held->IsDestroyed()) {
            out.push_back(std::move(held));
        }
    }
    return out;
}

std::vector<std::shared_ptr<Toggle>> ToggleGroup::ActiveToggles() const
{
    auto all = Toggles();
    std::erase_if(all, [](const std::shared_ptr<Toggle>& t) { return !t->isOn(); });
    return all;
}

void ToggleGroup::NotifyToggleOn(const Toggle* toggle)
{
    // Runs over a copy that holds the toggles, because switching one off raises its event and a
    // listener may change the group meanwhile. Going off does not notify the group, so this does
    // not call itself again.
    for (const auto& t : Toggles()) {
        if (t.get() != toggle) {
            t->SetIsOn(false);
        }
    }
}

} // namespace Platform::Ui
