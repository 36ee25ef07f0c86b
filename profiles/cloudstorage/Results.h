#pragma once
// What the cloud store answers: plain records; the caller receives the very
// records the flavour built. The holders answer Metadata() from their field.

#include "profiles/cloudstorage/IMetadataHolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::CloudStorage::Models {

class MetadataResult : public IMetadataHolder {
public:
    std::shared_ptr<MetadataMap> metadata = std::make_shared<MetadataMap>();
    std::shared_ptr<MetadataMap> Metadata() const override { return metadata; }
};

class ReadResult : public IMetadataHolder {
public:
    std::vector<std::uint8_t> File;
    std::shared_ptr<MetadataMap> metadata = std::make_shared<MetadataMap>();
    std::shared_ptr<MetadataMap> Metadata() const override { return metadata; }
};

// The answer to a create or an update.
class UpdateResult : public IMetadataHolder {
public:
    std::string PathToResource;
    std::shared_ptr<MetadataMap> metadata = std::make_shared<MetadataMap>();
    std::shared_ptr<MetadataMap> Metadata() const override { return metadata; }
};

struct MetadataListResult {
    // Resource path to its metadata.
    OrderedMap<std::shared_ptr<MetadataResult>> Inventory;
};

struct SasResult {
    // An absolute, signed address.
    std::string Token;
};

} // namespace Quillet::CloudStorage::Models
