/*
 * Identity rests on the id alone, which is all that Equals and GetHashCode read. A new nickname
 * therefore leaves a profile findable in a hashed collection, while SetId on a held one can lose
 * it. EqualsObject puts a test of the concrete type in front of the same comparison.
 */
#include "profiles/profiles/Profile.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace Quillet::Profiles {

Profile::Profile() : id(DefaultId), nickname(DefaultNickName) {}

Profile::Profile(std::string id_, std::string nickname_) : id(std::move(id_)), nickname(std::move(nickname_)) {}

Profile::Profile(std::string id_, std::string nickname_, std::vector<std::shared_ptr<IProfileMetadata>> entries)
    : id(std::move(id_)), nickname(std::move(nickname_)), data(std::move(entries))
{
}

bool Profile::Equals(const IProfile* other) const
{
    return other != nullptr && other->Id() == id;
}

bool Profile::EqualsObject(const Platform::Io::Serializable* other) const
{
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    // The exact type match is what makes the downcast below valid.
    if (typeid(*other) != typeid(*this)) {
        return false;
    }
    return Equals(static_cast<const Profile*>(other));
}

std::size_t Profile::GetHashCode() const
{
    return id.empty() ? 0 : std::hash<std::string>{}(id);
}

std::string Profile::ToString() const
{
    return "Profile(" + id + ", " + nickname + ")";
}

void Profile::InternalUpdate()
{
    if (m_OnInternalUpdate.Empty()) {
        return;
    }
    // The lock gives null when no shared_ptr owns the profile; otherwise it keeps the profile
    // alive until the callbacks return.
    const std::shared_ptr<IProfile> self = weak_from_this().lock();
    m_OnInternalUpdate.Invoke(self);
}

void Profile::VisitFields(Platform::Io::FieldVisitor& fields)
{
    using Platform::Io::FieldFlags;
    fields.Field("id", id);
    fields.Field("nickname", nickname);
    fields.Field("data", data, FieldFlags::SerializeReference | FieldFlags::UnknownTypeAsNone);
}

void Profile::OnAfterDeserialize()
{
    // The kept entries stay in order: {A, null, B} becomes {A, B}.
    data.erase(std::remove(data.begin(), data.end(), nullptr), data.end());
}

} // namespace Quillet::Profiles
