#pragma once
// Test support: one reset of every class-wide field and single instance that the
// program links (each class signs up its reset with Platform::Core::StateReset, from
// its own source file), and a fixture that resets before and after every test. A
// class that gains class-wide state signs up in its .cpp; nothing is added here.

#include "platform/core/StateReset.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Testing {

inline void ResetGameState()
{
    Platform::Core::StateReset::ResetAll();
}

// Every test starts and ends with the game's class-wide state at its start values.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }
};

} // namespace Mirabon::Zovudedu::Testing
