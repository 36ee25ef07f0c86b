#pragma once
// Turns a burst of clicks into one: the action runs once the delay has passed
// since the burst's last click, on the frame loop (Step each frame).

#include <functional>
#include <optional>

namespace Mirabon::AccountServices::Profiles {

class ClickDebouncer {
public:
    explicit ClickDebouncer(float delaySeconds) : m_Delay(delaySeconds) {}

    void Click();
    // Runs the action when the burst has settled.
    void Step(const std::function<void()>& action);
    bool Pending() const { return m_LastClick.has_value(); }
    void Cancel() { m_LastClick.reset(); }

private:
    float m_Delay;
    std::optional<double> m_LastClick;
};

} // namespace Mirabon::AccountServices::Profiles
