/*
 * Converts numbers to decimal text and back without regard to the locale. Writing hands over to
 * the platform's general format with the digit count clamped to 1 to 17. Reading rests on
 * std::from_chars: the strict parsers demand that the whole text be one number and tell Malformed
 * from Overflow, and the lenient ones trim outer whitespace and fail only on malformed text.
 * ScanDecimal is consulted only after from_chars reports a value out of range.
 */
#include "game/foundation/json/NumberText.h"

#include "platform/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace Mirabon::Zovudedu::Json {

namespace {

// Checks the decimal grammar and tells on which side of 1 the magnitude lies, so
// that an out-of-range conversion can be told overflow from underflow.
bool ScanDecimal(std::string_view t, bool& bigMagnitude)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == '-' || t[i] == '+')) {
        ++i;
    }
    std::int64_t leadingIntDigits = 0; // integer digits after leading zeros
    std::int64_t leadingFracZeros = 0; // zeros after the point before the first other digit
    bool seenNonZero = false;
    std::size_t digits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') {
        if (t[i] != '0' || seenNonZero) {
            seenNonZero = true;
            ++leadingIntDigits;
        }
        ++i;
        ++digits;
    }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9') {
            if (!seenNonZero) {
                if (t[i] == '0') {
                    ++leadingFracZeros;
                } else {
                    seenNonZero = true;
                }
            }
            ++i;
            ++digits;
        }
    }
    // At least one digit is needed on either side of the point, so "." and "e5" are refused here.
    if (digits == 0) {
        return false;
    }
    std::int64_t exponent = 0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (t[i] == '-' || t[i] == '+')) {
            negative = t[i] == '-';
            ++i;
        }
        const std::size_t start = i;
        while (i < n && t[i] >= '0' && t[i] <= '9') {
            // The exponent stops growing once it reaches a billion, so it never exceeds 9999999999
            // and a very long exponent cannot overflow the integer. The remaining digits are still
            // consumed, as the check for trailing text needs.
            if (exponent < 1'000'000'000) {
                exponent = exponent * 10 + (t[i] - '0');
            }
            ++i;
        }
        if (i == start) {
            return false;
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    if (i != n) {
        return false;
    }
    // The sum places the value between 10^(magnitude - 1) and 10^magnitude. "1e400" gives 1 + 400
    // = 401, which is big; "0.001e-400" gives -2 - 400 = -402, which is small.
    const std::int64_t magnitude = (leadingIntDigits > 0 ? leadingIntDigits : -leadingFracZeros) + exponent;
    bigMagnitude = seenNonZero && magnitude > 0;
    return true;
}

template <class F>
NumberText::Status ParseStrict(std::string_view text, F& out)
{
    const bool negative = !text.empty() && text[0] == '-';
    std::string_view digits = text;
    // from_chars refuses a leading plus, so it is removed first. A second sign must be caught at
    // once, or "+-5" would pass as -5.
    if (!digits.empty() && digits[0] == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
            return NumberText::Status::Malformed;
        }
    }
    // from_chars takes the same decimal forms ("1.", ".5", "-.5", "1e5"); the letters
    // of "inf" and "nan" are refused here so that only decimal text passes.
    for (const char c : digits) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) {
            return NumberText::Status::Malformed;
        }
    }
    F value{};
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Success also requires that every character was used: for "1-2" from_chars stops after the 1
    // without an error.
    if (r.ec == std::errc() && r.ptr == digits.data() + digits.size()) {
        out = value;
        return NumberText::Status::Ok;
    }
    bool big = false;
    // An out-of-range report may concern only the front of the text. ScanDecimal checks all of it,
    // so "1e400-" is Malformed and not an overflow. On Malformed, out keeps its former value.
    if (r.ec != std::errc::result_out_of_range || !ScanDecimal(text, big)) {
        return NumberText::Status::Malformed;
    }
    if (big) {
        out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return NumberText::Status::Overflow;
    }
    // Underflow counts as success and keeps the sign: "-1e-400" gives -0.0.
    out = negative ? -F(0) : F(0);
    return NumberText::Status::Ok;
}

template <class F>
std::optional<F> TryParseLenient(std::string_view text)
{
    // A fixed set of characters, where std::isspace would follow the C locale. Only the ends are
    // trimmed, so "1 2" remains malformed.
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    F value{};
    const NumberText::Status s = ParseStrict(text, value);
    if (s == NumberText::Status::Malformed) {
        return std::nullopt;
    }
    return value; // an overflow already holds the infinity of its sign
}

} // namespace

void NumberText::AppendGeneral(std::string& out, double value, int significantDigits)
{
    Platform::Core::AppendGeneral(out, value, std::clamp(significantDigits, 1, 17));
}

char* NumberText::WriteGeneral(char* out, double value, int significantDigits)
{
    // The clamp bounds the digits at 17, the figure this assertion reckons with. The function gets
    // no buffer size, so the caller must supply the room.
    static_assert(kGeneralRoom >= 17 + Platform::Core::kGeneralTextRoom);
    return Platform::Core::WriteGeneral(out, value, std::clamp(significantDigits, 1, 17));
}

std::string NumberText::FormatGeneral(double value, int significantDigits)
{
    std::string out;
    AppendGeneral(out, value, significantDigits);
    return out;
}

NumberText::Status NumberText::ParseDouble(std::string_view text, double& out)
{
    return ParseStrict(text, out);
}
NumberText::Status NumberText::ParseFloat(std::string_view text, float& out)
{
    // Converts straight to float, so the float's own range applies: "1e39" overflows here but is
    // an ordinary double.
    return ParseStrict(text, out);
}

std::optional<float> NumberText::TryParseFloat(std::string_view text)
{
    return TryParseLenient<float>(text);
}
std::optional<double> NumberText::TryParseDouble(std::string_view text)
{
    return TryParseLenient<double>(text);
}

} // namespace Mirabon::Zovudedu::Json
