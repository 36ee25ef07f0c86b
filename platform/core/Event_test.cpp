/*
 * Pins down the order of handlers and what happens when the list changes during a call. The
 * handlers capture the event and the tokens by reference, so they can add or remove entries while
 * Invoke is still walking the list.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Platform::Core::Event;
using Platform::Core::EventToken;

TEST(Event, HandlersRunInTheOrderAdded)
{
    Event<int> e;
    std::string order;
    e.Add([&](int v) { order += "a" + std::to_string(v); });
    e.Add([&](int v) { order += "b" + std::to_string(v); });
    e.Invoke(1);
    EXPECT_EQ(order, "a1b1");
}

TEST(Event, RemovalByTokenAlsoFromInsideACall)
{
    Event<> e;
    std::string order;
    // Declared ahead of the first handler, which captures it by reference and reads it only during
    // Invoke, after it has been assigned.
    EventToken second = 0;
    EventToken first = e.Add([&] {
        order += "1";
        e.Remove(second); // a later handler removed before it runs is skipped
    });
    second = e.Add([&] { order += "2"; });
    e.Add([&] {
        order += "3";
        e.Remove(first);
    });
    e.Invoke();
    // The first handler removes the second before its turn, and the third then removes the first,
    // which has already run.
    EXPECT_EQ(order, "13");
    order.clear();
    e.Invoke();
    EXPECT_EQ(order, "3");
    EXPECT_FALSE(e.Remove(first)) << "removing twice reports that the token is gone";
}

TEST(Event, HandlerAddedDuringACallWaitsForTheNextCall)
{
    Event<> e;
    int late = 0;
    e.Add([&] { e.Add([&] { ++late; }); });
    e.Invoke();
    EXPECT_EQ(late, 0);
    e.Invoke();
    // The second call runs the handler added by the first and adds another, which waits in turn,
    // hence 1 and not 2.
    EXPECT_EQ(late, 1);
}

TEST(Event, HandlerCanRemoveItselfWhileRunning)
{
    Event<> e;
    int runs = 0;
    EventToken self = 0;
    self = e.Add([&] {
        ++runs;
        e.Remove(self);
        ++runs; // still alive after its own removal
    });
    e.Add([&] { runs += 10; });
    e.Invoke();
    e.Invoke();
    // The first call adds 2 + 10 and the second only 10.
    EXPECT_EQ(runs, 22);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(ResultEvent, AnswersWithTheLastHandlerThatRan)
{
    Platform::Core::ResultEvent<bool, int> e;
    EXPECT_FALSE(e.Invoke(1).has_value()) << "no handler, no answer";
    std::string order;
    e.Add([&](int v) {
        order += "a" + std::to_string(v);
        return true;
    });
    const EventToken last = e.Add([&](int v) {
        order += "b" + std::to_string(v);
        return false;
    });
    EXPECT_EQ(e.Invoke(2), std::optional<bool>(false));
    e.Remove(last);
    EXPECT_EQ(e.Invoke(3), std::optional<bool>(true));
    EXPECT_EQ(order, "a2b2a3");
}
