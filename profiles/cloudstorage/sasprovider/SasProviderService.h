#pragma once
// The signed-access provider's client over HTTP, under the base address and
// "v2/storage". Each access request names the resource and, by its method, the
// kind of access (GET read, POST create, PUT write, DELETE delete); the answer's
// "Token" is the signed address. The client id, a random GUID made with the
// object, goes with every request as "X-ClientId".

#include "profiles/cloudstorage/Service.h"
#include "profiles/cloudstorage/sasprovider/ISasProviderService.h"

#include <memory>
#include <string>

namespace Quillet::CloudStorage::SasProvider {

class SasProviderService : public Service, public virtual ISasProviderService {
public:
    SasProviderService(std::string uri, int timeout);

    // 36 lower-case characters, fixed for the object's life.
    const std::string clientId;

    std::string StorageVersion() const override { return "v2/storage"; }
    Headers GetHeaders() const override;

    Task<std::shared_ptr<Models::SasResult>> RequestReadAccess(std::string resourcePath, ProgressSink progress,
                                                               CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::SasResult>> RequestCreateAccess(std::string resourcePath, ProgressSink progress,
                                                                 CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::SasResult>> RequestWriteAccess(std::string resourcePath, ProgressSink progress,
                                                                CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::SasResult>> RequestDeleteAccess(std::string resourcePath, ProgressSink progress,
                                                                 CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::MetadataListResult>> ListAll(ProgressSink progress,
                                                              CancellationToken cancellationToken) override;

    // The signed address of an answer: a JSON object whose "Token" (any case) is
    // an https address. Anything else throws SerializationError, whose message
    // never holds the answer.
    static std::shared_ptr<Models::SasResult> DecodeAccess(std::string_view json);

private:
    Task<std::shared_ptr<Models::SasResult>> RequestAccess(std::string resourcePath, std::string method,
                                                           ProgressSink progress, CancellationToken cancellationToken);
};

} // namespace Quillet::CloudStorage::SasProvider
