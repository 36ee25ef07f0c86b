/*
 * Tests the small containers and the comparer that orders one of them. SimpleQueue is checked for
 * order, copying, range errors and finding empty values. SimpleSortedList is checked for key
 * order, lookup and refusal of duplicates, and its order rests on AlphabeticalComparer, whose sign
 * is the reverse of the usual one.
 */
#include "game/foundation/utilities/AlphabeticalComparer.h"
#include "game/foundation/utilities/SimpleQueue.h"
#include "game/foundation/utilities/SimpleSortedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Mirabon::Zovudedu::Utilities {
namespace {

TEST(SimpleQueue, FirstInFirstOutAndCopies)
{
    SimpleQueue<std::string> q;
    q.Enqueue("a");
    q.Enqueue("b");
    q.Enqueue("c");
    EXPECT_EQ(q.Count(), 3);
    EXPECT_EQ(q[0], "a");
    EXPECT_EQ(q[2], "c");

    // Copied before the Dequeue below, so shared storage would show up as a missing "a".
    SimpleQueue<std::string> copy(q);
    EXPECT_EQ(q.Dequeue(), "a");
    EXPECT_EQ(q.Count(), 2);
    EXPECT_EQ(copy.Count(), 3); // the copy keeps its own values
    EXPECT_EQ(copy.ToArray(), (std::vector<std::string>{"a", "b", "c"}));

    q.Values().push_back("d"); // the list itself, not a copy
    EXPECT_EQ(q.Count(), 3);
    EXPECT_TRUE(q.Contains("d"));
    EXPECT_FALSE(q.Contains("a"));
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
}

TEST(SimpleQueue, EmptyAndOutOfRangeAccessThrow)
{
    SimpleQueue<int> q;
    // Dequeue checks for emptiness itself, since front() on an empty vector is undefined.
    EXPECT_THROW(q.Dequeue(), std::out_of_range);
    q.Enqueue(1);
    EXPECT_THROW(q[1], std::out_of_range);
    // A negative index is refused before the cast to an unsigned size, where -1 would turn into a
    // huge number.
    EXPECT_THROW(q[-1], std::out_of_range);
}

TEST(SimpleQueue, FindsNoneWhenOneWasEnqueued)
{
    SimpleQueue<std::shared_ptr<int>> q;
    // Pointers compare by address, so nullptr matches only an entry that is itself null.
    EXPECT_FALSE(q.Contains(nullptr));
    q.Enqueue(std::make_shared<int>(1));
    EXPECT_FALSE(q.Contains(nullptr));
    q.Enqueue(nullptr);
    EXPECT_TRUE(q.Contains(nullptr));

    SimpleQueue<std::optional<int>> o;
    o.Enqueue(std::nullopt);
    EXPECT_TRUE(o.Contains(std::nullopt));
    // An empty optional and one holding 0 are different values.
    EXPECT_FALSE(o.Contains(0));
    EXPECT_TRUE(SimpleQueue<std::optional<int>>::Equals(std::nullopt, std::nullopt));
    EXPECT_FALSE(SimpleQueue<std::optional<int>>::Equals(1, std::nullopt));
}

TEST(SimpleSortedList, KeepsKeysInAlphabeticalOrder)
{
    SimpleSortedList<std::string, int> list;
    // Added out of order on purpose: "a" has to go in front of "b", and its value has to move with
    // it, as keys and values sit in two parallel vectors.
    list.Add("b", 2);
    list.Add("a", 1);
    list.Add("c", 3);
    EXPECT_EQ(list.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list.Values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list["b"], 2);
    EXPECT_TRUE(list.ContainsKey("c"));
    EXPECT_FALSE(list.ContainsKey("d"));
    EXPECT_THROW(list["d"], std::out_of_range);
}

TEST(SimpleSortedList, DuplicateKeyFailsAndLeavesTheListUnchanged)
{
    SimpleSortedList<std::string, int> list;
    list.Add("b", 2);
    list.Add("a", 1);
    list.Add("c", 3);
    try {
        // The comparison gives 0 at the first key, and Add throws before it touches either vector,
        // so keys and values stay paired.
        list.Add("a", 9);
        FAIL() << "a duplicate key was accepted";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Unsupported duplicate keys");
    }
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list["a"], 1);
}

TEST(SimpleSortedList, DictionaryOrderOfTextsNotOfBytes)
{
    SimpleSortedList<std::string, int> list;
    // Plain byte order would put "Apple" and "B" before "a10", as capitals have lower codes. "a10"
    // goes before "a9" because '1' is less than '9'.
    for (const char* k : {"banana", "Apple", "apple", "B", "a10", "a9", "", "abc"}) {
        list.Add(k, 0);
    }
    // Case is ignored first, lower case goes first among equals, digits are texts.
    EXPECT_EQ(list.Keys(), (std::vector<std::string>{"", "a10", "a9", "abc", "apple", "Apple", "B", "banana"}));

    // Numbers are keyed by their text.
    SimpleSortedList<int, std::string> numbers;
    numbers.Add(10, "ten");
    numbers.Add(9, "nine");
    numbers.Add(100, "hundred");
    // As texts "10" is a prefix of "100" and so goes first, and both go before "9".
    EXPECT_EQ(numbers.Keys(), (std::vector<int>{10, 100, 9}));
    EXPECT_THROW(numbers.Add(9, "again"), InvalidOperationException);
}

// A positive result means the first argument goes earlier. SimpleSortedList::Add relies on this
// sign: it stops at the first key for which the result is above 0.
TEST(AlphabeticalComparer, IsTheNegatedDictionaryOrder)
{
    const AlphabeticalComparer c;
    EXPECT_GT(c.Compare("a", "b"), 0);
    EXPECT_LT(c.Compare("b", "a"), 0);
    EXPECT_EQ(c.Compare("same", "same"), 0);
    // Case decides only between texts that are otherwise equal, and lower case goes first.
    EXPECT_GT(c.Compare("a", "A"), 0);
    EXPECT_GT(c.Compare("A", "b"), 0);
    EXPECT_GT(c.Compare(1.5, 2), 0); // "1.5" before "2"
}

} // namespace
} // namespace Mirabon::Zovudedu::Utilities
