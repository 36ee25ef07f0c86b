#include "platform/core/FreedMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Platform::Core;

namespace {

// What the added releases saw, in the order they ran: their name and how many
// returns had been counted when they ran.
std::string g_Seen;

void First()
{
    g_Seen += "first@" + std::to_string(FreedMemoryReturns()) + " ";
}

void Second()
{
    g_Seen += "second@" + std::to_string(FreedMemoryReturns()) + " ";
}

TEST(FreedMemory, EveryReturnCallsTheAddedReleasesFirstInTheOrderAdded)
{
    AddReleaseBeforeReturn(&First);
    AddReleaseBeforeReturn(&Second);
    const std::uint64_t before = FreedMemoryReturns();
    const std::string n = std::to_string(before);
    const std::string m = std::to_string(before + 1);
    ReturnFreedMemory();
    EXPECT_EQ(g_Seen, "first@" + n + " second@" + n + " ");
    EXPECT_EQ(FreedMemoryReturns(), before + 1);
    ReturnFreedMemory();
    EXPECT_EQ(g_Seen, "first@" + n + " second@" + n + " first@" + m + " second@" + m + " ") << "each return again";
}

} // namespace
