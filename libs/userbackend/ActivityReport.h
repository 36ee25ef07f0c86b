#pragma once
// One finished activity as a report record, in the engine's plain-object JSON.
// The date and the achievements are written through their stored forms: the
// date as round-trip text and the achievements as a list of name and flag.

#include "platform/core/DateTime.h"
#include "platform/io/serialization/Serializable.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace HLDN::Backend::UserBackend {

struct AchievementCompletion : Platform::Io::Serializable {
    std::string achievementName;
    bool completed = false;
    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

class ActivityReport : public Platform::Io::Serializable {
public:
    std::string profileId;
    std::string activity;
    std::string activityConfigurationName;
    std::string sessionName;
    std::int32_t year = 0;
    bool started = false;
    std::int32_t timeSpent = 0;
    std::int32_t stars = 0;
    std::string version;
    std::vector<std::int32_t> errorsPerStep;
    Platform::Core::DateTime reportedAt;
    // Absent until set or read.
    std::optional<std::map<std::string, bool>> achievements;
    std::string serializableReportedAt;
    std::vector<AchievementCompletion> serializableAchievements;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    void OnBeforeSerialize() override;
    // A date that cannot be read is logged and becomes the current local time.
    void OnAfterDeserialize() override;
    // Every field but the two stored forms.
    bool operator==(const ActivityReport& other) const;

    static void RegisterTypes();
};

} // namespace HLDN::Backend::UserBackend
