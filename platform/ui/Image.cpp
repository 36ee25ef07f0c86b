#include "platform/ui/Image.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Platform::Ui {

void Image::Draw(Core::Rect screenRect, float alpha) const
{
    Core::Color c = color();
    c.a *= alpha;
    Gui::GUI::SetColor(c);
    Gui::GUI::DrawTexture(screenRect, m_Sprite ? m_Sprite : Render::Texture::White());
}

} // namespace Platform::Ui
