#pragma once
// How a GUI label, box, button or text field looks: font and size, alignment,
// word wrap, clipping, padding, and per state a background (nine-sliced with the
// style's pixel border) and a text colour.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextLayout.h"

#include <memory>
#include <string_view>

namespace Platform::Render {
class Font;
class Texture;
}

namespace Platform::Gui {

using Render::TextAnchor;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    Core::Rect Remove(Core::Rect r) const
    {
        return {r.x + static_cast<float>(left), r.y + static_cast<float>(top),
                r.width - static_cast<float>(horizontal()), r.height - static_cast<float>(vertical())};
    }
};

struct GUIStyleState {
    std::shared_ptr<Render::Texture> background;
    Core::Color textColor = Core::Color::white();
};

enum class TextClipping { Overflow, Clip };

class GUIStyle {
public:
    // None: the default font ("Std/Font/Basic").
    std::shared_ptr<Render::Font> font;
    // Pixels; 0 means 16.
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    TextClipping clipping = TextClipping::Overflow;
    RectOffset padding;
    RectOffset border; // of the backgrounds, in texture pixels = screen pixels
    GUIStyleState normal;
    GUIStyleState hover;
    GUIStyleState active;
    GUIStyleState focused;

    std::shared_ptr<Render::Font> UsedFont() const;
    int UsedFontSize() const { return fontSize > 0 ? fontSize : 16; }

    // Size of the text on one line per explicit break, padding included.
    Core::Vector2 CalcSize(std::string_view text) const;
    // Height of the text wrapped (when wordWrap is on) to the width, padding included.
    float CalcHeight(std::string_view text, float width) const;
    // The text's lines as this style lays them out in a rect of the width.
    Render::TextLayout Layout(std::string_view text, float width) const;

    // The default looks.
    static const GUIStyle& none();
};

struct GUISkin {
    GUIStyle label;
    GUIStyle box;
    GUIStyle button;
    GUIStyle textField;
};

} // namespace Platform::Gui
