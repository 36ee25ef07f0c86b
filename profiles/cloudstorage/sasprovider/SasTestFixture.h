#pragma once
// For the tests of the signed-URL client: the provider stand-in in front of the
// blob-storage emulator that scripts/test starts, the client over both, and a
// way to run a task on the loop until the loopback peers have answered. A test
// that needs the emulator and finds it not running fails.

#include "platform/net/HttpClient.h"
#include "platform/testing/BlobEmulator.h"
#include "platform/testing/SignedAccessProvider.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/TestLoop.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/sasprovider/BlobStorageService.h"
#include "profiles/cloudstorage/sasprovider/CloudStorageSasService.h"
#include "profiles/cloudstorage/sasprovider/SasProviderService.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

namespace Quillet::CloudStorage::Testing {

// Runs the task to its end; rethrows its error.
template <class T>
T Finish(Platform::Testing::TestLoop& loop, const Platform::Async::Task<T>& task)
{
    EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
    return task.GetResult();
}

// The error the task ends with, or none.
template <class T>
std::exception_ptr ErrorOf(Platform::Testing::TestLoop& loop, const Platform::Async::Task<T>& task)
{
    try {
        Finish(loop, task);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

inline std::shared_ptr<Models::CreateRequest> Creating(const std::string& content,
                                                       std::shared_ptr<MetadataMap> metadata = nullptr)
{
    auto request = std::make_shared<Models::CreateRequest>();
    request->File = Utilities::EncodingUtility::GetBytes(content);
    request->Metadata = std::move(metadata);
    return request;
}

inline std::shared_ptr<Models::UpdateRequest> Updating(const std::string& identifier, const std::string& content,
                                                       std::shared_ptr<MetadataMap> metadata = nullptr)
{
    auto request = std::make_shared<Models::UpdateRequest>();
    request->Identifier = identifier;
    request->File = Utilities::EncodingUtility::GetBytes(content);
    request->Metadata = std::move(metadata);
    return request;
}

struct EmulatorFixture : ::testing::Test {
    Platform::Testing::SignedAccessProvider provider{Platform::Testing::BlobEmulator::FromEnvironment()};
    std::shared_ptr<SasProvider::SasProviderService> sas =
        std::make_shared<SasProvider::SasProviderService>(provider.BaseUrl(), 20);
    std::shared_ptr<SasProvider::BlobStorageService> blob = std::make_shared<SasProvider::BlobStorageService>(20);
    std::shared_ptr<SasProvider::CloudStorageSasService> client =
        std::make_shared<SasProvider::CloudStorageSasService>(sas, blob);
    Platform::Testing::TestLoop loop;

    EmulatorFixture() { Platform::Net::HttpClient::SetTrustedCertificates(provider.CaBundle().string()); }
    ~EmulatorFixture() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }

    template <class T>
    T Run(const Platform::Async::Task<T>& task)
    {
        return Finish(loop, task);
    }
    template <class T>
    std::exception_ptr Error(const Platform::Async::Task<T>& task)
    {
        return ErrorOf(loop, task);
    }
};

} // namespace Quillet::CloudStorage::Testing
