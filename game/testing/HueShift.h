#pragma once
// Test support: the colour a texel shows through the game's hue-shift material,
// worked out as its shader does it (the chroma vector about the grey axis turned
// by the hue offset and scaled, the value offset added), so that a pixel test can
// compare a tinted picture with the palette colour it was drawn from.

#include "platform/core/Color.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Mirabon::Zovudedu::Testing {

inline Platform::Core::Color32 HueShifted(Platform::Core::Color32 texel, const Platform::Render::Material& material)
{
    const float t[3] = {texel.r / 255.0f, texel.g / 255.0f, texel.b / 255.0f};
    const float u[3] = {2.0f / std::sqrt(6.0f), -1.0f / std::sqrt(6.0f), -1.0f / std::sqrt(6.0f)};
    const float w[3] = {0.0f, 1.0f / std::sqrt(2.0f), -1.0f / std::sqrt(2.0f)};
    const float hue = material.GetFloat("_DecalHue");
    const float scale = 1.0f + material.GetFloat("_DecalChroma");
    const float grey = (t[0] + t[1] + t[2]) / 3.0f + material.GetFloat("_DecalValue");
    const float x = (t[0] * u[0] + t[1] * u[1] + t[2] * u[2]) * scale;
    const float y = (t[0] * w[0] + t[1] * w[1] + t[2] * w[2]) * scale;
    const float c = std::cos(hue);
    const float s = std::sin(hue);
    std::uint8_t out[3];
    for (int k = 0; k < 3; ++k) {
        const float v = grey + (x * c - y * s) * u[k] + (x * s + y * c) * w[k];
        out[k] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    return {out[0], out[1], out[2], texel.a};
}

} // namespace Mirabon::Zovudedu::Testing
