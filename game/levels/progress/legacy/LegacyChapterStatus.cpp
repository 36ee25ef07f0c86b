/*
 * Moves a chapter's level records between the plain-object fields, the key form and the current
 * ChapterStatus. Only the plain fields include the id, so a chapter read from the key form has an
 * empty one.
 */
#include "game/levels/progress/legacy/LegacyChapterStatus.h"

#include "game/levels/records/LevelRecordReading.h"
#include "game/levels/progress/legacy/LegacyPlayerStatus.h"

namespace Mirabon::Zovudedu::Core::Progression::Legacy {

LegacyChapterStatus::LegacyChapterStatus()
{
    // Ensures the legacy types are registered before a reader fills the level list of this record.
    RegisterLegacyProgressionTypes();
}

std::shared_ptr<Progression::ChapterStatus> LegacyChapterStatus::ToChapterStatus() const
{
    auto status = std::make_shared<Progression::ChapterStatus>(FormatLegacyChapterId(id));
    status->levels.reserve(LevelsStatus.size());
    for (const auto& level : LevelsStatus) {
        // Null entries are dropped, so the result can be shorter than LevelsStatus and later
        // levels move up.
        if (level) {
            status->levels.push_back(level->ToLevelStatus());
        }
    }
    return status;
}

std::string LegacyChapterStatus::FormatLegacyChapterId(std::string_view id)
{
    // For "Players/Lea/Ch_Triangles" the last slash is at 11, so the text from 12 on remains; a
    // trailing slash gives an empty id.
    const std::size_t slash = id.rfind('/');
    return std::string(slash == std::string_view::npos ? id : id.substr(slash + 1));
}

void LegacyChapterStatus::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("id", id);
    fields.Field("LevelsStatus", LevelsStatus);
}

std::shared_ptr<LegacyChapterStatus> LegacyChapterStatus::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonRequest request(Levels::LevelRecordReading::ObjectOf(data, "chapter status"));
    auto chapter = std::make_shared<LegacyChapterStatus>();
    LegacyLevelStatus decoder;
    chapter->LevelsStatus = request.DecodeListType<std::shared_ptr<LegacyLevelStatus>>("LevelsStatus", &decoder);
    return chapter;
}

Json::JsonObject LegacyChapterStatus::GetData()
{
    Json::JsonObject data;
    data.Set("LevelsStatus", Json::JsonRequest::TransformLDico<std::shared_ptr<LegacyLevelStatus>>(LevelsStatus));
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Progression::Legacy
