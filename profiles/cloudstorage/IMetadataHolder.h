#pragma once
// Anything that carries a cloud resource's metadata. A value may be absent, which
// stays distinct from empty text.

#include "profiles/cloudstorage/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>

namespace Quillet::CloudStorage {

using MetadataValue = std::optional<std::string>;
using MetadataMap = OrderedMap<MetadataValue>;

class IMetadataHolder {
public:
    virtual ~IMetadataHolder() = default;
    // The holder's map itself, not a copy.
    virtual std::shared_ptr<MetadataMap> Metadata() const = 0;
};

} // namespace Quillet::CloudStorage
