// The picking register against a plain map: insertions, renames and removals in
// any order keep every held colour reachable with its latest text, through the
// table's growth and the text blocks' compaction.
#include "game/elements/picking/ColorIdRegister.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

using Mirabon::Zovudedu::Core::Elements::ColorIdRegister;
using Platform::Core::Color;

// Orders by red, then green, blue and alpha. Minus zero and zero count as the same key, and the
// order is valid only while no channel is NaN, which the whole numbers behind the model's colours
// rule out.
struct Less {
    bool operator()(const Color& x, const Color& y) const
    {
        return std::tie(x.r, x.g, x.b, x.a) < std::tie(y.r, y.g, y.b, y.a);
    }
};

TEST(ColorIdRegister, FollowsAMapThroughGrowthRemovalsAndCompaction)
{
    ColorIdRegister reg;
    std::map<Color, std::string, Less> model;
    // The fixed seed gives the same sequence on each run, so a failing step can be reached again.
    std::mt19937 random(7);
    // Few distinct colours, so that removals meet long probe runs and wrap-around.
    const auto colour = [&random] {
        // Forty values each for red and green make 1600 possible colours against 40000 steps, so
        // colours are inserted, renamed and removed again many times.
        const auto channel = [&random] { return static_cast<float>(random() % 40) / 255.0f; };
        return Color{channel(), channel(), 0.5f, 1.0f};
    };
    for (int step = 0; step < 40000; ++step) {
        const Color c = colour();
        const std::string id = "ElementLineSegmentLong" + std::to_string(step);
        // About half the steps insert, a quarter rename and a quarter remove, so the table fills
        // while entries keep leaving it.
        switch (random() % 4) {
        case 0:
        case 1: {
            const auto [entry, added] = reg.try_emplace(c, id);
            const auto [it, modelAdded] = model.try_emplace(c, id);
            ASSERT_EQ(added, modelAdded);
            // When the colour is already held, both sides must answer with the text they kept, not
            // with the new id.
            ASSERT_EQ(entry->second, it->second);
            break;
        }
        case 2:
            // A miss is tested as a null pointer here and as end() further down, so the two have
            // to stay equal.
            if (const auto* entry = reg.find(c); entry != nullptr) {
                reg.rename(entry, id);
                model[c] = id;
            }
            break;
        default:
            if (const auto* entry = reg.find(c); entry != nullptr) {
                reg.erase(entry);
                model.erase(c);
            }
            break;
        }
        ASSERT_EQ(reg.size(), model.size());
        // Comparing the whole model at each step would be slow; every 997th step gives 41 full
        // comparisons.
        if (step % 997 == 0) {
            for (const auto& [held, text] : model) {
                ASSERT_EQ(reg.at(held), text) << step;
            }
        }
    }
    for (const auto& [held, text] : model) {
        EXPECT_EQ(reg.at(held), text);
    }
    reg.clear();
    EXPECT_EQ(reg.size(), 0u);
    EXPECT_EQ(reg.find(model.begin()->first), reg.end());
    EXPECT_THROW((void)reg.at(model.begin()->first), std::out_of_range);
}

TEST(ColorIdRegister, ColoursCompareExactly)
{
    ColorIdRegister reg;
    ASSERT_TRUE(reg.try_emplace({0.0f, 0.5f, 1.0f, 1.0f}, "A").second);
    EXPECT_FALSE(reg.try_emplace({-0.0f, 0.5f, 1.0f, 1.0f}, "B").second) << "minus zero is zero";
    EXPECT_EQ(reg.at({-0.0f, 0.5f, 1.0f, 1.0f}), "A");
    EXPECT_EQ(reg.find({0.0f, 0.5f, 1.0f, 0.999f}), reg.end());

    EXPECT_EQ(reg.size(), 1u);

    ASSERT_TRUE(reg.try_emplace({0.2f, 0.2f, 0.2f, 1.0f}, "").second);
    ASSERT_NE(reg.find({0.2f, 0.2f, 0.2f, 1.0f}), reg.end()) << "an empty id is held too";
    EXPECT_EQ(reg.at({0.2f, 0.2f, 0.2f, 1.0f}), "");
}

TEST(ColorIdRegister, AColourWithAChannelThatIsNoNumberIsNeverHeld)
{
    // Not a number equals nothing, itself included: such a colour could never be
    // found again, nor removed, so it is not taken at all, in any channel.
    const float nan = std::nanf("");
    const Color held{0.25f, 0.5f, 0.75f, 1.0f};
    const Color odd[] = {
        {nan, 0.5f, 0.75f, 1.0f},  {0.25f, nan, 0.75f, 1.0f}, {0.25f, 0.5f, nan, 1.0f},
        {0.25f, 0.5f, 0.75f, nan}, {nan, nan, nan, nan},      {-nan, 0.5f, 0.75f, 1.0f},
    };
    ColorIdRegister reg;
    ASSERT_TRUE(reg.try_emplace(held, "Held").second);
    // Six odd colours over 100 rounds make 600 refused insertions, while the size must stay at 1.
    for (int round = 0; round < 100; ++round) {
        for (const Color& c : odd) {
            const auto [entry, added] = reg.try_emplace(c, "Odd");
            ASSERT_FALSE(added) << round;
            ASSERT_EQ(entry, reg.end()) << round;
            ASSERT_EQ(reg.find(c), reg.end());
            ASSERT_EQ(reg.count(c), 0u);
        }
    }
    EXPECT_EQ(reg.size(), 1u) << "nothing piles up";
    EXPECT_EQ(reg.at(held), "Held") << "the held colour that agrees in the other channels is untouched";
    EXPECT_THROW((void)reg.at(odd[0]), std::out_of_range);

    // Through the table's growth, too.
    for (int i = 0; i < 200; ++i) {
        // The 200 reds are distinct and differ from the held colour in blue, so each insertion
        // must succeed and the total becomes 201.
        ASSERT_TRUE(
            reg.try_emplace({static_cast<float>(i) / 255.0f, 0.0f, 0.0f, 1.0f}, "C" + std::to_string(i)).second);
        ASSERT_FALSE(reg.try_emplace({static_cast<float>(i) / 255.0f, nan, 0.0f, 1.0f}, "Odd").second);
    }
    EXPECT_EQ(reg.size(), 201u);
    // The key is computed by the same float division as at insertion, so it matches exactly.
    EXPECT_EQ(reg.at({7.0f / 255.0f, 0.0f, 0.0f, 1.0f}), "C7");
}

} // namespace
