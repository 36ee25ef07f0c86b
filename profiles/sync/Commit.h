#pragma once
// The plain commit: its own copies of the bytes and the metadata entries. Its
// versions are ordered by their "last-modified" entries; equality looks at the
// bytes and at the entries in their order, so the same entries added in
// another order make another commit.

#include "profiles/sync/ICommit.h"

#include <cstddef>
#include <memory>

namespace Quillet::Synchronization {

class Commit : public ICommit {
public:
    Commit(const std::vector<std::uint8_t>& data, const CloudStorage::MetadataMap& metadata);
    // A commit without data, as a peek at a remote resource knows it.
    explicit Commit(const CloudStorage::MetadataMap& metadata);

    const CommitData& Data() const override { return m_Data; }
    std::shared_ptr<CloudStorage::MetadataMap> Metadata() const override { return m_Metadata; }

    // Does not look at the other commit's class.
    bool Equals(const ICommit* other) const override;
    // Writes the two dates to the log; throws when either has no readable
    // "last-modified".
    int CompareTo(const ICommit& other) const override;
    // Equal commits have equal hash codes.
    std::size_t GetHashCode() const;

    friend bool operator==(const Commit& a, const Commit& b) { return a.Equals(&b); }

private:
    CommitData m_Data;
    std::shared_ptr<CloudStorage::MetadataMap> m_Metadata;
};

} // namespace Quillet::Synchronization
