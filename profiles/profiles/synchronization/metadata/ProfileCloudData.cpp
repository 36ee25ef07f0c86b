#include "profiles/profiles/synchronization/metadata/ProfileCloudData.h"

#include "platform/io/serialization/ObjectJson.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"

#include <algorithm>

namespace Quillet::Profiles::Synchronization::Metadata {

using Quillet::CloudStorage::Utilities::EncodingUtility;

ProfileCloudData::ProfileCloudData(IProfile& profile)
{
    for (const auto& entry : profile.Metadata()) {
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
    auto& entries = profile.Metadata();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const std::shared_ptr<IProfileMetadata>& entry) {
                                     return !entry || std::dynamic_pointer_cast<IProfileCloudMetadata>(entry);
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
