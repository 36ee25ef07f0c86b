#pragma once
// The in-memory resource store behind the cloud-storage stub: resources owned by
// an auth token, in insertion order. Paths and owner keys compare exactly.

#include "platform/engine/ScriptableObject.h"
#include "profiles/cloudstorage/IMetadataHolder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillet::CloudStorage::Stubs {

class Resource : public IMetadataHolder {
public:
    // The owner key: the auth token of the client that created the resource.
    std::string authToken;
    std::string path;
    // The content as text: the written bytes decoded as UTF-8, so bytes that are
    // not valid UTF-8 come back altered.
    std::string data;
    std::vector<std::pair<std::string, MetadataValue>> metadata;
    // Base64 MD5 of the bytes last written.
    std::string identifier;

    // A new map of the pairs.
    std::shared_ptr<MetadataMap> Metadata() const override;
    // The pairs become a copy of the map's; none leaves them as they are.
    void SetMetadata(const std::shared_ptr<MetadataMap>& map);
    std::vector<std::uint8_t> Data() const;
    void SetData(const std::vector<std::uint8_t>& bytes);
};

class ICloudStorageStub {
public:
    virtual ~ICloudStorageStub() = default;
    virtual void Add(std::shared_ptr<Resource> resource) = 0;
    virtual void Remove(const std::shared_ptr<Resource>& resource) = 0;
    virtual bool Contains(const std::string& path, const std::string& authToken) const = 0;
    virtual std::vector<std::shared_ptr<Resource>> GetResources(const std::string& authToken) const = 0;
    // The first resource at the path, whoever owns it.
    virtual std::shared_ptr<Resource> Get(const std::string& path) const = 0;
    virtual std::shared_ptr<Resource> Get(const std::string& path, const std::string& authToken) const = 0;
    // Every resource, in insertion order.
    virtual std::vector<std::shared_ptr<Resource>> Resources() const = 0;
};

class CloudStorageStub : public ICloudStorageStub {
public:
    // Appends without a test for duplicates.
    void Add(std::shared_ptr<Resource> resource) override;
    // That very resource, its first occurrence; an absent one is ignored.
    void Remove(const std::shared_ptr<Resource>& resource) override;
    bool Contains(const std::string& path, const std::string& authToken) const override;
    std::vector<std::shared_ptr<Resource>> GetResources(const std::string& authToken) const override;
    std::shared_ptr<Resource> Get(const std::string& path) const override;
    std::shared_ptr<Resource> Get(const std::string& path, const std::string& authToken) const override;
    std::vector<std::shared_ptr<Resource>> Resources() const override { return resources; }

    std::vector<std::shared_ptr<Resource>> resources;
};

// A settings asset whose data supplies a store, so that resources can be
// authored; every operation goes to that store.
class CloudStorageScriptableStub : public Platform::Engine::ScriptableObject, public ICloudStorageStub {
public:
    std::shared_ptr<CloudStorageStub> stub;

    void Add(std::shared_ptr<Resource> resource) override { Store().Add(std::move(resource)); }
    void Remove(const std::shared_ptr<Resource>& resource) override { Store().Remove(resource); }
    bool Contains(const std::string& path, const std::string& authToken) const override
    {
        return Store().Contains(path, authToken);
    }
    std::vector<std::shared_ptr<Resource>> GetResources(const std::string& authToken) const override
    {
        return Store().GetResources(authToken);
    }
    std::shared_ptr<Resource> Get(const std::string& path) const override { return Store().Get(path); }
    std::shared_ptr<Resource> Get(const std::string& path, const std::string& authToken) const override
    {
        return Store().Get(path, authToken);
    }
    std::vector<std::shared_ptr<Resource>> Resources() const override { return Store().Resources(); }

private:
    CloudStorageStub& Store() const;
};

} // namespace Quillet::CloudStorage::Stubs
