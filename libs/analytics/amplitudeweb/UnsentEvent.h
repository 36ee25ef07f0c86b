#pragma once
// The stored form of an event. Properties are kept as "key;type;value" texts:
// the type is the value's full type name ("System.Int32", "System.Boolean",
// "System.String", "System.Single", "System.Int64", "System.Double"), the value
// its invariant text; an enumeration value is kept as the text of its name and
// none as the text "null", both tagged "System.String".

#include "libs/analytics/amplitudeweb/AmplitudeEvent.h"
#include "libs/analytics/amplitudeweb/AmplitudeGeneralUserProperties.h"

#include "platform/io/serialization/Serializable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Mirabon::Analytics::AmplitudeWeb {

class UnsentEvent : public Platform::Io::Serializable {
public:
    std::string eventType;
    std::int64_t date = 0;
    AmplitudeGeneralUserProperties generalUserProperties;
    std::vector<std::string> eventProperties;
    std::vector<std::string> userProperties;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

    static UnsentEvent From(const AmplitudeEvent& event);
    AmplitudeEvent ToEvent() const;

    static std::string ToPropertyString(const std::string& key, const AnalyticsValue& value);
    // The text split at every ";": key, type, value; a value with a ";" keeps only
    // what comes before it. None for a text of fewer than three pieces or a value
    // that does not read as its type.
    static std::optional<std::pair<std::string, AnalyticsValue>> FromPropertyString(const std::string& text);
};

} // namespace Mirabon::Analytics::AmplitudeWeb
