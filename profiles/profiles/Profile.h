#pragma once
// The serialisable profile record. Its stored form is "id", "nickname" and
// "data", each metadata entry written by reference with its concrete type; an
// entry whose type this build does not know (written by a newer build) is kept
// as it was read and written back so (UnknownProfileMetadata).

#include "profiles/profiles/IProfile.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillet::Profiles {

class Profile : public Platform::Io::Serializable, public IProfile, public std::enable_shared_from_this<Profile> {
public:
    static constexpr const char* DefaultId = "auto";
    static constexpr const char* DefaultNickName = "";

    Profile();
    Profile(std::string id, std::string nickname);
    Profile(std::string id, std::string nickname, std::vector<std::shared_ptr<IProfileMetadata>> entries);

    const std::string& Id() const override { return id; }
    // Hosts set a fresh id on a profile they create.
    void SetId(std::string value) { id = std::move(value); }
    const std::string& Nickname() const override { return nickname; }
    void SetNickname(std::string value) override { nickname = std::move(value); }
    std::vector<std::shared_ptr<IProfileMetadata>>& Metadata() override { return data; }

    bool Equals(const IProfile* other) const override;
    // The same object, or one of the same concrete type with an equal id; a
    // subclass with the same id is not equal by this test.
    bool EqualsObject(const Platform::Io::Serializable* other) const;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;

    ProfileEvent& onInternalUpdate() override { return m_OnInternalUpdate; }
    // Raises onInternalUpdate with this profile (through its owner's pointer).
    void InternalUpdate() override;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    // Drops the entries that came back as none (a kept unknown entry is not none).
    void OnAfterDeserialize() override;

private:
    ProfileEvent m_OnInternalUpdate;
    std::string id;
    std::string nickname;
    std::vector<std::shared_ptr<IProfileMetadata>> data;
};

} // namespace Quillet::Profiles
