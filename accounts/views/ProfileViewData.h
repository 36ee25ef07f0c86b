#pragma once
// How one profile is shown: id, name, avatar picture, ticked and input flags, and
// its classes. A value: every copy is its own.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace HLDN::Backend::UserBackend {
class GroupInfo;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::AccountServices::Profiles {

struct ProfileViewData {
    // One class of the profile. Two groups are equal when name, id and code are
    // all equal, exactly; a group never equals an absent one.
    struct Group {
        std::string id;
        std::string name;
        std::string code;

        Group() = default;
        Group(std::string id_, std::string name_, std::string code_)
            : id(std::move(id_)), name(std::move(name_)), code(std::move(code_))
        {
        }
        // A back-end class converts by its id, name and code.
        Group(const HLDN::Backend::UserBackend::GroupInfo& info); // NOLINT(google-explicit-constructor)

        bool operator==(const Group& other) const { return name == other.name && id == other.id && code == other.code; }
        // The same equality against a group that may be absent.
        bool Equals(const Group* other) const { return other != nullptr && (other == this || *this == *other); }
        // Combines id, name and code, in that order.
        std::size_t Hash() const;
    };

    std::string id;
    std::string name;
    std::shared_ptr<Platform::Render::Texture> avatar; // none: no known avatar
    bool selected = false;
    bool interactable = true;
    std::vector<Group> groups;

    const std::string& FullName() const { return name; }
};

} // namespace Mirabon::AccountServices::Profiles

template <>
struct std::hash<Mirabon::AccountServices::Profiles::ProfileViewData::Group> {
    std::size_t operator()(const Mirabon::AccountServices::Profiles::ProfileViewData::Group& g) const
    {
        return g.Hash();
    }
};
