/*
 * Lists the user and device fields for serialization, comparison and hashing. The three lists are
 * kept by hand, so a new field must be added to each of them, or it would be lost in storage or
 * ignored when two values are compared.
 */
#include "libs/analytics/amplitudeweb/AmplitudeGeneralUserProperties.h"

#include <array>
#include <functional>
#include <tuple>

namespace Mirabon::Analytics::AmplitudeWeb {

namespace {

// Keeps the low 32 bits of the library's hash. std::hash may differ between implementations, so
// the result should not be stored.
std::uint32_t TextHash(const std::string& text)
{
    return text.empty() ? 0u : static_cast<std::uint32_t>(std::hash<std::string>{}(text));
}

} // namespace

void AmplitudeGeneralUserProperties::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("userId", userId);
    fields.Field("deviceId", deviceId);
    fields.Field("platform", platform);
    fields.Field("osName", osName);
    fields.Field("osVersion", osVersion);
    fields.Field("country", country);
    fields.Field("language", language);
    fields.Field("deviceModel", deviceModel);
    fields.Field("deviceBrand", deviceBrand);
    fields.Field("deviceManufacturer", deviceManufacturer);
}

bool AmplitudeGeneralUserProperties::operator==(const AmplitudeGeneralUserProperties& other) const
{
    // Ties references, so the comparison copies no strings.
    const auto tie = [](const AmplitudeGeneralUserProperties& p) {
        return std::tie(p.userId, p.deviceId, p.platform, p.osName, p.osVersion, p.country, p.language, p.deviceModel,
                        p.deviceBrand, p.deviceManufacturer);
    };
    return tie(*this) == tie(other);
}

std::int32_t AmplitudeGeneralUserProperties::GetHashCode() const
{
    const std::array<const std::string*, 10> all{&userId,  &deviceId, &platform,    &osName,      &osVersion,
                                                 &country, &language, &deviceModel, &deviceBrand, &deviceManufacturer};
    // Unsigned arithmetic: the product wraps as the 32-bit hash intends.
    std::uint32_t hash = TextHash(*all[0]);
    // The order of the fields counts: hashes 2 then 3 give (2 * 397) ^ 3 = 793, while 3 then 2
    // give (3 * 397) ^ 2 = 1189.
    for (std::size_t i = 1; i < all.size(); ++i) {
        hash = (hash * 397u) ^ TextHash(*all[i]);
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace Mirabon::Analytics::AmplitudeWeb
