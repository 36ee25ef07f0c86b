/*
 * Reads the wall clock, not a steady one, because event times must stay comparable after a
 * restart.
 */
#include "libs/analytics/amplitudeweb/AmplitudeEvent.h"

#include <chrono>

namespace Mirabon::Analytics::AmplitudeWeb {

std::int64_t AmplitudeEvent::Now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace Mirabon::Analytics::AmplitudeWeb
