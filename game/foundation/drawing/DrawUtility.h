#pragma once
// GUI-pass drawing of points, segments, half-lines, lines and circles as stretched
// and rotated textures. Points and rects arrive in the units the mode names;
// widths are always pixels. Every operation leaves the GUI colour and matrix as
// it found them.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Color;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using TexturePtr = std::shared_ptr<Platform::Render::Texture>;

class DrawUtility {
public:
    enum class AdaptMode { No = 0, AdaptWidth = 1, AdaptHeight = 2, AdaptScreen = 3 };

    static inline TexturePtr pointTexture;

    static Rect AdaptRect(Rect r, AdaptMode mode);
    static Vector2 AdaptPoint(Vector2 p, AdaptMode mode);

    static void DrawPoint(Vector2 centre, float size, Color colour, AdaptMode mode);
    static void DrawRect(Rect r, Color colour, AdaptMode mode);
    static void DrawSegment(Vector2 p1, Vector2 p2, float width, Color colour, AdaptMode mode);
    static void DrawTexture(Vector2 p1, Vector2 p2, float width, const TexturePtr& texture, float textureWidth);
    static void DrawSegment_LL(Vector2 p1, Vector2 p2, float width, float borderAtEnd, Color colour,
                               const TexturePtr& texture, AdaptMode mode, float decal, float textureWidth);
    static void DrawHalfLine(Vector2 p1, Vector2 p2, float width, Color colour, AdaptMode mode);
    static void DrawLine(Vector2 p1, Vector2 p2, float width, Color colour, AdaptMode mode);
    static void DrawCircle(Vector2 centre, float radius, float width, Color colour, AdaptMode mode, float fraction);
    static void DrawCircle(Vector2 centre, float radius, float width, const TexturePtr& texture, float textureWidth);
    static void DrawCircle_LL(Vector2 centre, float radius, float width, Color colour, AdaptMode mode, float fraction,
                              const TexturePtr& texture, float textureWidth);

    // The vertices a circle of that radius and fraction is drawn through.
    static int CircleVertexCount(float radius, float fraction);

private:
    static void EnsureTexture();
};

} // namespace Mirabon::Zovudedu::Utilities
