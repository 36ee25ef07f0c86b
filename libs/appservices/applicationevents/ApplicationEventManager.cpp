/*
 * Funnels the engine's pause and focus events through SetSleeping, which acts when the sleeping
 * flag changes. Falling asleep restarts a stopwatch and calls the sleep handlers; waking stops it
 * and passes the elapsed time to the resume handlers. Both kinds share one list, sorted out by
 * dynamic_cast at each event. The subscriptions hold a raw this pointer, so they must end before
 * the object does.
 */
#include "libs/appservices/applicationevents/ApplicationEventManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeinfo>

namespace Mirabon::ApplicationEvents {

namespace {

// The standard text of a time span: [d.]hh:mm:ss, then .fffffff when there is a fraction.
std::string FormatTimeSpan(TimeSpan span)
{
    // Rounded to ticks of 100 ns before the split, so a fraction can carry into the seconds:
    // 1.99999999 s becomes 20000000 ticks and prints 00:00:02. As a longer example, 90061.5 s
    // gives 1.01:01:01.5000000.
    const long long ticks = std::llround(span.count() * 1e7);
    const bool negative = ticks < 0;
    const unsigned long long t = static_cast<unsigned long long>(negative ? -ticks : ticks);
    const unsigned long long totalSeconds = t / 10000000ULL;
    const unsigned long long fraction = t % 10000000ULL;
    const unsigned long long days = totalSeconds / 86400ULL;
    char text[64];
    int n = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (days > 0) {
        n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "%llu.", days);
    }
    n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "%02llu:%02llu:%02llu",
                       (totalSeconds / 3600ULL) % 24ULL, (totalSeconds / 60ULL) % 60ULL, totalSeconds % 60ULL);
    if (fraction > 0) {
        std::snprintf(text + n, sizeof text - static_cast<size_t>(n), ".%07llu", fraction);
    }
    return text;
}

std::string TypeNameOf(const IApplicationEventHandler& handler)
{
    // The typeid of a polymorphic reference names the handler's concrete class; a class the
    // registry does not know gets its C++ name.
    if (const auto* info = Platform::Core::TypeRegistry::Find(typeid(handler))) {
        return info->Name();
    }
    return Platform::Core::TypeRegistry::CppName(typeid(handler));
}

} // namespace

ApplicationEventManager::ApplicationEventManager(std::vector<std::shared_ptr<IApplicationEventHandler>> handlers)
{
    for (auto& h : handlers) {
        if (h) {
            eventHandlers.push_back(std::move(h));
        }
    }
}

ApplicationEventManager::~ApplicationEventManager()
{
    // A repeated Dispose finds an empty token list and does nothing.
    Dispose();
}

void ApplicationEventManager::Initialize()
{
    // Guards against a double subscription; after Dispose the list is empty and Initialize
    // subscribes anew.
    if (!eventSubscriptions.empty()) {
        return;
    }
    using Platform::Core::Application;
    eventSubscriptions.push_back(Application::OnPause().Add([this](bool paused) { SetSleeping(paused); }));
    eventSubscriptions.push_back(Application::OnFocus().Add([this](bool focused) { SetSleeping(!focused); }));
}

void ApplicationEventManager::Dispose()
{
    using Platform::Core::Application;
    // Tokens are matched to events by position, so this order must follow the one in Initialize.
    if (eventSubscriptions.size() == 2) {
        Application::OnPause().Remove(eventSubscriptions[0]);
        Application::OnFocus().Remove(eventSubscriptions[1]);
    }
    eventSubscriptions.clear();
}

void ApplicationEventManager::Add(std::shared_ptr<IApplicationResumeHandler> handler)
{
    if (handler) {
        eventHandlers.push_back(std::move(handler));
    }
}

void ApplicationEventManager::Remove(const std::shared_ptr<IApplicationResumeHandler>& handler)
{
    if (!handler) {
        return;
    }
    // Converted to the shared base first, since the list stores base pointers and identity is
    // compared by address.
    const IApplicationEventHandler* target = handler.get();
    const auto it =
        std::find_if(eventHandlers.begin(), eventHandlers.end(), [target](const auto& h) { return h.get() == target; });
    if (it != eventHandlers.end()) {
        eventHandlers.erase(it);
    }
}

void ApplicationEventManager::SetSleeping(bool asleep)
{
    if (asleep == sleeping) {
        return;
    }
    // Set before the handlers run, so a handler that calls back with the same state returns at the
    // check above.
    sleeping = asleep;
    // Handlers may add or remove handlers while they run: walk the list as it was.
    const auto handlers = eventHandlers;
    if (asleep) {
        Platform::Core::Log("===> sleep");
        // Started ahead of the handlers, so the time they take counts as sleep.
        stopwatch.Restart();
        // The copied pointers also keep a handler alive that is removed during the loop; it still
        // gets this event.
        for (const auto& h : handlers) {
            if (auto* sleeper = dynamic_cast<IApplicationSleepHandler*>(h.get())) {
                sleeper->OnApplicationSleep();
            }
        }
        return;
    }
    // Stopped once before the loop, so the resume handlers all receive the same duration.
    stopwatch.Stop();
    const TimeSpan inactivity(stopwatch.ElapsedSeconds());
    Platform::Core::Log("===> resume " + FormatTimeSpan(inactivity) + " of inactivity");
    for (const auto& h : handlers) {
        if (auto* resumer = dynamic_cast<IApplicationResumeHandler*>(h.get())) {
            Platform::Core::Log("===> resuming IApplicationResumeHandler " + TypeNameOf(*h));
            resumer->OnApplicationResume(inactivity);
        }
    }
}

} // namespace Mirabon::ApplicationEvents
