/*
 * Builds the exception from a thrown error or from a synchroniser's fault. Each public constructor
 * turns its argument into a typed fault and an exception pointer, the pair that the private one
 * takes.
 */
#include "profiles/profiles/synchronization/ProfileSynchronizationException.h"

namespace Quillet::Profiles::Synchronization {

using Quillet::Synchronization::SynchronizationException;
using Quillet::Synchronization::SynchronizationState;

namespace {

// The error as thrown, sharing ownership with the exception pointer.
std::shared_ptr<SynchronizationException> Typed(const std::exception_ptr& error)
{
    if (!error) {
        return nullptr;
    }
    try {
        std::rethrow_exception(error);
    } catch (SynchronizationException& e) {
        // The aliasing constructor points at e but counts references on a heap copy of the
        // exception pointer, which holds the error.
        return std::shared_ptr<SynchronizationException>(std::make_shared<std::exception_ptr>(error), &e);
    } catch (...) {
        // Any other type yields no typed fault, hence the state Faulted; the error itself is still
        // passed on.
        return nullptr;
    }
}

std::exception_ptr Copied(const std::shared_ptr<SynchronizationException>& fault)
{
    // Copies by static type, so a derived fault loses its derived part here.
    return fault ? std::make_exception_ptr(*fault) : nullptr;
}

} // namespace

// The base is initialised before the members, so inner is read for its state before it is moved
// from.
ProfileSynchronizationException::ProfileSynchronizationException(std::shared_ptr<IProfile> profile,
                                                                 std::shared_ptr<SynchronizationException> inner,
                                                                 std::exception_ptr error)
    : SynchronizationException(inner ? inner->State() : SynchronizationState::Faulted, std::move(error)),
      m_Profile(std::move(profile)), m_InnerFault(std::move(inner))
{
}

ProfileSynchronizationException::ProfileSynchronizationException(std::shared_ptr<IProfile> profile,
                                                                 const std::exception_ptr& error)
    : ProfileSynchronizationException(std::move(profile), Typed(error), error)
{
}

ProfileSynchronizationException::ProfileSynchronizationException(std::shared_ptr<IProfile> profile,
                                                                 const std::shared_ptr<SynchronizationException>& fault)
    : ProfileSynchronizationException(std::move(profile), fault, Copied(fault))
{
}

} // namespace Quillet::Profiles::Synchronization
