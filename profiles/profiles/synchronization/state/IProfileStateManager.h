#pragma once
// The game's side of a profile's progress: the local state as a commit, the
// restore of a pulled one, and a stream of the commits of new local changes.
// The game implements it; the state synchroniser owns and disposes it.

#include "profiles/profiles/IProfile.h"
#include "profiles/sync/ICommit.h"

#include "platform/rx/Observable.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Quillet::Profiles::Synchronization::State {

using CommitPtr = std::shared_ptr<Quillet::Synchronization::ICommit>;

class IProfileStateManager : public Platform::Rx::IObservable<CommitPtr>, public Platform::Di::IDisposable {
public:
    // None when the profile has no local state. Its comparison with a remote
    // commit decides the direction of every synchronisation.
    virtual CommitPtr GetState() = 0;
    // With a commit: makes it the local state, or throws
    // ProfileStateSynchronizationException when it cannot now. With none:
    // resets the profile's local state. A taken commit is not published.
    virtual void SetState(const CommitPtr& commit) = 0;
};

// A state manager that cannot take a commit for the profile now.
class ProfileStateSynchronizationException : public std::runtime_error {
public:
    ProfileStateSynchronizationException(std::shared_ptr<IProfile> profile, const std::string& message)
        : std::runtime_error(message), m_Profile(std::move(profile))
    {
    }
    const std::shared_ptr<IProfile>& Profile() const { return m_Profile; }

private:
    std::shared_ptr<IProfile> m_Profile;
};

} // namespace Quillet::Profiles::Synchronization::State
