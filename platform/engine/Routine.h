#pragma once
// A routine: a resumable sequence of steps, written as a coroutine that yields
// what it waits for before its next step:
//
//   co_yield nullptr;                    // the next frame
//   co_yield WaitForSeconds{0.5f};       // game time
//   co_yield WaitForEndOfFrame{};        // the end of this frame
//   co_yield Inner();                    // another routine, run to its end first
//   co_yield StartCoroutine(Inner());    // a started routine, until it ends
//
// Nothing runs until the first MoveNext. The routine runner honours the waits;
// code that steps a routine by hand with MoveNext gets one step per call and
// may ignore what was yielded.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Engine {

struct WaitForSeconds {
    float seconds = 0.0f;
};

struct WaitForEndOfFrame {};

class Routine;
class Coroutine;

// What a routine yielded last: none (the next frame), a wait, or a routine.
using YieldInstruction = std::variant<std::monostate, WaitForSeconds, WaitForEndOfFrame, std::shared_ptr<Routine>,
                                      std::shared_ptr<Coroutine>>;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        YieldInstruction current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::nullptr_t)
        {
            current = std::monostate{};
            return {};
        }
        std::suspend_always yield_value(WaitForSeconds w)
        {
            current = w;
            return {};
        }
        std::suspend_always yield_value(WaitForEndOfFrame w)
        {
            current = w;
            return {};
        }
        std::suspend_always yield_value(Routine&& inner);
        std::suspend_always yield_value(std::shared_ptr<Coroutine> started)
        {
            current = std::move(started);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // Runs the next step. False once the routine has ended (an empty routine has
    // no step); an error of the step is thrown here, and the routine has ended.
    bool MoveNext()
    {
        if (!m_Handle || m_Handle.done()) {
            return false;
        }
        m_Handle.resume();
        if (m_Handle.promise().error) {
            auto error = std::exchange(m_Handle.promise().error, nullptr);
            Destroy();
            std::rethrow_exception(error);
        }
        return !m_Handle.done();
    }

    bool Done() const { return !m_Handle || m_Handle.done(); }

    // What the last step yielded; none before the first step and after the end.
    const YieldInstruction& Current() const
    {
        static const YieldInstruction none;
        return m_Handle && !m_Handle.done() ? m_Handle.promise().current : none;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : m_Handle(h) {}
    void Destroy()
    {
        if (m_Handle) {
            std::exchange(m_Handle, {}).destroy();
        }
    }

    std::coroutine_handle<promise_type> m_Handle;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& inner)
{
    current = std::make_shared<Routine>(std::move(inner));
    return {};
}

// A routine started on a component by the runner.
class Coroutine {
public:
    // How it ended: ran to its end, ended by an error in a step, or stopped
    // (StopCoroutine, its component destroyed or its object deactivated).
    enum class Outcome { Running, Finished, Failed, Stopped };

    bool IsRunning() const { return !m_Ended; }
    Outcome outcome() const { return m_Ended && m_Outcome == Outcome::Running ? Outcome::Stopped : m_Outcome; }
    // Runs once when the routine ends, however it ends (at once when it has).
    void OnEnded(std::function<void()> callback)
    {
        if (m_Ended) {
            callback();
        } else {
            m_OnEnded.push_back(std::move(callback));
        }
    }

private:
    friend class RoutineRunner;
    bool m_Ended = false;
    Outcome m_Outcome = Outcome::Running;
    std::vector<std::function<void()>> m_OnEnded;
};

} // namespace Platform::Engine
