#pragma once
// The token record of the asynchronous sign-in client.

#include "libs/oauth/AuthorizationTokenBase.h"

namespace Quillet::OAuth {

class AuthorizationToken : public AuthorizationTokenBase {
public:
    using AuthorizationTokenBase::AuthorizationTokenBase;

    // Takes over every value of the other record, empty ones too; a missing issue
    // time there stamps this one with now.
    void Refresh(const AuthorizationToken& token) { RefreshFrom(token); }
};

} // namespace Quillet::OAuth
