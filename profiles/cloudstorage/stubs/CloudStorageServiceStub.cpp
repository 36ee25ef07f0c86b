/*
 * Acts as a cloud-storage backend over a given store: it measures paths and bodies, plays out
 * network failure or delay, and finds resources by path and auth token. Create and Update put the
 * new content into the store, wait through the progress reports, and then stamp the managed
 * metadata through Written. The MD5 of the content is the identifier that a later Update or Delete
 * must present. Failures of an operation are thrown inside its coroutine and so reach the caller
 * through the returned task.
 */
#include "profiles/cloudstorage/stubs/CloudStorageServiceStub.h"

#include "platform/async/TaskLoop.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/Constants.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quillet::CloudStorage::Stubs {

namespace {

using Mirabon::Net::Http::HttpStatusCode;
using Utilities::CloudStorageUtility;
using Utilities::EncodingUtility;
using Utilities::MD5Utility;
namespace Field = Constants::MetadataField;

[[noreturn]] void Fail(HttpStatusCode status, const std::string& message)
{
    throw CloudStorageBackendException(status, message);
}

// Turns a null request into std::invalid_argument. The reference stays valid across co_await
// because Create and Update take the pointer by value, which keeps it in their coroutine frame.
template <class T>
const T& Require(const std::shared_ptr<T>& request)
{
    if (!request) {
        throw std::invalid_argument("request");
    }
    return *request;
}

std::shared_ptr<MetadataMap> Copy(const std::shared_ptr<MetadataMap>& map)
{
    return std::make_shared<MetadataMap>(map ? *map : MetadataMap());
}

} // namespace

CloudStorageServiceStub::CloudStorageServiceStub(std::string authToken, std::shared_ptr<INetworkStub> networkStub,
                                                 std::shared_ptr<ICloudStorageStub> storageStub)
    : storageStub(std::move(storageStub)), m_NetworkStub(std::move(networkStub)), m_AuthToken(std::move(authToken))
{
    // The parameters have been moved from by now, so the members are checked; this-> is needed
    // because the parameter storageStub hides the member.
    if (!m_NetworkStub || !this->storageStub) {
        throw std::invalid_argument("The stub needs network conditions and a store");
    }
}

Platform::Core::DateTime CloudStorageServiceStub::UtcNow() const
{
    const double offset = std::chrono::duration<double>(NowDateTimeOffset).count();
    return Platform::Core::DateTime::UtcNow().AddSeconds(offset);
}

Platform::Async::Task<void> CloudStorageServiceStub::EmulateNetwork(CancellationToken cancellationToken)
{
    INetworkStub& network = *m_NetworkStub;
    // A network error wins over a status code. With both set and SingleError on, the first call
    // throws the network error, the second the status, and the third goes through, as each branch
    // resets its own condition.
    if (network.NetworkError()) {
        if (network.SingleError()) {
            network.SetNetworkError(false);
        }
        throw CloudStorageNetworkException("Simulated network error");
    }
    const HttpStatusCode status = network.HttpStatusCode();
    if (!Mirabon::Net::Http::HttpStatusCodeExtensions::IsSuccessStatusCode(status)) {
        if (network.SingleError()) {
            network.SetHttpStatusCode(HttpStatusCode::OK);
        }
        Fail(status, Mirabon::Net::Http::ToString(status));
    }
    co_await Platform::Async::Delay(network.Delay(), std::move(cancellationToken));
}

Platform::Async::Task<void> CloudStorageServiceStub::EmulateProgress(double duration, ProgressSink progress,
                                                                     CancellationToken cancellationToken)
{
    if (!progress) {
        co_return;
    }
    // The step count is the duration over the interval, rounded up: 1.0 gives 20 and 0.5 gives 10.
    // Subtracting 1e-9 keeps a quotient that rounding has pushed just above a whole number from
    // adding a step. A duration of 0 gives no steps, so nothing is divided by it in the loop.
    constexpr double interval = 0.05;
    // Counted in whole intervals, so that the last report is exactly 1.
    const int steps = static_cast<int>(std::ceil(duration / interval - 1e-9));
    for (int step = 1; step <= steps; ++step) {
        co_await Platform::Async::Delay(interval, cancellationToken);
        const double elapsed = step == steps ? duration : std::clamp(step * interval, 0.0, duration);
        progress->Report(static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0)));
    }
}

// Returns the store's own object, which Update relies on to change the stored resource through the
// pointer. Another owner's resource at the same path counts as missing.
std::shared_ptr<Resource> CloudStorageServiceStub::OwnedResource(const std::string& resourcePath) const
{
    auto resource = storageStub->Get(resourcePath, m_AuthToken);
    if (!resource) {
        Fail(HttpStatusCode::NotFound, "Resource " + resourcePath + " not found");
    }
    return resource;
}

std::shared_ptr<Models::UpdateResult> CloudStorageServiceStub::Written(Resource& resource, bool created) const
{
    WriteManagedMetadata(resource, created);
    auto result = std::make_shared<Models::UpdateResult>();
    result->PathToResource = resource.path;
    result->metadata = resource.Metadata();
    return result;
}

void CloudStorageServiceStub::WriteManagedMetadata(Resource& resource, bool created) const
{
    auto map = resource.Metadata();
    // Length and content MD5 come from the text as stored, the identifier from the bytes of the
    // request. They agree for valid UTF-8; otherwise the conversion to text has altered the
    // content and the hashes differ.
    const auto stored = EncodingUtility::GetBytes(resource.data);
    map->Set(Field::Identifier, resource.identifier);
    map->Set(Field::Md5Hash, resource.identifier);
    map->Set(Field::ETag, resource.identifier);
    map->Set(Field::ContentMD5, MD5Utility::CalculateBase64EncodedMD5(stored));
    // On an update the earlier creation time stays as long as the map holds it. A request with its
    // own metadata has replaced the map, so the key is then absent unless the request brought it.
    if (created) {
        map->Set(Field::CreatedOn, UtcNow().ToGeneralString());
    }
    map->Set(Field::LastModified, UtcNow().ToGeneralString());
    map->Set(Field::ContentLength, std::to_string(stored.size()));
    const auto slash = resource.path.rfind('/');
    map->Set(Field::FileName, slash == std::string::npos ? resource.path : resource.path.substr(slash + 1));
    map->Set(Field::ContentType, std::string("json"));
    resource.SetMetadata(map);
}

Platform::Async::Task<std::shared_ptr<Models::ReadResult>>
CloudStorageServiceStub::Read(std::string resourcePath, ProgressSink progress, CancellationToken cancellationToken)
{
    CloudStorageUtility::AssertUriLength(resourcePath);
    co_await EmulateNetwork(cancellationToken);
    // The pointer keeps the resource alive through the progress wait even if it is deleted
    // meanwhile. Its content is read after that wait, so an update made during it shows in the
    // result.
    const auto resource = OwnedResource(resourcePath);
    co_await EmulateProgress(1.0, std::move(progress), std::move(cancellationToken));
    auto result = std::make_shared<Models::ReadResult>();
    result->File = resource->Data();
    result->metadata = resource->Metadata();
    co_return result;
}

Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
CloudStorageServiceStub::Create(std::shared_ptr<Models::CreateRequest> create, std::string resourcePath,
                                ProgressSink progress, CancellationToken cancellationToken)
{
    const Models::CreateRequest& request = Require(create);
    CloudStorageUtility::AssertUriLength(resourcePath);
    CloudStorageUtility::AssertRequestBodySize(request.File);
    co_await EmulateNetwork(cancellationToken);
    if (storageStub->Get(resourcePath, m_AuthToken)) {
        Fail(HttpStatusCode::Forbidden, "Resource " + resourcePath + " is already created");
    }
    auto resource = std::make_shared<Resource>();
    resource->authToken = m_AuthToken;
    resource->SetData(request.File);
    resource->SetMetadata(Copy(request.Metadata));
    resource->identifier = MD5Utility::CalculateBase64EncodedMD5(request.File);
    resource->path = resourcePath;
    // Added before the progress wait: cancelling during that wait leaves the resource in the store
    // without its managed keys, and the path stays taken for this owner.
    storageStub->Add(resource);

    co_await EmulateProgress(1.0, std::move(progress), std::move(cancellationToken));
    co_return Written(*resource, true);
}

Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
CloudStorageServiceStub::Update(std::shared_ptr<Models::UpdateRequest> update, std::string resourcePath,
                                ProgressSink progress, CancellationToken cancellationToken)
{
    const Models::UpdateRequest& request = Require(update);
    CloudStorageUtility::AssertUriLength(resourcePath);
    CloudStorageUtility::AssertRequestBodySize(request.File);
    co_await EmulateNetwork(cancellationToken);
    const auto resource = OwnedResource(resourcePath);
    if (resource->identifier != request.Identifier) {
        Fail(HttpStatusCode::PreconditionFailed, "Resource " + resourcePath + " cannot be replace: md5 do not match");
    }
    resource->SetData(request.File);
    // A null map leaves the stored pairs as they are, while a given map takes their place. Null
    // must therefore be passed on here and not become an empty map as in Create.
    resource->SetMetadata(request.Metadata);
    resource->identifier = MD5Utility::CalculateBase64EncodedMD5(request.File);

    co_await EmulateProgress(1.0, std::move(progress), std::move(cancellationToken));
    co_return Written(*resource, false);
}

Platform::Async::Task<std::shared_ptr<Models::MetadataResult>>
CloudStorageServiceStub::GetMetadata(std::string resourcePath, ProgressSink progress,
                                     CancellationToken cancellationToken)
{
    CloudStorageUtility::AssertUriLength(resourcePath);
    co_await EmulateNetwork(cancellationToken);
    const auto resource = OwnedResource(resourcePath);
    co_await EmulateProgress(0.5, std::move(progress), std::move(cancellationToken));
    auto result = std::make_shared<Models::MetadataResult>();
    result->metadata = resource->Metadata();
    co_return result;
}

Platform::Async::Task<void> CloudStorageServiceStub::Delete(std::string resourcePath, std::string identifier,
                                                            ProgressSink /*progress*/,
                                                            CancellationToken cancellationToken)
{
    CloudStorageUtility::AssertUriLength(resourcePath);
    co_await EmulateNetwork(std::move(cancellationToken));
    // Looked up by path alone, which finds the first resource there whoever owns it; the owner is
    // compared below. A foreign resource thus gives 401, and an empty path gives 412 where Read
    // gives 404.
    const auto resource = storageStub->Get(resourcePath);
    if (!resource) {
        Fail(HttpStatusCode::PreconditionFailed, "Resource " + resourcePath + " not found for token");
    }
    // The owner key itself never goes into a message.
    if (resource->authToken != m_AuthToken) {
        Fail(HttpStatusCode::Unauthorized, "Unauthorized resource " + resourcePath + " for token");
    }
    if (resource->identifier != identifier) {
        Fail(HttpStatusCode::PreconditionFailed,
             "Cannot delete because resource " + resourcePath + " md5 does not match");
    }
    storageStub->Remove(resource);
}

Platform::Async::Task<std::shared_ptr<Models::MetadataListResult>>
CloudStorageServiceStub::GetMetadataList(ProgressSink progress, CancellationToken cancellationToken)
{
    co_await EmulateNetwork(cancellationToken);
    // The store is read after the progress here, so the listing shows its state at the end of the
    // wait. With no path, there is no length to check.
    co_await EmulateProgress(1.0, std::move(progress), std::move(cancellationToken));
    auto result = std::make_shared<Models::MetadataListResult>();
    for (const auto& resource : storageStub->GetResources(m_AuthToken)) {
        auto entry = std::make_shared<Models::MetadataResult>();
        entry->metadata = resource->Metadata();
        // The path is the key, so a second resource of this owner at one path ends the listing
        // with an error. Create refuses such a pair, but adding to the store directly can produce
        // it.
        if (!result->Inventory.TryAdd(resource->path, std::move(entry))) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + resource->path);
        }
    }
    co_return result;
}

} // namespace Quillet::CloudStorage::Stubs
