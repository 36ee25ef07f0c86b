#pragma once
// Synchronises its synchroniser when the application comes back after more
// than a threshold of absence (120 s unless set), unless it is synchronising
// or already waiting for its turn. Every profile's members come back at once,
// so the triggers take turns: at most MaxRunning of their synchronisations
// run together, the others start a frame after a slot frees.

#include "libs/appservices/applicationevents/IApplicationEventManager.h"
#include "profiles/sync/SynchronizationTrigger.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles::Sync {

class SynchronizeOnResumeTrigger final : public Quillet::Synchronization::SynchronizationTrigger,
                                         public ApplicationEvents::IApplicationResumeHandler,
                                         public std::enable_shared_from_this<SynchronizeOnResumeTrigger> {
public:
    struct Settings {
        int intervalThreshold = 120; // seconds
    };
    static constexpr int MaxRunning = 4;
    // The synchronisations of these triggers running now, all profiles together.
    static int Running();

    SynchronizeOnResumeTrigger(std::shared_ptr<ApplicationEvents::IApplicationEventManager> applicationEventManager,
                               std::shared_ptr<Settings> settings = nullptr);

    using SynchronizationTrigger::Initialize;
    // Registers with the application event manager.
    void Initialize() override;
    void Dispose() override;
    void OnApplicationResume(ApplicationEvents::TimeSpan inactivity) override;

private:
    Platform::Async::Task<> SynchronizeInTurn();

    bool waiting = false;
    bool disposed = false;
    // Weak: the manager holds this trigger while it is registered.
    const std::weak_ptr<ApplicationEvents::IApplicationEventManager> applicationEventManager;
    const std::shared_ptr<Settings> settings;
};

} // namespace Mirabon::AccountServices::Profiles::Sync
