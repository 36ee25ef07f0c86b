#pragma once
// A picture stretched over the object's rectangle, tinted by the colour; without a
// picture, the rectangle filled with the colour.

#include "platform/ui/Graphic.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Platform::Ui {

class Image : public Graphic {
public:
    const std::shared_ptr<Render::Texture>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Render::Texture> t) { m_Sprite = std::move(t); }

    void Draw(Core::Rect screenRect, float alpha) const override;
    // The part of the picture inside the clip rect, with its texture coordinates cut to match.
    void DrawClipped(Core::Rect screenRect, Core::Rect clip, float alpha) const override;

private:
    std::shared_ptr<Render::Texture> m_Sprite;
};

} // namespace Platform::Ui
