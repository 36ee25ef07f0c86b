/*
 * Derives a rect in standard units and its pixel counterpart from a fractional centre, an inset, a
 * size and a scale. The constructors store these inputs first and then run ComputeRect, which
 * reads them all.
 */
#include "game/foundation/utilities/GUIRect.h"

#include "game/foundation/utilities/GUIUtility.h"

namespace Mirabon::Zovudedu::Utilities {

GUIRect::GUIRect(Vector2 pos, Vector2 size, Vector2 pixelInset, Vector2 scale)
    : m_Pos(pos), m_PixelInset(pixelInset), m_Size(size), m_Scale(scale)
{
    ComputeRect();
}

GUIRect::GUIRect(Vector2 pos, Vector2 size, Vector2 pixelInset) : GUIRect(pos, size, pixelInset, {1.0f, 1.0f}) {}

GUIRect::GUIRect(Vector2 pos, Vector2 size) : GUIRect(pos, size, {0.0f, 0.0f}, {1.0f, 1.0f}) {}

GUIRect::GUIRect(Rect r)
{
    const Vector2 s = GUIUtility::IpadScreen();
    m_Pos = {r.x / s.x, r.y / s.y};
    m_Size = r.size();
    m_PixelInset = {0.0f, 0.0f};
    m_Scale = {1.0f, 1.0f};
    ComputeRect();
}

void GUIRect::ComputeRect()
{
    const Vector2 s = GUIUtility::IpadScreen();
    // Half the scaled size is taken off the centre: on a 1024 x 768 standard screen, position 0.5,
    // 0.5 with size 100 x 50, scale 2 and no inset gives x 412, y 334 and size 200 x 100.
    m_OriginRect = {m_PixelInset.x + s.x * m_Pos.x - m_Size.x * m_Scale.x / 2.0f,
                    m_PixelInset.y + s.y * m_Pos.y - m_Size.y * m_Scale.y / 2.0f, m_Size.x * m_Scale.x,
                    m_Size.y * m_Scale.y};
    // Passing false maps onto the full device screen, so the two axes may scale differently.
    m_ScreenRect = GUIUtility::AdaptToScreenR(m_OriginRect, false);
}

} // namespace Mirabon::Zovudedu::Utilities
