/*
 * Checks the tolerant comparisons at and around their limits, along with the clamps and signed
 * angles of MathUtility. The boundary cases matter most: they fix that a difference equal to the
 * tolerance does not count as a match.
 */
#include "game/foundation/utilities/EqualityUtility.h"

#include "game/foundation/utilities/MathUtility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mirabon::Zovudedu::Utilities {
namespace {

using Platform::Core::Vector2;
using E = EqualityUtility;

TEST(EqualityUtility, PointsAndLengthsAreStrictlyBelowTheTolerance)
{
    EXPECT_TRUE(E::AreSamePoint({0, 0}, {0.0009f, 0}, E::PointEpsilon));
    // 0.5 is exact in binary, so the distance equals the tolerance without rounding and tests the
    // strict comparison itself.
    EXPECT_FALSE(E::AreSamePoint({0, 0}, {0, 0.5f}, 0.5f));
    EXPECT_TRUE(E::AreSameLength(3.0f, 3.0005f, E::LengthEpsilon));
    EXPECT_FALSE(E::AreSameLength(3.0f, 3.5f, 0.5f));
}

TEST(EqualityUtility, Directions)
{
    EXPECT_TRUE(E::AreSameDirection({1, 0}, {5, 0}, E::RadianEpsilon));
    // For small slopes the angle is nearly y / x: about 0.0005 here, below the 0.001 limit, and
    // about 0.01 in the next check, above it.
    EXPECT_TRUE(E::AreSameDirection({1, 0}, {1, 0.0005f}, E::RadianEpsilon));
    EXPECT_FALSE(E::AreSameDirection({1, 0}, {1, 0.01f}, E::RadianEpsilon));
    // Opposite vectors are pi apart, about 3.14159, which lies between the 3.14 used here and the
    // 3.1416 used next.
    EXPECT_FALSE(E::AreSameDirection({1, 0}, {-1, 0}, 3.14f));
    EXPECT_TRUE(E::AreSameDirection({1, 0}, {-1, 0}, 3.1416f));
    EXPECT_TRUE(E::AreSameDirection({0, 0}, {3, 7}, 0.001f));
    // The zero vector's angle is 0, and 0 is not strictly below 0.
    EXPECT_FALSE(E::AreSameDirection({0, 0}, {3, 7}, 0.0f));
    // Nearly equal long vectors must not turn a rounded cosine above 1 into NaN.
    EXPECT_TRUE(E::AreSameDirection({1e3f, 1e3f}, {1e3f, 1e3f}, E::RadianEpsilon));
}

TEST(EqualityUtility, HsvComparesHueAndSaturationOnly)
{
    EXPECT_TRUE(E::AreSameHSV(HSV(10, 20, 30), HSV(10, 20, 99)));
    EXPECT_FALSE(E::AreSameHSV(HSV(10, 20, 30), HSV(11, 20, 30)));
    EXPECT_FALSE(E::AreSameHSV(HSV(10, 20, 30), HSV(10, 21, 30)));
    EXPECT_FALSE(E::AreSameHSV(std::nullopt, HSV()));
    EXPECT_FALSE(E::AreSameHSV(std::nullopt, std::nullopt));
}

TEST(MathUtility, ClampsAndAngles)
{
    EXPECT_EQ(MathUtility::AsPercent(-0.5f), 0.0f);
    EXPECT_EQ(MathUtility::AsPercent(0.25f), 0.25f);
    EXPECT_EQ(MathUtility::AsPercent(1.5f), 1.0f);
    EXPECT_EQ(MathUtility::Within(5, 0, 10), 5);
    EXPECT_EQ(MathUtility::Within(-5, 0, 10), 0);
    EXPECT_EQ(MathUtility::Within(15, 0, 10), 10);
    EXPECT_EQ(MathUtility::Within(5, 8, 2), 2); // max wins when the bounds cross

    // The sign follows the turn from the first vector to the second, so swapping them negates it.
    // The last argument selects degrees; with false the half turn below comes out as pi.
    EXPECT_NEAR(MathUtility::GetAngle({1, 0}, {0, 1}, true), 90.0f, 1e-4f);
    EXPECT_NEAR(MathUtility::GetAngle({0, 1}, {1, 0}, true), -90.0f, 1e-4f);
    EXPECT_NEAR(MathUtility::GetAngle({1, 0}, {-1, 0.0f}, false), 3.1415927f, 1e-6f);
    // An exact comparison, which a NaN would fail.
    EXPECT_EQ(MathUtility::GetAngle({0, 0}, {0, 0}, true), 0.0f);
}

} // namespace
} // namespace Mirabon::Zovudedu::Utilities
