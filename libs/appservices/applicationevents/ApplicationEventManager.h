#pragma once
// Turns the engine's pause and focus notifications into one sleep event and one
// resume event: the first of a pause or a loss of focus puts the application to
// sleep, the first return (end of the pause or focus regained) wakes it, and
// every resume handler learns how long it slept.

#include "libs/appservices/applicationevents/IApplicationEventManager.h"
#include "platform/core/Event.h"
#include "platform/core/Stopwatch.h"
#include "platform/di/DiContainer.h"

#include <memory>
#include <vector>

namespace Mirabon::ApplicationEvents {

class ApplicationEventManager : public IApplicationEventManager,
                                public Platform::Di::IInitializable,
                                public Platform::Di::IDisposable {
public:
    using Interfaces =
        Platform::Di::Interfaces<IApplicationEventManager, Platform::Di::IInitializable, Platform::Di::IDisposable>;
    using Inject = Platform::Di::Inject<Platform::Di::All<IApplicationEventHandler>>;

    // Every handler the container supplies, in its order.
    explicit ApplicationEventManager(std::vector<std::shared_ptr<IApplicationEventHandler>> handlers);
    ~ApplicationEventManager() override;

    // Subscribes to the pause and focus notifications.
    void Initialize() override;
    // Ends both subscriptions.
    void Dispose() override;
    // The same handler can be added twice; Remove takes out its first occurrence.
    void Add(std::shared_ptr<IApplicationResumeHandler> handler) override;
    void Remove(const std::shared_ptr<IApplicationResumeHandler>& handler) override;

    // A handler that throws stops the others of that event; the state has changed already.
    void SetSleeping(bool asleep);

private:
    Platform::Core::Stopwatch stopwatch;
    std::vector<Platform::Core::EventToken> eventSubscriptions; // pause, then focus
    std::vector<std::shared_ptr<IApplicationEventHandler>> eventHandlers;
    bool sleeping = false;
};

} // namespace Mirabon::ApplicationEvents
