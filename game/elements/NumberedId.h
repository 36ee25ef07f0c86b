#pragma once
// Element and piece ids are their parts followed by a count, built in one
// string: every element, crossing point and split piece is named this way.

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Mirabon::Zovudedu::Core::Elements {

namespace NumberedIdDetail {

constexpr std::size_t kDigits = 16;
constexpr std::size_t kText = 128;

inline std::size_t PartsSize(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (const std::string_view part : parts) {
        size += part.size();
    }
    return size;
}

// The id into the buffer, when its parts leave room for the count; its length.
inline std::size_t Write(char (&text)[kText], std::initializer_list<std::string_view> parts, int count)
{
    char* at = text;
    for (const std::string_view part : parts) {
        if (!part.empty()) {
            std::memcpy(at, part.data(), part.size());
            at += part.size();
        }
    }
    return static_cast<std::size_t>(std::to_chars(at, text + kText, count).ptr - text);
}

// Part by part, for ids too long for the buffer.
inline std::string Build(std::initializer_list<std::string_view> parts, std::size_t size, int count)
{
    std::string built;
    built.reserve(size + kDigits);
    for (const std::string_view part : parts) {
        built.append(part);
    }
    char digits[kDigits];
    built.append(digits, std::to_chars(digits, digits + kDigits, count).ptr);
    return built;
}

} // namespace NumberedIdDetail

// The id is put together on the stack and copied once into the string, which
// grows at most once: appending part by part checks and copies each in turn.
inline std::string NumberedId(std::initializer_list<std::string_view> parts, int count)
{
    using namespace NumberedIdDetail;
    const std::size_t size = PartsSize(parts);
    if (size > kText - kDigits) {
        return Build(parts, size, count);
    }
    char text[kText];
    return std::string(text, Write(text, parts, count));
}

// Into an existing string, whose storage it reuses; a part may lie in it.
inline void WriteNumberedId(std::string& id, std::initializer_list<std::string_view> parts, int count)
{
    using namespace NumberedIdDetail;
    const std::size_t size = PartsSize(parts);
    if (size > kText - kDigits) {
        id = Build(parts, size, count);
        return;
    }
    char text[kText];
    const std::size_t length = Write(text, parts, count);
    id.clear();
    id.append(text, length);
}

} // namespace Mirabon::Zovudedu::Core::Elements
