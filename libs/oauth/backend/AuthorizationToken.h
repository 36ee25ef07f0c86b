#pragma once
// The token record of the per-frame sign-in client, and its offline stand-in
// whose expiry is set by hand.

#include "libs/oauth/AuthorizationTokenBase.h"

#include <string>
#include <vector>

namespace HLDN::Backend::OAuth {

class AuthorizationToken : public Quillet::OAuth::AuthorizationTokenBase {
public:
    using AuthorizationTokenBase::AuthorizationTokenBase;

    // The scope text split at every single blank (empty pieces kept); none without scope.
    std::vector<std::string> Scope() const;
    const std::string& TokenType() const { return token_type; }
    void Refresh(const AuthorizationToken& token) { RefreshFrom(token); }
};

class AuthorizationTokenStub : public AuthorizationToken {
public:
    AuthorizationTokenStub() = default;
    AuthorizationTokenStub(std::string accessToken, int expiresIn, std::string refreshToken, std::string scope,
                           std::string tokenType, bool expired);

    bool _expired = false;

    // The flag, or else the record's own rule; seen as the plain record, the plain rule.
    bool Expired() const { return _expired || AuthorizationToken::Expired(); }
    void SetExpired(bool expired) { _expired = expired; }

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

} // namespace HLDN::Backend::OAuth
