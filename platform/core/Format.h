#pragma once
// Composite formatting in the design's form: "{0}", "{1,5}", "{0,-8:X2}", "{0:0.00}",
// "{{" and "}}" for literal braces. Standard numeric formats D, X, F, N, E, G, P, R
// and custom patterns ("0.00", "#,##0", "00%", sections split by ';') are supported.
// Numbers are written the same way whatever the machine's locale.
//
// A bad item never throws: an item that cannot be parsed, or whose index has no
// argument, is copied to the output as written ("{3}" stays "{3}"), and a format
// string that does not suit the value gives the value's plain text. FormatChecked
// reports the first such problem for callers that want to log it.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform::Core {

template <typename T>
concept HasToString = requires(const T& v)
{
    {
        v.ToString()
        } -> std::convertible_to<std::string>;
};

// One argument of a composite format; keeps the value's kind so that "X2" knows the
// integer width and "G" knows float from double.
class FormatArg {
public:
    enum class Kind { Null, Bool, Char, Signed, Unsigned, Float, Double, String };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : m_Kind(Kind::Bool), m_Signed(v ? 1 : 0) {}
    FormatArg(char v) : m_Kind(Kind::Char), m_Text(1, v) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) : m_Bits(static_cast<int>(sizeof(T) * 8))
    {
        if constexpr (std::is_signed_v<T>) {
            m_Kind = Kind::Signed;
            m_Signed = static_cast<std::int64_t>(v);
        } else {
            m_Kind = Kind::Unsigned;
            m_Unsigned = static_cast<std::uint64_t>(v);
        }
    }
    template <typename E>
    requires std::is_enum_v<E> FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}
    FormatArg(float v) : m_Kind(Kind::Float), m_Double(v) {}
    FormatArg(double v) : m_Kind(Kind::Double), m_Double(v) {}
    FormatArg(const char* v) : m_Kind(v ? Kind::String : Kind::Null), m_Text(v ? v : "") {}
    FormatArg(std::string_view v) : m_Kind(Kind::String), m_Text(v) {}
    FormatArg(const std::string& v) : m_Kind(Kind::String), m_Text(v) {}
    FormatArg(std::string&& v) : m_Kind(Kind::String), m_Text(std::move(v)) {}
    template <HasToString T>
    FormatArg(const T& v) : m_Kind(Kind::String), m_Text(v.ToString())
    {
    }

    Kind kind() const { return m_Kind; }
    int bits() const { return m_Bits; }
    std::int64_t asSigned() const { return m_Signed; }
    std::uint64_t asUnsigned() const { return m_Unsigned; }
    double asDouble() const { return m_Double; }
    const std::string& asText() const { return m_Text; }

private:
    Kind m_Kind = Kind::Null;
    int m_Bits = 0;
    std::int64_t m_Signed = 0;
    std::uint64_t m_Unsigned = 0;
    double m_Double = 0.0;
    std::string m_Text;
};

struct FormatOutcome {
    std::string text;
    std::string error; // empty when every item was well formed and had its argument
    bool ok() const { return error.empty(); }
};

FormatOutcome FormatChecked(std::string_view format, std::span<const FormatArg> args);
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

// One value with a format string, as the value's ToString(format) would write it.
// An unsuitable format string gives the plain text.
std::string FormatValue(const FormatArg& value, std::string_view formatString = {});

// The general number form with at most `significantDigits` significant digits, rounded
// once, correctly (to nearest, ties away from zero), from the value's exact binary value: "."
// as decimal point, no trailing zeros, scientific with `exponentLetter`, a sign and at
// least two exponent digits when the decimal exponent is below -4 or at least
// `significantDigits`. -0 is "0"; non-finite values give "NaN", "Infinity", "-Infinity".
// Digits below 1 count as 1 and above kMaxGeneralDigits as that.
inline constexpr int kMaxGeneralDigits = 1000;
void AppendGeneral(std::string& out, double value, int significantDigits, char exponentLetter = 'E');
// The same text written at `out`, which has room for significantDigits (at most
// kMaxGeneralDigits) + kGeneralTextRoom characters; returns the end of the text.
inline constexpr int kGeneralTextRoom = 32;
char* WriteGeneral(char* out, double value, int significantDigits, char exponentLetter = 'E');

template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

} // namespace Platform::Core
