/*
 * Expands format strings with numbered items such as {0,8:F2}. FormatChecked walks the string,
 * ParseItem reads an item, Formatted picks a standard format or a custom pattern, and Pad applies
 * the width. Numbers mostly pass through Decimal, so rounding and layout work on decimal digits. A
 * bad item does not stop the walk: the first error is kept and fallback text is written.
 * WriteGeneral is a separate path that rounds a double to a wanted number of digits from its exact
 * value.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

namespace Platform::Core {

namespace {

// Bounds that keep a hostile format string (a translation file, say) from asking
// for gigabytes of padding.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxWidth = 100000;
constexpr int kMaxPrecision = 1000;

// A decimal number as significant digits and the position of the decimal point:
// value = 0.d1d2d3... x 10^point. No leading or trailing zeros; zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    // May be negative or larger than the digit count: 1200 is "12" with point 4, and 0.005 is "5"
    // with point -2.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the form the other helpers rely on, above all that no digits means zero. A dropped
// leading zero lowers the point, a trailing one does not: "0050" with point 4 becomes "5" with
// point 2, still 50.
void Normalise(Decimal& d)
{
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') {
        ++lead;
    }
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    // Zero gets one fixed point, so that IntegerDigits does not write zeros for a leftover one.
    if (d.digits.empty()) {
        d.point = 0;
    }
}

Decimal FromUnsigned(std::uint64_t v, bool negative)
{
    Decimal d;
    d.negative = negative;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    d.digits.assign(buf, end);
    // Taken before the trailing zeros go, so 1200 keeps point 4 with the digits "12".
    d.point = static_cast<int>(d.digits.size());
    Normalise(d);
    return d;
}

Decimal FromSigned(std::int64_t v)
{
    // The magnitude of INT64_MIN does not fit an int64.
    const std::uint64_t mag = v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return FromUnsigned(mag, v < 0);
}

// The shortest digits that read back as the same value (float or double).
Decimal FromFloating(double v, bool isFloat)
{
    Decimal d;
    d.negative = std::signbit(v);
    char buf[64];
    // A float has to be converted as a float: widened to double, 0.1f would give
    // 0.10000000149011612 instead of 0.1.
    std::to_chars_result r =
        isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    // Needs a finite value: the text of an infinity or NaN has no exponent, and the callers deal
    // with those beforehand.
    const std::size_t e = s.find('e');
    const std::string_view mant = s.substr(0, e);
    int exp10 = 0;
    // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
    // read.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
    // Skips the minus and the point; the sign was taken from the value itself.
    for (char c : mant) {
        if (c >= '0' && c <= '9') {
            d.digits.push_back(c);
        }
    }
    // Scientific form has one digit before the point and Decimal has none: 1.5e+02 becomes "15"
    // with point 3.
    d.point = exp10 + 1;
    Normalise(d);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void RoundToDigits(Decimal& d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    // The value is then below a tenth of the last place shown and rounds to zero: 0.004 to one
    // place has point -2 and keeps -1 digits.
    if (keep < 0) {
        d.digits.clear();
        Normalise(d);
        return;
    }
    // The first dropped digit decides alone. With keep at 0 that is the leading digit, so 0.6 to
    // no places becomes 1 through the carry below.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The kept digits were all nines, or there were none, so a new leading 1 is needed: 9.96
        // to one place goes from "99" to "100" with point 2, which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            d.digits[static_cast<std::size_t>(i)] += 1;
        }
    }
    Normalise(d);
}

void RoundToFraction(Decimal& d, int fractionDigits)
{
    // The point counts the integer digits, so 12.345 to two places keeps 2 + 2 digits. For values
    // below 0.1 the point is negative and lowers the count.
    RoundToDigits(d, d.point + fractionDigits);
}

// Integer part digits (at least `minDigits`, "0" padded) and fraction digits
// (exactly `fractionDigits`).
std::string IntegerDigits(const Decimal& d, int minDigits)
{
    std::string out;
    // Positions past the stored digits are the trailing zeros Normalise removed. A point of 0 or
    // less yields nothing, so 0.5 shows a leading zero only if minDigits asks for it.
    for (int i = 0; i < d.point; ++i) {
        out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
    }
    if (static_cast<int>(out.size()) < minDigits) {
        out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
    }
    return out;
}

std::string FractionDigits(const Decimal& d, int fractionDigits)
{
    std::string out;
    for (int i = 0; i < fractionDigits; ++i) {
        // Negative for zeros directly after the point: 0.005 has point -2, so two zeros precede
        // the 5.
        const int idx = d.point + i;
        out.push_back(idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(idx)]
                                                                          : '0');
    }
    return out;
}

std::string Group(const std::string& intDigits)
{
    std::string out;
    const int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(intDigits[static_cast<std::size_t>(i)]);
        // Digits still to come; a comma follows when they form whole groups, so 1234567 gets one
        // after the 1 and one after the 4.
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) {
            out.push_back(',');
        }
    }
    return out;
}

// The sign is dropped when the rounded value shows only zeros: "-0.00" helps nobody.
std::string Signed(const Decimal& d, std::string body)
{
    return d.negative && !d.IsZero() ? "-" + body : body;
}

std::string Fixed(Decimal d, int precision, bool grouped)
{
    // Has to come before Signed, which drops the minus by looking at the rounded digits: -0.004 to
    // two places prints 0.00.
    RoundToFraction(d, precision);
    std::string intPart = IntegerDigits(d, 1);
    if (grouped) {
        intPart = Group(intPart);
    }
    std::string body = intPart;
    if (precision > 0) {
        body += '.';
        body += FractionDigits(d, precision);
    }
    return Signed(d, body);
}

std::string Exponent(int exp, int minDigits, char letter, bool plusSign)
{
    std::string out(1, letter);
    if (exp < 0) {
        out += '-';
    } else if (plusSign) {
        out += '+';
    }
    std::string digits = std::to_string(std::abs(exp));
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    return out + digits;
}

std::string Scientific(Decimal d, int precision, char letter)
{
    // One digit stands before the point, hence one more than the precision.
    RoundToDigits(d, precision + 1);
    std::string body;
    body.push_back(d.IsZero() ? '0' : d.digits[0]);
    if (precision > 0) {
        body += '.';
        for (int i = 1; i <= precision; ++i) {
            body.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
        }
    }
    // The point is one above the scientific exponent: 150 has point 3 and prints E+002. Zero has
    // no leading digit to count from and takes exponent 0.
    body += Exponent(d.IsZero() ? 0 : d.point - 1, 3, letter, true);
    return Signed(d, body);
}

// General form: fixed notation unless the exponent is large or very small.
std::string General(Decimal d, int significant, int threshold, char letter)
{
    // A count of 0 means that the digits stay as they are.
    if (significant > 0) {
        RoundToDigits(d, significant);
    }
    if (d.IsZero()) {
        return "0";
    }
    std::string body;
    // 0.0001 has point -3 and stays in fixed notation; 0.00001 has point -4 and becomes 1E-05.
    if (d.point > threshold || d.point < -3) {
        body.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            body += '.';
            body.append(d.digits, 1);
        }
        body += Exponent(d.point - 1, 2, letter == 'g' ? 'e' : 'E', true);
    } else {
        // Digits that lie past the point: 12.345 has 5 - 2 = 3 and 0.005 has 1 + 2 = 3. Whole
        // numbers such as 1200 come out negative and are raised to 0.
        const int fraction = std::max(0, static_cast<int>(d.digits.size()) - d.point);
        body = IntegerDigits(d, 1);
        if (fraction > 0) {
            body += '.';
            body += FractionDigits(d, fraction);
        }
    }
    return Signed(d, body);
}

std::string Hex(std::uint64_t bits, int width, int precision, bool upper)
{
    // Shifting a 64-bit value by 64 is undefined, so full width is a case of its own. The mask
    // removes sign extension: -1 at width 8 gives FF, not sixteen Fs.
    const std::uint64_t mask = width >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << width) - 1);
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, bits & mask, 16);
    (void)ec;
    std::string out(buf, end);
    if (upper) {
        std::transform(out.begin(), out.end(), out.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? char(c - 32) : c; });
    }
    // Precision is a minimum: short values gain leading zeros, long ones are not cut.
    if (static_cast<int>(out.size()) < precision) {
        out.insert(0, static_cast<std::size_t>(precision) - out.size(), '0');
    }
    return out;
}

// --- custom patterns ("0.00", "#,##0", "0%", "pos;neg;zero") ---

std::vector<std::string_view> SplitSections(std::string_view f)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\\') {
            // Steps over the escaped character, so an escaped semicolon or quote is neither a
            // separator nor the start of a quotation.
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    // Added even when empty, so the result has at least one section and Custom may read
    // sections[0].
    out.push_back(f.substr(start));
    return out;
}

// What a section asks for, counted before a character is written: the scaling, the rounding and
// the place of the first digit depend on the whole section.
struct Pattern {
    int intPlaceholders = 0;
    int minInt = 0;
    int fracPlaceholders = 0;
    int minFrac = 0;
    bool grouped = false;
    int scale = 0; // thousands divisions from commas before the point
    int percent = 0;
};

// First of two walks over a section. "#,##0.0#" gives four integer placeholders, grouping, one
// forced integer digit, two fraction placeholders and one forced fraction digit.
Pattern Analyse(std::string_view s)
{
    Pattern p;
    bool afterPoint = false;
    bool seenZeroInt = false;
    char quote = 0;
    int pendingCommas = 0; // commas after the last integer placeholder
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            }
            continue;
        }
        switch (c) {
        case '\\':
            ++i;
            break;
        case '\'':
        case '"':
            quote = c;
            break;
        case '0':
        case '#':
            if (afterPoint) {
                ++p.fracPlaceholders;
                if (c == '0') {
                    // The last 0 sets the minimum, so a # before it is forced as well: "0.#0"
                    // shows two fraction digits.
                    p.minFrac = p.fracPlaceholders;
                }
            } else {
                // A comma followed by another integer placeholder means grouping, while commas
                // after the last one scale: "#,##0" groups and "0,," divides by a million. Which
                // it is becomes known only here, at the next placeholder, or at the point or the
                // end.
                if (pendingCommas > 0 && p.intPlaceholders > 0) {
                    p.grouped = true;
                }
                pendingCommas = 0;
                ++p.intPlaceholders;
                if (c == '0') {
                    seenZeroInt = true;
                }
                // From the first 0 on, each integer placeholder forces a digit: "0##" shows at
                // least three, "##0" one.
                if (seenZeroInt) {
                    ++p.minInt;
                }
            }
            break;
        case '.':
            if (!afterPoint) {
                afterPoint = true;
                p.scale += pendingCommas;
                pendingCommas = 0;
            }
            break;
        case ',':
            if (!afterPoint && p.intPlaceholders > 0) {
                ++pendingCommas;
            }
            break;
        case '%':
            ++p.percent;
            break;
        default:
            break;
        }
    }
    if (!afterPoint) {
        p.scale += pendingCommas;
    }
    return p;
}

// Second walk over the section, for a value already scaled and rounded to it. Quotes and escapes
// must be read as in Analyse, otherwise the placeholders met here would not match those counted in
// p and digits would land in the wrong places.
std::string ApplyPattern(std::string_view s, const Pattern& p, const Decimal& d, bool withSign)
{
    const std::string intDigits = [&] {
        // Without a 0 placeholder a value below one has no integer digits, so "#.##" writes .5 for
        // 0.5.
        std::string digits = IntegerDigits(d, p.minInt);
        if (p.minInt == 0 && !digits.empty() && digits.find_first_not_of('0') == std::string::npos) {
            digits.clear();
        }
        return digits;
    }();
    std::string frac = FractionDigits(d, p.fracPlaceholders);
    // Drops zeros that only # placeholders would show: 1.5 in "0.0##" stays 1.5, while 2 keeps one
    // zero and gives 2.0.
    while (static_cast<int>(frac.size()) > p.minFrac && frac.back() == '0') {
        frac.pop_back();
    }
    const int len = static_cast<int>(intDigits.size());

    std::string out;
    if (withSign) {
        out += '-';
    }
    auto emitDigit = [&](int pos /* from the right, 0 = units */) {
        out.push_back(intDigits[static_cast<std::size_t>(len - 1 - pos)]);
        // The comma goes after a digit with a multiple of three digits to its right; the units
        // digit gets none.
        if (p.grouped && pos > 0 && pos % 3 == 0) {
            out.push_back(',');
        }
    };
    int intSeen = 0;
    int fracSeen = 0;
    bool afterPoint = false;
    char quote = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out.push_back(c);
            }
            continue;
        }
        switch (c) {
        case '\\':
            if (i + 1 < s.size()) {
                out.push_back(s[++i]);
            }
            break;
        case '\'':
        case '"':
            quote = c;
            break;
        case '0':
        case '#':
            if (afterPoint) {
                if (fracSeen < static_cast<int>(frac.size())) {
                    out.push_back(frac[static_cast<std::size_t>(fracSeen)]);
                }
                ++fracSeen;
            } else {
                const int pos = p.intPlaceholders - 1 - intSeen;
                // The first placeholder also writes digits the pattern has no place for: 1234 in
                // "0" sends out 1, 2 and 3 before the 4. Literal text between later placeholders
                // therefore splits only the last digits.
                if (intSeen == 0) {
                    for (int q = len - 1; q > pos; --q) {
                        emitDigit(q);
                    }
                }
                // A placeholder to the left of the number's first digit writes nothing; forced
                // zeros are already part of intDigits.
                if (pos < len) {
                    emitDigit(pos);
                }
                ++intSeen;
            }
            break;
        case '.':
            if (!afterPoint) {
                afterPoint = true;
                // With no fraction digit left the point goes too: 3 in "0.##" prints 3.
                if (!frac.empty()) {
                    out.push_back('.');
                }
            } else {
                out.push_back(c);
            }
            break;
        // Commas did their work in Analyse; the grouping commas come from emitDigit.
        case ',':
            break;
        // A percent sign is written here like other text; its factor of 100 was applied in Custom.
        default:
            out.push_back(c);
            break;
        }
    }
    return out;
}

std::string Custom(const Decimal& value, std::string_view format)
{
    const std::vector<std::string_view> sections = SplitSections(format);
    std::string_view section = sections[0];
    bool signFromSection = false;
    // The second section supplies its own sign, so no minus is added to it. If it is empty, a
    // negative value uses the first section and gets the minus.
    if (value.negative && !value.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        signFromSection = true;
    }
    auto rounded = [&](std::string_view sec, Pattern& p) {
        p = Analyse(sec);
        Decimal d = value;
        // Zero has to keep point 0, otherwise a percent pattern would give it two integer zeros.
        if (!d.IsZero()) {
            // Scaling only moves the point: two places up for a percent sign, three down for a
            // scaling comma. 0.125 in "0.0%" goes from point 0 to 2 and prints 12.5%.
            d.point += 2 * p.percent - 3 * p.scale;
            RoundToFraction(d, p.fracPlaceholders);
        }
        return d;
    };
    Pattern p;
    Decimal d = rounded(section, p);
    // Also chosen when the value only rounds to zero in its first choice: 0.001 with
    // "0.00;-0.00;none" prints none. The value is then scaled and rounded anew, because the third
    // section has its own placeholders.
    if ((d.IsZero() || value.IsZero()) && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
        d = rounded(section, p);
        d.negative = false;
        signFromSection = true;
    }
    const bool withSign = !signFromSection && d.negative && !d.IsZero();
    return ApplyPattern(section, p, d, withSign);
}

// --- standard formats ---

struct Standard {
    char letter = 0;
    std::optional<int> precision;
};

// "F2", "X", "D3"...; anything else is a custom pattern. Precision beyond the bound
// counts as malformed.
std::optional<Standard> ParseStandard(std::string_view f, bool& malformed)
{
    malformed = false;
    if (f.empty() || !((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) {
        return std::nullopt;
    }
    // A letter followed by something other than digits is left to the custom patterns.
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') {
            return std::nullopt;
        }
    }
    Standard s;
    s.letter = f[0];
    if (f.size() > 1) {
        // At most four digits reach from_chars, so the number fits an int. Leading zeros count
        // towards the length: "F00002" is malformed.
        if (f.size() > 5) {
            malformed = true;
            return s;
        }
        int p = 0;
        std::from_chars(f.data() + 1, f.data() + f.size(), p);
        if (p > kMaxPrecision) {
            malformed = true;
            return s;
        }
        s.precision = p;
    }
    return s;
}

std::string PlainText(const FormatArg& v)
{
    switch (v.kind()) {
    case FormatArg::Kind::Null:
        return {};
    case FormatArg::Kind::Bool:
        return v.asSigned() ? "True" : "False";
    case FormatArg::Kind::Char:
    case FormatArg::Kind::String:
        return v.asText();
    case FormatArg::Kind::Signed:
        return Signed(FromSigned(v.asSigned()), IntegerDigits(FromSigned(v.asSigned()), 1));
    case FormatArg::Kind::Unsigned:
        return IntegerDigits(FromUnsigned(v.asUnsigned(), false), 1);
    case FormatArg::Kind::Float:
    case FormatArg::Kind::Double:
        break;
    }
    const double x = v.asDouble();
    if (std::isnan(x)) {
        return "NaN";
    }
    if (std::isinf(x)) {
        return x < 0 ? "-Infinity" : "Infinity";
    }
    const bool isFloat = v.kind() == FormatArg::Kind::Float;
    // Significant 0 keeps the shortest digits, and the threshold is the longest integer part still
    // written out: as a double, 123456789012345 stays as it is and 1e15 has point 16 and prints
    // 1E+15.
    return General(FromFloating(x, isFloat), 0, isFloat ? 7 : 15, 'G');
}

// The value's text for a format string, or none when the format does not suit it.
std::optional<std::string> Formatted(const FormatArg& v, std::string_view f)
{
    using K = FormatArg::Kind;
    const K kind = v.kind();
    // Arguments that are not numbers ignore the format string and do not count as an error.
    if (f.empty() || kind == K::Null || kind == K::Bool || kind == K::Char || kind == K::String) {
        return PlainText(v);
    }
    const bool integral = kind == K::Signed || kind == K::Unsigned;
    // Infinities and NaN have no digits, so they must leave before FromFloating looks for an
    // exponent.
    if (!integral && (std::isnan(v.asDouble()) || std::isinf(v.asDouble()))) {
        return PlainText(v);
    }
    const Decimal d = kind == K::Signed     ? FromSigned(v.asSigned())
                      : kind == K::Unsigned ? FromUnsigned(v.asUnsigned(), false)
                                            : FromFloating(v.asDouble(), kind == K::Float);
    bool malformed = false;
    const std::optional<Standard> s = ParseStandard(f, malformed);
    if (malformed) {
        return std::nullopt;
    }
    if (!s) {
        return Custom(d, f);
    }
    const int prec = s->precision.value_or(-1);
    switch (s->letter) {
    case 'D':
    case 'd':
        if (!integral) {
            return std::nullopt;
        }
        // For D the precision is the least number of digits, not counting the sign: -42 with D5
        // gives -00042.
        return Signed(d, IntegerDigits(d, std::max(prec, 1)));
    case 'X':
    case 'x': {
        if (!integral) {
            return std::nullopt;
        }
        // Negative numbers show their two's complement bits; Hex then cuts them to the argument's
        // own width.
        const std::uint64_t bits = kind == K::Signed ? static_cast<std::uint64_t>(v.asSigned()) : v.asUnsigned();
        return Hex(bits, v.bits(), std::max(prec, 0), s->letter == 'X');
    }
    case 'F':
    case 'f':
        return Fixed(d, prec < 0 ? 2 : prec, false);
    case 'N':
    case 'n':
        return Fixed(d, prec < 0 ? 2 : prec, true);
    case 'P':
    case 'p': {
        Decimal pct = d;
        // Times 100 by moving the point two places: 0.256 with P1 gives 25.6 %. Zero keeps its
        // fixed point.
        if (!pct.IsZero()) {
            pct.point += 2;
        }
        return Fixed(pct, prec < 0 ? 2 : prec, true) + " %";
    }
    case 'E':
    case 'e':
        return Scientific(d, prec < 0 ? 6 : prec, s->letter);
    case 'G':
    case 'g': {
        if (integral && prec <= 0) {
            return PlainText(v);
        }
        // d holds the shortest digits, which are rounded already; rounding them again could differ
        // from rounding the value itself, so this case starts over from the double.
        if (!integral && prec > 0) {
            std::string out;
            AppendGeneral(out, v.asDouble(), prec, s->letter == 'g' ? 'e' : 'E');
            return out;
        }
        // A positive precision here belongs to an integer and is both the digit count and the
        // threshold: 12345 with G2 gives 1.2E+04.
        const int threshold = prec > 0 ? prec : (kind == K::Float ? 7 : 15);
        return General(d, std::max(prec, 0), threshold, s->letter);
    }
    case 'R':
    case 'r':
        if (integral) {
            return std::nullopt;
        }
        return General(d, 0, kind == K::Float ? 7 : 15, 'G');
    default:
        return std::nullopt;
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view f, std::size_t& j)
{
    while (j < f.size() && f[j] == ' ') {
        ++j;
    }
}

bool ReadNumber(std::string_view f, std::size_t& j, int limit, int& out)
{
    const std::size_t start = j;
    long long v = 0;
    while (j < f.size() && IsDigit(f[j])) {
        v = v * 10 + (f[j] - '0');
        // Checked after each digit, so even a very long run of digits cannot overflow v.
        if (v > limit) {
            return false;
        }
        ++j;
    }
    out = static_cast<int>(v);
    // False when there was no digit, so "{}" and "{0,}" are malformed.
    return j > start;
}

struct Item {
    int index = 0;
    // Negative for text aligned to the left, positive for the right, 0 for no padding.
    int width = 0;
    // A view into the format string, valid no longer than that string.
    std::string_view format;
    std::size_t end = 0; // one past the closing brace
};

// Parses the item whose "{" is at `start`; none when it is malformed.
std::optional<Item> ParseItem(std::string_view f, std::size_t start)
{
    Item item;
    std::size_t j = start + 1;
    if (!ReadNumber(f, j, kMaxIndex, item.index)) {
        return std::nullopt;
    }
    SkipSpaces(f, j);
    if (j < f.size() && f[j] == ',') {
        ++j;
        SkipSpaces(f, j);
        bool left = false;
        if (j < f.size() && f[j] == '-') {
            left = true;
            ++j;
        }
        if (!ReadNumber(f, j, kMaxWidth, item.width)) {
            return std::nullopt;
        }
        if (left) {
            item.width = -item.width;
        }
        SkipSpaces(f, j);
    }
    if (j < f.size() && f[j] == ':') {
        const std::size_t fmtStart = ++j;
        // The format runs to the first closing brace, quoted or not, and an opening brace inside
        // makes the item malformed; so a custom pattern cannot contain braces.
        while (j < f.size() && f[j] != '}') {
            if (f[j] == '{') {
                return std::nullopt;
            }
            ++j;
        }
        item.format = f.substr(fmtStart, j - fmtStart);
    }
    if (j >= f.size() || f[j] != '}') {
        return std::nullopt;
    }
    item.end = j + 1;
    return item;
}

void Pad(std::string& out, const std::string& text, int width)
{
    const int n = static_cast<int>(text.size());
    const int w = std::abs(width);
    // A positive width puts the spaces in front: "42" in width 5 gets three. Text longer than the
    // width goes out whole.
    if (w > n && width > 0) {
        out.append(static_cast<std::size_t>(w - n), ' ');
    }
    out += text;
    if (w > n && width < 0) {
        out.append(static_cast<std::size_t>(w - n), ' ');
    }
}

} // namespace

FormatOutcome FormatChecked(std::string_view f, std::span<const FormatArg> args)
{
    FormatOutcome result;
    std::string& out = result.text;
    out.reserve(f.size() + 16);
    auto fail = [&](std::string message) {
        // Keeps the first error; later ones are often its consequences.
        if (result.error.empty()) {
            result.error = std::move(message);
        }
    };
    std::size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        if (c == '{') {
            if (i + 1 < f.size() && f[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            const std::optional<Item> item = ParseItem(f, i);
            if (!item) {
                fail("Malformed format item at position " + std::to_string(i));
                // Writes just the brace and goes on behind it, so the rest of the bad item appears
                // as plain text: "{x}" comes out unchanged. Its closing brace then fails as
                // unmatched, but the first message stands.
                out += '{';
                ++i;
                continue;
            }
            if (item->index >= static_cast<int>(args.size())) {
                fail("Format item {" + std::to_string(item->index) + "} has no argument (" +
                     std::to_string(args.size()) + " given)");
                // The item stays visible in the output exactly as written, without padding.
                out.append(f.substr(i, item->end - i));
                i = item->end;
                continue;
            }
            const FormatArg& arg = args[static_cast<std::size_t>(item->index)];
            std::optional<std::string> text = Formatted(arg, item->format);
            if (!text) {
                fail("Format string '" + std::string(item->format) + "' does not suit argument " +
                     std::to_string(item->index));
                // An unsuitable format still shows the value, padded to the item's width like a
                // good one.
                text = PlainText(arg);
            }
            Pad(out, *text, item->width);
            i = item->end;
        } else if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            fail("Unmatched '}' at position " + std::to_string(i));
            out += '}';
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return result;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args)
{
    return FormatChecked(format, args).text;
}

std::string FormatValue(const FormatArg& value, std::string_view formatString)
{
    std::optional<std::string> text = Formatted(value, formatString);
    // A format that does not suit the value falls back to its plain text without a report;
    // FormatChecked is the way to learn of it.
    return text ? std::move(*text) : PlainText(value);
}

namespace {

// The digits and decimal exponent of to_chars' scientific form with `fractionDigits`
// after the point, rounded once from the exact binary value (exact ties to even).
// `digits` must hold fractionDigits + 1 characters; returns how many it holds.
int ScientificDigits(double value, int fractionDigits, char* digits, int& exponent)
{
    char sci[kMaxGeneralDigits + 32];
    const auto r = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, fractionDigits);
    const char* e = std::find(sci, r.ptr, 'e');
    int count = 0;
    for (const char* c = sci; c < e; ++c) {
        // Keeps the digits alone, so the sign of a negative value is not stored.
        if (*c >= '0' && *c <= '9') {
            digits[count++] = *c;
        }
    }
    exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
    return count;
}

// Whether the exact value lies halfway between two numbers of `significant` digits,
// i.e. its exact decimal expansion has exactly significant + 1 digits, the last a 5.
// A finite double is m * 2^e with m odd: for e < 0 it is m * 5^-e / 10^-e, whose digits
// are those of the odd m * 5^-e (ending in 5), so their count settles it; whole numbers
// and counts too close to call are read in full.
template <unsigned Base, std::size_t Count>
constexpr std::array<unsigned __int128, Count> Powers()
{
    std::array<unsigned __int128, Count> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < Count; ++i) {
        p[i] = p[i - 1] * Base;
    }
    return p;
}
// Count is one above the highest power, so these tables end at 5^27 and 10^37, which covers the
// bounds IsExactTie tests before reading them.
constexpr auto kPowersOfFive = Powers<5, 28>();
constexpr auto kPowersOfTen128 = Powers<10, 38>();

bool IsExactTie(double value, int significant)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    // Treats the 52 stored bits as a whole number, which moves the exponent down accordingly.
    // Subnormals have a fixed exponent and lack the hidden top bit that is added below for the
    // others.
    int e = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
    }
    const int zeros = std::countr_zero(m);
    // Makes m odd, as the digit count below requires: 2.5 becomes m = 5, e = -1. The value must
    // not be zero, whose shift by 64 would be undefined; WriteGeneral has returned by then.
    m >>= zeros;
    e += zeros;
    if (e >= 0 && e < 11) {
        // A whole number below 2^64: its own digits, trailing zeros aside.
        char text[24];
        const auto r = std::to_chars(text, text + sizeof text, m << e);
        const char* end = r.ptr;
        while (end > text + 1 && end[-1] == '0') {
            --end;
        }
        // 1250 leaves "125": for two significant digits that is one digit more, ending in 5, so it
        // is a tie.
        return end - text == significant + 1 && end[-1] == '5';
    }
    if (e < 0) {
        // m * 5^k has between 0.699k and 0.699k + 17 digits: most values are far off.
        const int k = -e;
        constexpr double kLog10Of5 = 0.69897000433601880479;
        if (k * kLog10Of5 > significant + 1 || k * kLog10Of5 + 17 < significant + 1) {
            return false;
        }
        if (k <= 27 && significant + 1 <= 37) {
            // Exactly, in 128 bits: m < 2^53 and 5^27 < 2^63.
            const unsigned __int128 n = m * kPowersOfFive[k];
            const unsigned __int128 low = kPowersOfTen128[significant];
            // True when n has exactly significant + 1 digits; its last is a 5, being an odd number
            // times a power of five. 0.125 to two digits gives n = 125, and 125 >= 100 and 12 <
            // 100 make it a tie.
            return n >= low && n / 10 < low;
        }
    }
    // Every significant digit of a finite double (at most 767).
    constexpr int kExactFractionDigits = 780;
    // One character more than the fraction digits, because ScientificDigits also stores the digit
    // before the point.
    std::string exact(static_cast<std::size_t>(std::max(kExactFractionDigits, significant) + 1), '0');
    int exponent = 0;
    ScientificDigits(value, std::max(kExactFractionDigits, significant), exact.data(), exponent);
    // Index significant is the first dropped digit: a tie needs a 5 there and nothing but zeros
    // after it.
    return exact[static_cast<std::size_t>(significant)] == '5' &&
           exact.find_first_not_of('0', static_cast<std::size_t>(significant) + 1) == std::string::npos;
}

// The digits of a value of a few mantissa bits (a float widened, most often)
// rounded to `significant` (at most 15) digits, exactly: the value is
// m * 5^k / 10^k, whose digits are those of the whole number m * 5^k. False
// when that number would not fit 128 bits or the value is whole.
constexpr auto kPowersOfFiveWide = Powers<5, 56>();
constexpr auto kPowersOfTenWide = Powers<10, 39>();
constexpr auto kFiveLimits = [] {
    std::array<unsigned __int128, 56> limits{};
    for (std::size_t k = 0; k < limits.size(); ++k) {
        // The largest m whose product with 5^k still fits 128 bits, so DigitsFromExact can test
        // for overflow with one comparison.
        limits[k] = ~static_cast<unsigned __int128>(0) / kPowersOfFiveWide[k];
    }
    return limits;
}();

bool DigitsFromExact(double magnitude, int significant, char* digits, int& count, int& exponent)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    // Subnormals lack the hidden top bit added below, and infinities and NaN have no digits.
    if (biased == 0 || biased == 0x7ff) {
        return false;
    }
    std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    int e = biased - 1075;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    const int k = -e;
    // A k of 0 or less is a whole number. The index is checked before the table is read. 0.1f
    // widened has m = 13421773 and k = 27 and fits; the double 0.1 has k = 55 with a 52-bit m and
    // is refused.
    if (k <= 0 || k >= static_cast<int>(kFiveLimits.size()) || m > kFiveLimits[static_cast<std::size_t>(k)]) {
        return false;
    }
    const unsigned __int128 n = static_cast<unsigned __int128>(m) * kPowersOfFiveWide[static_cast<std::size_t>(k)];
    // The digit count from the bit count, at most one short (log10 of 2 is just
    // above 1233 / 4096).
    const auto high = static_cast<std::uint64_t>(n >> 64);
    const int width = high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(n));
    int length = std::max(1, ((width - 1) * 1233 >> 12) + 1);
    // Corrects an estimate that may be one short: 999 and 1000 both have 10 bits and start at
    // length 3, and the comparison with 10^3 lifts 1000 to 4.
    while (length < static_cast<int>(kPowersOfTenWide.size()) &&
           n >= kPowersOfTenWide[static_cast<std::size_t>(length)]) {
        ++length;
    }
    std::uint64_t kept = 0;
    if (length <= significant) {
        kept = static_cast<std::uint64_t>(n);
    } else if (const int drop = length - significant; drop <= k && drop < 64) {
        // n / 10^drop is m * 5^(k - drop) / 2^drop: a shift, not a division.
        // Halves round away from zero.
        const unsigned __int128 scaled =
            static_cast<unsigned __int128>(m) * kPowersOfFiveWide[static_cast<std::size_t>(k - drop)];
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (drop - 1);
        // The low drop bits are the remainder, and reaching half of 2^drop rounds up. 0.375 to two
        // digits has m = 3, k = 3 and drop = 1: scaled is 75, the shift gives 37, the low bit
        // equals half, so 38 is kept.
        kept = static_cast<std::uint64_t>(scaled >> drop) + ((scaled & ((half << 1) - 1)) >= half ? 1 : 0);
    } else {
        // With more digits to drop than k, no whole power of five is left to shift, so this
        // divides. 1234567.5 to three digits has k = 1 and drops 5 of the 8 digits of 12345675.
        const unsigned __int128 unit = kPowersOfTenWide[static_cast<std::size_t>(length - significant)];
        const unsigned __int128 rest = n % unit;
        kept = static_cast<std::uint64_t>(n / unit) + (rest >= unit - rest ? 1 : 0);
    }
    const auto r = std::to_chars(digits, digits + 24, kept);
    count = static_cast<int>(r.ptr - digits);
    // The value is n / 10^k and n has length digits: 375 with k = 3 gives 3 - 1 - 3 = -1, the
    // exponent of 0.375.
    exponent = length - 1 - k;
    // 9.75 to one digit keeps 9 and rounds up to 10, one digit too many; cutting it to "1" and
    // raising the exponent keeps the value.
    if (count > std::min(length, significant)) {
        // Rounded up to the next power of ten.
        count = std::min(length, significant);
        ++exponent;
    }
    return true;
}

// The digits of a normal value rounded to `significant` (at most 15) digits,
// from its shortest text: false when that text lies too near a halfway point
// to tell. The shortest text is within half a unit in the last place of the
// value, below 0.12 units of the 15th digit, so rounding it rounds the value
// the same way unless its dropped digits lie within that of a half.
bool DigitsFromShortest(double magnitude, int significant, char* digits, int& count, int& exponent)
{
    char text[40];
    const auto r = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    const char* e = std::find(text, r.ptr, 'e');
    int n = 0;
    for (const char* c = text; c < e; ++c) {
        if (*c != '.') {
            digits[n++] = *c;
        }
    }
    exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
    // Nothing to round; count may then be lower than asked for.
    if (n <= significant) {
        count = n;
        return true;
    }
    // The first two dropped digits as hundredths of the last kept place, with a missing second one
    // read as 0.
    const int dropped = (digits[significant] - '0') * 10 + (significant + 1 < n ? digits[significant + 1] - '0' : 0);
    // The text may be off by almost 12 hundredths at 15 digits: just under 38 still stays below
    // 50, and 62 stays above it. Between those bounds the true value could lie on either side, so
    // the caller must use the exact digits.
    if (dropped > 37 && dropped < 62) {
        return false;
    }
    count = significant;
    if (dropped >= 62) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        // 9.997 to three digits turns "999" into "000"; the leading 1 and the raised exponent make
        // it 10.0.
        if (i < 0) {
            digits[0] = '1';
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    return true;
}

} // namespace

// Writes no terminator and returns the place after the last character. The caller provides the
// room, as AppendGeneral does.
char* WriteGeneral(char* out, double value, int significantDigits, char exponentLetter)
{
    char* p = out;
    if (std::isnan(value)) {
        return std::copy_n("NaN", 3, p);
    }
    if (std::isinf(value)) {
        return value < 0 ? std::copy_n("-Infinity", 9, p) : std::copy_n("Infinity", 8, p);
    }
    // Negative zero compares equal too and prints without a sign.
    if (value == 0.0) {
        *p++ = '0';
        return p;
    }
    // The digit buffer is sized for this range; a request for 0 digits is treated as 1.
    significantDigits = std::clamp(significantDigits, 1, kMaxGeneralDigits);
    // Whole numbers that fit the digits are their own text, and common.
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double limit = kPowersOfTen[std::min(significantDigits, 15)];
    // Below the limit a whole number has no more digits than asked for, so there is nothing to
    // round or to write with an exponent. The limit is at most 1e15, which fits the 64-bit cast.
    if (std::fabs(value) < limit && value == std::trunc(value)) {
        return std::to_chars(p, p + 24, static_cast<std::int64_t>(value)).ptr;
    }
    const bool negative = std::signbit(value);
    char digitBuffer[kMaxGeneralDigits + 2];
    int exponent = 0;
    int count = 0;
    // One rounding from the exact value. to_chars settles exact ties to even; the rest of
    // the formatter rounds them away from zero, and so does this writer. Most
    // values are read from their shortest text, which is much quicker to make.
    const bool quick = significantDigits <= 15 && std::fabs(value) >= std::numeric_limits<double>::min() &&
                       (DigitsFromExact(std::fabs(value), significantDigits, digitBuffer, count, exponent) ||
                        DigitsFromShortest(std::fabs(value), significantDigits, digitBuffer, count, exponent));
    // False for more than 15 digits, for subnormals that are not whole, and for texts too near a
    // halfway point; those cases need the exact value below.
    if (quick) {
        // The digits are rounded already.
    } else if (IsExactTie(value, significantDigits)) {
        // Fetches one digit more than wanted, which makes the digits exact, since a tie ends right
        // there. Its last digit is the 5 that is cut off, and raising the digit before it rounds
        // away from zero: "125" for two digits becomes "12", then "13".
        ScientificDigits(value, significantDigits, digitBuffer, exponent);
        count = significantDigits;
        int i = count - 1;
        while (i >= 0 && digitBuffer[i] == '9') {
            digitBuffer[i] = '0';
            --i;
        }
        if (i < 0) {
            digitBuffer[0] = '1';
            ++exponent;
        } else {
            ++digitBuffer[i];
        }
    } else {
        // Away from a tie both rounding rules agree, so to_chars may round. It counts digits after
        // the point, hence one less.
        count = ScientificDigits(value, significantDigits - 1, digitBuffer, exponent);
    }
    while (count > 1 && digitBuffer[count - 1] == '0') {
        --count;
    }
    const char* digits = digitBuffer;

    if (negative) {
        *p++ = '-';
    }
    // The same limits as in General, counted from the first digit: 0.0001 has exponent -4 and
    // stays fixed, 0.00001 has -5 and gets an exponent.
    if (exponent <= -5 || exponent >= significantDigits) {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            p = std::copy(digits + 1, digits + count, p);
        }
        *p++ = exponentLetter;
        *p++ = exponent < 0 ? '-' : '+';
        const int absExp = std::abs(exponent);
        // The exponent has at least two digits, as in 1E+05.
        if (absExp < 10) {
            *p++ = '0';
        }
        return std::to_chars(p, p + 4, absExp).ptr;
    }
    if (exponent >= 0) {
        // Trailing zeros were stripped from the digits, so the loop fills them in again: "12" with
        // exponent 3 writes 1200.
        const int intDigits = exponent + 1;
        for (int i = 0; i < intDigits; ++i) {
            *p++ = i < count ? digits[i] : '0';
        }
        if (count > intDigits) {
            *p++ = '.';
            p = std::copy(digits + intDigits, digits + count, p);
        }
        return p;
    }
    *p++ = '0';
    *p++ = '.';
    // An exponent of -3 needs two zeros after the point: "5" gives 0.005.
    p = std::fill_n(p, -exponent - 1, '0');
    return std::copy(digits, digits + count, p);
}

void AppendGeneral(std::string& out, double value, int significantDigits, char exponentLetter)
{
    // Besides the digits, the room has to cover a sign, the point, leading zeros and the exponent.
    char text[kMaxGeneralDigits + kGeneralTextRoom];
    out.append(text, WriteGeneral(text, value, significantDigits, exponentLetter));
}

} // namespace Platform::Core
