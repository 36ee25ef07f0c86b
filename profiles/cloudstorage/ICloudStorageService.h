#pragma once
// The asynchronous contract of every cloud-storage flavour. Each operation
// completes on the main loop with its result, or fails with a backend error (the
// store's status: 404 for a resource that does not exist, the store's refusal of
// an identifier that is no longer current) or a network error (no answer);
// cancellation ends it with the task library's cancellation error. Nothing is
// retried. The progress sink, when given, receives fractions from 0 to 1.
//
// A service outlives the operations it has started.

#include "platform/async/CancellationToken.h"
#include "platform/async/Progress.h"
#include "platform/async/Task.h"
#include "profiles/cloudstorage/Requests.h"
#include "profiles/cloudstorage/Results.h"

#include <memory>
#include <string>

namespace Quillet::CloudStorage {

using ProgressSink = std::shared_ptr<Platform::Async::IProgress<float>>;

class ICloudStorageService {
public:
    template <class T>
    using Task = Platform::Async::Task<T>;
    using CancellationToken = Platform::Async::CancellationToken;

    virtual ~ICloudStorageService() = default;

    virtual Task<std::shared_ptr<Models::UpdateResult>> Create(std::shared_ptr<Models::CreateRequest> create,
                                                               std::string resourcePath, ProgressSink progress,
                                                               CancellationToken cancellationToken) = 0;
    virtual Task<std::shared_ptr<Models::ReadResult>> Read(std::string resourcePath, ProgressSink progress,
                                                           CancellationToken cancellationToken) = 0;
    virtual Task<std::shared_ptr<Models::UpdateResult>> Update(std::shared_ptr<Models::UpdateRequest> update,
                                                               std::string resourcePath, ProgressSink progress,
                                                               CancellationToken cancellationToken) = 0;
    virtual Task<void> Delete(std::string resourcePath, std::string identifier, ProgressSink progress,
                              CancellationToken cancellationToken) = 0;
    virtual Task<std::shared_ptr<Models::MetadataResult>> GetMetadata(std::string resourcePath, ProgressSink progress,
                                                                      CancellationToken cancellationToken) = 0;
    virtual Task<std::shared_ptr<Models::MetadataListResult>> GetMetadataList(ProgressSink progress,
                                                                              CancellationToken cancellationToken) = 0;
};

} // namespace Quillet::CloudStorage
