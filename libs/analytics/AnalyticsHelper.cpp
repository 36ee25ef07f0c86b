#include "libs/analytics/AnalyticsHelper.h"

#include "libs/analytics/AppInfoUtility.h"

#include "platform/core/Log.h"

namespace Mirabon::Analytics {

namespace {

bool IsDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

} // namespace

void AnalyticsHelper::InitAnalytics(const std::string& apiKey, const std::string& name)
{
    appName = name;
    InitAnalytics(apiKey);
}

void AnalyticsHelper::InitAnalytics(const std::string& apiKey)
{
    if (initializationState != InitializationState::NotInitialized) {
        return;
    }
    amplitudeAPIKey = apiKey;
    initializationState = InitializationState::Pending;

    amplitude = &Platform::Os::AmplitudeSdk::Instance();
    amplitude->SetLogging(IsDebugBuild());
    amplitude->EnableCoppaControl();
    amplitude->Init(amplitudeAPIKey);

    // This desktop build is its own installer: its version and identity are the
    // build settings'.
    SetUserProperty("app_name", appName);
    SetUserProperty("app_version", AppInfoUtility::GetVersion());
    SetUserProperty("app_identifier", AppInfoUtility::GetBundleId());
    SetUserProperty("app_installer_name", std::string());
    SetUserProperty("app_install_mode", std::string("Unknown"));
    SetUserProperty("app_bundle_id", AppInfoUtility::GetBundleId());
    SetUserProperty("app_full_version", AppInfoUtility::GetFullVersion());
    SetUserProperty("app_is_debug_build", IsDebugBuild());
    if (duringInitializationForTesting != nullptr) {
        duringInitializationForTesting();
    }

    initializationState = InitializationState::Initialized;
    Platform::Core::Log("Analytics initialization completed");
    auto queued = std::move(pendingEvents);
    pendingEvents.clear();
    for (const auto& [evt, properties] : queued) {
        Dispatch(evt, properties);
    }
}

void AnalyticsHelper::Dispatch(const std::string& evt, const std::optional<AnalyticsProperties>& properties)
{
    switch (initializationState) {
    case InitializationState::Initialized:
        if (amplitude != nullptr) {
            if (properties) {
                amplitude->LogEvent(evt, *properties);
            } else {
                amplitude->LogEvent(evt);
            }
        }
        break;
    case InitializationState::Pending:
        pendingEvents.emplace_back(evt, properties);
        break;
    case InitializationState::NotInitialized:
        break;
    }
}

void AnalyticsHelper::LogEvent(const std::string& evt) { Dispatch(evt, std::nullopt); }

void AnalyticsHelper::LogEvent(const std::string& evt, const AnalyticsProperties& properties)
{
    Dispatch(evt, properties);
}

void AnalyticsHelper::SetUserProperty(const std::string& name, const std::string& value)
{
    if (amplitude != nullptr) {
        amplitude->SetUserProperty(name, value);
    }
}

void AnalyticsHelper::SetUserProperty(const std::string& name, int value)
{
    if (amplitude != nullptr) {
        amplitude->SetUserProperty(name, value);
    }
}

void AnalyticsHelper::SetUserProperty(const std::string& name, bool value)
{
    if (amplitude != nullptr) {
        amplitude->SetUserProperty(name, value);
    }
}

void AnalyticsHelper::SetUserProperties(const AnalyticsProperties& properties)
{
    if (amplitude != nullptr) {
        amplitude->SetUserProperties(properties);
    }
}

void AnalyticsHelper::SetUserID(const std::string& userID)
{
    if (amplitude != nullptr) {
        amplitude->SetUserId(userID);
    }
}

void AnalyticsHelper::ResetForTesting()
{
    amplitude = nullptr;
    amplitudeAPIKey.clear();
    appName.clear();
    pendingEvents.clear();
    initializationState = InitializationState::NotInitialized;
    duringInitializationForTesting = nullptr;
}

} // namespace Mirabon::Analytics
