/*
 * Puts a remote synchronisation in front of a manager's plain local changes. The public functions
 * differ only in the change they hand to one shared coroutine, which awaits the manager's
 * Synchronize, applies the change and yields the profile.
 */
#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"

namespace Quillet::Profiles::Synchronization::ISyncProfileManagerExtensions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

// The local change runs only once the synchronisation succeeded.
template <class P, class Change>
Task<P> SynchronizeThen(ISyncProfileManager& manager, P profile, CancellationToken token, Change change)
{
    // Profile, token and change are held by value and so survive the suspension; the manager is
    // only a reference. The profile is copied into the call because it is needed again afterwards.
    Task<std::shared_ptr<IProfile>> synchronized = manager.Synchronize(profile, std::move(token));
    // A failure is rethrown here, which skips the change. The yielded profile is ignored: the one
    // returned keeps the caller's own type P.
    co_await synchronized;
    change(manager, profile);
    co_return profile;
}

} // namespace

Task<std::shared_ptr<Profile>> SynchronizedAddAndSelect(ISyncProfileManager& manager, std::shared_ptr<Profile> profile,
                                                        CancellationToken token)
{
    return SynchronizeThen(manager, std::move(profile), std::move(token),
                           [](ISyncProfileManager& m, const std::shared_ptr<Profile>& p) { AddAndSelect(m, p); });
}

Task<std::shared_ptr<IProfile>> SynchronizedAdd(ISyncProfileManager& manager, std::shared_ptr<IProfile> profile,
                                                CancellationToken token)
{
    return SynchronizeThen(manager, std::move(profile), std::move(token),
                           [](ISyncProfileManager& m, const std::shared_ptr<IProfile>& p) { m.Add(p); });
}

Task<std::shared_ptr<IProfile>> SynchronizedRemove(ISyncProfileManager& manager, std::shared_ptr<IProfile> profile,
                                                   CancellationToken token)
{
    return SynchronizeThen(manager, std::move(profile), std::move(token),
                           [](ISyncProfileManager& m, const std::shared_ptr<IProfile>& p) { m.Remove(p); });
}

Task<std::shared_ptr<IProfile>> SynchronizedUpdate(ISyncProfileManager& manager, std::shared_ptr<IProfile> profile,
                                                   CancellationToken token)
{
    // Runs during the call itself, since this function is not a coroutine: an exception from it
    // reaches the caller directly and not through the task. The profile must not be null.
    profile->InternalUpdate();
    return SynchronizeThen(manager, std::move(profile), std::move(token),
                           [](ISyncProfileManager& m, const std::shared_ptr<IProfile>& p) { m.Update(p); });
}

} // namespace Quillet::Profiles::Synchronization::ISyncProfileManagerExtensions
