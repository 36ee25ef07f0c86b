#pragma once
// One logged event: its type, the caller's properties, when it was made (ms since
// 1970-01-01 UTC) and the user state at that moment.

#include "libs/analytics/amplitudeweb/AmplitudeUserState.h"

#include <cstdint>
#include <string>

namespace Mirabon::Analytics::AmplitudeWeb {

class AmplitudeEvent {
public:
    AmplitudeEvent(std::string eventType_, AnalyticsProperties eventProperties_, AmplitudeUserState userState_,
                   std::int64_t time_)
        : eventType(std::move(eventType_)), eventProperties(std::move(eventProperties_)), time(time_),
          userState(std::move(userState_))
    {
    }

    // Now, in milliseconds since 1970-01-01 UTC.
    static std::int64_t Now();

    const std::string& EventType() const { return eventType; }
    const AnalyticsProperties& EventProperties() const { return eventProperties; }
    std::int64_t Time() const { return time; }
    const AnalyticsProperties& CustomUserProperties() const { return userState.CustomUserProperties; }
    const AmplitudeGeneralUserProperties& GeneralUserProperties() const { return userState.GeneralUserProperties; }

private:
    std::string eventType;
    AnalyticsProperties eventProperties;
    std::int64_t time;
    AmplitudeUserState userState;
};

} // namespace Mirabon::Analytics::AmplitudeWeb
