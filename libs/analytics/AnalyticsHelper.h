#pragma once
// The process-wide facade over the analytics vendor's SDK. It starts once; events
// logged while it starts are queued and sent right after, events logged before
// it starts are dropped, and user properties are never queued. Where the
// vendor's mobile SDK is absent, the batching web client bound here takes the
// calls in its place.

#include "libs/analytics/IAnalytics.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Mirabon::Analytics {

namespace AmplitudeWeb {
class AmplitudeWebAnalytics;
}

class AnalyticsHelper {
public:
    enum class InitializationState { NotInitialized = 0, Pending = 1, Initialized = 2 };
    using PendingEvent = std::pair<std::string, std::optional<AnalyticsProperties>>;

    static void InitAnalytics(const std::string& apiKey, const std::string& appName);
    // Only the first call starts the SDK; later ones change nothing.
    static void InitAnalytics(const std::string& apiKey);

    static void LogEvent(const std::string& evt);
    static void LogEvent(const std::string& evt, const AnalyticsProperties& properties);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetUserProperty(const std::string& name, int value);
    static void SetUserProperty(const std::string& name, bool value);
    static void SetUserProperties(const AnalyticsProperties& properties);
    static void SetUserID(const std::string& userID);

    // Binds the web client in place of the SDK; bound before InitAnalytics, which
    // then initialises the client instead of the SDK. None unbinds it.
    static void SetWebAnalytics(std::shared_ptr<AmplitudeWeb::AmplitudeWebAnalytics> client);
    static const std::shared_ptr<AmplitudeWeb::AmplitudeWebAnalytics>& WebAnalytics() { return webAnalytics; }

    // The default user properties in the order they are set: the app's name and
    // version, its identity and installer, and whether the build is a debug one.
    static std::vector<std::pair<std::string, AnalyticsValue>> DefaultUserProperties(const std::string& appName);

    // The SDK instance; none before initialisation (and always with the web client).
    static Platform::Os::AmplitudeSdk* API() { return amplitude; }
    static InitializationState State() { return initializationState; }
    static const std::string& ApiKey() { return amplitudeAPIKey; }
    static const std::string& AppName() { return appName; }
    static const std::vector<PendingEvent>& PendingEvents() { return pendingEvents; }

    // For tests: back to the start state; the hook runs inside the initialisation
    // steps, after the SDK is set up and before the state changes.
    static void ResetForTesting();
    static inline void (*duringInitializationForTesting)() = nullptr;

private:
    static void Dispatch(const std::string& evt, const std::optional<AnalyticsProperties>& properties);

    static bool Started() { return initializationState != InitializationState::NotInitialized; }

    static inline Platform::Os::AmplitudeSdk* amplitude = nullptr;
    static inline std::shared_ptr<AmplitudeWeb::AmplitudeWebAnalytics> webAnalytics;
    static inline std::string amplitudeAPIKey;
    static inline std::string appName;
    static inline std::vector<PendingEvent> pendingEvents;
    static inline InitializationState initializationState = InitializationState::NotInitialized;
};

} // namespace Mirabon::Analytics
