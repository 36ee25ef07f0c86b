#pragma once
// Where a developer tool's cloud-storage client goes: one bearer token and one
// base address per staging phase.

#include <string>

namespace Quillet::CloudStorage::Config {

enum class StagingPhase { Local = 0, Development = 1, Production = 2 };

class ICloudStorageConfig {
public:
    virtual ~ICloudStorageConfig() = default;
    virtual std::string AuthToken() const = 0;
    // The address of the configuration's own phase.
    virtual std::string Uri() const = 0;
    // The local address for any phase but Development and Production.
    virtual std::string GetUri(StagingPhase stagingPhase) const = 0;
};

} // namespace Quillet::CloudStorage::Config
