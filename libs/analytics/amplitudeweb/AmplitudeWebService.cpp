/*
 * Turns a batch of events into one JSON body and posts it over HTTPS. PostAnalytics checks the
 * endpoint, has Body build the text through the helpers for properties and values, and then awaits
 * the transfer. It returns the answer's text for a 2xx status and throws otherwise, so a caller
 * can drop its events on a normal return and keep them on an exception. No state changes between
 * calls.
 */
#include "libs/analytics/amplitudeweb/AmplitudeWebService.h"

#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerialValue.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

#include <charconv>

namespace Mirabon::Analytics::AmplitudeWeb {

using Platform::Io::SerialValue;

namespace {

// A float as the double of its shortest text, so that 0.1f goes out as 0.1.
double Widened(float value)
{
    // The shortest text of a float fits well within 32 characters. A plain cast of 0.1f would go
    // out as 0.10000000149011612; it stays as the fallback if the conversion to text fails.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double out = static_cast<double>(value);
    if (ec == std::errc()) {
        std::from_chars(text, end, out);
    }
    return out;
}

SerialValue JsonValue(const AnalyticsValue& value)
{
    // An exact overload per kind keeps the JSON types apart: a flag goes out as true and not as 1,
    // and an enum value as its name.
    struct Visitor {
        SerialValue operator()(const std::string& v) const { return SerialValue::String(v); }
        SerialValue operator()(int v) const { return SerialValue::Integer(v); }
        SerialValue operator()(bool v) const { return SerialValue::Bool(v); }
        SerialValue operator()(float v) const { return SerialValue::Number(Widened(v)); }
        SerialValue operator()(double v) const { return SerialValue::Number(v); }
        SerialValue operator()(std::int64_t v) const { return SerialValue::Integer(v); }
        SerialValue operator()(const Platform::Os::AnalyticsEnumValue& v) const { return SerialValue::String(v.name); }
        SerialValue operator()(std::nullptr_t) const { return SerialValue(); }
    };
    return std::visit(Visitor{}, value);
}

SerialValue JsonObject(const AnalyticsProperties& properties)
{
    SerialValue object = SerialValue::MakeObject();
    for (const auto& [key, value] : properties) {
        object.Add(key, JsonValue(value));
    }
    return object;
}

} // namespace

AmplitudeWebService::AmplitudeWebService(Settings settings_) : settings(std::move(settings_)) {}

// Members are written in the order they are added, and an empty batch gives an empty events array.
// The general user properties are left out on purpose of the format: only the custom ones are
// added.
std::string AmplitudeWebService::Body(const std::vector<std::shared_ptr<const AmplitudeEvent>>& amplitudeEvents) const
{
    SerialValue events = SerialValue::MakeArray();
    for (const auto& event : amplitudeEvents) {
        SerialValue item = SerialValue::MakeObject();
        item.Add("event_type", SerialValue::String(event->EventType()));
        item.Add("event_properties", JsonObject(event->EventProperties()));
        item.Add("time", SerialValue::Integer(event->Time()));
        item.Add("user_properties", JsonObject(event->CustomUserProperties()));
        events.AsArray().push_back(std::move(item));
    }
    SerialValue body = SerialValue::MakeObject();
    body.Add("api_key", SerialValue::String(settings.ApiKey));
    body.Add("events", std::move(events));
    return Platform::Io::SerialText::ToJson(body);
}

Platform::Async::Task<std::string>
AmplitudeWebService::PostAnalytics(std::vector<std::shared_ptr<const AmplitudeEvent>> amplitudeEvents,
                                   Platform::Async::CancellationToken cancellationToken)
{
    // The body holds the project's key and the child's play: it goes over TLS only.
    if (settings.endpoint.rfind("https://", 0) != 0) {
        throw std::invalid_argument("The analytics endpoint must be an https address");
    }
    const std::string body = Body(amplitudeEvents);
    auto request = std::make_shared<Platform::Net::HttpRequest>("POST", settings.endpoint);
    request->allowedSchemes = "https";
    request->timeout = settings.timeout;
    request->SetUploadBody(std::vector<std::uint8_t>(body.begin(), body.end()), "application/json");
    request->bufferResponse = true;
    // The API answers with a line of JSON; more is no answer of it.
    request->maxResponseBytes = 64 * 1024;
    request->SetRequestHeader("Accept", "*/*");

    co_await Platform::Net::HttpClient::Send(request, nullptr, std::move(cancellationToken));
    // The transfer failed or was cut short. The status may still be 200, as with a body over the
    // limit, or 0 if no answer came.
    if (request->result != Platform::Net::HttpResult::Success) {
        throw WebRequestException(request->responseCode, request->error);
    }
    // A completed transfer is not yet a delivery: a 304, for example, throws with the text
    // HTTP/1.1 304, which is composed here and not read from the answer.
    if (!request->AnsweredWith2xx()) {
        throw WebRequestException(request->responseCode, "HTTP/1.1 " + std::to_string(request->responseCode));
    }
    co_return request->DownloadedText();
}

} // namespace Mirabon::Analytics::AmplitudeWeb
