#pragma once
// A date and time of day in 100-nanosecond ticks from 1 January of year 1, with
// the zone it is counted in: UTC, the machine's local zone, or unspecified (the
// digits as written). Texts are read and written culture-independently.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Core {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    DateTime() = default;
    DateTime(std::int64_t ticks, DateTimeKind kind);
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();

    // Reads, with surrounding blanks allowed:
    //   the round-trip form  2025-03-07T14:05:09.1234567Z  (0 to 7 fraction digits;
    //                        "Z", an offset such as "+01:00", or no zone);
    //   the HTTP date        Fri, 07 Mar 2025 14:05:09 GMT;
    //   the general form     03/07/2025 14:05:09  (month/day/year, 24-hour clock).
    // "Z" and "GMT" give a UTC time; an offset gives that instant in local time;
    // no zone gives the digits as written, unspecified. Anything else throws
    // FormatException.
    static DateTime Parse(std::string_view text);

    // The round-trip form with seven fraction digits: "Z" for UTC, the local
    // zone's offset for a local time, nothing for an unspecified one.
    std::string ToRoundTripString() const;
    // "MM/dd/yyyy HH:mm:ss", no zone.
    std::string ToGeneralString() const;

    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    // An unspecified time is taken as local by the first and as UTC by the second.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime AddSeconds(double seconds) const;

    // Compared by ticks alone, whatever the zones.
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

} // namespace Platform::Core
