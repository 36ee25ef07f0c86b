/*
 * Produces local-time ticks from the system clock or from a test's source, and splits them for the
 * log. Now builds on NowTicks, so a replaced source reaches both.
 */
#include "game/foundation/logging/TimeTicker.h"

#include <chrono>
#include <ctime>

namespace Mirabon::Zovudedu::Logging {

namespace {

std::function<std::int64_t()>& Source()
{
    // Created on first use, so it is ready even for a caller that runs during static
    // initialisation.
    static std::function<std::int64_t()> source;
    return source;
}

// The local zone's offset from universal time at that instant, DST included.
std::int64_t LocalOffsetSeconds(std::time_t when)
{
    std::tm local{};
    if (!localtime_r(&when, &local)) {
        return 0;
    }
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

} // namespace

// For 129990000 ticks, seconds is 12 and millis is 12999 - 12 * 1000 = 999.
TimeTicker::Ticks::Ticks(std::int64_t ticks)
    : millis(ticks / 10000 - (ticks / 10000000) * 1000), seconds(ticks / 10000000)
{
}

std::int64_t TimeTicker::NowTicks()
{
    // A test's ticks are returned as they are, with no zone offset added.
    if (Source()) {
        return Source()();
    }
    const auto now = std::chrono::system_clock::now();
    const std::int64_t unixTicks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    return unixTicks + LocalOffsetSeconds(std::chrono::system_clock::to_time_t(now)) * 10000000;
}

TimeTicker::Ticks TimeTicker::Now()
{
    return Ticks(NowTicks());
}

void TimeTicker::SetTicksSourceForTesting(std::function<std::int64_t()> source)
{
    Source() = std::move(source);
}

} // namespace Mirabon::Zovudedu::Logging
