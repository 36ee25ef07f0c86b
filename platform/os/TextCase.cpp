#include "platform/os/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Platform::Os {

std::string ToUpperInvariant(std::string_view text)
{
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toUpper(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

} // namespace Platform::Os
