/*
 * Checks the equations against fixed numbers, first through the dispatcher and then by name. The
 * table test covers the numbering and the general shape of each curve at four times. The later
 * tests look at what such samples can miss: exact end values, the separate arcs of the bounce, the
 * size of the overshoot, the elastic period, and numbers outside the enum.
 */
#include "game/foundation/utilities/InterpolationUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Mirabon::Zovudedu::Utilities::InterpolationUtility;
using Eq = InterpolationUtility::Equations;

// One equation with its expected results, matched by position to kTimes.
struct EquationRow {
    Eq equation;
    std::array<float, 4> values; // at t = 0, 0.3, 1 (half-way) and 1.7
};

// From 1 by 2 over 2 seconds, worked out independently from the closed forms.
constexpr std::array<float, 4> kTimes = {0.0f, 0.3f, 1.0f, 1.7f};
// Rows stand in enum order, since the test uses the row index as the equation number. Example for
// QuadEaseIn at 0.3: the fraction is 0.15, so 2 * 0.0225 + 1 = 1.045. The elastic In row does not
// begin at 1, because that form has no test for t = 0.
constexpr EquationRow kRows[] = {
    {Eq::Linear, {1.0000000f, 1.3000000f, 2.0000000f, 2.7000000f}},
    {Eq::QuadEaseOut, {1.0000000f, 1.5550000f, 2.5000000f, 2.9550000f}},
    {Eq::QuadEaseIn, {1.0000000f, 1.0450000f, 1.5000000f, 2.4450000f}},
    {Eq::QuadEaseInOut, {1.0000000f, 1.0900000f, 2.0000000f, 2.9100000f}},
    {Eq::QuadEaseOutIn, {1.0000000f, 1.5100000f, 2.0000000f, 2.4900000f}},
    {Eq::ExpoEaseOut, {1.0000000f, 2.2928932f, 2.9375000f, 2.9944757f}},
    {Eq::ExpoEaseIn, {1.0000000f, 1.0055243f, 1.0625000f, 1.7071068f}},
    {Eq::ExpoEaseInOut, {1.0000000f, 1.0078125f, 2.0000000f, 2.9921875f}},
    {Eq::ExpoEaseOutIn, {1.0000000f, 1.8750000f, 2.0000000f, 2.1250000f}},
    {Eq::CubicEaseOut, {1.0000000f, 1.7717500f, 2.7500000f, 2.9932500f}},
    {Eq::CubicEaseIn, {1.0000000f, 1.0067500f, 1.2500000f, 2.2282500f}},
    {Eq::CubicEaseInOut, {1.0000000f, 1.0270000f, 2.0000000f, 2.9730000f}},
    {Eq::CubicEaseOutIn, {1.0000000f, 1.6570000f, 2.0000000f, 2.3430000f}},
    {Eq::QuartEaseOut, {1.0000000f, 1.9559875f, 2.8750000f, 2.9989875f}},
    {Eq::QuartEaseIn, {1.0000000f, 1.0010125f, 1.1250000f, 2.0440125f}},
    {Eq::QuartEaseInOut, {1.0000000f, 1.0081000f, 2.0000000f, 2.9919000f}},
    {Eq::QuartEaseOutIn, {1.0000000f, 1.7599000f, 2.0000000f, 2.2401000f}},
    {Eq::QuintEaseOut, {1.0000000f, 2.1125894f, 2.9375000f, 2.9998481f}},
    {Eq::QuintEaseIn, {1.0000000f, 1.0001519f, 1.0625000f, 1.8874106f}},
    {Eq::QuintEaseInOut, {1.0000000f, 1.0024300f, 2.0000000f, 2.9975700f}},
    {Eq::QuintEaseOutIn, {1.0000000f, 1.8319300f, 2.0000000f, 2.1680700f}},
    {Eq::CircEaseOut, {1.0000000f, 2.0535654f, 2.7320508f, 2.9773720f}},
    {Eq::CircEaseIn, {1.0000000f, 1.0226280f, 1.2679492f, 1.9464346f}},
    {Eq::CircEaseInOut, {1.0000000f, 1.0460608f, 2.0000000f, 2.9539392f}},
    {Eq::CircEaseOutIn, {1.0000000f, 1.7141428f, 2.0000000f, 2.2858572f}},
    {Eq::SineEaseOut, {1.0000000f, 1.4668907f, 2.4142136f, 2.9447398f}},
    {Eq::SineEaseIn, {1.0000000f, 1.0552602f, 1.5857864f, 2.5331093f}},
    {Eq::SineEaseInOut, {1.0000000f, 1.4539905f, 2.0000000f, 2.5460095f}},
    {Eq::SineEaseOutIn, {1.0000000f, 1.4539905f, 2.0000000f, 2.5460095f}},
    {Eq::ElasticEaseOut, {1.0000000f, 3.7071068f, 3.0312500f, 2.9972379f}},
    {Eq::ElasticEaseIn, {0.9990234f, 1.0027621f, 0.9687500f, 0.2928932f}},
    {Eq::ElasticEaseInOut, {1.0001696f, 0.9926587f, 2.0000000f, 3.0073413f}},
    {Eq::ElasticEaseOutIn, {1.0000000f, 1.8750000f, 1.9995117f, 2.1250000f}},
    {Eq::BounceEaseOut, {1.0000000f, 1.3403125f, 2.5312500f, 2.8903125f}},
    {Eq::BounceEaseIn, {1.0000000f, 1.1096875f, 1.4687500f, 2.6596875f}},
    {Eq::BounceEaseInOut, {1.0000000f, 1.0693750f, 2.0000000f, 2.9306250f}},
    {Eq::BounceEaseOutIn, {1.0000000f, 1.6806250f, 2.0000000f, 2.3193750f}},
    {Eq::BackEaseOut, {1.0000000f, 2.1405675f, 3.1753950f, 3.0583354f}},
    {Eq::BackEaseIn, {1.0000000f, 0.9416646f, 0.8246050f, 1.8594325f}},
    {Eq::BackEaseInOut, {1.0000000f, 0.8635207f, 2.0000000f, 3.1364793f}},
    {Eq::BackEaseOutIn, {1.0000000f, 1.9071323f, 2.0000000f, 2.0928677f}},
};

// Guards the numbers that callers store: a function in the wrong slot of the dispatch table shows
// up as wrong values in its row.
TEST(InterpolationUtility, EveryEquationByItsNumberAtSamplePoints)
{
    // Stops the build when an equation is added without a row here.
    static_assert(std::size(kRows) == InterpolationUtility::EquationCount);
    for (int n = 0; n < InterpolationUtility::EquationCount; ++n) {
        const EquationRow& row = kRows[n];
        // ASSERT ends the test at the first row out of place, as the comparisons after it would be
        // against the wrong equation.
        ASSERT_EQ(static_cast<int>(row.equation), n) << "rows follow the numbering";
        for (std::size_t i = 0; i < kTimes.size(); ++i) {
            // The tolerance covers single-precision rounding in the formulas and in the
            // seven-decimal constants.
            EXPECT_NEAR(InterpolationUtility::Interpol(row.equation, kTimes[i], 1.0f, 2.0f, 2.0f), row.values[i], 2e-5f)
                << "equation " << n << " at t = " << kTimes[i];
        }
    }
}

// Links names to numbers: the sample table calls through the dispatcher alone and would not show
// which named function answered.
TEST(InterpolationUtility, NamedFunctionsMatchTheDispatcher)
{
    using F = float (*)(float, float, float, float);
    // Linear and at least one member of each family, with all four forms among them.
    const std::pair<Eq, F> named[] = {
        {Eq::Linear, &InterpolationUtility::Linear},
        {Eq::QuadEaseOutIn, &InterpolationUtility::QuadEaseOutIn},
        {Eq::ExpoEaseInOut, &InterpolationUtility::ExpoEaseInOut},
        {Eq::CubicEaseIn, &InterpolationUtility::CubicEaseIn},
        {Eq::QuartEaseOut, &InterpolationUtility::QuartEaseOut},
        {Eq::QuintEaseInOut, &InterpolationUtility::QuintEaseInOut},
        {Eq::CircEaseOutIn, &InterpolationUtility::CircEaseOutIn},
        {Eq::SineEaseIn, &InterpolationUtility::SineEaseIn},
        {Eq::ElasticEaseOut, &InterpolationUtility::ElasticEaseOut},
        {Eq::BounceEaseIn, &InterpolationUtility::BounceEaseIn},
        {Eq::BackEaseInOut, &InterpolationUtility::BackEaseInOut},
        {Eq::BackEaseOutIn, &InterpolationUtility::BackEaseOutIn},
    };
    // With d = 2 the times cover the start, both sides of half time and the end, so the two-part
    // forms run both branches.
    for (const auto& [eq, f] : named) {
        for (float t : {0.0f, 0.25f, 0.8f, 1.3f, 2.0f}) {
            // Exact equality is right here: both sides run the same function on the same
            // arguments. The negative start also shows that b is passed through in its place.
            EXPECT_EQ(InterpolationUtility::Interpol(eq, t, -1.0f, 4.0f, 2.0f), f(t, -1.0f, 4.0f, 2.0f))
                << "equation " << static_cast<int>(eq) << " at t = " << t;
        }
    }
}

// Uses 0.7 and 1.9, which have no exact float form, so a result that went through the power and
// sine would be likely to differ in the last digits.
TEST(InterpolationUtility, ExactEndsWhereTheEquationsTestForThem)
{
    // Compared exactly, not within a tolerance.
    EXPECT_EQ(InterpolationUtility::ElasticEaseOut(3.0f, 0.7f, 1.9f, 3.0f), 0.7f + 1.9f);
    // 3 / 3 is exactly 1, so the early return is taken and performs the same float addition as the
    // expected side.
    EXPECT_EQ(InterpolationUtility::ElasticEaseIn(3.0f, 0.7f, 1.9f, 3.0f), 0.7f + 1.9f);
    EXPECT_EQ(InterpolationUtility::ElasticEaseInOut(3.0f, 0.7f, 1.9f, 3.0f), 0.7f + 1.9f);
    // The formula alone would give 0.7 + 1.9 / 1024 here.
    EXPECT_EQ(InterpolationUtility::ExpoEaseIn(0.0f, 0.7f, 1.9f, 3.0f), 0.7f);
    EXPECT_EQ(InterpolationUtility::ExpoEaseOut(3.0f, 0.7f, 1.9f, 3.0f), 0.7f + 1.9f);
    // ExpoEaseInOut has two early returns, so both ends are checked.
    EXPECT_EQ(InterpolationUtility::ExpoEaseInOut(0.0f, 0.7f, 1.9f, 3.0f), 0.7f);
    EXPECT_EQ(InterpolationUtility::ExpoEaseInOut(3.0f, 0.7f, 1.9f, 3.0f), 0.7f + 1.9f);
    // Without such a test the elastic in-form starts a hair off its start value.
    EXPECT_NE(InterpolationUtility::ElasticEaseIn(0.0f, 0.0f, 1.0f, 1.0f), 0.0f);
}

// One sample in each of the four arcs, so a wrong limit, shift or offset in any of them is seen.
TEST(InterpolationUtility, BounceOutAtItsBranches)
{
    // Second arc: 0.5 - 0.5454546 squared, times 7.5625, is 0.015625, and 0.75 is added.
    EXPECT_NEAR(InterpolationUtility::BounceEaseOut(0.5f, 0.0f, 1.0f, 1.0f), 0.765625f, 1e-6f);
    // Last arc at its end. BounceEaseOut has no early return, so 0.015625 + 0.984375 has to come
    // to 1 by itself.
    EXPECT_NEAR(InterpolationUtility::BounceEaseOut(1.0f, 0.0f, 1.0f, 1.0f), 1.0f, 1e-6f);
    // First arc, a plain parabola from 0: 0.3025.
    EXPECT_NEAR(InterpolationUtility::BounceEaseOut(0.2f, 0.0f, 1.0f, 1.0f), 7.5625f * 0.04f, 1e-6f);
    // Third arc: about 0.00766 above its floor of 0.9375.
    EXPECT_NEAR(InterpolationUtility::BounceEaseOut(0.85f, 0.0f, 1.0f, 1.0f),
                7.5625f * (0.85f - 0.8181818f) * (0.85f - 0.8181818f) + 0.9375f, 1e-6f);
}

// Pins the tuning numbers themselves; the curves would still meet their ends with another
// overshoot or period.
TEST(InterpolationUtility, OvershootConstants)
{
    // Back: s = 1.70158 (s + 1 = 2.70158), in-out s' = 2.5949094.
    EXPECT_NEAR(InterpolationUtility::BackEaseIn(0.5f, 0.0f, 1.0f, 1.0f), 0.25f * (2.70158f * 0.5f - 1.70158f), 1e-6f);
    // Time 0.25 of 1 becomes 0.5 after division by half of d, giving about -0.0997, below the
    // start.
    EXPECT_NEAR(InterpolationUtility::BackEaseInOut(0.25f, 0.0f, 1.0f, 1.0f),
                0.5f * 0.25f * (3.5949094f * 0.5f - 2.5949094f), 1e-6f);
    // The in-form dips below the start by about 10% at its lowest.
    float lowest = 1.0f;
    // Both begin at the opposite extreme, so the samples are sure to replace them.
    float highest = 0.0f;
    // Steps of 0.01 are fine enough: the curve is nearly flat around its lowest point, near t =
    // 0.42.
    for (int i = 0; i <= 100; ++i) {
        lowest = std::min(lowest, InterpolationUtility::BackEaseIn(i / 100.0f, 0.0f, 1.0f, 1.0f));
        highest = std::max(highest, InterpolationUtility::BackEaseOut(i / 100.0f, 0.0f, 1.0f, 1.0f));
    }
    EXPECT_NEAR(lowest, -0.1002f, 5e-4f);
    // BackEaseOut is BackEaseIn turned round, so its peak lies as far above 1 as the other's dip
    // lies below 0.
    EXPECT_NEAR(highest, 1.1002f, 5e-4f);
    // Elastic: period 0.3 d (0.45 d in-out), shift a quarter of it; at a quarter
    // of a period past the shift the sine is at its top.
    const float d = 2.0f;
    const float p = 0.3f * d;
    // One quarter period for the shift and one to reach the top: 0.15 + 0.15 = 0.3. The sine is
    // then 1, leaving 2^-1.5 + 1, about 1.354.
    const float t = p / 4.0f + p / 4.0f;
    EXPECT_NEAR(InterpolationUtility::ElasticEaseOut(t, 0.0f, 1.0f, d), std::pow(2.0f, -10.0f * t / d) + 1.0f, 1e-5f);
    const float pio = 0.45000002f * d;
    // 1 + 0.225 = 1.225 becomes 0.225 inside the function; times d, less the shift, that is 0.45 -
    // 0.225 = 0.225, a quarter of 0.9, so the sine is again 1.
    const float tio = d / 2.0f + pio / 4.0f; // second half, (v - 1) d - s = p / 4
    EXPECT_NEAR(InterpolationUtility::ElasticEaseInOut(tio, 0.0f, 1.0f, d),
                0.5f * std::pow(2.0f, -10.0f * (pio / 2.0f) / d) + 1.0f, 1e-5f);
}

// The enum has int as its fixed underlying type, so casting these numbers to it is well defined.
TEST(InterpolationUtility, UnknownEquationGivesZero)
{
    // The nearest number on each side of the valid range, and one far off. With a start of 3 and a
    // change of 4, Linear would give 5, so 0 can be told from a computed value.
    for (int n : {-1, 41, 1000}) {
        EXPECT_EQ(InterpolationUtility::Interpol(static_cast<Eq>(n), 0.5f, 3.0f, 4.0f, 1.0f), 0.0f) << n;
    }
}

} // namespace
