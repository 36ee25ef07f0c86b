#pragma once
// Upper-casing of UTF-8 text by the language-independent Unicode rules (ICU),
// so that accented letters change too ("isocèle" becomes "ISOCÈLE").

#include <string>
#include <string_view>

namespace Platform::Os {

std::string ToUpperInvariant(std::string_view text);
// Whether any code point is an upper-case letter (general category Lu), not
// only A to Z; invalid UTF-8 counts as none.
bool ContainsUpperCaseLetter(std::string_view text);

} // namespace Platform::Os
