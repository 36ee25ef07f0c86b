#pragma once
// Who and what logged an event: the user and device ids and the device's facts.
// They are kept with each event and in the stored queue, never sent. An empty
// field is an unset one.

#include "platform/io/serialization/Serializable.h"

#include <cstdint>
#include <string>

namespace Mirabon::Analytics::AmplitudeWeb {

class AmplitudeGeneralUserProperties : public Platform::Io::Serializable {
public:
    std::string userId;
    std::string deviceId;
    std::string platform;
    std::string osName;
    std::string osVersion;
    std::string country;
    std::string language;
    std::string deviceModel;
    std::string deviceBrand;
    std::string deviceManufacturer;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

    // All ten fields equal as ordinal text.
    bool operator==(const AmplitudeGeneralUserProperties& other) const;
    // The first field's hash, then for each further field: times 397, exclusive-or
    // its hash; an unset field hashes to 0.
    std::int32_t GetHashCode() const;
};

} // namespace Mirabon::Analytics::AmplitudeWeb
