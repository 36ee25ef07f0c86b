/*
 * Turns each analytics call into one log line and sends nothing anywhere. No method depends on an
 * earlier one, so events are logged even before Initialize.
 */
#include "libs/analytics/DebugLogAnalytics.h"

#include "platform/core/Log.h"

namespace Mirabon::Analytics {

using Platform::Core::Log;

// The key is left unnamed and unused so that it stays out of the log.
void DebugLogAnalytics::Initialize(const std::string& /*apiKey*/, const std::string& appName)
{
    Log("Analytics initialized for project " + appName);
}
void DebugLogAnalytics::LogEvent(const std::string& eventName)
{
    Log("Analytics Event: " + eventName);
}
void DebugLogAnalytics::LogEvent(const std::string& eventName, const AnalyticsProperties& properties)
{
    // The suffix is written for an empty set too, which tells this call apart from the plain
    // overload.
    Log("Analytics Event: " + eventName + " with properties " + Platform::Os::AnalyticsPropertiesText(properties));
}
void DebugLogAnalytics::SetUserProperty(const std::string& propertyName, const std::string& value)
{
    Log("User property: " + propertyName + " = " + value);
}
void DebugLogAnalytics::SetUserProperty(const std::string& propertyName, int value)
{
    Log("User property: " + propertyName + " = " + Platform::Os::AnalyticsValueText(value));
}
void DebugLogAnalytics::SetUserProperty(const std::string& propertyName, bool value)
{
    // The shared formatter writes a bool as a word, such as "True", not as 1.
    Log("User property: " + propertyName + " = " + Platform::Os::AnalyticsValueText(value));
}
void DebugLogAnalytics::SetUserID(const std::string& userID)
{
    Log("Set user ID : " + userID);
}

} // namespace Mirabon::Analytics
