#pragma once
// The classes a school profile belongs to, in order. Not cloud metadata: the
// classes are read again from the user backend instead.

#include "libs/userbackend/UserInfo.h"
#include "profiles/profiles/IProfile.h"

#include <cstddef>
#include <vector>

namespace Mirabon::AccountServices::Profiles {

using HLDN::Backend::UserBackend::GroupInfo;

class ProfileGroupMetadata : public Quillet::Profiles::IProfileMetadata {
public:
    // The list itself: callers may change it in place.
    std::vector<GroupInfo>& Groups() { return groups; }
    const std::vector<GroupInfo>& Groups() const { return groups; }
    // Keeps the same list: emptied, then the classes appended in order. The
    // classes must not be read from this very list.
    void SetGroups(const std::vector<GroupInfo>& classes);
    void AddGroup(const GroupInfo& group) { groups.push_back(group); }

    // Equal lists, element by element in order.
    bool Equals(const Quillet::Profiles::IProfileMetadata& other) const override;
    bool Equals(const ProfileGroupMetadata* other) const;
    // The list object's identity.
    std::size_t GetHashCode() const;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

private:
    std::vector<GroupInfo> groups;
};

} // namespace Mirabon::AccountServices::Profiles
