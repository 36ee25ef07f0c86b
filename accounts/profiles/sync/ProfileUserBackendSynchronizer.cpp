/*
 * Runs a synchronisation as an optional push followed by a pull. The profile's internal-update
 * event sets needsPush; SynchronizeState clears it, awaits Push if it was set, then awaits Pull,
 * which rewrites the profile's groups and nickname and tells the profile manager of a changed
 * name. Backend failures leave wrapped with the state the run began in, and a later run from
 * Faulted reads that state back. The event handler holds a bare pointer to the object, so
 * StopListening has to run before the object goes.
 */
#include "accounts/profiles/sync/ProfileUserBackendSynchronizer.h"

#include "accounts/profiles/ProfileExtensions.h"

#include "libs/userbackend/BackendException.h"
#include "platform/core/Log.h"
#include "platform/core/Format.h"
#include "profiles/profiles/synchronization/ProfileSynchronizationException.h"

#include <stdexcept>

namespace Mirabon::AccountServices::Profiles::Sync {

using HLDN::Backend::UserBackend::GroupInfo;
using HLDN::Backend::UserBackend::UserStudentInfo;
using Login::Controllers::UserType;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Quillet::Synchronization::SynchronizationException;

// The profile is copied into the base, not moved, because the body still subscribes through it.
// needsPush starts false, so a change made before construction does not mark a push.
ProfileUserBackendSynchronizer::ProfileUserBackendSynchronizer(
    ProfilePtr profile, std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager_,
    std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> loginAccessController_,
    std::shared_ptr<Login::Controllers::IUserTypeManager> userTypeManager_,
    std::shared_ptr<::UserBackend::Student::IStudentService> studentService_,
    std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> groupService_, Triggers triggers)
    : SynchronizerBaseOf(profile, std::move(triggers), DebugSettings{}), profileManager(std::move(profileManager_)),
      loginAccessController(std::move(loginAccessController_)), studentService(std::move(studentService_)),
      groupService(std::move(groupService_)), userTypeManager(std::move(userTypeManager_))
{
    // The profile outlives the subscription: Dispose, at the latest the
    // destructor, removes it.
    subscription = profile->onInternalUpdate().Add([this](const ProfilePtr&) { needsPush = true; });
}

ProfileUserBackendSynchronizer::~ProfileUserBackendSynchronizer()
{
    StopListening();
}

void ProfileUserBackendSynchronizer::StopListening()
{
    // The exchange empties the member, so the token is removed once: a destructor run after
    // Dispose finds nothing and leaves the entity alone.
    if (const auto token = std::exchange(subscription, std::nullopt)) {
        Entity()->onInternalUpdate().Remove(*token);
    }
}

void ProfileUserBackendSynchronizer::Dispose()
{
    StopListening();
    SynchronizerBaseOf::Dispose();
}

Task<ProfileUserBackendSynchronizer::SyncState>
ProfileUserBackendSynchronizer::SynchronizeState(SyncState state, int requestId, CancellationToken token)
{
    // A retry takes the state stored in the last fault, or None if there is no fault or the fault
    // itself says Faulted. The nested call therefore never receives Faulted and the recursion
    // stops after one level.
    if (state == SyncState::Faulted) {
        const SyncState from = Fault() ? Fault()->State() : SyncState::None;
        Task<SyncState> again = SynchronizeState(from == SyncState::Faulted ? SyncState::None : from, requestId, token);
        co_return co_await again;
    }
    std::exception_ptr backendFailure;
    try {
        if (needsPush) {
            // Cleared first, so that a change made while the push is under way
            // is pushed again; put back when the push fails, or the next pull
            // would take the backend's older record over the local change.
            needsPush = false;
            try {
                Task<void> pushed = Push(token);
                co_await pushed;
            } catch (...) {
                needsPush = true;
                throw;
            }
        }
        Task<void> pulled = Pull(token);
        co_await pulled;
        co_return SyncState::Synchronized;
    } catch (const HLDN::Backend::BackendExceptionBase&) {
        backendFailure = std::current_exception();
    }
    // Reached by backend failures alone; other exceptions have already left unwrapped. The state
    // stored here is the one the next retry starts from.
    throw Quillet::Profiles::Synchronization::ProfileSynchronizationException(
        Entity(), std::make_exception_ptr(SynchronizationException(state, backendFailure)));
}

Task<void> ProfileUserBackendSynchronizer::Push(CancellationToken token)
{
    auto student = std::make_shared<UserStudentInfo>(Entity()->Id(), Entity()->Nickname());
    auto sent = studentService->UpdateStudent(std::move(student), std::move(token));
    co_await sent;
}

Task<void> ProfileUserBackendSynchronizer::Pull(CancellationToken token)
{
    const ProfilePtr profile = Entity();
    const std::string nickname = profile->Nickname();
    auto groupsTask = groupService->GetGroupsInfo(token);
    const UserType userType = userTypeManager->GetUserType();
    std::shared_ptr<UserStudentInfo> student;
    // For these users the signed-in account is not the profile's own, so the record is fetched by
    // the profile's id and the groups are filtered by membership.
    if (userType == UserType::Teacher || userType == UserType::Parent) {
        auto studentTask = studentService->GetStudent(profile->Id(), token);
        const auto groups = co_await groupsTask;
        student = co_await studentTask;
        std::vector<GroupInfo> chosen;
        for (const auto& group : groups) {
            if (!group) {
                continue;
            }
            for (const auto& member : group->profiles) {
                if (member.id == profile->Id()) {
                    chosen.push_back(*group);
                    break;
                }
            }
        }
        ProfileExtensions::SetGroups(*profile, chosen);
    } else {
        if (loginAccessController) {
            // A signed-in user of another kind makes the cast null, as does nobody being signed
            // in; both end at the check below.
            student = std::dynamic_pointer_cast<UserStudentInfo>(loginAccessController->CurrentUser());
        }
        const auto groups = co_await groupsTask;
        if (userType == UserType::Student) {
            std::vector<GroupInfo> all;
            for (const auto& group : groups) {
                if (group) {
                    all.push_back(*group);
                }
            }
            ProfileExtensions::SetGroups(*profile, all);
        }
    }
    // This is no backend exception, so SynchronizeState lets it through unwrapped. The nickname
    // has not been touched yet.
    if (!student) {
        throw std::runtime_error("The signed-in user is no student record");
    }
    profile->SetNickname(student->UserName());
    // Compared with the name read at the start: "someone" becoming "bea" is announced, "bea2"
    // pulled over "bea2" is not.
    if (profile->Nickname() != nickname) {
        if (profileManager->Contains(profile)) {
            profileManager->Update(profile);
        } else {
            Platform::Core::LogError(
                Platform::Core::Format("BugFix: synchronizing not contained {0}", profile->ToString()));
        }
    }
}

} // namespace Mirabon::AccountServices::Profiles::Sync
