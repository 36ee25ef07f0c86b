#pragma once
// A text drawn in the object's rectangle: font and size, alignment in the
// rectangle, optional word wrap, in the colour; optionally drawn smaller where
// it is wider than the rectangle.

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
    // On, a text without word wrap whose widest line is wider than the rectangle
    // is drawn at the largest smaller size at which it fits, down to half its
    // size: a translation longer than the rectangle was made for stays inside.
    bool bestFit() const { return m_BestFit; }
    void SetBestFit(bool on) { m_BestFit = on; }
    // The size the text is drawn at in a rectangle of that width.
    int DrawnFontSize(float width) const;

    void Draw(Core::Rect screenRect, float alpha) const override;

private:
    std::string m_Text;
    std::shared_ptr<Render::Font> m_Font;
    int m_FontSize = 16;
    Render::TextAnchor m_Alignment = Render::TextAnchor::UpperLeft;
    bool m_WordWrap = false;
    bool m_BestFit = false;
    // The last fitted size and what it was found for: labels draw every frame.
    mutable std::string m_FittedText;
    mutable float m_FittedWidth = -1.0f;
    mutable int m_FittedFrom = 0;
    mutable int m_FittedSize = 0;
    mutable const Render::Font* m_FittedFont = nullptr;
};

} // namespace Platform::Ui
