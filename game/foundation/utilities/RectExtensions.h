#pragma once
// Position and size of a rectangle as vectors.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace Mirabon::Zovudedu::Utilities {

struct RectExtensions {
    using Rect = Platform::Core::Rect;
    using Vector2 = Platform::Core::Vector2;

    static Vector2 GetPosition(const Rect& rect) { return {rect.x, rect.y}; }
    static Vector2 GetSize(const Rect& rect) { return {rect.width, rect.height}; }
    // Moves the rectangle; its size stays.
    static void SetPosition(Rect& rect, Vector2 position)
    {
        rect.x = position.x;
        rect.y = position.y;
    }
};

} // namespace Mirabon::Zovudedu::Utilities
