/*
 * Builds the error that reports a failed attempt and reads the inner error's text once, at
 * construction, by rethrowing it, so that later readers need not unpack the exception pointer.
 */
#include "profiles/sync/SynchronizationException.h"

namespace Quillet::Synchronization {

namespace {

std::string MessageOf(const std::exception_ptr& error)
{
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        // Something thrown that is no std::exception carries no text to read.
        return {};
    }
}

} // namespace

std::string_view SynchronizationStateName(SynchronizationState state)
{
    switch (state) {
    case SynchronizationState::Faulted:
        return "Faulted";
    case SynchronizationState::None:
        return "None";
    case SynchronizationState::NonSynchronized:
        return "NonSynchronized";
    case SynchronizationState::Synchronized:
        return "Synchronized";
    }
    return "Unknown";
}

// The message is read from m_Inner because the parameter has been moved from by then; m_Inner must
// stay declared before m_InnerMessage.
SynchronizationException::SynchronizationException(SynchronizationState state, std::exception_ptr inner)
    : std::runtime_error("A problem occurred while synchronizing state " +
                         std::string(SynchronizationStateName(state))),
      m_State(state), m_Inner(std::move(inner)), m_InnerMessage(MessageOf(m_Inner))
{
}

std::shared_ptr<SynchronizationException> SynchronizationException::Clone() const
{
    // The constructor rebuilds both messages; the recovery count has to be copied separately.
    auto copy = std::make_shared<SynchronizationException>(m_State, m_Inner);
    copy->RecoverAttempts = RecoverAttempts;
    return copy;
}

} // namespace Quillet::Synchronization
