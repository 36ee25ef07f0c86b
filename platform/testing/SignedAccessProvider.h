#pragma once
// A loopback stand-in of the signed-access provider in front of the blob-storage
// emulator (HTTPS, cpp-httplib). Under "/v2/storage/" it answers a GET, POST, PUT
// or DELETE of a resource path with {"Token": address}: the address of that one
// blob in the provider's own container of the emulator, with a shared-access
// signature (HMAC-SHA256 over the account key) for read, create (with write),
// write or delete
// access respectively; a GET of "/v2/storage/" answers the inventory set last.
// It records every request, and refuses with 401 a bearer token it does not
// accept.

#include "platform/testing/BlobEmulator.h"
#include "platform/testing/HttpsTestServer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Testing {

class SignedAccessProvider {
public:
    // Creates a container of its own in the emulator, with a fresh random name.
    explicit SignedAccessProvider(BlobEmulator emulator);
    ~SignedAccessProvider();
    SignedAccessProvider(const SignedAccessProvider&) = delete;
    SignedAccessProvider& operator=(const SignedAccessProvider&) = delete;

    // "https://127.0.0.1:<port>/".
    std::string BaseUrl() const;
    // The PEM file of the CAs of both the provider and the emulator.
    const std::filesystem::path& CaBundle() const;
    const std::string& Container() const;

    // When not empty, only "Authorization: bearer <token>" is accepted.
    void RequireToken(std::string token);
    std::vector<HttpsTestServer::Received> Requests() const;

    // The blob's address in the container, "/account/container/path", unsigned.
    std::string BlobPath(const std::string& resourcePath) const;
    // Its full address signed for the given permission letters ("r", "cw", "w", "d").
    std::string Sign(const std::string& resourcePath, const std::string& permissions) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Platform::Testing
