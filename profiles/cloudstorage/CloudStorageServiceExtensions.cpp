/*
 * Turns a metadata lookup into a choice: delete or leave alone, create or update. Both operations
 * first await Peek, which returns null for a 404 and lets other errors out, so null means absent
 * and a failed lookup changes nothing. The identifier found by the lookup then goes along with the
 * delete or update.
 */
#include "profiles/cloudstorage/CloudStorageServiceExtensions.h"

#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"

namespace Quillet::CloudStorage {

namespace {

using Mirabon::Net::Http::HttpStatusCode;

// The resource's metadata, or none when the store answers 404.
Platform::Async::Task<std::shared_ptr<Models::MetadataResult>>
Peek(std::shared_ptr<ICloudStorageService> service, std::string resourcePath,
     Platform::Async::CancellationToken cancellationToken)
{
    try {
        co_return co_await service->GetMetadata(std::move(resourcePath), nullptr, std::move(cancellationToken));
    } catch (const CloudStorageBackendException& e) {
        if (e.StatusCode != HttpStatusCode::NotFound) {
            // A 500, say, must not pass for a missing resource, or CreateOrUpdate would go on to
            // create.
            throw;
        }
    }
    co_return nullptr;
}

} // namespace

Platform::Async::Task<> CloudStorageServiceExtensions::SafeDelete(std::shared_ptr<ICloudStorageService> service,
                                                                  std::string resourcePath,
                                                                  Platform::Async::CancellationToken cancellationToken)
{
    // Peek gets its own copies, because the path and the token are needed again for the delete.
    const auto metadata = co_await Peek(service, resourcePath, cancellationToken);
    if (!metadata) {
        co_return;
    }
    co_await service->Delete(resourcePath, MetadataHolderExtensions::GetIdentifier(*metadata), nullptr,
                             std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<Models::UpdateResult>> CloudStorageServiceExtensions::CreateOrUpdate(
    std::shared_ptr<ICloudStorageService> service, std::shared_ptr<Models::CreateRequest> request,
    std::string resourcePath, ProgressSink progress, Platform::Async::CancellationToken cancellationToken)
{
    const auto metadata = co_await Peek(service, resourcePath, cancellationToken);
    if (!metadata) {
        co_return co_await service->Create(std::move(request), std::move(resourcePath), std::move(progress),
                                           std::move(cancellationToken));
    }
    // A fresh request is filled, so the caller's one stays as it was. The file's bytes are copied,
    // while both requests then share one metadata map.
    auto update = std::make_shared<Models::UpdateRequest>();
    update->File = request->File;
    // This is the version the peek saw, even if another writer has replaced it since.
    update->Identifier = MetadataHolderExtensions::GetIdentifier(*metadata);
    update->Metadata = request->Metadata;
    co_return co_await service->Update(std::move(update), std::move(resourcePath), std::move(progress),
                                       std::move(cancellationToken));
}

} // namespace Quillet::CloudStorage
