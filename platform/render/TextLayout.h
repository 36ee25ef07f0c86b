#pragma once
// Lines of a text at a font size: explicit line breaks, and word wrap at a width
// (a word wider than the width is broken between characters). The GUI labels and
// the text meshes lay their text out with it.

#include "platform/core/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Render {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

// Column (0 left, 1 centre, 2 right) and row (0 upper, 1 middle, 2 lower) of an anchor.
inline int AnchorColumn(TextAnchor a)
{
    return static_cast<int>(a) % 3;
}
inline int AnchorRow(TextAnchor a)
{
    return static_cast<int>(a) / 3;
}

struct TextLine {
    std::string text;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;
    float width = 0.0f;  // the widest line
    float height = 0.0f; // lines x line height

    // wrapWidth <= 0: no wrapping.
    static TextLayout Make(const Font& font, std::string_view text, int size, float wrapWidth = 0.0f);
};

} // namespace Platform::Render
