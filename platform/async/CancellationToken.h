#pragma once
// Cancellation of slow work: a source cancels once, and every token of it learns
// of it, at once, through the callbacks registered on it (in the order they were
// registered). A default token can never be cancelled.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Platform::Async {

// What an awaited operation ends with when its token was cancelled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancellationState;
}

// Unregisters its callback when disposed or destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : m_State(std::move(state)), m_Id(id)
    {
    }
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> m_State;
    std::uint64_t m_Id = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return m_State != nullptr; }
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;

    // The callback runs once when the source is cancelled, or at once when it
    // already is. A callback that throws is logged; the others still run.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : m_State(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> m_State;
};

// Copies share one source.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(m_State); }
    bool IsCancellationRequested() const;
    // Cancels once; later calls do nothing.
    void Cancel() const;
    // Cancels in the first frame whose game time has passed the delay.
    void CancelAfter(double seconds) const;

    // A source that is cancelled when either token is, or by itself.
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const CancellationToken& second);

private:
    std::shared_ptr<detail::CancellationState> m_State;
};

namespace detail {

struct CancellationState {
    bool cancelled = false;
    std::uint64_t nextId = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    // A linked source's registrations on the tokens it follows.
    std::vector<CancellationRegistration> links;

    void Cancel();
};

} // namespace detail

} // namespace Platform::Async
