// The test reset puts the shared random source back to one seed, so that a case
// that draws from it repeats run after run, whatever ran before it.
#include "platform/core/Random.h"

#include "platform/core/StateReset.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Core::Random;
using Platform::Core::StateReset;

std::vector<float> Draws()
{
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(Random::value());
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
    }
    return out;
}

TEST(Random, TheTestResetDrawsTheSameSequenceAgain)
{
    ASSERT_TRUE(StateReset::Has("Platform::Core::Random"));
    Random::InitState(12345);
    StateReset::ResetAll();
    const std::vector<float> first = Draws();
    Draws();
    StateReset::ResetAll();
    EXPECT_EQ(Draws(), first);
    Random::InitState(12345);
    EXPECT_NE(Draws(), first) << "another seed draws another sequence";
    StateReset::ResetAll();
}

} // namespace
