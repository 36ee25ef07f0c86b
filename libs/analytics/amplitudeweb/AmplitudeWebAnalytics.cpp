/*
 * Queues events with a copy of the user state and posts them in batches, keeping unsent ones in
 * storage for the next start. Initialize fills in the device facts, restores the stored queue and
 * tries a first send. LogEvent starts a coroutine that enqueues, sends when enough events have
 * gathered, and then saves. Send marks its batch in inFlight while the post is suspended, so
 * overlapping sends never take the same event. An event leaves the queue after its post succeeds,
 * or earlier if the cap drops it.
 */
#include "libs/analytics/amplitudeweb/AmplitudeWebAnalytics.h"

#include "libs/analytics/AnalyticsHelper.h"
#include "libs/analytics/AppInfoUtility.h"

#include "platform/core/Log.h"
#include "platform/os/SystemInfo.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Mirabon::Analytics::AmplitudeWeb {

namespace {

constexpr const char* ClassName = "AmplitudeWebAnalytics";

int Capacity(const AmplitudeWebService::Settings& settings)
{
    // Checked while the queue is being built, before the client can be used: with a limit of 0
    // Send would gather an empty batch each time and nothing would go out.
    if (settings.maxEventPerBatch < 1) {
        throw std::invalid_argument("The analytics batch size must be at least 1, not " +
                                    std::to_string(settings.maxEventPerBatch));
    }
    return settings.maxUnsentEventStorage;
}

} // namespace

// Capacity reads the settings member, so settings must be declared before events and on in the
// class, as members are initialised in declaration order.
AmplitudeWebAnalytics::AmplitudeWebAnalytics(std::shared_ptr<AmplitudeWebUnsentEventStorer> unsentEventStorer_,
                                             std::shared_ptr<AmplitudeWebService> webService_,
                                             AmplitudeWebService::Settings settings_)
    : unsentEventStorer(std::move(unsentEventStorer_)), webService(std::move(webService_)),
      settings(std::move(settings_)), events(Capacity(settings)),
      on(!settings.endpoint.empty() && !settings.ApiKey.empty())
{
    if (!unsentEventStorer || !webService) {
        throw std::invalid_argument("The web analytics client needs its storer and its web service");
    }
}

std::string AmplitudeWebAnalytics::DeviceIdOf(const std::string& text)
{
    // FNV-1a: the same id on every run and build, as the stored events keep it.
    std::uint32_t hash = 2166136261u;
    // Unsigned bytes keep values above 127 from being sign-extended into the hash. The text "a"
    // gives "3826002220", and empty text gives the start value.
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return std::to_string(hash);
}

// The key argument is ignored; the one in the settings decides whether the client is on. The user
// state is filled in even when it is off.
void AmplitudeWebAnalytics::Initialize(const std::string& /*apiKey*/, const std::string& appName)
{
    auto& general = userState.GeneralUserProperties;
    const std::string os = Platform::Os::SystemInfo::operatingSystem();
    general.deviceModel = Platform::Os::SystemInfo::deviceModel();
    general.deviceId = DeviceIdOf(general.deviceModel + " " + os);
    general.platform = AppInfoUtility::GetPlatformName();
    general.osName = os;

    for (const auto& [name, value] : AnalyticsHelper::DefaultUserProperties(appName)) {
        userState.CustomUserProperties.insert_or_assign(name, value);
    }
    if (!on) {
        Platform::Core::Log(std::string(ClassName) + " analytics is off: the settings name no endpoint or no key");
        return;
    }

    auto restored = unsentEventStorer->GetUnsentEvents();
    // Events of the same millisecond keep their stored order: times 5, 3, 5 become 3, 5, 5 with
    // the first 5 still ahead of the second.
    std::stable_sort(restored.begin(), restored.end(),
                     [](const AmplitudeEvent& a, const AmplitudeEvent& b) { return a.Time() < b.Time(); });
    for (auto& event : restored) {
        events.Enqueue(std::make_shared<const AmplitudeEvent>(std::move(event)));
    }
    // Not awaited, so the start does not wait for the network; with an empty queue it returns at
    // once.
    Send().Forget();
}

void AmplitudeWebAnalytics::LogEvent(const std::string& eventName)
{
    LogEvent(eventName, {});
}

void AmplitudeWebAnalytics::LogEvent(const std::string& eventName, const AnalyticsProperties& properties)
{
    LogEventAsync(eventName, properties).Forget();
}

void AmplitudeWebAnalytics::SetUserProperty(const std::string& propertyName, const std::string& value)
{
    userState.CustomUserProperties.insert_or_assign(propertyName, value);
}

void AmplitudeWebAnalytics::SetUserProperty(const std::string& propertyName, int value)
{
    userState.CustomUserProperties.insert_or_assign(propertyName, value);
}

void AmplitudeWebAnalytics::SetUserProperty(const std::string& propertyName, bool value)
{
    userState.CustomUserProperties.insert_or_assign(propertyName, value);
}

void AmplitudeWebAnalytics::SetUserProperties(const AnalyticsProperties& properties)
{
    // Merges into the existing set: names not given here keep their values.
    for (const auto& [name, value] : properties) {
        userState.CustomUserProperties.insert_or_assign(name, value);
    }
}

void AmplitudeWebAnalytics::SetUserID(const std::string& userID)
{
    userState.GeneralUserProperties.userId = userID;
}

void AmplitudeWebAnalytics::Dispose()
{
    disposal.Cancel();
    // A cancelled batch is still in the queue, since Send removes events only after a successful
    // post, so this save keeps it for the next start.
    unsentEventStorer->Save(events);
}

// The arguments are taken by value because the coroutine can outlive the caller's strings once it
// suspends.
Platform::Async::Task<> AmplitudeWebAnalytics::LogEventAsync(std::string eventName, AnalyticsProperties properties)
{
    // The client lives until its step is over, also when its owner lets go meanwhile.
    const auto self = shared_from_this();
    if (!on) {
        co_return;
    }
    requestCount += 1;
    events.Enqueue(std::make_shared<const AmplitudeEvent>(std::move(eventName), std::move(properties),
                                                          userState.Clone(), AmplitudeEvent::Now()));
    // The first send comes early. With a minimum of 30 it starts at the 5th event and the next one
    // 30 events later, at the 35th; with a minimum of 3 the first starts at the 3rd.
    const bool due = (!isFirstRequestDone && requestCount >= 5) || requestCount >= settings.minEventPerBatch;
    if (due) {
        // Both are set before the send suspends, so events logged meanwhile count towards the next
        // batch instead of starting another send each.
        isFirstRequestDone = true;
        requestCount = 0;
        co_await Send();
    }
    // Reached after a failed send as well, as Send only logs those. A cancellation skips it, and
    // Dispose saves the queue itself.
    unsentEventStorer->Save(events);
}

Platform::Async::Task<> AmplitudeWebAnalytics::Send()
{
    const auto self = shared_from_this();
    if (!on || events.Empty() || disposal.IsCancellationRequested()) {
        co_return;
    }
    std::vector<EventPtr> batch;
    // Takes the oldest free events. With seven queued, the first five in flight and a limit of 10,
    // the batch is the last two.
    for (const auto& event : events) {
        if (static_cast<int>(batch.size()) >= settings.maxEventPerBatch) {
            break;
        }
        if (!inFlight.contains(event.get())) {
            batch.push_back(event);
        }
    }
    if (batch.empty()) {
        co_return;
    }
    // Marked before the post suspends. The batch's shared pointers keep these addresses valid,
    // even if the cap drops an event from the queue meanwhile.
    for (const auto& event : batch) {
        inFlight.insert(event.get());
    }
    const auto release = [this, &batch] {
        for (const auto& event : batch) {
            inFlight.erase(event.get());
        }
    };
    bool canceled = false;
    bool delivered = false;
    try {
        co_await webService->PostAnalytics(batch, disposal.Token());
        // The batch's own events: the cap may have dropped some of them meanwhile.
        events.RemoveAll(
            [&batch](const EventPtr& event) { return std::find(batch.begin(), batch.end(), event) != batch.end(); });
        delivered = true;
    } catch (const WebRequestException& e) {
        // The events stay in the queue and are offered again by a later send.
        Platform::Core::Log(std::string(ClassName) + " batch of " + std::to_string(batch.size()) +
                            " not sent, Error=" + std::to_string(e.responseCode) + " : " + e.what());
    } catch (const Platform::Async::OperationCanceledException&) {
        // Only noted here, so that the marks are released before the exception goes on to the
        // caller.
        canceled = true;
    } catch (const std::exception& e) {
        Platform::Core::LogException(e, std::string(ClassName) + " batch of " + std::to_string(batch.size()) +
                                            " not sent");
    }
    // Runs after success, failure and cancellation alike; an event left marked would never be sent
    // again by this client.
    release();
    // The shortened queue is stored at once, so a restart does not restore events already
    // delivered. A storage error is only logged, as the delivery itself stands.
    if (delivered) {
        try {
            unsentEventStorer->Write(events);
        } catch (const std::exception& e) {
            Platform::Core::LogException(e, std::string(ClassName) + " queue not written after a delivery");
        }
    }
    // Passed on so that an awaiting LogEventAsync stops before its own save.
    if (canceled) {
        throw Platform::Async::OperationCanceledException();
    }
}

} // namespace Mirabon::Analytics::AmplitudeWeb
