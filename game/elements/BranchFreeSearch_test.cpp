#include "game/elements/BranchFreeSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
namespace {

// Ranges of every length up to 70, with runs of equal values, split at every
// place: the answer is the library's, as an index.
TEST(BranchFreeSearch, AnswersAsTheLibraryAtEverySplit)
{
    for (std::size_t length = 0; length <= 70; ++length) {
        std::vector<float> values;
        for (std::size_t i = 0; i < length; ++i) {
            // Pairs of equal values: a bound between or inside a run.
            values.push_back(static_cast<float>(i / 2));
        }
        for (float bound = -1.0f; bound <= static_cast<float>(length / 2) + 1.0f; bound += 0.5f) {
            for (const bool inclusive : {false, true}) {
                const auto pred = [&](float v) { return inclusive ? v <= bound : v < bound; };
                const auto expected = std::partition_point(values.begin(), values.end(), pred);
                const auto found = BranchFreePartitionPoint(values.begin(), values.end(), pred);
                EXPECT_EQ(found - values.begin(), expected - values.begin())
                    << "length " << length << " bound " << bound << " inclusive " << inclusive;
            }
        }
    }
}

// The carriers' uses: a window by a reach on each side, a search from inside
// the list, and a bound that is no number or infinite.
TEST(BranchFreeSearch, SubRangesAndBoundsBeyondNumbers)
{
    const std::vector<float> orders{0.0f, 1.5f, 1.5f, 2.0f, 40.0f, 40.25f, 1000.0f, 4000.0f};
    struct Case {
        std::size_t from;
        float bound;
        std::ptrdiff_t expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases{
        {0, 1.5f, 1}, {1, 1.5f, 1}, {3, 1.5f, 3}, {0, 40.1f, 5}, {2, 40.1f, 5}, {0, 5000.0f, 8},
        {8, 1.0f, 8}, {0, -inf, 0}, {4, inf, 8},  {0, nan, 0},   {5, nan, 5},   {1, 1000.0f, 6},
    };
    for (const Case& c : cases) {
        const auto found = BranchFreePartitionPoint(orders.begin() + static_cast<std::ptrdiff_t>(c.from), orders.end(),
                                                    [&](float o) { return o < c.bound; });
        EXPECT_EQ(found - orders.begin(), c.expected) << "from " << c.from << " bound " << c.bound;
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Elements
