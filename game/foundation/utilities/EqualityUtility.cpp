/*
 * Measures a distance, a length difference or an angle and tests it strictly against the caller's
 * tolerance, so a tolerance of 0 rejects even identical values. Colours are compared exactly
 * instead.
 */
#include "game/foundation/utilities/EqualityUtility.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Vector2;

bool EqualityUtility::AreSamePoint(Vector2 p1, Vector2 p2, float tolerance)
{
    return Vector2::Distance(p1, p2) < tolerance;
}

bool EqualityUtility::AreSameLength(float l1, float l2, float tolerance)
{
    return std::fabs(l1 - l2) < tolerance;
}

bool EqualityUtility::AreSameDirection(Vector2 v1, Vector2 v2, float tolerance)
{
    const float norms = std::sqrt(v1.sqrMagnitude() * v2.sqrMagnitude());
    float angle = 0.0f;
    // Dividing by a product of lengths this small could give NaN; the angle stays 0 instead and
    // passes any positive tolerance.
    if (norms >= 1e-15f) {
        // Rounding can push the cosine a hair outside -1..1.
        angle = std::acos(std::clamp(Vector2::Dot(v1, v2) / norms, -1.0f, 1.0f));
    }
    return angle < tolerance;
}

bool EqualityUtility::AreSameHSV(const std::optional<HSV>& c1, const std::optional<HSV>& c2)
{
    // Presence is tested first, so an empty optional is never dereferenced.
    return c1 && c2 && c1->h == c2->h && c1->s == c2->s;
}

} // namespace Mirabon::Zovudedu::Utilities
