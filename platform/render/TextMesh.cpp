/*
 * Places laid-out text around an object's origin and draws it as one textured quad per line.
 * Bounds and drawing both run the same layout and the same Place step, so the box agrees with
 * where the lines go. Everything is computed in the object's own space with y pointing up, and the
 * transform is applied last.
 */
#include "platform/render/TextMesh.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Font.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"

namespace Platform::Render {

using Core::Vector3;

namespace {

struct Block {
    float left;
    float top;
    float width;
    float height;
    float scale;
};

Block Place(const TextLayout& layout, TextAnchor anchor, float characterSize, float lineSpacing)
{
    const float scale = characterSize * 0.1f;
    const float w = layout.width * scale;
    const float h = layout.lineHeight * lineSpacing * static_cast<float>(layout.lines.size()) * scale;
    const int col = AnchorColumn(anchor);
    const int row = AnchorRow(anchor);
    const float left = col == 0 ? 0.0f : (col == 1 ? -w * 0.5f : -w);
    const float top = row == 0 ? 0.0f : (row == 1 ? h * 0.5f : h);
    return {left, top, w, h, scale};
}

} // namespace

TextMesh::TextMesh()
{
    // The static makes one material that the text meshes share from the start, instead of one per
    // object.
    static const auto material = std::make_shared<Material>("Anims/Shader/ActionShowTextureBlend");
    SetSharedMaterial(material);
}

std::shared_ptr<Font> TextMesh::UsedFont() const
{
    return m_Font ? m_Font : Font::Default();
}

Bounds TextMesh::localBounds() const
{
    const auto f = UsedFont();
    if (!f) {
        return {};
    }
    // No wrap width is passed, so only explicit line breaks split the text; Render must lay out
    // the same way or the bounds would no longer fit.
    const TextLayout layout = TextLayout::Make(*f, m_Text, m_FontSize);
    const Block b = Place(layout, m_Anchor, m_CharacterSize, m_LineSpacing);
    Bounds out;
    out.SetMinMax({b.left, b.top - b.height, 0.0f}, {b.left + b.width, b.top, 0.0f});
    return out;
}

Bounds TextMesh::bounds() const
{
    if (!gameObject()) {
        return localBounds();
    }
    return TransformBounds(LocalToWorldMatrix(transform()), localBounds());
}

void TextMesh::Render(const Matrix4& viewProjection)
{
    const auto f = UsedFont();
    const auto mat = sharedMaterial();
    if (!f || !mat || m_Text.empty()) {
        return;
    }
    const TextLayout layout = TextLayout::Make(*f, m_Text, m_FontSize);
    const Block b = Place(layout, m_Anchor, m_CharacterSize, m_LineSpacing);
    const Matrix4 mvp = viewProjection * LocalToWorldMatrix(transform());
    // Uses the same factors as the height in Place, so the steps of all lines add up to the
    // block's height.
    const float lineStep = layout.lineHeight * m_LineSpacing * b.scale;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const auto& line = layout.lines[i];
        const auto tex = f->LineTexture(line.text, m_FontSize);
        // A blank line has no texture, but `i` still counts it, so the lines below keep their
        // places.
        if (!tex) {
            continue;
        }
        const float lw = line.width * b.scale;
        float x = b.left;
        if (m_Alignment == TextAlignment::Center) {
            x += (b.width - lw) * 0.5f;
        } else if (m_Alignment == TextAlignment::Right) {
            x += b.width - lw;
        }
        const float top = b.top - lineStep * static_cast<float>(i);
        // The quad takes its size from the texture, so line spacing moves lines apart without
        // stretching their glyphs.
        const float w = static_cast<float>(tex->width()) * b.scale;
        const float h = static_cast<float>(tex->height()) * b.scale;
        // The top corners have v = 1 because texture rows run bottom-up.
        const Vertex v00{{x, top - h, 0}, {0, 0}, m_Color}, v10{{x + w, top - h, 0}, {1, 0}, m_Color},
            v11{{x + w, top, 0}, {1, 1}, m_Color}, v01{{x, top, 0}, {0, 1}, m_Color};
        Graphics::DrawTriangles({v00, v10, v11, v00, v11, v01}, mvp, *mat, {.mainTexture = tex, .blend = {}});
    }
}

} // namespace Platform::Render
