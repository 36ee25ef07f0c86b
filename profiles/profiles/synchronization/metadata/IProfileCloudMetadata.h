#pragma once
// The metadata entries that live in the profile's cloud resource "metadata";
// an entry type marks itself so by deriving from this and registering under it.

#include "profiles/profiles/IProfile.h"

namespace Quillet::Profiles::Synchronization::Metadata {

class IProfileCloudMetadata : public IProfileMetadata {};

} // namespace Quillet::Profiles::Synchronization::Metadata
