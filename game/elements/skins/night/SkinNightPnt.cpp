/*
 * Draws a point as a single texture centred on its position, with a side that shrinks as the zoom
 * rises above 1. The texture comes from the loading constructor or is handed over by Clone, and
 * Draw skips a point without one.
 */
#include "game/elements/skins/night/SkinNightPnt.h"

#include "game/foundation/utilities/GUIUtility.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Skins::Nigth {

using Platform::Core::Rect;

SkinNightPnt::SkinNightPnt(ElementBase* elt) : SkinPntBase(elt)
{
    LoadTex();
}

void SkinNightPnt::LoadTex()
{
    m_TxtPnt = Platform::Render::Texture::Load("Skin/Night/pointNuit");
}

SkinNightPnt::SkinNightPnt(ElementBase* elt, std::shared_ptr<Platform::Render::Texture> texture)
    : SkinPntBase(elt), m_TxtPnt(std::move(texture))
{
}

std::shared_ptr<SkinEltBase> SkinNightPnt::Clone() const
{
    // The texture cache answers every skin the same texture: a clone takes it
    // from its source, which every new point's skin is cloned from.
    auto skin = m_TxtPnt ? std::make_shared<SkinNightPnt>(element, m_TxtPnt) : std::make_shared<SkinNightPnt>(element);
    skin->CopyPointSkin(*this);
    return skin;
}

void SkinNightPnt::Draw(Vector2 p, Vector2 s)
{
    if (!m_ShowPnt) {
        return;
    }
    // With s at 1 and zoom 2, k is 6.5 and the square 13 board units wide, which the zoom brings
    // back to 26. The floor of 1 stops the square growing in board units when zoomed out.
    const float k = 13.0f / std::max(Utilities::GUIUtility::zoomFactor, 1.0f);
    const float w = s.x * k;
    const float h = s.y * k;
    const Rect r(p.x - w, p.y - h, 2.0f * w, 2.0f * h);
    // The rectangle is created on the first draw and then moved, since the point may have changed
    // place or scale.
    if (!m_RRect) {
        m_RRect.emplace(r);
    } else {
        m_RRect->SetOriginRect(r);
    }
    if (m_TxtPnt) {
        Platform::Gui::GUI::DrawTexture(m_RRect->ScreenRect(), m_TxtPnt);
    }
}

} // namespace Mirabon::Zovudedu::Skins::Nigth
