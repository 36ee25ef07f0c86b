#include "accounts/profiles/sync/SynchronizeOnResumeTrigger.h"

#include "accounts/profiles/sync/TriggerStarts.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Mirabon::AccountServices::Profiles::Sync {

SynchronizeOnResumeTrigger::SynchronizeOnResumeTrigger(
    std::shared_ptr<ApplicationEvents::IApplicationEventManager> applicationEventManager_,
    std::shared_ptr<Settings> settings_)
    : applicationEventManager(std::move(applicationEventManager_)),
      settings(settings_ ? std::move(settings_) : std::make_shared<Settings>())
{
}

void SynchronizeOnResumeTrigger::Initialize()
{
    if (const auto events = applicationEventManager.lock()) {
        events->Add(shared_from_this());
    }
}

void SynchronizeOnResumeTrigger::Dispose()
{
    if (const auto events = applicationEventManager.lock()) {
        events->Remove(shared_from_this());
    }
}

void SynchronizeOnResumeTrigger::OnApplicationResume(ApplicationEvents::TimeSpan inactivity)
{
    auto* synchronizer = Synchronizer();
    if (synchronizer == nullptr || synchronizer->IsSynchronizing()) {
        return;
    }
    if (!(inactivity.count() > settings->intervalThreshold)) {
        return;
    }
    Platform::Core::Log(Platform::Core::Format("{0} sync {1} after sleep time {2}s > {3}s", "SynchronizeOnResumeTrigger",
                                               synchronizer->ToString(), inactivity.count(), settings->intervalThreshold));
    StartSynchronization(*synchronizer);
}

} // namespace Mirabon::AccountServices::Profiles::Sync
