#pragma once
// Numbers as text in the culture-independent form, whatever the machine's locale:
// the general format with a bounded number of significant digits ("0.1", "1E-05",
// "1E+20") and the decimal forms that the game's readers accept.

#include <optional>
#include <string>
#include <string_view>

namespace Mirabon::Zovudedu::Json {

class NumberText {
public:
    // The general format: at most `significantDigits` digits, "." as decimal
    // point, scientific with "E", a sign and at least two exponent digits when the
    // decimal exponent is below -4 or at least `significantDigits`. Integral
    // values have no decimal point; -0 is "0". Non-finite values give "NaN",
    // "Infinity" and "-Infinity".
    static std::string FormatGeneral(double value, int significantDigits);
    static void AppendGeneral(std::string& out, double value, int significantDigits);
    // The same text written at `out`, which has room for kGeneralRoom characters;
    // returns the end of the text.
    static constexpr int kGeneralRoom = 17 + 32;
    static char* WriteGeneral(char* out, double value, int significantDigits);

    // Decimal text: optional sign, digits with an optional "." (at least one digit
    // in all), optional exponent. Nothing else, no spaces. A magnitude beyond the
    // type's range is reported as overflow; one below it gives zero.
    enum class Status { Ok, Malformed, Overflow };
    static Status ParseDouble(std::string_view text, double& out);
    static Status ParseFloat(std::string_view text, float& out);

    // The lenient form used for numbers stored as text: surrounding spaces are
    // allowed and an out-of-range magnitude gives an infinity. None when it does
    // not parse.
    static std::optional<float> TryParseFloat(std::string_view text);
    static std::optional<double> TryParseDouble(std::string_view text);
};

} // namespace Mirabon::Zovudedu::Json
