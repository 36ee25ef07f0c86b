/*
 * Flattens the extra parameters into pairs, names the browser settings to a field visitor, and
 * copies a record by a JSON round trip, so a value reaches the copy only if it survives being
 * written and read.
 */
#include "libs/oauth/backend/OAuthSettings.h"

#include "platform/io/serialization/ObjectJson.h"

namespace HLDN::Backend::OAuth {

std::vector<std::pair<std::string, std::string>> OAuthSettings::AdditionalAuthorizationParameters() const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& parameter : additionalAuthorizationParameters) {
        // A key that occurs twice gives two pairs; nothing is merged here.
        pairs.emplace_back(parameter.key, parameter.value);
    }
    return pairs;
}

std::shared_ptr<OAuthSettings> OAuthSettings::Clone()
{
    return Platform::Io::ObjectJson::FromJson<OAuthSettings>(Platform::Io::ObjectJson::ToJson(*this));
}

void OAuthSettings::VisitFields(Platform::Io::FieldVisitor& fields)
{
    OAuthSettingsBase::VisitFields(fields);
    fields.Field("iOSBrowserSettings", iOSBrowserSettings);
    fields.Field("androidBrowserSettings", androidBrowserSettings);
}

} // namespace HLDN::Backend::OAuth
