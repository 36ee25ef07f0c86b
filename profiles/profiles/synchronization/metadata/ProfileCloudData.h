#pragma once
// The stored record of a profile's cloud metadata: its cloud entries in list
// order, each written by reference with its concrete type, as UTF-8 JSON.

#include "profiles/profiles/synchronization/metadata/IProfileCloudMetadata.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillet::Profiles::Synchronization::Metadata {

class ProfileCloudData : public Platform::Io::Serializable {
public:
    ProfileCloudData() = default;
    // The profile's cloud entries, none skipped.
    explicit ProfileCloudData(IProfile& profile);

    std::vector<std::shared_ptr<IProfileCloudMetadata>> data;

    std::vector<std::uint8_t> ToBytes();
    // Throws SerializationError for text that is no record, so that a bad pull
    // leaves the profile as it was. An entry of a type this build does not know
    // is kept as it was read and written back so.
    static std::shared_ptr<ProfileCloudData> FromBytes(const std::vector<std::uint8_t>& bytes);
    // Drops the profile's cloud entries, its empty ones and its kept unknown
    // entries of a type this record brings, then appends this record's entries;
    // other entries keep their places.
    void ApplyTo(IProfile& profile) const;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

} // namespace Quillet::Profiles::Synchronization::Metadata
