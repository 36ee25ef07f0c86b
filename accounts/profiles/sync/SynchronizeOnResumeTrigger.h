#pragma once
// Synchronises its synchroniser when the application comes back after more
// than a threshold of absence (120 s unless set), unless it is synchronising.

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

    SynchronizeOnResumeTrigger(std::shared_ptr<ApplicationEvents::IApplicationEventManager> applicationEventManager,
                               std::shared_ptr<Settings> settings = nullptr);

    using SynchronizationTrigger::Initialize;
    // Registers with the application event manager.
    void Initialize() override;
    void Dispose() override;
    void OnApplicationResume(ApplicationEvents::TimeSpan inactivity) override;

private:
    // Weak: the manager holds this trigger while it is registered.
    const std::weak_ptr<ApplicationEvents::IApplicationEventManager> applicationEventManager;
    const std::shared_ptr<Settings> settings;
};

} // namespace Mirabon::AccountServices::Profiles::Sync
