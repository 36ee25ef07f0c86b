#pragma once
// Handlers of the application's sleep and resume events. A class can be both
// kinds of handler: the marker base is shared.

#include <chrono>

namespace Mirabon::ApplicationEvents {

// The time the application spent asleep.
using TimeSpan = std::chrono::duration<double>;

class IApplicationEventHandler {
public:
    virtual ~IApplicationEventHandler() = default;
};

class IApplicationSleepHandler : public virtual IApplicationEventHandler {
public:
    virtual void OnApplicationSleep() = 0;
};

class IApplicationResumeHandler : public virtual IApplicationEventHandler {
public:
    virtual void OnApplicationResume(TimeSpan inactivity) = 0;
};

} // namespace Mirabon::ApplicationEvents
