/*
 * Checks the segment search on unevenly spaced keys and on two keys sharing one time, plus the
 * defaults of the short constructor.
 */
#include "game/foundation/actions/PosTarget.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Mirabon::Zovudedu::Actions::PosTarget;

TEST(PosTarget, SegmentIsTheLastKeyBelowTheTimeWithAClampedFraction)
{
    // The middle segment lasts 2 s and its neighbours 1 s, so a fraction that ignored the span
    // would show: 1.5 gives (1.5 - 1) / 2 = 0.25.
    const std::vector<PosTarget> keys{PosTarget({0, 0}, 0.0f, 1.0f), PosTarget({1, 0}, 1.0f, 1.0f),
                                      PosTarget({2, 0}, 3.0f, 1.0f), PosTarget({3, 0}, 4.0f, 1.0f)};
    struct Case {
        float elapsed;
        int index;
        float fraction;
    };
    // The first and last cases lie outside the keys and must clamp to 0 and 1.
    for (const Case& c : {Case{-1.0f, 0, 0.0f},
                          {0.0f, 0, 0.0f},
                          {0.5f, 0, 0.5f},
                          {1.0f, 0, 1.0f},
                          {1.5f, 1, 0.25f},
                          {3.0f, 1, 1.0f},
                          {3.5f, 2, 0.5f},
                          {9.0f, 2, 1.0f}}) {
        const auto s = PosTarget::FindSegment(keys, c.elapsed);
        EXPECT_EQ(s.index, c.index) << c.elapsed;
        EXPECT_FLOAT_EQ(s.fraction, c.fraction) << c.elapsed;
    }
}

TEST(PosTarget, KeysAtTheSameTimeJumpInsteadOfDividingByZero)
{
    // With two keys the scan has no index to try, so segment 0 is used and its span is 0.
    const std::vector<PosTarget> keys{PosTarget({0, 0}, 2.0f, 1.0f), PosTarget({5, 0}, 2.0f, 0.0f)};
    EXPECT_EQ(PosTarget::FindSegment(keys, 1.0f).fraction, 0.0f);
    EXPECT_EQ(PosTarget::FindSegment(keys, 2.0f).fraction, 1.0f);
    const PosTarget plain({3, 4}, 1.5f, 0.25f);
    EXPECT_EQ(plain.zoom.x, 1.0f);
    EXPECT_EQ(plain.angleRotation, 0.0f);
    EXPECT_FALSE(plain.rotateArountCenter);
}

} // namespace
