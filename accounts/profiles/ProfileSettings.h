#pragma once
// A school profile's culture and avatar, kept as a metadata entry that travels
// with the profile's cloud "metadata" resource. An absent text is stored as the
// empty text: the stored form cannot tell them apart, and neither does any
// reader here.

#include "profiles/profiles/synchronization/metadata/IProfileCloudMetadata.h"

#include "platform/os/CultureInfo.h"

#include <cstddef>
#include <string>

namespace Mirabon::AccountServices::Profiles {

class ProfileSettings : public Quillet::Profiles::Synchronization::Metadata::IProfileCloudMetadata {
public:
    const std::string& CultureName() const { return cultureName; }
    void SetCultureName(std::string value) { cultureName = std::move(value); }
    const std::string& Avatar() const { return avatar; }
    void SetAvatar(std::string value) { avatar = std::move(value); }
    // Carried as stored or pulled; nothing here reads or sets it.
    const std::string& Version() const { return version; }
    void SetVersion(std::string value) { version = std::move(value); }

    // A culture of the stored name; throws the platform's culture error for an
    // absent or unknown name.
    // An absent name is no culture (not the invariant one).
    Platform::Os::CultureInfo Culture() const
    {
        if (cultureName.empty()) {
            throw Platform::Os::CultureNotFoundException(cultureName);
        }
        return Platform::Os::CultureInfo(cultureName);
    }
    void SetCulture(const Platform::Os::CultureInfo& culture) { cultureName = culture.Name(); }

    // Culture and avatar decide; the version takes no part.
    bool Equals(const Quillet::Profiles::IProfileMetadata& other) const override;
    bool Equals(const ProfileSettings* other) const;
    std::size_t GetHashCode() const;
    friend bool operator==(const ProfileSettings& a, const ProfileSettings& b) { return a.Equals(&b); }

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

private:
    std::string cultureName;
    std::string avatar;
    std::string version;
};

} // namespace Mirabon::AccountServices::Profiles
