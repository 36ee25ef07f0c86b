#pragma once
// Element and piece ids are their parts followed by a count, built in one
// string: every element, crossing point and split piece is named this way.

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Mirabon::Zovudedu::Core::Elements {

// Into an existing string, whose storage it reuses; no part may lie in it.
inline void WriteNumberedId(std::string& id, std::initializer_list<std::string_view> parts, int count)
{
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    std::size_t size = static_cast<std::size_t>(end - digits);
    for (const std::string_view part : parts) {
        size += part.size();
    }
    id.clear();
    id.reserve(size);
    for (const std::string_view part : parts) {
        id.append(part);
    }
    id.append(digits, static_cast<std::size_t>(end - digits));
}

inline std::string NumberedId(std::initializer_list<std::string_view> parts, int count)
{
    std::string id;
    WriteNumberedId(id, parts, count);
    return id;
}

} // namespace Mirabon::Zovudedu::Core::Elements
