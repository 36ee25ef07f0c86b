/*
 * Feeds hand-timed positions to the speed estimator and checks the window, the minimum spacing and
 * the sign of the result. The fixture sets the clock directly, so the expected speeds follow from
 * plain division.
 */
#include "game/foundation/display/SliderController.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

using Mirabon::Zovudedu::Display::SliderController;
using Platform::Core::Time;

namespace {

struct Speed : ::testing::Test {
    SliderController sc;
    // Time is process-wide, so the next test must find it reset.
    ~Speed() override { Time::Reset(); }
    void At(double t) { Time::SetForTesting(t, t); }
};

TEST_F(Speed, SamplesAtLeastATenthApartGiveTheSpeedOverTheLastFour)
{
    At(0.0);
    sc.SetStartingSlidePos(0.0f);
    EXPECT_EQ(sc.ComputeSpeed(), 0.0f) << "one time only";
    for (const auto& [t, x] : {std::pair{0.15, 30.0f}, std::pair{0.3, 60.0f}, std::pair{0.45, 90.0f}}) {
        At(t);
        sc.AddSlidePos(x);
    }
    // The start at 0 is still the oldest: 90 units / 0.45 s = 200.
    EXPECT_FLOAT_EQ(sc.ComputeSpeed(), 200.0f);

    // A fifth sample drops the oldest: the estimate follows the latest motion.
    At(0.6);
    sc.AddSlidePos(60.0f);
    EXPECT_FLOAT_EQ(sc.speeds.front().Pos, 30.0f);
    EXPECT_NEAR(sc.ComputeSpeed(), (60.0f - 30.0f) / 0.45f, 1e-3f);
}

TEST_F(Speed, SamplesCloserThanTheDelayAreIgnored)
{
    At(1.0);
    sc.SetStartingSlidePos(10.0f);
    At(1.12);
    sc.AddSlidePos(20.0f);
    At(1.2);
    sc.AddSlidePos(99.0f); // 0.08 s after the kept sample
    EXPECT_FLOAT_EQ(sc.speeds.back().Pos, 20.0f) << "the first call's sample stays";
    EXPECT_FLOAT_EQ(sc.speeds.back().Timer, 1.12f);
    // The clock steps back for a second controller whose start and next sample share one time
    // stamp.
    At(1.1);
    SliderController fresh;
    fresh.SetStartingSlidePos(5.0f);
    fresh.AddSlidePos(7.0f); // same time stamp
    for (const auto& s : fresh.speeds) {
        EXPECT_EQ(s.Pos, 5.0f);
    }
    EXPECT_EQ(fresh.ComputeSpeed(), 0.0f);
}

TEST_F(Speed, NegativeMotionGivesANegativeSpeed)
{
    At(2.0);
    sc.SetStartingSlidePos(500.0f);
    At(2.25);
    // 100 units back in 0.25 s give -400.
    sc.AddSlidePos(400.0f);
    // Oldest sample is still the starting one.
    EXPECT_NEAR(sc.ComputeSpeed(), -400.0f, 1e-2f);
}

} // namespace
