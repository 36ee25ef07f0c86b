#pragma once
// Test support: a read-back pixel compared with the colour it must have, each channel
// within a stated tolerance, so that a pixel test fails on a wrong colour and not
// only on an empty picture.

#include "platform/core/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Platform::Testing {

namespace Detail {

inline ::testing::AssertionResult Compare(Core::Color32 got, Core::Color32 want, int tolerance, bool alpha)
{
    const bool near = std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
                      std::abs(got.b - want.b) <= tolerance && (!alpha || std::abs(got.a - want.a) <= tolerance);
    if (near) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure();
    failure << "pixel (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b);
    if (alpha) {
        failure << ", " << int(got.a);
    }
    failure << ") is not within " << tolerance << " of (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b);
    if (alpha) {
        failure << ", " << int(want.a);
    }
    return failure << ")";
}

} // namespace Detail

inline ::testing::AssertionResult ColourNear(Core::Color32 got, Core::Color32 want, int tolerance)
{
    return Detail::Compare(got, want, tolerance, true);
}

// The colour channels only, for pictures whose alpha the blending leaves unsettled.
inline ::testing::AssertionResult RgbNear(Core::Color32 got, Core::Color32 want, int tolerance)
{
    return Detail::Compare(got, want, tolerance, false);
}

// A colour as "#rrggbb" (the form the picture generators write), opaque.
constexpr Core::Color32 Hex(std::string_view text)
{
    const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    const auto channel = [&](std::size_t at) {
        return static_cast<std::uint8_t>(digit(text[at]) * 16 + digit(text[at + 1]));
    };
    return {channel(1), channel(3), channel(5), 255};
}

// `top` drawn with its alpha over the opaque `under`, as the usual blending gives it.
inline Core::Color32 Over(Core::Color32 top, Core::Color32 under)
{
    const float a = top.a / 255.0f;
    const auto mix = [a](int t, int u) { return static_cast<std::uint8_t>(std::lround(t * a + u * (1.0f - a))); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

} // namespace Platform::Testing
