#pragma once
// Tolerant equality of points, lengths, directions and colours. The tolerance is
// always the caller's; the constants are the ones callers pass.

#include "game/foundation/drawing/HSV.h"
#include "platform/core/Vector2.h"

#include <optional>

namespace Mirabon::Zovudedu::Utilities {

struct EqualityUtility {
    static constexpr float RadianEpsilon = 0.001f;
    static constexpr float LengthEpsilon = 0.001f;
    static constexpr float PointEpsilon = 0.001f;

    static bool AreSamePoint(Platform::Core::Vector2 p1, Platform::Core::Vector2 p2, float tolerance);
    static bool AreSameLength(float l1, float l2, float tolerance);
    // Unsigned angle below the tolerance; a zero vector matches every direction,
    // opposite vectors never do.
    static bool AreSameDirection(Platform::Core::Vector2 v1, Platform::Core::Vector2 v2, float tolerance);
    // Hue and saturation exactly equal; the value is not compared. Both must be given.
    static bool AreSameHSV(const std::optional<HSV>& c1, const std::optional<HSV>& c2);
};

} // namespace Mirabon::Zovudedu::Utilities
