#pragma once
// A failed synchronisation attempt: the state it was attempted from, an optional
// inner error, and how many recoveries from the faulted state were made.

#include "profiles/sync/SynchronizationState.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace Quillet::Synchronization {

class SynchronizationException : public std::runtime_error {
public:
    explicit SynchronizationException(SynchronizationState state, std::exception_ptr inner = nullptr);

    int RecoverAttempts = 0;

    SynchronizationState State() const { return m_State; }
    const std::exception_ptr& InnerException() const { return m_Inner; }
    // The inner error's message; empty text when there is none.
    const std::string& InnerMessage() const { return m_InnerMessage; }
    // The class name without namespace, as debug lines show it.
    virtual const char* ClassName() const { return "SynchronizationException"; }

    // A plain SynchronizationException with the same state, inner error and
    // recovery count, also for a derived error.
    std::shared_ptr<SynchronizationException> Clone() const;

private:
    SynchronizationState m_State;
    std::exception_ptr m_Inner;
    std::string m_InnerMessage;
};

} // namespace Quillet::Synchronization
