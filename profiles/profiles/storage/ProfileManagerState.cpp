#include "profiles/profiles/storage/ProfileManagerState.h"

namespace Quillet::Profiles::Storage {

void ProfileManagerState::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("profiles", profiles);
    fields.Field("current", current);
    fields.Field("capacity", capacity);
}

} // namespace Quillet::Profiles::Storage
