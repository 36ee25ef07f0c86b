/*
 * Turns an analytics event into a flat record and back. From flattens each property into one text
 * through ToPropertyString; ToEvent parses those texts with FromPropertyString and builds a new
 * event that keeps the stored time. Both directions have to agree on the type tags, since a tag
 * the reader does not know comes back as plain text. A property that cannot be parsed is dropped
 * with a warning, and the rest of the event survives.
 */
#include "libs/analytics/amplitudeweb/UnsentEvent.h"

#include "platform/core/Log.h"

#include <charconv>

namespace Mirabon::Analytics::AmplitudeWeb {

namespace {

// Succeeds only when the number uses up the whole text: "12" gives 12, while "12x", an empty text
// and, for int, the out-of-range "2147483648" give none. from_chars ignores the locale, so a
// stored "0.5" reads the same on every machine.
template <class T>
std::optional<T> Parse(const std::string& text)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

AnalyticsProperties ReadProperties(const std::vector<std::string>& texts)
{
    AnalyticsProperties properties;
    for (const auto& text : texts) {
        if (auto entry = UnsentEvent::FromPropertyString(text)) {
            // When a key occurs twice, the later text wins.
            properties.insert_or_assign(std::move(entry->first), std::move(entry->second));
        } else {
            // Only the key: the value may be the user's.
            Platform::Core::LogWarning("A stored analytics property cannot be read and is left out: " +
                                       text.substr(0, text.find(';')));
        }
    }
    return properties;
}

} // namespace

void UnsentEvent::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("eventType", eventType);
    fields.Field("date", date);
    fields.Field("generalUserProperties", generalUserProperties);
    fields.Field("eventProperties", eventProperties);
    fields.Field("userProperties", userProperties);
}

UnsentEvent UnsentEvent::From(const AmplitudeEvent& event)
{
    UnsentEvent stored;
    stored.eventType = event.EventType();
    stored.date = event.Time();
    stored.generalUserProperties = event.GeneralUserProperties();
    stored.eventProperties.reserve(event.EventProperties().size());
    for (const auto& [key, value] : event.EventProperties()) {
        stored.eventProperties.push_back(ToPropertyString(key, value));
    }
    stored.userProperties.reserve(event.CustomUserProperties().size());
    for (const auto& [key, value] : event.CustomUserProperties()) {
        stored.userProperties.push_back(ToPropertyString(key, value));
    }
    return stored;
}

// The two property lists take different ways back: the user's own go into the state beside the
// general ones, the event's go straight to the constructor.
AmplitudeEvent UnsentEvent::ToEvent() const
{
    AmplitudeUserState state;
    state.GeneralUserProperties = generalUserProperties;
    state.CustomUserProperties = ReadProperties(userProperties);
    return AmplitudeEvent(eventType, ReadProperties(eventProperties), std::move(state), date);
}

// An int 7 under the key "level" becomes "level;System.Int32;7". The tag lets the reader restore
// the same kind of number, which the text "7" alone would not tell.
std::string UnsentEvent::ToPropertyString(const std::string& key, const AnalyticsValue& value)
{
    // One overload for each kind of value: int, bool and the floating types convert into each
    // other, so a missing overload could silently pick another kind's tag.
    struct Tag {
        const char* operator()(const std::string&) const { return "System.String"; }
        const char* operator()(int) const { return "System.Int32"; }
        const char* operator()(bool) const { return "System.Boolean"; }
        const char* operator()(float) const { return "System.Single"; }
        const char* operator()(double) const { return "System.Double"; }
        const char* operator()(std::int64_t) const { return "System.Int64"; }
        const char* operator()(const Platform::Os::AnalyticsEnumValue&) const { return "System.String"; }
        const char* operator()(std::nullptr_t) const { return "System.String"; }
    };
    // None has no text of its own, so it is written as the word and comes back as the string
    // "null", not as none.
    const std::string text =
        std::holds_alternative<std::nullptr_t>(value) ? std::string("null") : Platform::Os::AnalyticsValueText(value);
    return key + ";" + std::visit(Tag{}, value) + ";" + text;
}

// For "level;System.Int32;7" the pieces are "level", "System.Int32" and "7", and the result is the
// key with the int 7. With "level;System.Int32;x" the number does not parse, value stays empty and
// the whole entry is refused.
std::optional<std::pair<std::string, AnalyticsValue>> UnsentEvent::FromPropertyString(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        // A text that ends in ";" still yields a last, empty piece, so "name;System.String;" has
        // three pieces and reads as an empty string.
        start = end + 1;
    }
    if (pieces.size() < 3) {
        return std::nullopt;
    }
    const std::string& type = pieces[1];
    const std::string& valueText = pieces[2];
    std::optional<AnalyticsValue> value;
    if (type == "System.Int32") {
        if (auto v = Parse<int>(valueText)) {
            value = *v;
        }
    } else if (type == "System.Int64") {
        if (auto v = Parse<std::int64_t>(valueText)) {
            value = *v;
        }
    } else if (type == "System.Single") {
        if (auto v = Parse<float>(valueText)) {
            value = *v;
        }
    } else if (type == "System.Double") {
        if (auto v = Parse<double>(valueText)) {
            value = *v;
        }
    } else if (type == "System.Boolean") {
        // Both spellings are taken; any other word leaves value empty, so the entry is refused
        // rather than read as false.
        if (valueText == "True" || valueText == "true") {
            value = true;
        } else if (valueText == "False" || valueText == "false") {
            value = false;
        }
    } else {
        // Text, and any type this client does not write itself.
        value = valueText;
    }
    if (!value) {
        return std::nullopt;
    }
    return std::make_pair(pieces[0], std::move(*value));
}

} // namespace Mirabon::Analytics::AmplitudeWeb
