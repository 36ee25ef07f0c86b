#pragma once
// The cloud-storage flavours whose requests are signed by an authenticator the
// owner sets after construction (a profile's own cloud token). The provider and
// the proxy reuse one header dictionary for every request.

#include "libs/net/authentication/IAuthenticator.h"
#include "profiles/cloudstorage/ICloudStorageService.h"
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyServiceBase.h"
#include "profiles/cloudstorage/sasprovider/CloudStorageSasService.h"
#include "profiles/cloudstorage/sasprovider/ISasProviderService.h"
#include "profiles/cloudstorage/sasprovider/SasProviderService.h"
#include "profiles/cloudstorage/stubs/CloudStorageServiceStub.h"

#include <map>
#include <memory>
#include <string>

namespace Mirabon::AccountServices::Profiles::Sync {

using HLDN::Backend::Authenticator::IAuthenticable;
using HLDN::Backend::Authenticator::IAuthenticator;
namespace CS = Quillet::CloudStorage;

class IAuthenticableCloudStorageService : public virtual CS::ICloudStorageService, public virtual IAuthenticable {};

class IAuthenticableSasProviderService : public virtual CS::SasProvider::ISasProviderService,
                                         public virtual IAuthenticable {};

// Keeps the authenticator of an authenticable flavour.
class AuthenticatorHolder : public virtual IAuthenticable {
public:
    std::shared_ptr<IAuthenticator> Authenticator() const override { return m_Authenticator; }
    void SetAuthenticator(std::shared_ptr<IAuthenticator> authenticator) override
    {
        m_Authenticator = std::move(authenticator);
    }

protected:
    // The dictionary, cleared; the given headers in it; then the authenticator's,
    // when it has something to sign with.
    CS::Service::Headers SignedHeaders(const CS::Service::Headers& own) const;

private:
    std::shared_ptr<IAuthenticator> m_Authenticator;
    mutable std::map<std::string, std::string> m_Headers;
};

class AuthenticableSasProviderService final : public CS::SasProvider::SasProviderService,
                                              public AuthenticatorHolder,
                                              public IAuthenticableSasProviderService {
public:
    using SasProviderService::SasProviderService;
    // The provider's own headers, then the authenticator's.
    Headers GetHeaders() const override;
};

// Signs through the provider: its authenticator is the provider's.
class AuthenticableCloudStorageSasService final : public CS::SasProvider::CloudStorageSasService,
                                                  public IAuthenticableCloudStorageService {
public:
    AuthenticableCloudStorageSasService(std::shared_ptr<IAuthenticableSasProviderService> provider,
                                        std::shared_ptr<CS::SasProvider::IBlobStorageService> blobStorageService);

    std::shared_ptr<IAuthenticator> Authenticator() const override { return m_Provider->Authenticator(); }
    void SetAuthenticator(std::shared_ptr<IAuthenticator> authenticator) override
    {
        m_Provider->SetAuthenticator(std::move(authenticator));
    }

private:
    std::shared_ptr<IAuthenticableSasProviderService> m_Provider;
};

class AuthenticableCloudStorageFrontEndProxyService final
    : public CS::FrontEndProxy::CloudStorageFrontEndProxyServiceBase,
      public AuthenticatorHolder,
      public IAuthenticableCloudStorageService {
public:
    using CloudStorageFrontEndProxyServiceBase::CloudStorageFrontEndProxyServiceBase;
    // Only the authenticator's headers.
    Headers GetHeaders() const override;
};

// The in-memory store signs by its own token; the authenticator is kept unused.
class AuthenticableCloudStorageServiceStub final : public CS::Stubs::CloudStorageServiceStub,
                                                   public AuthenticatorHolder,
                                                   public IAuthenticableCloudStorageService {
public:
    using CloudStorageServiceStub::CloudStorageServiceStub;
};

} // namespace Mirabon::AccountServices::Profiles::Sync
