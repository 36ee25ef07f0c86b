/*
 * Implements cancellation around one shared state that holds a flag and a list of callbacks.
 * Sources and tokens own the state; registrations, timers and linked sources refer to it weakly.
 * Cancelling sets the flag, then runs the callbacks in order and drops them.
 */
#include "platform/async/CancellationToken.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Platform::Async {

namespace detail {

void CancellationState::Cancel()
{
    if (cancelled) {
        return;
    }
    // Set before the walk, so a callback that cancels the same source again returns at once and
    // one that registers does not grow the list.
    cancelled = true;
    // Callbacks may cancel further sources or dispose registrations that have not
    // run yet (which then never run). Nothing is added meanwhile: registering on a
    // cancelled token calls back at once.
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        // Moved out before the call, because the callback may dispose its own registration, which
        // clears the slot and would destroy a function still running.
        auto callback = std::move(callbacks[i].second);
        callbacks[i].second = nullptr;
        if (!callback) {
            continue;
        }
        try {
            callback();
        } catch (const std::exception& e) {
            Core::LogException(e, "cancellation callback");
        }
    }
    callbacks.clear();
}

} // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : m_State(std::move(other.m_State)), m_Id(other.m_Id)
{
    other.m_State.reset();
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept
{
    if (this != &other) {
        // Removes the callback held so far; overwriting the state first would leave it registered
        // with nothing able to remove it.
        Dispose();
        m_State = std::move(other.m_State);
        m_Id = other.m_Id;
        other.m_State.reset();
    }
    return *this;
}

// Finds the entry by id, since positions shift as others are erased. A second call finds no state
// and does nothing.
void CancellationRegistration::Dispose()
{
    if (auto state = m_State.lock()) {
        auto& list = state->callbacks;
        const auto it =
            std::find_if(list.begin(), list.end(), [this](const auto& entry) { return entry.first == m_Id; });
        if (it != list.end()) {
            if (state->cancelled) {
                it->second = nullptr; // the cancellation is walking the list
            } else {
                list.erase(it);
            }
        }
    }
    m_State.reset();
}

bool CancellationToken::IsCancellationRequested() const
{
    return m_State && m_State->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!m_State) {
        // A token without a source can never be cancelled, so the callback is dropped and the
        // registration is empty.
        return {};
    }
    if (m_State->cancelled) {
        callback();
        return {};
    }
    const std::uint64_t id = ++m_State->nextId;
    m_State->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(m_State, id);
}

CancellationTokenSource::CancellationTokenSource() : m_State(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const
{
    return m_State->cancelled;
}

void CancellationTokenSource::Cancel() const
{
    const auto keep = m_State; // a callback may drop the last other copy of this source
    keep->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) const
{
    // The timer does not keep the state alive: if every source and token is gone when it fires, it
    // does nothing.
    std::weak_ptr<detail::CancellationState> weak = m_State;
    TaskLoop::Instance().AddTimer(seconds, [weak] {
        if (auto state = weak.lock()) {
            state->Cancel();
        }
    });
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& first,
                                                                         const CancellationToken& second)
{
    CancellationTokenSource linked;
    // Weak, so the followed tokens do not keep the linked state alive through their callback
    // lists.
    std::weak_ptr<detail::CancellationState> weak = linked.m_State;
    for (const CancellationToken* token : {&first, &second}) {
        // An already cancelled token calls back here at once, so the linked source is returned
        // cancelled.
        auto registration = token->Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        });
        // The linked state owns the registrations, so they are removed from the followed tokens
        // when it is destroyed.
        linked.m_State->links.push_back(std::move(registration));
    }
    return linked;
}

} // namespace Platform::Async
