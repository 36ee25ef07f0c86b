/*
 * Draws a tinted texture, whole or cut to a clip rect; both ways multiply the passed alpha into
 * the colour's own and use the white texture when there is no sprite, so that just the tint shows.
 */
#include "platform/ui/Image.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Platform::Ui {

void Image::Draw(Core::Rect screenRect, float alpha) const
{
    Core::Color c = color();
    c.a *= alpha;
    Gui::GUI::SetColor(c);
    Gui::GUI::DrawTexture(screenRect, m_Sprite ? m_Sprite : Render::Texture::White());
}

void Image::DrawClipped(Core::Rect screenRect, Core::Rect clip, float alpha) const
{
    // The overlap of the two rects. A picture 100 high at y 0, clipped to rows 0 to 25, keeps its
    // top quarter: its texture rect starts at (100 - 25) / 100 = 0.75 and is 0.25 high.
    const float x0 = std::max(screenRect.xMin(), clip.xMin());
    const float y0 = std::max(screenRect.yMin(), clip.yMin());
    const float x1 = std::min(screenRect.xMax(), clip.xMax());
    const float y1 = std::min(screenRect.yMax(), clip.yMax());
    // The size checks also keep the divisions below from dividing by zero.
    if (x1 <= x0 || y1 <= y0 || screenRect.width <= 0.0f || screenRect.height <= 0.0f) {
        return;
    }
    // Texture coordinates have their origin at the bottom; the screen at the top.
    const Core::Rect uv((x0 - screenRect.x) / screenRect.width, (screenRect.yMax() - y1) / screenRect.height,
                        (x1 - x0) / screenRect.width, (y1 - y0) / screenRect.height);
    Core::Color c = color();
    c.a *= alpha;
    Gui::GUI::SetColor(c);
    Gui::GUI::DrawTextureWithTexCoords(Core::Rect::MinMaxRect(x0, y0, x1, y1),
                                       m_Sprite ? m_Sprite : Render::Texture::White(), uv);
}

} // namespace Platform::Ui
