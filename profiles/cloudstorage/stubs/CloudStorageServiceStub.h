#pragma once
// The offline twin of the cloud-storage client: the contract over an in-memory
// store, with what a real backend does to a client: network delay, transfer
// progress, dropped connections and error statuses (from the network
// conditions), resources owned per auth token, the path-length and body-size
// limits, and changes guarded by the content's MD5.
//
// Each operation checks the limits first, then emulates the network (failure or
// delay), then looks the resource up and changes the store within the same step,
// and only then emulates progress; so two operations never interleave between a
// test of the store and its change. Results hold copies of the store's metadata.

#include "platform/core/DateTime.h"
#include "profiles/cloudstorage/ICloudStorageService.h"
#include "profiles/cloudstorage/stubs/CloudStorageStub.h"
#include "profiles/cloudstorage/stubs/NetworkStub.h"

#include <chrono>
#include <memory>
#include <string>

namespace Quillet::CloudStorage::Stubs {

class CloudStorageServiceStub : public virtual ICloudStorageService {
public:
    CloudStorageServiceStub(std::string authToken, std::shared_ptr<INetworkStub> networkStub,
                            std::shared_ptr<ICloudStorageStub> storageStub);

    const std::shared_ptr<INetworkStub>& NetworkStub() const { return m_NetworkStub; }
    // This client's owner key; a change takes effect at the next lookup.
    const std::string& AuthToken() const { return m_AuthToken; }
    void SetAuthToken(std::string authToken) { m_AuthToken = std::move(authToken); }
    // Added to the current UTC time for every time stamp the stub writes.
    std::chrono::system_clock::duration NowDateTimeOffset{};

    Platform::Core::DateTime UtcNow() const;

    Task<std::shared_ptr<Models::UpdateResult>> Create(std::shared_ptr<Models::CreateRequest> create,
                                                       std::string resourcePath, ProgressSink progress,
                                                       CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::ReadResult>> Read(std::string resourcePath, ProgressSink progress,
                                                   CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::UpdateResult>> Update(std::shared_ptr<Models::UpdateRequest> update,
                                                       std::string resourcePath, ProgressSink progress,
                                                       CancellationToken cancellationToken) override;
    Task<void> Delete(std::string resourcePath, std::string identifier, ProgressSink progress,
                      CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::MetadataResult>> GetMetadata(std::string resourcePath, ProgressSink progress,
                                                              CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::MetadataListResult>> GetMetadataList(ProgressSink progress,
                                                                      CancellationToken cancellationToken) override;

protected:
    std::shared_ptr<ICloudStorageStub> storageStub;

private:
    // Fails as the conditions say, else waits their delay.
    Task<void> EmulateNetwork(CancellationToken cancellationToken);
    // Reports every 0.05 s until the duration; nothing at all without a sink.
    static Task<void> EmulateProgress(double duration, ProgressSink progress, CancellationToken cancellationToken);
    // The resource of this owner at the path; none fails with 404.
    std::shared_ptr<Resource> OwnedResource(const std::string& resourcePath) const;
    // Writes the managed keys and answers with the resource's path and metadata.
    std::shared_ptr<Models::UpdateResult> Written(Resource& resource, bool created) const;
    void WriteManagedMetadata(Resource& resource, bool created) const;

    std::shared_ptr<INetworkStub> m_NetworkStub;
    std::string m_AuthToken;
};

} // namespace Quillet::CloudStorage::Stubs
