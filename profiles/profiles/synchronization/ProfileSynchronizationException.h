#pragma once
// A profile's failed synchronisation: the synchronisation error with the
// profile it concerns. It takes its state from that error, which becomes its
// inner error.

#include "profiles/profiles/IProfile.h"
#include "profiles/sync/SynchronizationException.h"

#include <exception>
#include <memory>

namespace Quillet::Profiles::Synchronization {

class ProfileSynchronizationException : public Quillet::Synchronization::SynchronizationException {
public:
    // The error is a SynchronizationException as thrown (anything else counts as
    // one in the state Faulted).
    ProfileSynchronizationException(std::shared_ptr<IProfile> profile, const std::exception_ptr& error);
    // A synchroniser's fault; none gives the state Faulted without inner error.
    ProfileSynchronizationException(std::shared_ptr<IProfile> profile,
                                    const std::shared_ptr<Quillet::Synchronization::SynchronizationException>& fault);

    const std::shared_ptr<IProfile>& Profile() const { return m_Profile; }
    // The inner error with its own type kept (the inner exception pointer of a
    // fault holds a plain copy of it).
    const std::shared_ptr<Quillet::Synchronization::SynchronizationException>& InnerFault() const
    {
        return m_InnerFault;
    }
    const char* ClassName() const override { return "ProfileSynchronizationException"; }

private:
    ProfileSynchronizationException(std::shared_ptr<IProfile> profile,
                                    std::shared_ptr<Quillet::Synchronization::SynchronizationException> inner,
                                    std::exception_ptr error);

    std::shared_ptr<IProfile> m_Profile;
    std::shared_ptr<Quillet::Synchronization::SynchronizationException> m_InnerFault;
};

} // namespace Quillet::Profiles::Synchronization
