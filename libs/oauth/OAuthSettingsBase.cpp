/*
 * Lists the settings for the serializer and folds the older redirect form into the newer one.
 * VisitFields names what is read and written, OnAfterDeserialize works on a freshly filled record
 * and OnBeforeSerialize on one about to be written. Where both forms meet, redirectUri wins.
 */
#include "libs/oauth/OAuthSettingsBase.h"

namespace Quillet::OAuth {

void AdditionalAuthorizationParameter::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("key", key);
    fields.Field("value", value);
}

void OAuthSettingsBase::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("authorizationEndpoint", authorizationEndpoint);
    fields.Field("tokenEndpoint", tokenEndpoint);
    fields.Field("revokeTokenEndpoint", revokeTokenEndpoint);
    fields.Field("scope", scope);
    fields.Field("additionalAuthorizationParameters", additionalAuthorizationParameters);
    fields.Field("disablePKCE", disablePKCE);
    fields.Field("clientId", clientId);
    fields.Field("clientSecret", clientSecret);
    fields.Field("redirectHtmlPage", redirectHtmlPage);
    fields.Field("redirectUri", redirectUri);
    fields.Field("customUriScheme", customUriScheme);
    fields.Field("redirectPath", redirectPath);
    fields.Field("sessionDestructionEndpoint", sessionDestructionEndpoint);
}

void OAuthSettingsBase::OnAfterDeserialize()
{
    if (!customUriScheme.empty() && !redirectPath.empty() && redirectUri.empty()) {
        redirectUri = customUriScheme + "://" + redirectPath;
        customUriScheme.clear();
        redirectPath.clear();
    }
}

void OAuthSettingsBase::OnBeforeSerialize()
{
    // Without a redirectUri the older parts are kept, so a half-filled pair is not lost on
    // writing.
    if (!redirectUri.empty()) {
        customUriScheme.clear();
        redirectPath.clear();
    }
}

} // namespace Quillet::OAuth
