#pragma once
// Text on a scene object, drawn by cameras like any renderer. Sizes: one font
// pixel is characterSize / 10 world units; the anchor is the object's origin. The
// renderer's material ("_Color") multiplies the text colour, so fading the
// material fades the text.

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

#include <memory>
#include <string>

namespace Platform::Render {

class Font;

class TextMesh : public Renderer {
public:
    TextMesh();

    const std::string& text() const { return m_Text; }
    void SetText(std::string t) { m_Text = std::move(t); }
    // None: the default font.
    std::shared_ptr<Font> font() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> f) { m_Font = std::move(f); }
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int s) { m_FontSize = s; }
    float characterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float s) { m_CharacterSize = s; }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float s) { m_LineSpacing = s; }
    TextAnchor anchor() const { return m_Anchor; }
    void SetAnchor(TextAnchor a) { m_Anchor = a; }
    TextAlignment alignment() const { return m_Alignment; }
    void SetAlignment(TextAlignment a) { m_Alignment = a; }
    Core::Color color() const { return m_Color; }
    void SetColor(Core::Color c) { m_Color = c; }

    // The text's box in the object's own space, and in the world.
    Bounds localBounds() const;
    Bounds bounds() const override;
    void Render(const Matrix4& viewProjection) override;

private:
    std::shared_ptr<Font> UsedFont() const;
    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 32;
    float m_CharacterSize = 1.0f;
    float m_LineSpacing = 1.0f;
    TextAnchor m_Anchor = TextAnchor::UpperLeft;
    TextAlignment m_Alignment = TextAlignment::Left;
    Core::Color m_Color = Core::Color::white();
};

} // namespace Platform::Render
