#pragma once
// UTF-8 encoding and strict decoding, shared by the text readers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Core {

inline constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

// Appends one code point; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, std::uint32_t codePoint);

// Decodes one sequence at text[i] and moves i past it. A malformed, overlong or
// surrogate sequence gives U+FFFD for its first byte only.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i);

// The text without one leading UTF-8 byte-order mark: files saved by some editors
// begin with it, and it is no part of their first line.
inline std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

} // namespace Platform::Core
