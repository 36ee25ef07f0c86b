/*
 * Keeps resources in a plain vector and answers lookups by scanning it from the front, so among
 * several matches the earliest added wins. The pointers handed out share the stored objects, so a
 * change made through one shows in later lookups. The scans by path or token dereference each
 * element they reach, so a null must not be added.
 */
#include "profiles/cloudstorage/stubs/CloudStorageStub.h"

#include "profiles/cloudstorage/CloudStorageUtility.h"

#include <algorithm>
#include <stdexcept>

namespace Quillet::CloudStorage::Stubs {

std::shared_ptr<MetadataMap> Resource::Metadata() const
{
    auto map = std::make_shared<MetadataMap>();
    for (const auto& [key, value] : metadata) {
        map->Set(key, value);
    }
    return map;
}

void Resource::SetMetadata(const std::shared_ptr<MetadataMap>& map)
{
    if (map) {
        metadata.assign(map->begin(), map->end());
    }
}

std::vector<std::uint8_t> Resource::Data() const
{
    return Utilities::EncodingUtility::GetBytes(data);
}

void Resource::SetData(const std::vector<std::uint8_t>& bytes)
{
    data = Utilities::EncodingUtility::GetString(bytes);
}

void CloudStorageStub::Add(std::shared_ptr<Resource> resource)
{
    resources.push_back(std::move(resource));
}

void CloudStorageStub::Remove(const std::shared_ptr<Resource>& resource)
{
    // Pointers are compared, not contents: another object with the same path and token does not
    // match.
    const auto it = std::find(resources.begin(), resources.end(), resource);
    if (it != resources.end()) {
        resources.erase(it);
    }
}

bool CloudStorageStub::Contains(const std::string& path, const std::string& authToken) const
{
    return Get(path, authToken) != nullptr;
}

std::vector<std::shared_ptr<Resource>> CloudStorageStub::GetResources(const std::string& authToken) const
{
    std::vector<std::shared_ptr<Resource>> owned;
    std::copy_if(resources.begin(), resources.end(), std::back_inserter(owned),
                 [&](const auto& r) { return r->authToken == authToken; });
    return owned;
}

std::shared_ptr<Resource> CloudStorageStub::Get(const std::string& path) const
{
    const auto it = std::find_if(resources.begin(), resources.end(), [&](const auto& r) { return r->path == path; });
    return it == resources.end() ? nullptr : *it;
}

std::shared_ptr<Resource> CloudStorageStub::Get(const std::string& path, const std::string& authToken) const
{
    // If token x and then token y added path "a", the one-argument Get returns x's resource, while
    // this one passes over it for y.
    const auto it = std::find_if(resources.begin(), resources.end(),
                                 [&](const auto& r) { return r->path == path && r->authToken == authToken; });
    return it == resources.end() ? nullptr : *it;
}

CloudStorageStub& CloudStorageScriptableStub::Store() const
{
    // Forwarded queries come through here too, so an asset without a store throws instead of
    // reporting nothing found.
    if (!stub) {
        throw std::logic_error("The asset '" + name() + "' holds no store");
    }
    return *stub;
}

} // namespace Quillet::CloudStorage::Stubs
