/*
 * Both functions decode the UTF-8 into ICU's UTF-16 string and work on that, one mapping it to
 * upper case and encoding it back, the other testing the category of each character.
 */
#include "platform/os/TextCase.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Platform::Os {

std::string ToUpperInvariant(std::string_view text)
{
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The root locale keeps language-specific rules out: under Turkish rules "i" would become a
    // dotted capital.
    unicode.toUpper(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

bool ContainsUpperCaseLetter(std::string_view text)
{
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Steps by whole code points, since some take two UTF-16 units.
    for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
        if (u_charType(unicode.char32At(i)) == U_UPPERCASE_LETTER) {
            return true;
        }
    }
    return false;
}

} // namespace Platform::Os
