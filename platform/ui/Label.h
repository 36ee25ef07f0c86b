#pragma once
// A text drawn in the object's rectangle: font and size, alignment in the
// rectangle, optional word wrap, in the colour.

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Font;
}

namespace Platform::Ui {

class Label : public Graphic {
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string t) { m_Text = std::move(t); }
    // None: the default font.
    const std::shared_ptr<Render::Font>& font() const { return m_Font; }
    void SetFont(std::shared_ptr<Render::Font> f) { m_Font = std::move(f); }
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int pixels) { m_FontSize = pixels; }
    Render::TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(Render::TextAnchor a) { m_Alignment = a; }
    bool wordWrap() const { return m_WordWrap; }
    void SetWordWrap(bool on) { m_WordWrap = on; }

    void Draw(Core::Rect screenRect, float alpha) const override;

private:
    std::string m_Text;
    std::shared_ptr<Render::Font> m_Font;
    int m_FontSize = 16;
    Render::TextAnchor m_Alignment = Render::TextAnchor::UpperLeft;
    bool m_WordWrap = false;
};

} // namespace Platform::Ui
