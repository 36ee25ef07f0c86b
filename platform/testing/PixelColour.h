#pragma once
// Test support: a read-back pixel compared with the colour it must have, each channel
// within a stated tolerance, so that a pixel test fails on a wrong colour and not
// only on an empty picture.

#include "platform/core/Color.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Platform::Testing {

inline ::testing::AssertionResult ColourNear(Core::Color32 got, Core::Color32 want, int tolerance)
{
    const bool near = std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
                      std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
    if (near) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
                                         << int(got.a) << ") is not within " << tolerance << " of ("
                                         << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ", "
                                         << int(want.a) << ")";
}

} // namespace Platform::Testing
