/*
 * Compares and hashes snapshots made of optional bytes and a metadata map. Both constructors copy
 * the given map into a new shared one, so m_Metadata is set from the start and Equals may
 * dereference it unchecked. Equality and hashing look at bytes and entries, while the version
 * order looks at the last-modified dates alone.
 */
#include "profiles/sync/Commit.h"

#include "platform/core/Log.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"

#include <functional>
#include <string_view>

namespace Quillet::Synchronization {

using CloudStorage::MetadataMap;

namespace {

std::size_t HashBytes(const CommitData& data)
{
    if (!data) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data->data()), data->size());
    return std::hash<std::string_view>{}(bytes);
}

// Order matters, as it does for equality.
std::size_t HashEntries(const std::shared_ptr<MetadataMap>& metadata)
{
    if (!metadata) {
        return 0;
    }
    std::size_t hash = 17;
    // Each step multiplies what came before, so position counts: values 1 then 2 give (17 * 31 +
    // 1) * 31 + 2 = 16370, while 2 then 1 give 16400.
    const auto mix = [&hash](std::size_t value) { hash = hash * 31 + value; };
    for (const auto& [key, value] : *metadata) {
        mix(std::hash<std::string>{}(key));
        mix(value ? std::hash<std::string>{}(*value) : 0);
    }
    return hash;
}

} // namespace

Commit::Commit(const std::vector<std::uint8_t>& data, const MetadataMap& metadata)
    : m_Data(data), m_Metadata(std::make_shared<MetadataMap>(metadata))
{
}

Commit::Commit(const MetadataMap& metadata) : m_Metadata(std::make_shared<MetadataMap>(metadata)) {}

bool Commit::Equals(const ICommit* other) const
{
    if (!other) {
        return false;
    }
    if (other == this) {
        return true;
    }
    const auto theirs = other->Metadata();
    // Another implementation may return no map; that counts as equal to an empty one.
    const bool sameEntries = theirs ? *m_Metadata == *theirs : m_Metadata->empty();
    return m_Data == other->Data() && sameEntries;
}

int Commit::CompareTo(const ICommit& other) const
{
    using MH = CloudStorage::MetadataHolderExtensions;
    const Platform::Core::DateTime local = MH::GetLastModifiedDateTime(*this);
    const Platform::Core::DateTime remote = MH::GetLastModifiedDateTime(other);
    Platform::Core::Log("Comparing remote " + remote.ToGeneralString() + " and local " + local.ToGeneralString());
    // The sign follows ICommit: -1 stands for a newer local copy.
    if (local > remote) {
        return -1;
    }
    return remote > local ? 1 : 0;
}

std::size_t Commit::GetHashCode() const
{
    return (HashBytes(m_Data) * 397) ^ HashEntries(m_Metadata);
}

} // namespace Quillet::Synchronization
