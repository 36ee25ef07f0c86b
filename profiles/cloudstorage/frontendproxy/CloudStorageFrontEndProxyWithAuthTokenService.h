#pragma once
// The backend-proxy client with one fixed bearer token, for developer tools: each
// request carries exactly "authorization" "bearer <token>" and gives up after 20 s.

#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyServiceBase.h"

#include <string>

namespace Quillet::CloudStorage::FrontEndProxy {

class CloudStorageFrontEndProxyWithAuthTokenService : public CloudStorageFrontEndProxyServiceBase {
public:
    static constexpr int Timeout = 20;

    CloudStorageFrontEndProxyWithAuthTokenService(std::string token, std::string uri)
        : CloudStorageFrontEndProxyServiceBase(std::move(uri), Timeout), m_Token(std::move(token))
    {
    }

    const std::string& Token() const { return m_Token; }

    Headers GetHeaders() const override { return {{"authorization", "bearer " + m_Token}}; }

private:
    std::string m_Token;
};

} // namespace Quillet::CloudStorage::FrontEndProxy
