#pragma once
// The stored snapshot of a profile manager: its profiles in order and the id of
// the current one (empty text when none was chosen). "capacity" is always
// written as 0 and never read. A read leaves out, with a warning, a list entry
// that holds nothing (none, an empty text or an empty object): the others come
// back.

#include "profiles/profiles/Profile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::Profiles::Storage {

class ProfileManagerState : public Platform::Io::Serializable {
public:
    std::vector<std::shared_ptr<Profile>> profiles;
    std::string current;
    std::int32_t capacity = 0;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

} // namespace Quillet::Profiles::Storage
