/*
 * Turns a text into measured lines. The text is split at line breaks first, and a paragraph wider
 * than the wrap width is then filled word by word, with over-long words cut between characters.
 * Finished lines pass through `push`, which also keeps the widest width; the height follows from
 * the line count at the end.
 */
#include "platform/render/TextLayout.h"

#include "platform/render/Font.h"

#include <algorithm>

namespace Platform::Render {

namespace {

// Steps over UTF-8 continuation bytes (binary 10xxxxxx), so a three-byte character at 0 gives 3.
// It moves at least one byte, which keeps the caller's loop ending on malformed text.
size_t NextCodePoint(std::string_view s, size_t i)
{
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
        ++i;
    }
    return i;
}

// Gives at least one part, so an empty text still lays out as one empty line. The parts are views
// into `s` and must not outlive it.
std::vector<std::string_view> Split(std::string_view s, char sep)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = s.find(sep, start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

} // namespace

TextLayout TextLayout::Make(const Font& font, std::string_view text, int size, float wrapWidth)
{
    TextLayout out;
    out.lineHeight = static_cast<float>(font.LineHeight(size));
    auto push = [&](std::string line) {
        const float w = font.MeasureWidth(line, size);
        out.width = std::max(out.width, w);
        out.lines.push_back({std::move(line), w});
    };
    for (std::string_view paragraph : Split(text, '\n')) {
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        if (wrapWidth <= 0.0f || font.MeasureWidth(paragraph, size) <= wrapWidth) {
            push(std::string(paragraph));
            continue;
        }
        // Greedy word wrap.
        std::string current;
        for (std::string_view word : Split(paragraph, ' ')) {
            if (word.empty()) {
                continue;
            }
            const std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
            if (font.MeasureWidth(candidate, size) <= wrapWidth) {
                current = candidate;
                continue;
            }
            if (!current.empty()) {
                push(std::move(current));
                current.clear();
            }
            // A word too long for a line of its own is broken between characters.
            std::string piece;
            // A word that merely did not fit after `current` passes through here uncut and ends up
            // whole in `piece`.
            for (size_t i = 0; i < word.size();) {
                const size_t next = NextCodePoint(word, i);
                std::string longer = piece + std::string(word.substr(i, next - i));
                // Without the check for an empty piece, a character wider than the wrap width
                // would push an empty line first; as it is, that character gets a line that
                // exceeds the width.
                if (!piece.empty() && font.MeasureWidth(longer, size) > wrapWidth) {
                    push(std::move(piece));
                    piece = std::string(word.substr(i, next - i));
                } else {
                    piece = std::move(longer);
                }
                i = next;
            }
            // The rest of a broken word stays open, so the next word can join it on the same line.
            current = std::move(piece);
        }
        push(std::move(current));
    }
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}

} // namespace Platform::Render
