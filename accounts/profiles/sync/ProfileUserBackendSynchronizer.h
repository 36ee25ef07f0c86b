#pragma once
// A school profile's student record and classes, kept in step with the user
// backend. A synchronised update of the profile (its own change notification)
// marks a push: the next synchronisation sends the nickname as the student's
// user name before it pulls. Every synchronisation pulls the signed-in user's
// classes and the student record, keeps the classes that hold the profile and
// takes the record's user name as the nickname.

#include "accounts/profiles/IUserTypeManager.h"

#include "libs/loginaccess/ILoginAccessController.h"
#include "libs/userbackend/IUserBackendServices.h"
#include "profiles/profiles/IProfileManager.h"
#include "profiles/sync/SynchronizerBase.h"

#include <memory>
#include <optional>

namespace Mirabon::AccountServices::Profiles::Sync {

class ProfileUserBackendSynchronizer final
    : public Quillet::Synchronization::SynchronizerBaseOf<std::shared_ptr<Quillet::Profiles::IProfile>> {
public:
    using ProfilePtr = std::shared_ptr<Quillet::Profiles::IProfile>;
    using SyncState = Quillet::Synchronization::SynchronizationState;

    ProfileUserBackendSynchronizer(ProfilePtr profile,
                                   std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager,
                                   std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> loginAccessController,
                                   std::shared_ptr<Login::Controllers::IUserTypeManager> userTypeManager,
                                   std::shared_ptr<::UserBackend::Student::IStudentService> studentService,
                                   std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> groupService,
                                   Triggers triggers);
    ~ProfileUserBackendSynchronizer() override;

    // Stops following the profile's changes, then the base's disposal.
    void Dispose() override;
    bool NeedsPush() const { return needsPush; }

protected:
    Platform::Async::Task<SyncState> SynchronizeState(SyncState state, int requestId,
                                                      Platform::Async::CancellationToken token) override;

private:
    Platform::Async::Task<void> Push(Platform::Async::CancellationToken token);
    Platform::Async::Task<void> Pull(Platform::Async::CancellationToken token);
    void StopListening();

    const std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager;
    const std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> loginAccessController;
    const std::shared_ptr<::UserBackend::Student::IStudentService> studentService;
    const std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> groupService;
    const std::shared_ptr<Login::Controllers::IUserTypeManager> userTypeManager;
    bool needsPush = false;
    std::optional<Platform::Core::EventToken> subscription;
};

} // namespace Mirabon::AccountServices::Profiles::Sync
