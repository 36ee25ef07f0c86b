#pragma once
// Time stamps of log lines: the local date and time counted from 1970-01-01
// 00:00:00 (no time zone), so they differ from Unix time by the zone's offset.

#include <cstdint>
#include <functional>

namespace Mirabon::Zovudedu::Logging {

class TimeTicker {
public:
    // A count of 100-nanosecond ticks split into whole seconds and the milliseconds left.
    struct Ticks {
        std::int64_t millis = 0;
        std::int64_t seconds = 0;

        Ticks() = default;
        explicit Ticks(std::int64_t ticks);
    };

    static Ticks Now();
    // Local time since the start, in 100-nanosecond ticks.
    static std::int64_t NowTicks();

    // Tests fix the clock; an empty function restores the real one.
    static void SetTicksSourceForTesting(std::function<std::int64_t()> source);
};

} // namespace Mirabon::Zovudedu::Logging
