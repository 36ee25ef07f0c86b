#pragma once
// The date of the profile's last local change of cloud metadata, kept with the
// profile's stored state (never in the cloud record), so that a change not yet
// pushed when the application stopped still wins against the cloud's copy on
// the next run. The date is written in the general form "MM/dd/yyyy HH:mm:ss".

#include "profiles/profiles/IProfile.h"

#include <string>

namespace Quillet::Profiles::Synchronization::Metadata {

class LocalMetadataChange : public IProfileMetadata {
public:
    std::string lastModified;

    void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("lastModified", lastModified); }
};

} // namespace Quillet::Profiles::Synchronization::Metadata
