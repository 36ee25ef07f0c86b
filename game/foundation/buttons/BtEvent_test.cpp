/*
 * Checks the order in which handlers run and their removal by key or by token. In the first test
 * each handler appends its own digit to a log, so one string shows both which handlers ran and in
 * what order.
 */
#include "game/foundation/buttons/BtEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace Mirabon::Zovudedu::Display::Buttons {
namespace {

// Both tags hold the same value; only their addresses tell the two operations apart.
constexpr char kOpA = 0;
constexpr char kOpB = 0;

TEST(BtEvent, KeyedRemovalTakesTheMostRecentEqualHandler)
{
    BtEvent e;
    std::string log;
    int targetX = 0, targetY = 0;
    e.Add({&targetX, &kOpA}, [&] { log += "1"; });
    e.Add([&] { log += "2"; });
    e.Add({&targetX, &kOpA}, [&] { log += "3"; });
    e.Add({&targetY, &kOpA}, [&] { log += "4"; });
    e.Add({&targetX, &kOpB}, [&] { log += "5"; });
    e.Invoke();
    EXPECT_EQ(log, "12345") << "in the order added";

    EXPECT_TRUE(e.Remove(BtHandlerKey{&targetX, &kOpA}));
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, "1245") << "the later of the two equal handlers went";
    EXPECT_TRUE(e.Remove(BtHandlerKey{&targetX, &kOpA}));
    EXPECT_FALSE(e.Remove(BtHandlerKey{&targetX, &kOpA})) << "none left";
    EXPECT_TRUE(e.Contains({&targetY, &kOpA}));
    EXPECT_FALSE(e.Contains({&targetX, &kOpA}));
    // Handlers 2, 4 and 5 remain; 2 was added without a key and still counts.
    EXPECT_EQ(e.Count(), 3u);
    e.Clear();
    EXPECT_FALSE(e.HasHandlers());
    e.Invoke(); // an event without handlers is skipped
}

TEST(BtEvent, TokenRemovalAlsoForgetsTheKey)
{
    BtEventArg e;
    int calls = 0;
    int target = 0;
    const auto token = e.Add({&target, &kOpA}, [&](Button&) { ++calls; });
    EXPECT_TRUE(e.Remove(token));
    EXPECT_FALSE(e.Contains({&target, &kOpA}));
    // Removal by token dropped the key entry too, so the key finds nothing.
    EXPECT_FALSE(e.Remove(BtHandlerKey{&target, &kOpA}));
}

} // namespace
} // namespace Mirabon::Zovudedu::Display::Buttons
