#pragma once
// Binary search without a branch on the comparisons: the carriers' order lists
// and a stroke's crossings are searched on every insertion, and the library's
// search mispredicts about every second step there. Each step picks its half
// with a conditional move; the steps are as many whatever the answer.

#include <iterator>

namespace Mirabon::Zovudedu::Core::Elements {

// std::partition_point's answer on a range partitioned by pred (every entry
// that passes before every one that fails): the first that fails, or last.
template <class It, class Pred>
It BranchFreePartitionPoint(It first, It last, Pred pred)
{
    auto length = std::distance(first, last);
    if (length == 0) {
        return first;
    }
    // The answer lies in [first, first + length] throughout.
    while (length > 1) {
        const auto half = length / 2;
        const It middle = std::next(first, half);
        first = pred(*middle) ? middle : first;
        length -= half;
    }
    return pred(*first) ? std::next(first) : first;
}

} // namespace Mirabon::Zovudedu::Core::Elements
