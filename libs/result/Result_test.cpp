/*
 * Checks that Match runs the handler that fits the outcome and hands back its result, be it a
 * plain value, a task or a thrown exception. The error type is std::exception_ptr, whose null
 * state lets the tests tell a default error from a given one.
 */
#include "libs/result/Result.h"
#include "platform/async/Task.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

using ResultOfInt = Result::Runtime::Result<int, std::exception_ptr>;

namespace {
int MatchPlusOne(const ResultOfInt& r)
{
    return r.Match([](int x) { return x + 1; }, [](const std::exception_ptr&) { return -1; });
}
} // namespace

TEST(Result, MatchCallsExactlyOneFunction)
{
    EXPECT_EQ(MatchPlusOne(ResultOfInt::Success(0)), 1);
    EXPECT_EQ(MatchPlusOne(ResultOfInt(41)), 42) << "a value converts to a success";

    bool successCalled = false;
    const ResultOfInt failed = ResultOfInt::Error(std::make_exception_ptr(std::runtime_error("reset failed")));
    const int answer = failed.Match(
        [&](int) {
            successCalled = true;
            return 0;
        },
        [](const std::exception_ptr& e) { return e ? -1 : -2; });
    // The handler saw a non-null exception; a null one would have given -2.
    EXPECT_EQ(answer, -1);
    EXPECT_FALSE(successCalled);

    // A default result is an error with the default error: here, no exception at all.
    EXPECT_EQ(ResultOfInt().Match([](int) { return 0; }, [](const std::exception_ptr& e) { return e ? -1 : -2; }), -2);
    // The three-field constructor stores what it is given.
    EXPECT_EQ(MatchPlusOne(ResultOfInt(5, nullptr, false)), -1);
}

TEST(Result, MatchCanYieldATaskAndPassesThrowsOn)
{
    const ResultOfInt ok = ResultOfInt::Success(2);
    // Both handlers name the same task type because Match deduces a single return type from its
    // two returns.
    Platform::Async::Task<int> task =
        ok.Match([](int x) -> Platform::Async::Task<int> { co_return x * 10; },
                 [](const std::exception_ptr&) -> Platform::Async::Task<int> { co_return 0; });
    EXPECT_EQ(task.GetResult(), 20);

    // The explicit int is needed: a lambda that only throws would deduce void and clash with the
    // other handler's int.
    EXPECT_THROW(ok.Match([](int) -> int { throw std::logic_error("handler failed"); }, [](auto) { return 0; }),
                 std::logic_error);
}
