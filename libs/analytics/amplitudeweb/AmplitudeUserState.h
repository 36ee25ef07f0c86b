#pragma once
// The client's user state: the general properties and the custom user
// properties. Events keep a clone, so later changes do not reach them.

#include "libs/analytics/IAnalytics.h"
#include "libs/analytics/amplitudeweb/AmplitudeGeneralUserProperties.h"

namespace Mirabon::Analytics::AmplitudeWeb {

struct AmplitudeUserState {
    AmplitudeGeneralUserProperties GeneralUserProperties;
    AnalyticsProperties CustomUserProperties;

    AmplitudeUserState Clone() const { return *this; }
};

} // namespace Mirabon::Analytics::AmplitudeWeb
