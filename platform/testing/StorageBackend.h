#pragma once
// A loopback stand-in of the storage backend's "v1/storage" interface (HTTPS,
// cpp-httplib), as faithful as the client's own description of it and no more:
// the real backend is outside this system. It keeps bytes and metadata per bearer
// token ("authorization: bearer <token>", the scheme in any case; none is
// refused with 401):
//  - POST <path> {"File", "Metadata", "Md5HashOfFileToReplace", "Identifier"}
//    stores the resource and answers {"pathToResource", "metadata"}; replacing an
//    existing one needs "Md5HashOfFileToReplace" to match its MD5, else 412;
//  - GET <path> answers {"file", "metadata"}; GET meta/<path> the metadata as a
//    flat object; GET of the empty path {"inventory": {path: metadata}};
//  - DELETE <path> {"Md5HashOfFileToDelete"} removes it, 412 on a mismatch;
//  - an unknown resource is 404.
// The answered metadata is what was stored, with the backend's own "createdon"
// and "last-modified" (round-trip UTC times) in place of any sent, plus
// "md5hash", the Base64 MD5 of the bytes; a token matches when it is that digest in Base64 or in lower-case hex
// (the backend's own encoding is not known here).

#include "platform/testing/HttpsTestServer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Testing {

class StorageBackend {
public:
    StorageBackend();
    ~StorageBackend();
    StorageBackend(const StorageBackend&) = delete;
    StorageBackend& operator=(const StorageBackend&) = delete;

    // "https://127.0.0.1:<port>/".
    std::string BaseUrl() const;
    const std::filesystem::path& CaFile() const;
    std::vector<HttpsTestServer::Received> Requests() const;
    // How many resources the token holds.
    std::size_t Count(const std::string& token) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Platform::Testing
