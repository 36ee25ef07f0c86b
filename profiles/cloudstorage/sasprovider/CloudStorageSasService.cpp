#include "profiles/cloudstorage/sasprovider/CloudStorageSasService.h"

namespace Quillet::CloudStorage::SasProvider {

Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
CloudStorageSasService::Create(std::shared_ptr<Models::CreateRequest> create, std::string resourcePath,
                               ProgressSink progress, CancellationToken cancellationToken)
{
    const auto access = co_await sasProviderService->RequestCreateAccess(resourcePath, progress, cancellationToken);
    co_return co_await blobStorageService->Create(std::move(create), access->Token, progress, cancellationToken);
}

Platform::Async::Task<std::shared_ptr<Models::ReadResult>>
CloudStorageSasService::Read(std::string resourcePath, ProgressSink progress, CancellationToken cancellationToken)
{
    const auto access = co_await sasProviderService->RequestReadAccess(resourcePath, progress, cancellationToken);
    co_return co_await blobStorageService->Read(access->Token, progress, cancellationToken);
}

Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
CloudStorageSasService::Update(std::shared_ptr<Models::UpdateRequest> update, std::string resourcePath,
                               ProgressSink progress, CancellationToken cancellationToken)
{
    const auto access = co_await sasProviderService->RequestWriteAccess(resourcePath, progress, cancellationToken);
    co_return co_await blobStorageService->Update(std::move(update), access->Token, progress, cancellationToken);
}

Platform::Async::Task<void> CloudStorageSasService::Delete(std::string resourcePath, std::string identifier,
                                                           ProgressSink progress, CancellationToken cancellationToken)
{
    const auto access = co_await sasProviderService->RequestDeleteAccess(resourcePath, progress, cancellationToken);
    co_await blobStorageService->Delete(access->Token, std::move(identifier), progress, cancellationToken);
}

Platform::Async::Task<std::shared_ptr<Models::MetadataResult>>
CloudStorageSasService::GetMetadata(std::string resourcePath, ProgressSink progress,
                                    CancellationToken cancellationToken)
{
    const auto access = co_await sasProviderService->RequestReadAccess(resourcePath, progress, cancellationToken);
    co_return co_await blobStorageService->GetMetadata(access->Token, progress, cancellationToken);
}

Platform::Async::Task<std::shared_ptr<Models::MetadataListResult>>
CloudStorageSasService::GetMetadataList(ProgressSink progress, CancellationToken cancellationToken)
{
    co_return co_await sasProviderService->ListAll(std::move(progress), std::move(cancellationToken));
}

} // namespace Quillet::CloudStorage::SasProvider
