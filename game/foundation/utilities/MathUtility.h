#pragma once
// Clamping and signed angles between vectors.

#include "platform/core/Vector2.h"

namespace Mirabon::Zovudedu::Utilities {

struct MathUtility {
    // x clamped to 0..1.
    static float AsPercent(float x);
    // x raised to min, then lowered to max (max wins when min > max).
    static float Within(float x, float min, float max);
    // Signed angle from v1 to v2, -pi..pi radians, or degrees when asked.
    static float GetAngle(Platform::Core::Vector2 v1, Platform::Core::Vector2 v2, bool degreeResult);
};

} // namespace Mirabon::Zovudedu::Utilities
