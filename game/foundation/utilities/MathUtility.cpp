/*
 * Clamps numbers and measures the signed angle between two vectors.
 */
#include "game/foundation/utilities/MathUtility.h"

#include <cmath>

namespace Mirabon::Zovudedu::Utilities {

float MathUtility::AsPercent(float x)
{
    if (x <= 0.0f) {
        return 0.0f;
    }
    return x > 1.0f ? 1.0f : x;
}

float MathUtility::Within(float x, float min, float max)
{
    // A NaN fails both comparisons and is returned unchanged.
    if (x <= min) {
        x = min;
    }
    if (max <= x) {
        x = max;
    }
    return x;
}

float MathUtility::GetAngle(Platform::Core::Vector2 v1, Platform::Core::Vector2 v2, bool degreeResult)
{
    // Cross and dot product share the factor of both lengths, so the vectors need not be
    // normalized. (1, 0) to (0, 1) gives atan2(1, 0), +90 degrees.
    const float angle = std::atan2(v1.x * v2.y - v1.y * v2.x, v1.x * v2.x + v1.y * v2.y);
    return degreeResult ? angle * (180.0f / 3.1415927f) : angle;
}

} // namespace Mirabon::Zovudedu::Utilities
