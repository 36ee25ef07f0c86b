#pragma once
// A synchronisable snapshot: bytes plus text metadata, with the version
// comparison every synchroniser acts on. CompareTo, with the local commit as
// this and the remote one as the argument, yields 0 for the same version, 1
// when the remote copy is newer, -1 when the local copy is newer and
// kOutdatedClient when the remote copy comes from a client newer than this one.

#include "profiles/cloudstorage/IMetadataHolder.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Quillet::Synchronization {

using CommitData = std::optional<std::vector<std::uint8_t>>;

class ICommit : public CloudStorage::IMetadataHolder {
public:
    static constexpr int kOutdatedClient = std::numeric_limits<std::int32_t>::max();

    // None for a commit known only by its metadata.
    virtual const CommitData& Data() const = 0;
    virtual bool Equals(const ICommit* other) const = 0;
    virtual int CompareTo(const ICommit& other) const = 0;
};

} // namespace Quillet::Synchronization
