/*
 * Declares a sink for code that works through IAnalytics but should reach no vendor service; it
 * holds no state.
 */
#pragma once
// The analytics sink that only writes one information line per call.

#include "libs/analytics/IAnalytics.h"

namespace Mirabon::Analytics {

class DebugLogAnalytics : public IAnalytics {
public:
    void Initialize(const std::string& apiKey, const std::string& appName) override;
    // Both overloads are overridden together, because overriding one alone would hide the other
    // from calls made through this type.
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsProperties& properties) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetUserProperty(const std::string& propertyName, int value) override;
    void SetUserProperty(const std::string& propertyName, bool value) override;
    void SetUserID(const std::string& userID) override;
};

} // namespace Mirabon::Analytics
