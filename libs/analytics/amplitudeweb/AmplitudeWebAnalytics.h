#pragma once
// The analytics sink for platforms without the vendor's mobile SDK: events wait
// in a capped queue, go out in batches through the web service, and the unsent
// queue is handed to the storer after every event, so that it survives a
// restart. The first send follows the fifth event after a start, every later one
// minEventPerBatch more events; a failed send keeps its events for the next one.
//
// Without an endpoint and a key in the settings the client is off: it says so
// once at Initialize, keeps no queue and posts nothing. A delivered batch has
// the queue written to disk at once, so that a killed process does not send it
// again.
//
// Sends may overlap (a slow answer while the next one falls due): a send takes
// only events that no other send is posting, and a delivered batch removes its
// own events, whatever the cap dropped meanwhile.

#include "libs/analytics/IAnalytics.h"
#include "libs/analytics/amplitudeweb/AmplitudeEvent.h"
#include "libs/analytics/amplitudeweb/AmplitudeUserState.h"
#include "libs/analytics/amplitudeweb/AmplitudeWebService.h"
#include "libs/analytics/amplitudeweb/AmplitudeWebUnsentEventStorer.h"
#include "libs/analytics/amplitudeweb/CappedQueue.h"

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <memory>
#include <set>
#include <string>

namespace Mirabon::Analytics::AmplitudeWeb {

class AmplitudeWebAnalytics : public IAnalytics, public std::enable_shared_from_this<AmplitudeWebAnalytics> {
public:
    using EventPtr = std::shared_ptr<const AmplitudeEvent>;

    // The queue holds at most the settings' maxUnsentEventStorage events; that and
    // maxEventPerBatch must be at least 1.
    AmplitudeWebAnalytics(std::shared_ptr<AmplitudeWebUnsentEventStorer> unsentEventStorer,
                          std::shared_ptr<AmplitudeWebService> webService, AmplitudeWebService::Settings settings);

    // Sets the device facts and the default user properties, queues the stored
    // events (oldest first) and starts a send. The key argument is not used: the
    // settings' key goes out.
    void Initialize(const std::string& apiKey, const std::string& appName) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsProperties& properties) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetUserProperty(const std::string& propertyName, int value) override;
    void SetUserProperty(const std::string& propertyName, bool value) override;
    // Each entry as SetUserProperty does, keeping its value's type.
    void SetUserProperties(const AnalyticsProperties& properties);
    void SetUserID(const std::string& userID) override;
    // Ends the sends under way (their events stay queued) and hands the queue to the storer.
    void Dispose();

    // The event step of LogEvent, to await: it ends once its send (when one is
    // due) has ended and the queue is saved.
    Platform::Async::Task<> LogEventAsync(std::string eventName, AnalyticsProperties properties);
    // One send: the oldest events no other send is posting, at most maxEventPerBatch.
    Platform::Async::Task<> Send();

    const CappedQueue<EventPtr>& Events() const { return events; }
    const AmplitudeUserState& UserState() const { return userState; }
    int RequestCount() const { return requestCount; }
    bool IsFirstRequestDone() const { return isFirstRequestDone; }
    bool IsOn() const { return on; }

    // A 32-bit hash of the text as decimal text: the device id of this device's model and system.
    static std::string DeviceIdOf(const std::string& text);

private:
    std::shared_ptr<AmplitudeWebUnsentEventStorer> unsentEventStorer;
    std::shared_ptr<AmplitudeWebService> webService;
    AmplitudeWebService::Settings settings;
    AmplitudeUserState userState;
    CappedQueue<EventPtr> events;
    bool on;
    bool isFirstRequestDone = false;
    int requestCount = 0;
    // Events a send is posting now.
    std::set<const AmplitudeEvent*> inFlight;
    Platform::Async::CancellationTokenSource disposal;
};

} // namespace Mirabon::Analytics::AmplitudeWeb
