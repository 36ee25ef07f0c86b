#include "libs/oauth/backend/AuthorizationToken.h"

#include <utility>

namespace HLDN::Backend::OAuth {

std::vector<std::string> AuthorizationToken::Scope() const
{
    std::vector<std::string> pieces;
    if (scope.empty()) {
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = scope.find(' ', start);
        // For the last piece blank is npos, and substr cuts the oversized count at the end of the
        // text. "a  b" gives "a", then "" from start 2, then "b" from start 3.
        pieces.push_back(scope.substr(start, blank - start));
        if (blank == std::string::npos) {
            return pieces;
        }
        // After a trailing blank start equals the length, which substr still accepts, so a last
        // empty piece is added.
        start = blank + 1;
    }
}

AuthorizationTokenStub::AuthorizationTokenStub(std::string accessToken, int expiresIn, std::string refreshToken,
                                               std::string scope, std::string tokenType, bool expired)
    : AuthorizationToken(std::move(accessToken), expiresIn, std::move(refreshToken), std::move(scope),
                         std::move(tokenType)),
      _expired(expired)
{
}

void AuthorizationTokenStub::VisitFields(Platform::Io::FieldVisitor& fields)
{
    AuthorizationToken::VisitFields(fields);
    fields.Field("_expired", _expired);
}

} // namespace HLDN::Backend::OAuth
