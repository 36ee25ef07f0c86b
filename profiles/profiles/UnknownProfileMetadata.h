#pragma once
// A profile metadata entry of a type this build does not know, read from a
// profile written by a newer build: kept as it was read and written back so, so
// that loading and saving the profile here does not lose it. Nothing here reads
// its content. An entry read from the cloud record stays a cloud entry.

#include "platform/io/serialization/UnknownTypeRecord.h"
#include "profiles/profiles/IProfile.h"
#include "profiles/profiles/synchronization/metadata/IProfileCloudMetadata.h"

namespace Quillet::Profiles {

class UnknownProfileMetadata final : public IProfileMetadata, public Platform::Io::UnknownTypeRecord {
public:
    void VisitFields(Platform::Io::FieldVisitor&) override {}
    bool Equals(const IProfileMetadata& other) const override;
};

class UnknownProfileCloudMetadata final : public Synchronization::Metadata::IProfileCloudMetadata,
                                          public Platform::Io::UnknownTypeRecord {
public:
    void VisitFields(Platform::Io::FieldVisitor&) override {}
    bool Equals(const IProfileMetadata& other) const override;
};

} // namespace Quillet::Profiles
