#pragma once
// For tests of the cloud-storage synchroniser end to end on a real client: one
// device's synchroniser of one resource, its local copy kept in memory.

#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/IMetadataHolder.h"
#include "profiles/sync/CloudStorageSynchronizer.h"
#include "profiles/sync/Commit.h"

#include "platform/core/DateTime.h"

#include <memory>
#include <string>
#include <utility>

namespace Quillet::Synchronization::Testing {

class DeviceSynchronizer : public CloudStorageSynchronizer {
public:
    DeviceSynchronizer(std::string path, std::shared_ptr<ICloudStorageServiceWithRefreshableToken> client)
        : CloudStorageSynchronizer(std::move(client), Triggers{}, Settings{}), m_Path(std::move(path))
    {
    }
    std::shared_ptr<ICommit> local;

protected:
    void OnOutdatedClientSynchronizationException() override {}
    std::string RemoteResourcePath() const override { return m_Path; }
    Platform::Async::Task<void> SetLocal(std::shared_ptr<ICommit> commit, Platform::Async::CancellationToken) override
    {
        local = std::move(commit);
        co_return;
    }
    std::shared_ptr<ICommit> GetLocal() override { return local; }
    bool LocalExists() override { return local != nullptr; }

private:
    std::string m_Path;
};

// A local commit of `content` last changed that many hours from now, with any
// further metadata.
inline std::shared_ptr<Commit> LocalCommit(const std::string& content, double hoursFromNow,
                                           const CloudStorage::MetadataMap& more = {})
{
    CloudStorage::MetadataMap metadata{
        {"last-modified", Platform::Core::DateTime::UtcNow().AddSeconds(hoursFromNow * 3600).ToGeneralString()}};
    for (const auto& [key, value] : more) {
        metadata.Set(key, value);
    }
    return std::make_shared<Commit>(CloudStorage::Utilities::EncodingUtility::GetBytes(content), metadata);
}

} // namespace Quillet::Synchronization::Testing
