/*
 * Checks the curve against values worked out by hand: lines, the smooth step, and curves with no
 * keys or several at one time.
 */
#include "platform/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using Platform::Core::AnimationCurve;
using Platform::Core::Keyframe;

TEST(AnimationCurve, LinearIsExactInsideAndHoldsItsEnds)
{
    const AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(c.Evaluate(t), t, 1e-6f) << "at " << t;
    }
    EXPECT_EQ(c.Evaluate(-2.0f), 0.0f) << "before the first key the first value holds";
    EXPECT_EQ(c.Evaluate(5.0f), 1.0f) << "after the last key the last value holds";
    // The slope is -5 and time 3 lies halfway, where the two tangent terms cancel and (10 + 0) / 2
    // is left.
    EXPECT_NEAR(AnimationCurve::Linear(2, 10, 4, 0).Evaluate(3), 5.0f, 1e-5f) << "a falling line off the unit square";
}

TEST(AnimationCurve, EaseInOutIsSymmetricAndFlatAtTheEnds)
{
    const AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(0.25f) + c.Evaluate(0.75f), 1.0f, 1e-6f);
    // The smooth step gives 0.00725 here: 3 times s squared less 2 times s cubed.
    EXPECT_LT(c.Evaluate(0.05f), 0.05f) << "starts slower than a line";
    EXPECT_GT(c.Evaluate(0.95f), 0.95f) << "ends slower than a line";
}

TEST(AnimationCurve, DegenerateCurvesAnswerWithoutDividingByZero)
{
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f) << "no keys";
    EXPECT_EQ(AnimationCurve::Linear(1, 7, 1, 9).Evaluate(1.0f), 7.0f) << "a zero-length line is one key";
    // Keys given out of order are sorted; two keys at one time give the later value after it.
    const AnimationCurve c({Keyframe{1, 1}, Keyframe{0, 0}, Keyframe{1, 3}});
    // Sorted, the values run 0, 1, 3, as the stable sort keeps 3 behind 1.
    EXPECT_EQ(c.Evaluate(2.0f), 3.0f);
    EXPECT_FALSE(std::isnan(c.Evaluate(1.0f)));
}
