/*
 * Passes each call on to the static function of AnalyticsHelper that takes the same arguments,
 * adding no checks. The start order is therefore decided there: events and user properties given
 * before Initialize are dropped. All instances share one process-wide state, so a second
 * Initialize, even on another object, replaces the app name but keeps the first key.
 */
#include "libs/analytics/AmplitudeAnalytics.h"

#include "libs/analytics/AnalyticsHelper.h"

namespace Mirabon::Analytics {

void AmplitudeAnalytics::Initialize(const std::string& apiKey, const std::string& appName)
{
    AnalyticsHelper::InitAnalytics(apiKey, appName);
}
void AmplitudeAnalytics::LogEvent(const std::string& eventName)
{
    AnalyticsHelper::LogEvent(eventName);
}
void AmplitudeAnalytics::LogEvent(const std::string& eventName, const AnalyticsProperties& properties)
{
    AnalyticsHelper::LogEvent(eventName, properties);
}
void AmplitudeAnalytics::SetUserProperty(const std::string& propertyName, const std::string& value)
{
    AnalyticsHelper::SetUserProperty(propertyName, value);
}
void AmplitudeAnalytics::SetUserProperty(const std::string& propertyName, int value)
{
    AnalyticsHelper::SetUserProperty(propertyName, value);
}
void AmplitudeAnalytics::SetUserProperty(const std::string& propertyName, bool value)
{
    AnalyticsHelper::SetUserProperty(propertyName, value);
}
void AmplitudeAnalytics::SetUserID(const std::string& userID)
{
    AnalyticsHelper::SetUserID(userID);
}

} // namespace Mirabon::Analytics
