#pragma once
// When the application comes back after a short absence while the profile
// plays, checks the cloud for a newer game state under the loading spinner.
// A newer state that the game refused because the profile was playing (a
// solvable conflict) is applied with play paused, and the session reloads.
// Play resumes whatever happens; the spinner stays at least a second.

#include "libs/appservices/applicationevents/IApplicationEventManager.h"
#include "libs/views/spinners/SpinnerView.h"
#include "profiles/profiles/session/ProfileSessionManager.h"
#include "profiles/sync/SynchronizationTrigger.h"

#include "platform/async/CancellationToken.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles::Sync {

class ProfileSyncStorageOnResume final
    : public Quillet::Synchronization::SynchronizationTriggerOf<std::shared_ptr<Quillet::Profiles::IProfile>>,
      public ApplicationEvents::IApplicationResumeHandler,
      public std::enable_shared_from_this<ProfileSyncStorageOnResume> {
public:
    struct Settings {
        int inactivityTimeBeforeTrigger = 5; // seconds
    };
    // The time limit of each stage of a check, in seconds of frame time.
    static constexpr double StageTimeout = 5.0;
    // How long the spinner shows at least, in seconds.
    static constexpr double SpinnerMinimum = 1.0;

    ProfileSyncStorageOnResume(std::shared_ptr<ApplicationEvents::IApplicationEventManager> applicationEventManager,
                               std::shared_ptr<Views::Spinners::SpinnerView> spinnerView,
                               std::shared_ptr<Settings> settings,
                               std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> profileSession);

    using SynchronizationTrigger::Initialize;
    // Registers with the application event manager.
    void Initialize() override;
    // Cancels a running check, then unregisters.
    void Dispose() override;
    void OnApplicationResume(ApplicationEvents::TimeSpan inactivity) override;

    Quillet::Profiles::Session::SessionPtr GetOrCreate() const;
    // The synchroniser's fault is the game's refusal of a pulled state.
    bool IsSolvableConflict() const;
    Platform::Async::Task<> CheckConflicts();

private:
    // Weak: the manager holds this trigger while it is registered.
    const std::weak_ptr<ApplicationEvents::IApplicationEventManager> applicationEventManager;
    const std::shared_ptr<Views::Spinners::SpinnerView> spinnerView;
    const std::shared_ptr<Settings> settings;
    const std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> profileSession;
    std::shared_ptr<Platform::Async::CancellationTokenSource> cancellationTokenSource;
};

} // namespace Mirabon::AccountServices::Profiles::Sync
