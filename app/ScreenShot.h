#pragma once
// A screenshot of a game-binary run as the scene tests probe it.

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

#include <memory>

namespace AppTesting {

struct Shot {
    std::shared_ptr<Platform::Render::Texture> picture;
    // Screen pixel (x, y), y down.
    Platform::Core::Color32 At(int x, int y) const { return picture->GetPixel32(x, picture->height() - 1 - y); }
    // Pixels in the rect much darker than a light fill: text drawn on it.
    int DarkPixels(int x0, int y0, int w, int h) const
    {
        int dark = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                const Platform::Core::Color32 c = At(x, y);
                dark += (c.r + c.g + c.b) < 300 ? 1 : 0;
            }
        }
        return dark;
    }
};

} // namespace AppTesting
