/*
 * Turns calendar fields into ticks and back, and reads and writes the text forms. Parse trims the
 * text, tries one grammar after another on a copy of the same reader, checks the fields and only
 * then counts ticks; the writers go the other way through ToCivil. Conversion between local time
 * and UTC asks the C library for the offset in force at the instant concerned, so it depends on
 * the time zone of the process.
 */
#include "platform/core/DateTime.h"

#include "platform/core/FormatException.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Platform::Core {

namespace {

constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;
// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kUnixEpochDays = 719'162;
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days since 1 January of year 1 (the proleptic Gregorian calendar).
std::int64_t DaysFromCivil(int year, int month, int day)
{
    // Counts the leap days of completed years: for 2025, y is 2024 and they come to 506 - 20 + 5 =
    // 491.
    const std::int64_t y = year - 1;
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + day - 1;
    // The table describes a common year, so from March on a leap year adds its own 29 February.
    if (month > 2 && IsLeap(year)) {
        ++days;
    }
    return days;
}

struct Civil {
    int year, month, day, hour, minute, second;
    std::int64_t fraction; // ticks within the second
};

// Expects ticks of zero or more, as the constructors enforce; below zero the remainders would turn
// negative and give fields outside their ranges.
Civil ToCivil(std::int64_t ticks)
{
    std::int64_t days = ticks / kTicksPerDay;
    std::int64_t rest = ticks % kTicksPerDay;
    Civil c{};
    c.fraction = rest % DateTime::kTicksPerSecond;
    std::int64_t seconds = rest / DateTime::kTicksPerSecond;
    c.hour = static_cast<int>(seconds / 3600);
    c.minute = static_cast<int>(seconds / 60 % 60);
    c.second = static_cast<int>(seconds % 60);
    // Whole 400-year cycles first, then years one by one (at most 400 steps).
    constexpr std::int64_t cycle = 146'097;
    // The leap pattern repeats after a cycle, so the walk may start at year 1, 401, 801 and so on.
    // 7 March 2025 is day 739,316: five cycles lead to 2001 and leave 8,831 days.
    c.year = 1 + static_cast<int>(days / cycle) * 400;
    days %= cycle;
    // From 2001, the 24 years to the end of 2024 take 8,766 of the 8,831 days. The 65 left pass
    // January and February and leave 6, hence 7 March.
    while (days >= (IsLeap(c.year) ? 366 : 365)) {
        days -= IsLeap(c.year) ? 366 : 365;
        ++c.year;
    }
    c.month = 1;
    while (days >= DaysInMonth(c.year, c.month)) {
        days -= DaysInMonth(c.year, c.month);
        ++c.month;
    }
    c.day = static_cast<int>(days) + 1;
    return c;
}

bool Valid(int year, int month, int day, int hour, int minute, int second)
{
    // The month must be tested before DaysInMonth, which uses it as a table index; the short
    // circuit keeps 0 or 13 away from the table.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second)
{
    return DaysFromCivil(year, month, day) * kTicksPerDay +
           (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * DateTime::kTicksPerSecond;
}

// The local zone's offset from UTC, in seconds, at a UTC instant.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks)
{
    // Moves the origin from year 1 to 1970, where time_t starts; earlier instants come out
    // negative.
    const auto seconds = static_cast<std::time_t>(utcTicks / DateTime::kTicksPerSecond - kUnixEpochDays * 86'400);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // An instant the library cannot convert is treated as if local time were UTC.
        return 0;
    }
    return local.tm_gmtoff;
}

// The offset at a local wall-clock time: the offset of the instant it names,
// found from a first guess and corrected once across a change of offset.
std::int64_t LocalOffsetAtLocal(std::int64_t localTicks)
{
    // Reads the local digits as if they were UTC. Two hours east, 16:05 local yields +2 h, and the
    // second lookup then asks at 14:05 UTC; the two answers differ only if the offset changes
    // between those instants.
    const std::int64_t guess = LocalOffsetAtUtc(localTicks);
    return LocalOffsetAtUtc(localTicks - guess * DateTime::kTicksPerSecond);
}

[[noreturn]] void Fail(std::string_view text)
{
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

// A cursor over the text with the small reads the three forms need.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool End() const { return at == text.size(); }
    bool Take(char c)
    {
        if (!End() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    // Between min and max digits.
    bool Number(int min, int max, int& value)
    {
        value = 0;
        int count = 0;
        // Stops at max even when more digits follow, so the caller's next Take refuses a longer
        // run: "20255-" reads 2025 and then fails on the dash.
        while (count < max && !End() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        return count >= min;
    }
    bool Word(std::string_view word)
    {
        // The cursor moves only on a match, so the next candidate word can be tried from the same
        // place.
        if (text.substr(at, word.size()) == word) {
            at += word.size();
            return true;
        }
        return false;
    }
};

struct Parsed {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    // Seconds east of UTC, when the text names an offset.
    bool hasOffset = false;
    std::int64_t offset = 0;
};

bool Time(Reader& r, Parsed& p)
{
    return r.Number(1, 2, p.hour) && r.Take(':') && r.Number(2, 2, p.minute) && r.Take(':') && r.Number(2, 2, p.second);
}

// Takes the reader by value, so a failed attempt leaves the caller's cursor at the start; p may be
// left partly filled.
bool RoundTrip(Reader r, Parsed& p)
{
    if (!(r.Number(4, 4, p.year) && r.Take('-') && r.Number(2, 2, p.month) && r.Take('-') && r.Number(2, 2, p.day) &&
          r.Take('T') && r.Number(2, 2, p.hour) && r.Take(':') && r.Number(2, 2, p.minute) && r.Take(':') &&
          r.Number(2, 2, p.second))) {
        return false;
    }
    if (r.Take('.')) {
        std::int64_t scale = DateTime::kTicksPerSecond;
        int digits = 0;
        while (!r.End() && std::isdigit(static_cast<unsigned char>(r.text[r.at])) && digits < 7) {
            // Each digit is worth a tenth of the one before it: ".5" gives 5,000,000 ticks and
            // ".1234567" gives 1,234,567. An eighth digit stays unread and fails the End test.
            scale /= 10;
            p.fraction += (r.text[r.at] - '0') * scale;
            ++r.at;
            ++digits;
        }
        if (digits == 0) {
            return false;
        }
    }
    if (r.Take('Z')) {
        p.kind = DateTimeKind::Utc;
    } else if (!r.End() && (r.text[r.at] == '+' || r.text[r.at] == '-')) {
        const bool negative = r.text[r.at] == '-';
        ++r.at;
        int hours = 0;
        int minutes = 0;
        if (!(r.Number(2, 2, hours) && r.Take(':') && r.Number(2, 2, minutes)) || hours > 14 || minutes > 59) {
            return false;
        }
        p.hasOffset = true;
        // The sign covers hours and minutes together: "-00:30" gives -1800 seconds.
        p.offset = (negative ? -1 : 1) * (hours * 3600 + minutes * 60);
    }
    return r.End();
}

bool HttpDate(Reader r, Parsed& p)
{
    bool day = false;
    for (const char* name : kDays) {
        // After a match the short circuit stops further reads. The name is matched as text and not
        // compared with the date.
        day = day || r.Word(name);
    }
    if (!day || !r.Take(',') || !r.Take(' ') || !r.Number(2, 2, p.day) || !r.Take(' ')) {
        return false;
    }
    // Month 0 stands for "not found yet", so p must arrive fresh: a month left by an earlier
    // attempt would end the loop before a name is read.
    for (std::size_t m = 0; m < kMonths.size() && p.month == 0; ++m) {
        if (r.Word(kMonths[m])) {
            p.month = static_cast<int>(m) + 1;
        }
    }
    if (p.month == 0 || !r.Take(' ') || !r.Number(4, 4, p.year) || !r.Take(' ') || !Time(r, p) || !r.Take(' ') ||
        !r.Word("GMT")) {
        return false;
    }
    p.kind = DateTimeKind::Utc;
    return r.End();
}

bool General(Reader r, Parsed& p)
{
    return r.Number(1, 2, p.month) && r.Take('/') && r.Number(1, 2, p.day) && r.Take('/') && r.Number(4, 4, p.year) &&
           r.Take(' ') && Time(r, p) && r.End();
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind)
{
    // The last day's index plus one day is the first tick past year 9999, which is excluded.
    if (ticks < 0 || ticks >= DaysFromCivil(10000 - 1, 12, 31) * kTicksPerDay + kTicksPerDay) {
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_Kind(kind)
{
    if (!Valid(year, month, day, hour, minute, second)) {
        throw std::out_of_range(
            "Year, Month, Day, Hour, Minute and Second parameters describe an un-representable DateTime.");
    }
    m_Ticks = TicksOf(year, month, day, hour, minute, second);
}

DateTime DateTime::UtcNow()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // The system clock's own unit varies by platform; the cast brings it to 100-nanosecond ticks
    // and drops any finer part.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(since);
    return {kUnixEpochDays * kTicksPerDay + ticks.count(), DateTimeKind::Utc};
}

DateTime DateTime::Parse(std::string_view text)
{
    std::string_view trimmed = text;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) {
        trimmed.remove_prefix(1);
    }
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) {
        trimmed.remove_suffix(1);
    }
    Parsed p;
    const Reader reader{trimmed};
    // A failed form may have stored some fields, so the next one starts from a new Parsed. The
    // order does not affect the result, as the forms already differ in their first characters:
    // four digits and a dash, a weekday name, or one or two digits and a slash.
    if (!RoundTrip(reader, p) && !HttpDate(reader, (p = Parsed{})) && !General(reader, (p = Parsed{}))) {
        Fail(text);
    }
    // The grammars check digit counts, not ranges: month 13 gets this far and is refused here,
    // before TicksOf would index a table with it.
    if (!Valid(p.year, p.month, p.day, p.hour, p.minute, p.second)) {
        Fail(text);
    }
    const std::int64_t ticks = TicksOf(p.year, p.month, p.day, p.hour, p.minute, p.second) + p.fraction;
    if (!p.hasOffset) {
        return {ticks, p.kind};
    }
    // Clocks east of UTC run ahead, so the offset is subtracted: 14:05:09+01:00 is 13:05:09 UTC.
    const std::int64_t utc = ticks - p.offset * kTicksPerSecond;
    // An offset can push a time on the first day of year 1 below tick zero; this reports it as a
    // format error.
    if (utc < 0) {
        Fail(text);
    }
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

std::string DateTime::ToRoundTripString() const
{
    const Civil c = ToCivil(m_Ticks);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, c.hour,
                  c.minute, c.second, static_cast<long long>(c.fraction));
    std::string text = buffer;
    if (m_Kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (m_Kind == DateTimeKind::Local) {
        // Uses the offset in force at this time, not today's, so summer and winter dates may show
        // different ones.
        const std::int64_t offset = LocalOffsetAtLocal(m_Ticks);
        // Splitting the signed value would lose the minus when the hours are zero: -1800 has to
        // print as -00:30.
        const std::int64_t magnitude = offset < 0 ? -offset : offset;
        std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                      static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60));
        text += buffer;
    }
    return text;
}

std::string DateTime::ToGeneralString() const
{
    const Civil c = ToCivil(m_Ticks);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, c.hour, c.minute,
                  c.second);
    return buffer;
}

DateTime DateTime::ToUniversalTime() const
{
    if (m_Kind == DateTimeKind::Utc) {
        return *this;
    }
    return {m_Ticks - LocalOffsetAtLocal(m_Ticks) * kTicksPerSecond, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const
{
    if (m_Kind == DateTimeKind::Local) {
        return *this;
    }
    return {m_Ticks + LocalOffsetAtUtc(m_Ticks) * kTicksPerSecond, DateTimeKind::Local};
}

DateTime DateTime::AddSeconds(double seconds) const
{
    // Rounds to the nearest tick; a sum outside the supported years makes the constructor throw.
    return {m_Ticks + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)), m_Kind};
}

} // namespace Platform::Core
