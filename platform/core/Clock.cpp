/*
 * Reports seconds on the monotonic steady clock since construction, so a change of the system time
 * cannot move it.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <thread>

namespace Platform::Core {

namespace {
double SteadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

RealClock::RealClock() : m_StartTicks(SteadySeconds()) {}

double RealClock::Now() const
{
    return SteadySeconds() - m_StartTicks;
}

void RealClock::WaitUntil(double seconds)
{
    const double remaining = seconds - Now();
    // A time already passed returns at once; otherwise the sleep may overrun a little.
    if (remaining > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
    }
}

} // namespace Platform::Core
