/*
 * Reconciles a local profile collection with a remote profile service and runs one synchroniser
 * per profile. A whole-list pass awaits the remote list, starts the removals together, adds what
 * is missing, then starts a synchronisation for everything held; a failure the filter declines
 * stops it between steps. Both batches gather outcomes by index, so the list they were started
 * from has to stay unchanged until they are judged. Operations on one profile share the
 * synchroniser manager, and where one fails or is refused, the synchroniser of an object the local
 * manager does not hold is let go.
 */
#include "profiles/profiles/synchronization/SyncProfileManager.h"

#include <exception>

#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"
#include "profiles/profiles/synchronization/ProfileSynchronizationException.h"
#include "profiles/profiles/synchronization/TaskExtensions.h"
#include "profiles/sync/SynchronizerExtensions.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <vector>

namespace Quillet::Profiles::Synchronization {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Quillet::Synchronization::SynchronizationException;
using Quillet::Synchronization::SynchronizationState;
using Utilities::TaskExtensions;
using Outcomes = std::vector<TaskExtensions::ResultOrException<std::shared_ptr<IProfile>>>;

namespace {

// Compares with Equals, not by pointer: the service hands out its own objects, so a held B and a
// listed B are usually two objects for one profile.
bool Holds(const ProfileList& list, const std::shared_ptr<IProfile>& profile)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p->Equals(profile.get()); });
}

// A synchronisation error as it is; any other error inside a Faulted one.
std::exception_ptr AsSynchronizationError(const std::exception_ptr& error)
{
    // Rethrowing is how the type behind an exception_ptr is found out, so the pointer must not be
    // null.
    try {
        std::rethrow_exception(error);
    } catch (const SynchronizationException&) {
        // The same pointer goes back, so a derived error such as ProfileSynchronizationException
        // keeps its type and its own inner fault.
        return error;
    } catch (...) {
        // Cancellation of a single profile's operation ends up here too, as the inner error of a
        // Faulted one.
        return std::make_exception_ptr(SynchronizationException(SynchronizationState::Faulted, error));
    }
}

// Outcome i belongs to profiles[i], the profile whose operation was started
// i-th.
void ThrowFirstIntolerable(const Outcomes& outcomes, const ProfileList& profiles, const CatchException& tolerated)
{
    // Goes by starting order, not by time of failure: if outcomes 1 and 3 failed, profile 1 is
    // asked about first even when 3 failed earlier. The filter sees failures alone, up to the
    // first it declines.
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i].IsSuccess() || tolerated(profiles[i], outcomes[i].Exception())) {
            continue;
        }
        throw ProfileSynchronizationException(profiles[i], AsSynchronizationError(outcomes[i].Exception()));
    }
}

} // namespace

SyncProfileManager::SyncProfileManager(std::shared_ptr<IProfileManager> manager_,
                                       std::shared_ptr<Service::IProfileService> service_,
                                       std::shared_ptr<IProfileSynchronizerManager> synchronizerManager_)
    : manager(std::move(manager_)), service(std::move(service_)), synchronizerManager(std::move(synchronizerManager_))
{
}

Task<std::shared_ptr<IProfile>> SyncProfileManager::Synchronize(std::shared_ptr<IProfile> profile,
                                                                CancellationToken token)
{
    std::shared_ptr<ProfileSynchronizer> synchronizer;
    // Remembered for the failure path: a synchroniser that was there before this call is left
    // alone there.
    const bool made = !synchronizerManager->TryGet(profile, synchronizer);
    if (made) {
        synchronizer = synchronizerManager->Create(profile);
    }
    std::exception_ptr failure;
    try {
        Task<SynchronizationState> run =
            Quillet::Synchronization::SynchronizerExtensions::Synchronize(*synchronizer, token);
        // A failed attempt can come back as a state instead of an exception; it is turned into one
        // here so that both kinds share the path below.
        if (co_await run == SynchronizationState::Faulted) {
            throw ProfileSynchronizationException(profile, synchronizer->Fault());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A profile that failed to come in keeps no synchroniser.
        if (made) {
            LetGoOfUnheldSynchronizer(profile);
        }
        // Rethrown unchanged, so a cancellation reaches the caller as a cancellation.
        std::rethrow_exception(failure);
    }
    co_return profile;
}

Task<ProfileList> SyncProfileManager::Synchronize(CancellationToken token, CatchException catchException)
{
    // Nothing local has changed yet, and an error or cancellation of the listing bypasses the
    // filter, having no profile to ask about.
    Task<ProfileList> listed = service->GetProfiles(token);
    const ProfileList remote = co_await listed;
    // An empty filter becomes one that tolerates nothing, so both steps can call it without a
    // check.
    const CatchException tolerated =
        catchException ? catchException
                       : [](const std::shared_ptr<IProfile>&, const std::exception_ptr&) { return false; };

    // Collected first because the removals change the manager's list, and because outcome i is
    // later matched to gone[i]. With B and C held and A and B listed, gone is just C.
    ProfileList gone;
    for (const auto& profile : manager->Profiles()) {
        if (!Holds(remote, profile)) {
            gone.push_back(profile);
        }
    }
    std::vector<Task<std::shared_ptr<IProfile>>> removals;
    for (const auto& profile : gone) {
        removals.push_back(ISyncProfileManagerExtensions::SynchronizedRemove(*this, profile, token));
    }
    Task<Outcomes> removed = TaskExtensions::WhenAllOrException(std::move(removals));
    // Judged before the additions: an intolerable failed removal leaves the listed profiles
    // unadded.
    ThrowFirstIntolerable(co_await removed, gone, tolerated);

    for (const auto& profile : remote) {
        if (!manager->Contains(profile)) {
            // A refusal here, for instance by a full manager, ends the pass without consulting the
            // filter.
            manager->Add(profile);
        }
    }

    // A copy, since the collection may change while the synchronisations run and indexes into the
    // live list would then name the wrong profile. It includes profiles whose failed removal was
    // tolerated.
    const ProfileList local = manager->Profiles();
    std::vector<Task<std::shared_ptr<IProfile>>> synchronizations;
    for (const auto& profile : local) {
        synchronizations.push_back(Synchronize(profile, token));
    }
    Task<Outcomes> synchronized = TaskExtensions::WhenAllOrException(std::move(synchronizations));
    ThrowFirstIntolerable(co_await synchronized, local, tolerated);
    // The service's list and objects, which can differ from what is held locally.
    co_return remote;
}

Task<std::shared_ptr<IProfile>> SyncProfileManager::SynchronizedCreate(std::string nickname, CancellationToken token)
{
    Task<std::shared_ptr<IProfile>> created = service->Create(std::move(nickname), token);
    const std::shared_ptr<IProfile> profile = co_await created;
    // If the manager refuses the profile, the error goes to the caller and the remote profile
    // remains.
    manager->Add(profile);
    co_return profile;
}

Task<std::shared_ptr<IProfile>> SyncProfileManager::SynchronizedDelete(std::shared_ptr<IProfile> profile,
                                                                       CancellationToken token)
{
    if (!manager->Contains(profile)) {
        // Thrown inside the coroutine, so it arrives through the returned task.
        throw HLDN::Persistence::ArgumentException(
            Platform::Core::Format("Profile {0} is unknown", ProfileText(profile.get())));
    }
    Task<std::shared_ptr<IProfile>> deleted = service->Delete(profile, token);
    co_await deleted;
    // Reached once the remote deletion has succeeded; a failed one leaves the local profile and
    // its synchroniser as they were.
    Remove(profile);
    co_return profile;
}

void SyncProfileManager::Add(const std::shared_ptr<IProfile>& profile)
{
    try {
        manager->Add(profile);
    } catch (...) {
        // Synchronised, then refused: a full manager, as a class import of more
        // students than there is room for meets it.
        LetGoOfUnheldSynchronizer(profile);
        throw;
    }
}

void SyncProfileManager::LetGoOfUnheldSynchronizer(const std::shared_ptr<IProfile>& profile)
{
    // A synchroniser left holding this object would serve the same profile added
    // again as a new object: its pulls would land on this one and its edits never
    // be sent.
    std::shared_ptr<ProfileSynchronizer> synchronizer;
    // The entity is compared by pointer because the lookup may find a synchroniser made for
    // another object of the same profile, and that one must stay.
    if (profile && !manager->Contains(profile) && synchronizerManager->TryGet(profile, synchronizer) &&
        synchronizer->Entity() == profile) {
        synchronizerManager->RemoveKeepingState(profile);
    }
}

void SyncProfileManager::Clear()
{
    // Iterates over a copy, independent of the manager's own list. Should one removal throw, the
    // manager is not cleared.
    const ProfileList held = manager->Profiles();
    for (const auto& profile : held) {
        synchronizerManager->Remove(profile);
    }
    manager->Clear();
}

bool SyncProfileManager::Remove(const std::shared_ptr<IProfile>& profile)
{
    synchronizerManager->Remove(profile);
    return manager->Remove(profile);
}

} // namespace Quillet::Profiles::Synchronization
