/*
 * Routes events, user properties and the user id to one of two targets: the bound web client if
 * there is one, otherwise the platform SDK. Initialisation moves a static state from
 * NotInitialized through Pending to Initialized, and Dispatch reads that state to drop, queue or
 * send an event. User properties skip Dispatch and go straight to the target once it is available.
 * The state is shared by the whole process and no lock guards it here, so calls must not overlap
 * on several threads.
 */
#include "libs/analytics/AnalyticsHelper.h"

#include "libs/analytics/AppInfoUtility.h"
#include "libs/analytics/amplitudeweb/AmplitudeWebAnalytics.h"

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
    // Stored before the other overload tests the state, so a repeated start still replaces the
    // name although the key stays.
    appName = name;
    InitAnalytics(apiKey);
}

void AnalyticsHelper::InitAnalytics(const std::string& apiKey)
{
    if (initializationState != InitializationState::NotInitialized) {
        return;
    }
    amplitudeAPIKey = apiKey;
    // Pending comes before any set-up: an event logged during set-up is queued, a nested
    // InitAnalytics returns at once, and the web client already accepts user properties.
    initializationState = InitializationState::Pending;

    if (webAnalytics) {
        // The client adds the default user properties in its own Initialize, so the loop below
        // serves the SDK alone.
        webAnalytics->Initialize(amplitudeAPIKey, appName);
    } else {
        amplitude = &Platform::Os::AmplitudeSdk::Instance();
        amplitude->SetLogging(IsDebugBuild());
        amplitude->EnableCoppaControl();
        amplitude->Init(amplitudeAPIKey);
        for (const auto& [name, value] : DefaultUserProperties(appName)) {
            // The defaults hold only text and bool values. One of another type would reach
            // std::get<bool> and throw std::bad_variant_access.
            if (const auto* text = std::get_if<std::string>(&value)) {
                SetUserProperty(name, *text);
            } else {
                SetUserProperty(name, std::get<bool>(value));
            }
        }
    }
    if (duringInitializationForTesting != nullptr) {
        duringInitializationForTesting();
    }

    // The state must change before the queue is replayed, or Dispatch would put each event back
    // into pendingEvents.
    initializationState = InitializationState::Initialized;
    Platform::Core::Log("Analytics initialization completed");
    auto queued = std::move(pendingEvents);
    // A moved-from vector has unspecified contents; clearing it makes the queue surely empty.
    pendingEvents.clear();
    for (const auto& [evt, properties] : queued) {
        Dispatch(evt, properties);
    }
}

std::vector<std::pair<std::string, AnalyticsValue>> AnalyticsHelper::DefaultUserProperties(const std::string& name)
{
    // This desktop build is its own installer: its version and identity are the
    // build settings'.
    return {
        {"app_name", name},
        {"app_version", AppInfoUtility::GetVersion()},
        {"app_identifier", AppInfoUtility::GetBundleId()},
        {"app_installer_name", std::string()},
        {"app_install_mode", std::string("Unknown")},
        {"app_bundle_id", AppInfoUtility::GetBundleId()},
        {"app_full_version", AppInfoUtility::GetFullVersion()},
        {"app_is_debug_build", IsDebugBuild()},
    };
}

void AnalyticsHelper::SetWebAnalytics(std::shared_ptr<AmplitudeWeb::AmplitudeWebAnalytics> client)
{
    webAnalytics = std::move(client);
}

// An absent properties value selects the one-argument LogEvent of the target, while a present but
// empty set still selects the two-argument one.
void AnalyticsHelper::Dispatch(const std::string& evt, const std::optional<AnalyticsProperties>& properties)
{
    switch (initializationState) {
    case InitializationState::Initialized:
        if (webAnalytics) {
            if (properties) {
                webAnalytics->LogEvent(evt, *properties);
            } else {
                webAnalytics->LogEvent(evt);
            }
        } else if (amplitude != nullptr) {
            if (properties) {
                amplitude->LogEvent(evt, *properties);
            } else {
                amplitude->LogEvent(evt);
            }
        }
        break;
    case InitializationState::Pending:
        // The queue keeps its own copies, because the caller's references may be gone when the
        // events are replayed.
        pendingEvents.emplace_back(evt, properties);
        break;
    case InitializationState::NotInitialized:
        break;
    }
}

void AnalyticsHelper::LogEvent(const std::string& evt)
{
    Dispatch(evt, std::nullopt);
}

void AnalyticsHelper::LogEvent(const std::string& evt, const AnalyticsProperties& properties)
{
    Dispatch(evt, properties);
}

void AnalyticsHelper::SetUserProperty(const std::string& name, const std::string& value)
{
    // A property set on a bound client before the start is dropped: the first test fails, and
    // amplitude is still null until InitAnalytics. The other setters use the same pair of tests.
    if (webAnalytics && Started()) {
        webAnalytics->SetUserProperty(name, value);
    } else if (amplitude != nullptr) {
        amplitude->SetUserProperty(name, value);
    }
}

void AnalyticsHelper::SetUserProperty(const std::string& name, int value)
{
    if (webAnalytics && Started()) {
        webAnalytics->SetUserProperty(name, value);
    } else if (amplitude != nullptr) {
        amplitude->SetUserProperty(name, value);
    }
}

void AnalyticsHelper::SetUserProperty(const std::string& name, bool value)
{
    if (webAnalytics && Started()) {
        webAnalytics->SetUserProperty(name, value);
    } else if (amplitude != nullptr) {
        amplitude->SetUserProperty(name, value);
    }
}

void AnalyticsHelper::SetUserProperties(const AnalyticsProperties& properties)
{
    if (webAnalytics && Started()) {
        webAnalytics->SetUserProperties(properties);
    } else if (amplitude != nullptr) {
        amplitude->SetUserProperties(properties);
    }
}

void AnalyticsHelper::SetUserID(const std::string& userID)
{
    if (webAnalytics && Started()) {
        webAnalytics->SetUserID(userID);
    } else if (amplitude != nullptr) {
        amplitude->SetUserId(userID);
    }
}

void AnalyticsHelper::ResetForTesting()
{
    // Only the pointer is forgotten; the SDK instance itself is not told of the reset.
    amplitude = nullptr;
    webAnalytics.reset();
    amplitudeAPIKey.clear();
    appName.clear();
    pendingEvents.clear();
    initializationState = InitializationState::NotInitialized;
    duringInitializationForTesting = nullptr;
}

} // namespace Mirabon::Analytics
