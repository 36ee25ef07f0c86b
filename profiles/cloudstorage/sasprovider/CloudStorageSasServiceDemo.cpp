#include "profiles/cloudstorage/sasprovider/CloudStorageSasServiceDemo.h"

#include "platform/core/Log.h"
#include "platform/os/AndroidBridge.h"
#include "platform/os/Browser.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyServiceDemo.h"
#include "profiles/cloudstorage/sasprovider/BlobStorageService.h"
#include "profiles/cloudstorage/sasprovider/SasProviderWithAuthTokenService.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Quillet::CloudStorage::SasProvider::Demo {

namespace {

using Platform::Async::Task;
using Platform::Core::Log;
using ProxyPanel = FrontEndProxy::Demo::CloudStorageFrontEndProxyServiceDemo;
using MH = MetadataHolderExtensions;

constexpr int kTimeout = 20;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Lower case: the client refuses any key with an upper-case letter.
std::shared_ptr<MetadataMap> Props(int first)
{
    auto map = std::make_shared<MetadataMap>();
    for (int i = first; i < first + 3; ++i) {
        map->Set("additionalprop" + std::to_string(i), "string" + std::to_string(i));
    }
    return map;
}

} // namespace

std::string CloudStorageSasServiceDemo::ResourcePath() const
{
    using Platform::Os::Browser;
    return Lower(Platform::Os::AndroidBridge::PackageName()) + "/" + Browser::EscapeDataString("profile1") + "/" +
           Browser::EscapeDataString(imageToUpload ? imageToUpload->name() : "");
}

void CloudStorageSasServiceDemo::Initalise()
{
    auto provider = std::make_shared<SasProviderWithAuthTokenService>(token, cloudStorageUri, kTimeout);
    auto blob = std::make_shared<BlobStorageService>(kTimeout);
    cloudStorageSasService = std::make_shared<CloudStorageSasService>(provider, blob);
}

void CloudStorageSasServiceDemo::Start()
{
    // Run catches every failure itself, so keeping the task loses no error.
    m_Sequence = Run(std::static_pointer_cast<CloudStorageSasServiceDemo>(shared_from_this()));
}

Task<void> CloudStorageSasServiceDemo::Run(std::shared_ptr<CloudStorageSasServiceDemo> self)
{
    try {
        self->Initalise();
        co_await self->Create();
        co_await self->Upload();
        co_await self->Download();
        co_await self->GetMetadata();
        co_await self->List();
        co_await self->Delete();
    } catch (const std::exception& e) {
        Platform::Core::LogError(e.what());
    }
}

Task<void> CloudStorageSasServiceDemo::Create()
{
    Log("Try Create");
    Log("Uploading to: " + ResourcePath());
    try {
        auto create = std::make_shared<Models::CreateRequest>();
        create->File = ProxyPanel::RawBytes(imageToUpload);
        create->Metadata = Props(1);
        const auto result = co_await cloudStorageSasService->Create(create, ResourcePath(), nullptr, {});
        Log("File successfully created.");
        ProxyPanel::LogMetadata(*result->metadata);
        ETagCache = MH::GetETag(*result);
    } catch (const std::exception& e) {
        Platform::Core::LogError(e.what());
    }
}

Task<void> CloudStorageSasServiceDemo::Upload()
{
    Log("Try Upload");
    Log("Uploading to: " + ResourcePath());
    try {
        auto update = std::make_shared<Models::UpdateRequest>();
        update->File = ProxyPanel::RawBytes(imageToUpload);
        update->Metadata = Props(4);
        update->Identifier = ETagCache;
        const auto result = co_await cloudStorageSasService->Update(update, ResourcePath(), nullptr, {});
        Log("File successfully uploaded.");
        ProxyPanel::LogMetadata(*result->metadata);
        ETagCache = MH::GetIdentifier(*result);
    } catch (const std::exception& e) {
        Platform::Core::LogError(e.what());
    }
}

Task<void> CloudStorageSasServiceDemo::Download()
{
    Log("Try Download");
    const auto result = co_await cloudStorageSasService->Read(ResourcePath(), nullptr, {});
    // The content itself stays out of the log.
    Log("File: " + std::to_string(result->File.size()) + " bytes");
    ProxyPanel::LogMetadata(*result->metadata);
}

Task<void> CloudStorageSasServiceDemo::GetMetadata()
{
    Log("Try Get Metadata");
    const auto result = co_await cloudStorageSasService->GetMetadata(ResourcePath(), nullptr, {});
    ProxyPanel::LogMetadata(*result->metadata);
}

Task<void> CloudStorageSasServiceDemo::List()
{
    Log("Try List");
    const auto result = co_await cloudStorageSasService->GetMetadataList(nullptr, {});
    Log(ProxyPanel::CompactJson(*result));
}

Task<void> CloudStorageSasServiceDemo::Delete()
{
    Log("Try Delete");
    co_await cloudStorageSasService->Delete(ResourcePath(), ETagCache, nullptr, {});
}

} // namespace Quillet::CloudStorage::SasProvider::Demo
