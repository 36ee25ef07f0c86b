#pragma once
// The outcome of an operation as a value: a success holding a value of T, or an
// error holding an error of E. Match is its only reader, so a caller must say
// what to do with each outcome. A default result is an error with the default
// error.

#include <type_traits>
#include <utility>

namespace Result::Runtime {

template <typename T, typename E>
class Result {
public:
    Result() = default;
    Result(T value, E error, bool isSuccess) : isSuccess(isSuccess), value(std::move(value)), error(std::move(error)) {}

    // Implicit conversions: a value is a success, an error an error.
    Result(T value) requires(!std::is_same_v<T, E>) : Result(std::move(value), E{}, true) {}
    Result(E error) requires(!std::is_same_v<T, E>) : Result(T{}, std::move(error), false) {}

    static Result Success(T value) { return Result(std::move(value), E{}, true); }
    static Result Error(E error) { return Result(T{}, std::move(error), false); }

    // Calls exactly one of the functions and returns what it returns (which may
    // be an awaitable task); what it throws goes to the caller.
    template <typename OnSuccess, typename OnFailure>
    auto Match(OnSuccess&& success, OnFailure&& failure) const
    {
        if (isSuccess) {
            return std::forward<OnSuccess>(success)(value);
        }
        return std::forward<OnFailure>(failure)(error);
    }

private:
    bool isSuccess = false;
    T value{};
    E error{};
};

} // namespace Result::Runtime
