/*
 * Keeps a token record's values, works out its expiry from the issue time and lifetime, and maps
 * it to JSON. Issue times are stored as bare ticks of the local clock, so every reading and
 * comparison here has to use local time. A record becomes usable for expiry checks once it is
 * stamped, either through SetIssuedAt or by RefreshFrom.
 */
#include "libs/oauth/AuthorizationTokenBase.h"

#include <utility>

namespace Quillet::OAuth {

using Platform::Core::DateTime;
using Platform::Core::DateTimeKind;

namespace {

DateTime LocalNow()
{
    return DateTime::UtcNow().ToLocalTime();
}

// Lets ToString report on a credential without its text ever entering the output.
const char* Presence(const std::string& value)
{
    return value.empty() ? "(none)" : "(present)";
}

} // namespace

AuthorizationTokenBase::AuthorizationTokenBase(std::string accessToken, int expiresIn, std::string refreshToken,
                                               std::string scope, std::string tokenType)
    : access_token(std::move(accessToken)), expires_in(expiresIn), refresh_token(std::move(refreshToken)),
      scope(std::move(scope)), token_type(std::move(tokenType))
{
}

DateTime AuthorizationTokenBase::IssuedAt() const
{
    // The stored ticks do not say which clock they belong to, so the local kind is attached again
    // here.
    return DateTime(issued_at, DateTimeKind::Local);
}

void AuthorizationTokenBase::SetIssuedAt(const DateTime& time)
{
    // Only the ticks are kept, so the caller must pass local time: a UTC time would be read back
    // as local and shift the expiry by the zone's offset.
    issued_at = time.Ticks();
}

DateTime AuthorizationTokenBase::ExpiresAt() const
{
    // Issued at 12:00:00 with 3600 seconds, a token expires at 13:00:00. With no stamp the sum
    // starts in year 1, so it lies far in the past.
    return IssuedAt().AddSeconds(expires_in);
}

bool AuthorizationTokenBase::Expired() const
{
    return ExpiresAt() < LocalNow();
}

void AuthorizationTokenBase::RefreshFrom(const AuthorizationTokenBase& token)
{
    // Read the issue time first: the record may be refreshed from itself.
    const std::int64_t issued = token.issued_at;
    access_token = token.access_token;
    expires_in = token.expires_in;
    token_type = token.token_type;
    refresh_token = token.refresh_token;
    scope = token.scope;
    id_token = token.id_token;
    device_secret = token.device_secret;
    // An answer without an issue time holds 0, and its lifetime is counted from this moment. A
    // given stamp is kept, so copying an older record does not lengthen its life.
    if (issued == 0) {
        SetIssuedAt(LocalNow());
    } else {
        issued_at = issued;
    }
}

std::string AuthorizationTokenBase::ToString() const
{
    std::string text;
    // The std::string wrapper is needed because both operands are character pointers, which cannot
    // be added.
    text += std::string("- Access token   : ") + Presence(access_token) + "\n";
    text += "- Expires in     : " + std::to_string(expires_in) + "\n";
    text += "- Issued at      : " + std::to_string(issued_at) + "\n";
    text += "-                 -> " + IssuedAt().ToGeneralString() + "\n";
    text += std::string("- Refresh token  : ") + Presence(refresh_token) + "\n";
    text += "- Scope          : " + scope + "\n";
    text += "- Token type     : " + token_type + "\n";
    text += std::string("- ID Token       : ") + Presence(id_token) + "\n";
    text += std::string("- Device secret  : ") + Presence(device_secret) + "\n";
    return text;
}

void AuthorizationTokenBase::VisitFields(Platform::Io::FieldVisitor& fields)
{
    // These names serve both reading and writing. Renaming one would leave the value unread in
    // records that were saved earlier.
    fields.Field("access_token", access_token);
    fields.Field("expires_in", expires_in);
    fields.Field("issued_at", issued_at);
    fields.Field("refresh_token", refresh_token);
    fields.Field("scope", scope);
    fields.Field("token_type", token_type);
    fields.Field("id_token", id_token);
    fields.Field("device_secret", device_secret);
}

} // namespace Quillet::OAuth
