#include "platform/core/StateReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using Platform::Core::StateReset;

namespace {

// Two statics signed up at load, as a class's file signs up: one whose reset puts it
// back, one whose reset forgets it; and a log of the order the resets ran in.
int g_Kept = 0;
int g_Forgotten = 0;
std::string g_Order;

const bool kKept = StateReset::SignUp(
    "StateResetTest.Kept", StateReset::Stage::Game,
    [] {
        g_Kept = 0;
        g_Order += "game ";
    },
    [] { return g_Kept == 0; });
const bool kForgotten = StateReset::SignUp(
    "StateResetTest.Forgotten", StateReset::Stage::Game, [] {}, [] { return g_Forgotten == 0; });
// Signed up after the game-stage ones, yet reset before them.
const bool kObjects =
    StateReset::SignUp("StateResetTest.Objects", StateReset::Stage::Objects, [] { g_Order += "objects "; });

bool Survives(const std::string& owner)
{
    const auto survivors = StateReset::Survivors();
    return std::find(survivors.begin(), survivors.end(), owner) != survivors.end();
}

} // namespace

TEST(StateReset, EachOwnerSignsUpOnce)
{
    EXPECT_TRUE(kKept && kForgotten && kObjects);
    EXPECT_FALSE(StateReset::SignUp("StateResetTest.Kept", StateReset::Stage::Objects, [] { g_Kept = 7; }));
    const auto owners = StateReset::Owners();
    EXPECT_EQ(std::count(owners.begin(), owners.end(), "StateResetTest.Kept"), 1);
    // The refused sign-up's reset never runs.
    g_Kept = 3;
    StateReset::ResetAll();
    EXPECT_EQ(g_Kept, 0);
}

TEST(StateReset, ObjectsResetBeforeTheGameWhateverTheSignUpOrder)
{
    g_Order.clear();
    StateReset::ResetAll();
    EXPECT_EQ(g_Order, "objects game ");
}

TEST(StateReset, ACheckFindsTheStaticThatItsResetForgets)
{
    g_Kept = 5;
    g_Forgotten = 5;
    EXPECT_TRUE(Survives("StateResetTest.Kept"));
    StateReset::ResetAll();
    EXPECT_FALSE(Survives("StateResetTest.Kept"));
    EXPECT_TRUE(Survives("StateResetTest.Forgotten"));
    g_Forgotten = 0;
    EXPECT_FALSE(Survives("StateResetTest.Forgotten"));
}
