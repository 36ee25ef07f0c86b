/*
 * Checks parsing, refusal, writing and the system clock reading of DateTime. Tests that touch
 * local time first create a LocalZone, which sets TZ for the whole process and restores it when
 * the test's scope ends, so the expected offsets do not depend on the machine. Expected values are
 * mostly built from one time, 7 March 2025 14:05:09, by adding ticks or seconds.
 */
#include "platform/core/DateTime.h"
#include "platform/core/FormatException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using Platform::Core::DateTime;
using Platform::Core::DateTimeKind;
using Platform::Core::FormatException;

namespace {

// A fixed local zone two hours east of UTC, put back afterwards.
struct LocalZone {
    // Stays empty when TZ was not set, so that the destructor knows to unset it instead of setting
    // an empty value.
    std::optional<std::string> saved;
    explicit LocalZone(const char* tz)
    {
        if (const char* old = std::getenv("TZ")) {
            // Copies the text, because the pointer from getenv may not outlive the setenv below.
            saved = old;
        }
        setenv("TZ", tz, 1);
        // Makes the C library take up the new TZ; the destructor does the same after restoring it.
        tzset();
    }
    ~LocalZone()
    {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
};

TEST(DateTime, ParsesTheThreeFormsWithTheirZones)
{
    // POSIX states what must be added to local time to reach UTC, so -2 means two hours east.
    const LocalZone zone("XYZ-2");
    const DateTime at(2025, 3, 7, 14, 5, 9);
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    const Case cases[] = {
        {"2025-03-07T14:05:09.1234567Z", DateTime(at.Ticks() + 1'234'567, DateTimeKind::Utc), DateTimeKind::Utc},
        {"2025-03-07T14:05:09Z", at, DateTimeKind::Utc},
        {"2025-03-07T14:05:09.5", DateTime(at.Ticks() + 5'000'000, DateTimeKind::Unspecified),
         DateTimeKind::Unspecified},
        // 13:05 UTC is 15:05 in a zone two hours east.
        {"2025-03-07T14:05:09.0000000+01:00", at.AddSeconds(3600), DateTimeKind::Local},
        {"2025-03-07T14:05:09-00:30", at.AddSeconds(2.5 * 3600), DateTimeKind::Local},
        {"Fri, 07 Mar 2025 14:05:09 GMT", at, DateTimeKind::Utc},
        {"03/07/2025 14:05:09", at, DateTimeKind::Unspecified},
        {" 3/7/2025 14:05:09 ", at, DateTimeKind::Unspecified},
        {"02/29/2024 00:00:00", DateTime(2024, 2, 29, 0, 0, 0), DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        const DateTime parsed = DateTime::Parse(c.text);
        // Ticks and kind are compared separately, because DateTime's own equality ignores the
        // kind.
        EXPECT_EQ(parsed.Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
    }
}

TEST(DateTime, RefusesTextsThatAreNoDate)
{
    // Some texts fail the grammar, such as a date without a time or junk after the Z. Others have
    // the right shape but name something that does not exist, such as month 13, hour 24 or 29
    // February 2025.
    for (const char* text :
         {"", "yesterday", "2025-03-07", "2025-13-07T14:05:09Z", "02/29/2025 10:00:00", "03/07/2025",
          "03/07/25 14:05:09", "07.03.2025 14:05:09", "2025-03-07T24:00:00Z", "2025-03-07T14:05:09+15:00",
          "Fri, 07 Mar 2025 14:05:09 PST", "2025-03-07T14:05:09Zjunk"}) {
        EXPECT_THROW(DateTime::Parse(text), FormatException) << '"' << text << '"';
    }
}

TEST(DateTime, WritesTheRoundTripAndGeneralForms)
{
    const LocalZone zone("XYZ-2");
    const DateTime at(2025, 3, 7, 14, 5, 9, DateTimeKind::Utc);
    EXPECT_EQ(at.ToRoundTripString(), "2025-03-07T14:05:09.0000000Z");
    // A single tick must appear in the seventh fraction digit, with the zeros before it kept.
    EXPECT_EQ(DateTime(at.Ticks() + 1, DateTimeKind::Unspecified).ToRoundTripString(), "2025-03-07T14:05:09.0000001");
    EXPECT_EQ(at.ToLocalTime().ToRoundTripString(), "2025-03-07T16:05:09.0000000+02:00");
    EXPECT_EQ(at.ToGeneralString(), "03/07/2025 14:05:09");
    EXPECT_EQ(DateTime(1, 1, 1, 0, 0, 0).ToGeneralString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).ToRoundTripString(), "9999-12-31T23:59:59.0000000");

    // Each written form reads back as the same instant.
    for (const DateTime& value : {at, at.ToLocalTime(), DateTime(at.Ticks() + 1234, DateTimeKind::Unspecified)}) {
        // The local value is written with +02:00 and comes back as Local, since Parse turns an
        // offset into local time.
        const DateTime back = DateTime::Parse(value.ToRoundTripString());
        EXPECT_EQ(back.Ticks(), value.Ticks());
        EXPECT_EQ(back.Kind(), value.Kind());
    }
    EXPECT_EQ(at.ToLocalTime().ToUniversalTime().Ticks(), at.Ticks());
}

TEST(DateTime, UtcNowIsTheSystemClock)
{
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    const std::time_t unix = std::time(nullptr);
    const DateTime epoch(1970, 1, 1, 0, 0, 0);
    const double seconds = static_cast<double>(now.Ticks() - epoch.Ticks()) / DateTime::kTicksPerSecond;
    // The two clock readings are taken one after the other and time() drops the fraction, hence
    // the tolerance.
    EXPECT_NEAR(seconds, static_cast<double>(unix), 2.0);
}

} // namespace
