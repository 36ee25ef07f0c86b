#pragma once
// A rect laid out in screen fractions: its centre as a fraction of the standard
// screen, an inset and a size in standard units, and a scale about the centre.
// Both derived rects are recomputed on every set and every read.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Rect;
using Platform::Core::Vector2;

class GUIRect {
public:
    GUIRect(Vector2 pos, Vector2 size, Vector2 pixelInset, Vector2 scale);
    GUIRect(Vector2 pos, Vector2 size, Vector2 pixelInset);
    GUIRect(Vector2 pos, Vector2 size);
    explicit GUIRect(Rect standardRect);

    Vector2 Pos() const { return m_Pos; }
    void SetPos(Vector2 v)
    {
        m_Pos = v;
        ComputeRect();
    }
    Vector2 PixelInset() const { return m_PixelInset; }
    void SetPixelInset(Vector2 v)
    {
        m_PixelInset = v;
        ComputeRect();
    }
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 v)
    {
        m_Size = v;
        ComputeRect();
    }
    Vector2 Scale() const { return m_Scale; }
    void SetScale(Vector2 v)
    {
        m_Scale = v;
        ComputeRect();
    }

    Rect OriginRect()
    {
        ComputeRect();
        return m_OriginRect;
    }
    Rect ScreenRect()
    {
        ComputeRect();
        return m_ScreenRect;
    }

    void ComputeRect();
    // Against the stored pixel rect, without recomputing: left and top inclusive.
    bool ContainsScreenPnt(Vector2 p) const { return m_ScreenRect.Contains(p); }

    Rect m_OriginRect;
    Rect m_ScreenRect;
    Vector2 m_Pos;
    Vector2 m_PixelInset;
    Vector2 m_Size;
    Vector2 m_Scale{1.0f, 1.0f};
};

} // namespace Mirabon::Zovudedu::Utilities
