/*
 * Carries a report between its working fields and the two stored forms that VisitFields hands to
 * the JSON. OnBeforeSerialize fills the stored forms from reportedAt and achievements, and
 * OnAfterDeserialize rebuilds those two from the stored forms. The stored forms are therefore
 * current only right after one of the hooks: a change to reportedAt reaches the JSON through
 * OnBeforeSerialize alone.
 */
#include "libs/userbackend/ActivityReport.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

#include <tuple>

namespace HLDN::Backend::UserBackend {

void AchievementCompletion::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("achievementName", achievementName);
    fields.Field("completed", completed);
}

void ActivityReport::RegisterTypes()
{
    // The static's initializer runs once, even with several threads calling, so repeated calls
    // register nothing twice.
    static const bool registered = [] {
        using Platform::Core::TypeRegistry;
        using Platform::Io::Serializable;
        Serializable::RootType();
        TypeRegistry::Register<AchievementCompletion, Serializable>("HLDN.Backend.UserBackend.AchievementCompletion");
        TypeRegistry::Register<ActivityReport, Serializable>("HLDN.Backend.UserBackend.ActivityReport");
        return true;
    }();
    (void)registered;
}

void ActivityReport::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("profileId", profileId);
    fields.Field("activity", activity);
    fields.Field("activityConfigurationName", activityConfigurationName);
    fields.Field("sessionName", sessionName);
    fields.Field("year", year);
    fields.Field("started", started);
    fields.Field("timeSpent", timeSpent);
    fields.Field("stars", stars);
    fields.Field("version", version);
    fields.Field("errorsPerStep", errorsPerStep);
    fields.Field("serializableReportedAt", serializableReportedAt);
    fields.Field("serializableAchievements", serializableAchievements);
}

void ActivityReport::OnBeforeSerialize()
{
    serializableReportedAt = reportedAt.ToRoundTripString();
    // Without this, a second save of the same report would append every achievement again. Absent
    // achievements and an empty map both leave an empty list.
    serializableAchievements.clear();
    if (achievements) {
        for (const auto& [name, completed] : *achievements) {
            AchievementCompletion entry;
            entry.achievementName = name;
            entry.completed = completed;
            serializableAchievements.push_back(std::move(entry));
        }
    }
}

void ActivityReport::OnAfterDeserialize()
{
    // Catching here lets the achievements below be restored even when the date text is bad.
    try {
        reportedAt = Platform::Core::DateTime::Parse(serializableReportedAt);
    } catch (const std::exception& e) {
        Platform::Core::Log("Impossible to parse date, string: " + serializableReportedAt);
        Platform::Core::LogError(e.what());
        reportedAt = Platform::Core::DateTime::UtcNow().ToLocalTime();
    }
    if (!achievements) {
        achievements.emplace();
    }
    // Entries are merged into the map: names already there stay, and for a repeated name the last
    // entry wins, so (a, false) then (a, true) gives a = true.
    for (const auto& entry : serializableAchievements) {
        (*achievements)[entry.achievementName] = entry.completed;
    }
}

bool ActivityReport::operator==(const ActivityReport& other) const
{
    // An absent achievements value differs from an empty map, so a report that never had any is
    // unequal to its read-back copy, where the map exists.
    return std::tie(profileId, activity, activityConfigurationName, sessionName, year, started, timeSpent, stars,
                    version, errorsPerStep, reportedAt, achievements) ==
           std::tie(other.profileId, other.activity, other.activityConfigurationName, other.sessionName, other.year,
                    other.started, other.timeSpent, other.stars, other.version, other.errorsPerStep, other.reportedAt,
                    other.achievements);
}

} // namespace HLDN::Backend::UserBackend
