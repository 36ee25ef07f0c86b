/*
 * Fixed tables of inputs and expected results pin down both directions of the number conversion.
 * The formatting tests run from double to text and cover digit count, exponent form and single
 * rounding. The parsing test runs from text to double, then checks float limits and the lenient
 * form. The cases are independent and share no state, so a row can be added without touching the
 * others.
 */
#include "game/foundation/json/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

using Mirabon::Zovudedu::Json::NumberText;
using Status = NumberText::Status;

TEST(NumberText, GeneralFormatAtEachPrecision)
{
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // 0.1f widened to double is about 0.10000000149, so 7 digits hide the single-precision error
    // while 15 and 17 show it. The switch to scientific follows the decimal exponent: 1234567 has
    // exponent 6, below 7 digits, and stays plain; 12345678 has exponent 7 and does not.
    const Case cases[] = {
        {static_cast<double>(0.1f), 7, "0.1"},
        {static_cast<double>(0.1f), 15, "0.100000001490116"},
        {static_cast<double>(0.1f), 17, "0.10000000149011612"},
        {12345678.0, 7, "1.234568E+07"},
        {1234567.0, 7, "1234567"},
        {9999999.5, 7, "1E+07"}, // rounding carries into the exponent
        {0.00001, 7, "1E-05"},
        {0.0001, 7, "0.0001"},
        {9.9999999999999999e-5, 15, "0.0001"}, // rounding carries into the exponent
        {0.000099999999999999, 15, "9.9999999999999E-05"},
        {-123.456, 2, "-1.2E+02"},
        {5.5, 1, "6"},
        {1e308 * 10, 15, "Infinity"},
        {-1e308 * 10, 15, "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), 15, "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::FormatGeneral(c.value, c.digits), c.text) << c.value << " G" << c.digits;
    }
}

TEST(NumberText, FifteenthDigitIsRoundedOnceFromTheExactValue)
{
    // The game's JSON writes numbers with this writer: rounding the shortest text again
    // would change the 15th digit of each.
    const std::pair<double, const char*> cases[] = {
        {-80887708.31451555, "-80887708.3145155"},    {7368909157.301905, "7368909157.3019"},
        {-4402591577535.685, "-4402591577535.68"},    {-73889903.56500745, "-73889903.5650074"},
        {1234567890123455.0, "1.23456789012346E+15"}, // an exact tie rounds away from zero
    };
    // For 7368909157.301905 the binary value lies just under the tie, so 15 digits end in ...30190
    // and the trailing zero is dropped; rounding the printed text again would give ...30191.
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText::FormatGeneral(value, 15), text) << value;
    }
}

TEST(NumberText, StrictDecimalParsing)
{
    struct Case {
        const char* text;
        Status status;
        double value;
    };
    // A zero mantissa stays zero whatever its exponent, so "0e99999999999" is no overflow.
    const Case cases[] = {
        {"1.5", Status::Ok, 1.5},
        {"-.5", Status::Ok, -0.5},
        {"+2.", Status::Ok, 2},
        {"1e3", Status::Ok, 1000},
        {"1E-400", Status::Ok, 0},
        {"1e400", Status::Overflow, std::numeric_limits<double>::infinity()},
        {"-1e400", Status::Overflow, -std::numeric_limits<double>::infinity()},
        {"0e99999999999", Status::Ok, 0},
        {"", Status::Malformed, 0},
        {"-", Status::Malformed, 0},
        {".", Status::Malformed, 0},
        {"+-1", Status::Malformed, 0},
        {"1e", Status::Malformed, 0},
        {"1.2.3", Status::Malformed, 0},
        {"inf", Status::Malformed, 0},
        {"nan", Status::Malformed, 0},
        {" 1", Status::Malformed, 0},
        {"0x10", Status::Malformed, 0},
    };
    for (const Case& c : cases) {
        double v = 0;
        EXPECT_EQ(NumberText::ParseDouble(c.text, v), c.status) << c.text;
        // Overflow also stores a value, the signed infinity, so it is compared too; after
        // Malformed the output is not checked.
        if (c.status != Status::Malformed) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    float f = 0;
    // 1e39 fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_EQ(NumberText::ParseFloat("1e39", f), Status::Overflow);
    EXPECT_EQ(NumberText::TryParseFloat("  2.5\t"), 2.5f);
    EXPECT_EQ(NumberText::TryParseFloat("abc"), std::nullopt);
    EXPECT_TRUE(std::isinf(*NumberText::TryParseFloat("-1e39")));
}

} // namespace
