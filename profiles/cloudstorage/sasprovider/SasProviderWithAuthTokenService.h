#pragma once
// The provider's client for a signed-in user: every request also carries
// "Authorization" "bearer <token>", after the client id.

#include "profiles/cloudstorage/sasprovider/SasProviderService.h"

#include <string>

namespace Quillet::CloudStorage::SasProvider {

class SasProviderWithAuthTokenService : public SasProviderService {
public:
    SasProviderWithAuthTokenService(std::string token, std::string uri, int timeout)
        : SasProviderService(std::move(uri), timeout), token(std::move(token))
    {
    }

    const std::string token;

    Headers GetHeaders() const override
    {
        Headers headers = SasProviderService::GetHeaders();
        headers.emplace_back("Authorization", "bearer " + token);
        return headers;
    }
};

} // namespace Quillet::CloudStorage::SasProvider
