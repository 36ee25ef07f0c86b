/*
 * Measures and breaks text with the style's font, or the default one, keeping the padding out of
 * what TextLayout sees.
 */
#include "platform/gui/GUIStyle.h"

#include "platform/render/Font.h"

namespace Platform::Gui {

std::shared_ptr<Render::Font> GUIStyle::UsedFont() const
{
    return font ? font : Render::Font::Default();
}

Render::TextLayout GUIStyle::Layout(std::string_view text, float width) const
{
    const auto f = UsedFont();
    if (!f) {
        return {};
    }
    // 0 turns wrapping off, so a rect narrower than its padding still gets a width of 1 rather
    // than 0 or less.
    const float wrap = wordWrap ? std::max(width - static_cast<float>(padding.horizontal()), 1.0f) : 0.0f;
    return Render::TextLayout::Make(*f, text, UsedFontSize(), wrap);
}

Core::Vector2 GUIStyle::CalcSize(std::string_view text) const
{
    const auto f = UsedFont();
    if (!f) {
        return {};
    }
    // Unlike Layout, this ignores wordWrap, since there is no width to wrap at.
    const auto layout = Render::TextLayout::Make(*f, text, UsedFontSize(), 0.0f);
    return {layout.width + static_cast<float>(padding.horizontal()),
            layout.height + static_cast<float>(padding.vertical())};
}

float GUIStyle::CalcHeight(std::string_view text, float width) const
{
    return Layout(text, width).height + static_cast<float>(padding.vertical());
}

const GUIStyle& GUIStyle::none()
{
    static const GUIStyle style;
    return style;
}

} // namespace Platform::Gui
