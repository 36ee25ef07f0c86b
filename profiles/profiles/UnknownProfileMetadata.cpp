/*
 * Compares kept entries of unknown types by their recorded content when they are not the same
 * object.
 */
#include "profiles/profiles/UnknownProfileMetadata.h"

namespace Quillet::Profiles {

namespace {

bool SameKept(const Platform::Io::UnknownTypeRecord& self, const IProfileMetadata& other)
{
    // The two types are unrelated bases, hence the dynamic cast; an entry that is no such record
    // gives null and compares unequal.
    const auto* kept = dynamic_cast<const Platform::Io::UnknownTypeRecord*>(&other);
    return kept != nullptr && self.SameRecord(*kept);
}

} // namespace

bool UnknownProfileMetadata::Equals(const IProfileMetadata& other) const
{
    return this == &other || SameKept(*this, other);
}

bool UnknownProfileCloudMetadata::Equals(const IProfileMetadata& other) const
{
    return this == &other || SameKept(*this, other);
}

} // namespace Quillet::Profiles
