#pragma once
// What a client sends to the cloud store: plain records, handed on as they are.

#include "profiles/cloudstorage/IMetadataHolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::CloudStorage::Models {

struct CreateRequest {
    std::vector<std::uint8_t> File;
    std::string ContentType = "application/octet-stream";
    // None sends no metadata.
    std::shared_ptr<MetadataMap> Metadata;
};

struct UpdateRequest {
    // The identifier of the version being replaced.
    std::string Identifier;
    std::vector<std::uint8_t> File;
    std::string ContentType = "application/octet-stream";
    std::shared_ptr<MetadataMap> Metadata;
};

struct DeleteRequest {
    std::string Md5HashOfFileToDelete;
};

} // namespace Quillet::CloudStorage::Models
