/*
 * Each click restarts the wait that Step checks.
 */
#include "accounts/views/ClickDebouncer.h"

#include "platform/core/Time.h"

namespace Mirabon::AccountServices::Profiles {

void ClickDebouncer::Click()
{
    m_LastClick = Platform::Core::Time::timeAsDouble();
}

void ClickDebouncer::Step(const std::function<void()>& action)
{
    // With a delay of 0.5, clicks at 1.0 and 1.3 run the action at 1.8; the small tolerance
    // absorbs rounding.
    if (m_LastClick && Platform::Core::Time::timeAsDouble() - *m_LastClick >= m_Delay - 1e-6) {
        // Cleared first, so a click made inside the action starts a new burst.
        m_LastClick.reset();
        action();
    }
}

} // namespace Mirabon::AccountServices::Profiles
