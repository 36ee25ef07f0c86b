/*
 * Carries a profile's cloud entries to and from the bytes stored in the cloud. On the way out the
 * constructor picks the cloud entries from the profile and ToBytes writes them as JSON. On the way
 * in FromBytes builds a separate record and ApplyTo merges it into the profile, so a text that
 * cannot be read fails before the profile is involved.
 */
#include "profiles/profiles/synchronization/metadata/ProfileCloudData.h"

#include "platform/io/serialization/ObjectJson.h"
#include "platform/io/serialization/UnknownTypeRecord.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"

#include <algorithm>
#include <string>

namespace Quillet::Profiles::Synchronization::Metadata {

using Quillet::CloudStorage::Utilities::EncodingUtility;

ProfileCloudData::ProfileCloudData(IProfile& profile)
{
    for (const auto& entry : profile.Metadata()) {
        // The cast filters twice: it yields null for an entry that stays on the device and also
        // for an empty slot. The entries are shared with the profile, not cloned.
        if (auto cloud = std::dynamic_pointer_cast<IProfileCloudMetadata>(entry)) {
            data.push_back(std::move(cloud));
        }
    }
}

std::vector<std::uint8_t> ProfileCloudData::ToBytes()
{
    return EncodingUtility::GetBytes(Platform::Io::ObjectJson::ToJson(*this));
}

std::shared_ptr<ProfileCloudData> ProfileCloudData::FromBytes(const std::vector<std::uint8_t>& bytes)
{
    auto record = std::make_shared<ProfileCloudData>();
    // Strict: a field of the wrong kind would otherwise read as no entries and
    // wipe the profile's.
    Platform::Io::ObjectJson::FromJsonOverwrite(EncodingUtility::GetString(bytes), *record,
                                                Platform::Io::ObjectJson::Reading::Strict);
    return record;
}

void ProfileCloudData::ApplyTo(IProfile& profile) const
{
    // A kept entry of an unknown type that came back from the profile's own file
    // is no longer known as a cloud entry: the record's entry of that type replaces it.
    std::vector<std::string> keptTypes;
    for (const auto& entry : data) {
        // An empty slot in the record gives null here as well, so it adds no type name.
        if (const auto* kept = dynamic_cast<const Platform::Io::UnknownTypeRecord*>(entry.get())) {
            keptTypes.push_back(kept->TypeName());
        }
    }
    auto& entries = profile.Metadata();
    // remove_if keeps the order of the entries that stay. With birthday, avatar, empty, birthday
    // on the profile, the two birthdays remain in that order and the record's entries follow them.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const std::shared_ptr<IProfileMetadata>& entry) {
                                     if (!entry || std::dynamic_pointer_cast<IProfileCloudMetadata>(entry)) {
                                         return true;
                                     }
                                     const auto* kept =
                                         dynamic_cast<const Platform::Io::UnknownTypeRecord*>(entry.get());
                                     return kept != nullptr && std::find(keptTypes.begin(), keptTypes.end(),
                                                                         kept->TypeName()) != keptTypes.end();
                                 }),
                  entries.end());
    for (const auto& entry : data) {
        if (entry) {
            entries.push_back(entry);
        }
    }
}

void ProfileCloudData::VisitFields(Platform::Io::FieldVisitor& fields)
{
    using Platform::Io::FieldFlags;
    fields.Field("data", data, FieldFlags::SerializeReference | FieldFlags::UnknownTypeAsNone);
}

} // namespace Quillet::Profiles::Synchronization::Metadata
