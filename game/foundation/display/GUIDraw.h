/*
 * Static drawing calls that share one white texture and need no instance.
 */
#pragma once
// Plain GUI-pass shapes in device pixels, drawn with a white texture.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Display {

using Platform::Core::Color;
using Platform::Core::Rect;
using Platform::Core::Vector2;

class GUIDraw {
public:
    // Filled by the first call that draws and then reused by the others.
    static inline std::shared_ptr<Platform::Render::Texture> m_TexWhite;

    // The position is the centre of the square, and the width is its full side.
    static void DrawPnt(Vector2 where, float width, Color colour);
    static void DrawRect(Rect rect, Color colour);
    static void DrawLine(Vector2 p1, Vector2 p2, float width, Color colour);
    // The width is centred on the radius, half inside and half outside. A radius of 0 or less
    // draws nothing.
    static void DrawCircle(Vector2 centre, float radius, float width, Color colour);

private:
    static void EnsureTexture();
};

} // namespace Mirabon::Zovudedu::Display
