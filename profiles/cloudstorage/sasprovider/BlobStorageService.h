#pragma once
// The blob store's client: Put Blob (block blob), Get Blob, Get Blob Properties
// and Delete Blob on a signed address, which carries its own authorisation, so
// the requests carry no client headers. Only https addresses are used, and the
// address (a credential) goes into no message. A create is refused by the store
// with 409 when the blob exists already; an update or delete whose identifier is
// no longer the stored version's etag is refused with 412.

#include "profiles/cloudstorage/sasprovider/IBlobStorageService.h"

#include "platform/net/HttpRequest.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quillet::CloudStorage::SasProvider {

class BlobStorageService : public IBlobStorageService {
public:
    explicit BlobStorageService(int timeout) : timeout(timeout) {}

    // Whole seconds, the limit of every request.
    int timeout;

    Task<std::shared_ptr<Models::UpdateResult>> Create(std::shared_ptr<Models::CreateRequest> create,
                                                       std::string signedAddress, ProgressSink progress,
                                                       CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::ReadResult>> Read(std::string signedAddress, ProgressSink progress,
                                                   CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::UpdateResult>> Update(std::shared_ptr<Models::UpdateRequest> update,
                                                       std::string signedAddress, ProgressSink progress,
                                                       CancellationToken cancellationToken) override;
    Task<void> Delete(std::string signedAddress, std::string identifier, ProgressSink progress,
                      CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::MetadataResult>> GetMetadata(std::string signedAddress, ProgressSink progress,
                                                              CancellationToken cancellationToken) override;

    // The path of an address, escaped as in it, without query or fragment.
    static std::string PathOf(std::string_view address);

private:
    std::shared_ptr<Platform::Net::HttpRequest> NewRequest(const std::string& method,
                                                           const std::string& signedAddress) const;
    // Create (no identifier) and Update share it.
    Task<std::shared_ptr<Models::UpdateResult>> Upload(std::optional<std::string> identifier,
                                                       std::vector<std::uint8_t> file, std::string contentType,
                                                       std::shared_ptr<MetadataMap> metadata, std::string signedAddress,
                                                       ProgressSink progress, CancellationToken cancellationToken);
};

} // namespace Quillet::CloudStorage::SasProvider
