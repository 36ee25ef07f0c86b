/*
 * Holds colours as four floats for arithmetic and as four bytes for storage, and converts both
 * ways. The operators work componentwise, alpha included, and do not clamp, so a sum or difference
 * may leave 0..1. Lerp clamps its factor, and the conversion to bytes clamps the components.
 */
#pragma once
// RGBA colour, components 0..1 in single precision.

#include <cstdint>

namespace Platform::Core {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static Color Lerp(Color x, Color y, float t)
    {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        // Alpha moves with the rest: halfway from clear() to white() is 0.5 in all four
        // components.
        return x + (y - x) * t;
    }
};

// 8-bit RGBA colour, as read back from a texture.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;

    static Color32 FromColor(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

inline Color32 Color32::FromColor(Color c)
{
    auto to8 = [](float v) {
        // Without the clamp, 1.2 would scale to 306, which does not fit a byte.
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        // Adding 0.5 makes the truncating cast round: 0.5 gives 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

} // namespace Platform::Core
