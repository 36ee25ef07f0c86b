/*
 * Orders two texts in three steps, each reached only when the one before finds no difference:
 * letters without case, then length, then case.
 */
#include "game/foundation/utilities/AlphabeticalComparer.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Utilities {

namespace {

// Folds ASCII letters only; the bytes of accented UTF-8 letters pass unchanged.
unsigned char Fold(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

int AlphabeticalComparer::DictionaryCompare(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Without the unsigned casts, bytes above 127 would sort before ASCII wherever char is
        // signed.
        const int d = Fold(static_cast<unsigned char>(a[i])) - Fold(static_cast<unsigned char>(b[i]));
        if (d != 0) {
            return Sign(d);
        }
    }
    // A text that is a prefix of the other sorts first, whatever the case: "car" comes before
    // "CARGO".
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    // Same letters: the first difference in case decides, lower case first.
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            // The folded texts are equal here, so the two bytes are the two cases of one letter:
            // "ab" against "aB" gives -1.
            const bool aLower = a[i] >= 'a' && a[i] <= 'z';
            return aLower ? -1 : 1;
        }
    }
    return 0;
}

} // namespace Mirabon::Zovudedu::Utilities
