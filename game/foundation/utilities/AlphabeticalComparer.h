#pragma once
// Reverse alphabetical comparison of two values' texts: positive when the first
// sorts before the second. The order is a dictionary order, close to a
// culture-sensitive one: letters compare without case first, then lower case
// sorts before upper case, then the bytes decide.

#include "platform/core/Format.h"

#include <string>
#include <string_view>

namespace Mirabon::Zovudedu::Utilities {

class AlphabeticalComparer {
public:
    int Compare(std::string_view o1, std::string_view o2) const { return -DictionaryCompare(o1, o2); }

    template <typename A, typename B>
    int Compare(const A& o1, const B& o2) const
    {
        return Compare(std::string_view(Text(o1)), std::string_view(Text(o2)));
    }

    // Negative, 0 or positive as a sorts before, with or after b.
    static int DictionaryCompare(std::string_view a, std::string_view b);

    template <typename T>
    static std::string Text(const T& value)
    {
        return Platform::Core::FormatValue(Platform::Core::FormatArg(value));
    }
};

} // namespace Mirabon::Zovudedu::Utilities
