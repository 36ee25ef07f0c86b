#pragma once
// What the token records of both sign-in clients share: the access token with its
// lifetime, the refresh token and the OpenID Connect extras, with their expiry
// rule. The fields are the JSON keys. The values are credentials: whoever keeps a
// record keeps it in the secure credential store, and ToString shows only whether
// each one is there. Each client has its own record type (AuthorizationToken)
// derived from this; neither converts into the other.

#include "platform/core/DateTime.h"
#include "platform/io/serialization/Serializable.h"

#include <cstdint>
#include <string>

namespace Quillet::OAuth {

class AuthorizationTokenBase : public Platform::Io::Serializable {
public:
    AuthorizationTokenBase() = default;
    AuthorizationTokenBase(std::string accessToken, int expiresIn, std::string refreshToken, std::string scope,
                           std::string tokenType);

    std::string access_token;
    std::int32_t expires_in = 0;
    // 100-nanosecond ticks from 0001-01-01 of the local wall clock; 0 is not set.
    std::int64_t issued_at = 0;
    std::string refresh_token;
    std::string scope;
    std::string token_type;
    std::string id_token;
    std::string device_secret;

    const std::string& AccessToken() const { return access_token; }
    int ExpiresIn() const { return expires_in; }
    const std::string& RefreshToken() const { return refresh_token; }
    const std::string& IdToken() const { return id_token; }
    const std::string& DeviceSecret() const { return device_secret; }

    Platform::Core::DateTime IssuedAt() const;
    void SetIssuedAt(const Platform::Core::DateTime& time);
    bool IssuedAtIsNull() const { return issued_at == 0; }
    Platform::Core::DateTime ExpiresAt() const;
    // ExpiresAt lies strictly before the local time now; an unstamped record is expired.
    bool Expired() const;

    std::string ToString() const override;
    void VisitFields(Platform::Io::FieldVisitor& fields) override;

protected:
    // Takes over every value of the other record, empty ones too; a missing issue
    // time there stamps this one with now.
    void RefreshFrom(const AuthorizationTokenBase& token);
};

} // namespace Quillet::OAuth
