/*
 * Lets game code log analytics without knowing the target behind it. Values use the platform SDK's
 * own types, so sinks can pass them on unconverted.
 */
#pragma once
// The analytics sink: events with named properties, user properties and the user id.

#include "platform/os/AmplitudeSdk.h"

#include <string>

namespace Mirabon::Analytics {

using AnalyticsValue = Platform::Os::AnalyticsValue;
using AnalyticsProperties = Platform::Os::AnalyticsProperties;

class IAnalytics {
public:
    // Virtual, so a sink can be deleted through a pointer to this interface.
    virtual ~IAnalytics() = default;
    virtual void Initialize(const std::string& apiKey, const std::string& appName) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsProperties& properties) = 0;
    // Pass text as std::string: a bare string literal converts to bool in preference and would
    // select that overload.
    virtual void SetUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& propertyName, int value) = 0;
    virtual void SetUserProperty(const std::string& propertyName, bool value) = 0;
    virtual void SetUserID(const std::string& userID) = 0;
};

} // namespace Mirabon::Analytics
