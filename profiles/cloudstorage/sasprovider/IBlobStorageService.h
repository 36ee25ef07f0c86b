/*
 * Declares the second half of a signed-URL operation: the caller first obtains an address for the
 * right kind of access, then passes it here. Results arrive through tasks, and a change to an
 * existing blob also needs the identifier of the version it is meant for.
 */
#pragma once
// The blob store's client: block-blob requests made directly on a signed address,
// which carries its own authorisation.

#include "profiles/cloudstorage/ICloudStorageService.h"

#include <memory>
#include <string>

namespace Quillet::CloudStorage::SasProvider {

class IBlobStorageService {
public:
    template <class T>
    using Task = Platform::Async::Task<T>;
    using CancellationToken = Platform::Async::CancellationToken;

    virtual ~IBlobStorageService() = default;

    virtual Task<std::shared_ptr<Models::UpdateResult>> Create(std::shared_ptr<Models::CreateRequest> create,
                                                               std::string signedAddress, ProgressSink progress,
                                                               CancellationToken cancellationToken) = 0;
    virtual Task<std::shared_ptr<Models::ReadResult>> Read(std::string signedAddress, ProgressSink progress,
                                                           CancellationToken cancellationToken) = 0;
    // The identifier travels inside the request object, so unlike Delete this takes no separate
    // argument for it.
    virtual Task<std::shared_ptr<Models::UpdateResult>> Update(std::shared_ptr<Models::UpdateRequest> update,
                                                               std::string signedAddress, ProgressSink progress,
                                                               CancellationToken cancellationToken) = 0;
    // Both leading arguments are plain strings, so swapping them compiles; the address comes
    // first, the identifier second.
    virtual Task<void> Delete(std::string signedAddress, std::string identifier, ProgressSink progress,
                              CancellationToken cancellationToken) = 0;
    // Yields the metadata without the content, for callers that need just the current identifier.
    virtual Task<std::shared_ptr<Models::MetadataResult>> GetMetadata(std::string signedAddress, ProgressSink progress,
                                                                      CancellationToken cancellationToken) = 0;
};

} // namespace Quillet::CloudStorage::SasProvider
