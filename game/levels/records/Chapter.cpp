/*
 * Answers lookups by level id within a chapter and converts the chapter to and from JSON. Reading
 * fills the tutorial list and then derives the id-to-name map from it. GetTutoName searches the
 * list while HasLevelTutorial searches the map, so a chapter filled in by hand answers the first
 * but not the second.
 */
#include "game/levels/records/Chapter.h"

#include "game/foundation/json/JsonExceptions.h"
#include "game/levels/records/LevelRecordReading.h"

namespace Mirabon::Zovudedu::Core::Levels {

int Chapter::GetIndex(std::string_view levelId) const
{
    for (std::size_t i = 0; i < levelIds.size(); ++i) {
        if (levelIds[i] == levelId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Chapter::GetTutoName(std::string_view levelId) const
{
    // Walks the list, so entries added after reading are seen; an entry listed with an empty name
    // gives the same result as no entry.
    for (const auto& info : levelTutorials) {
        if (info && info->m_LvlID == levelId) {
            return info->m_TutoName;
        }
    }
    return {};
}

bool Chapter::HasLevelTutorial(std::string_view levelId) const
{
    // The map's std::less<> lets find take the string_view directly, without building a
    // std::string.
    const auto it = levelTutorialMap.find(levelId);
    return it != levelTutorialMap.end() && !it->second.empty();
}

std::shared_ptr<Chapter> Chapter::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonRequest request(LevelRecordReading::ObjectOf(data, "chapter"));
    auto chapter = std::make_shared<Chapter>();
    chapter->name = LevelRecordReading::Text(request, "Name", "Name_Unknow");
    chapter->backgroundName = LevelRecordReading::Text(request, "Background", "Fond1");
    chapter->foregroundName = LevelRecordReading::Text(request, "Foreground", "Fond1Plan");
    chapter->musicName = LevelRecordReading::Text(request, "Music", "Omni-m");
    chapter->levelIds = request.DecodeListType<std::string>("m_LLvlID");
    LevelTutoInfo decoder;
    chapter->levelTutorials = request.DecodeListType<std::shared_ptr<LevelTutoInfo>>("m_LLevelTutoInfo", &decoder);
    for (const auto& info : chapter->levelTutorials) {
        // emplace refuses a key already present: for "L1" listed with "A" and then "B", the second
        // insertion returns false and the whole chapter is refused.
        if (!chapter->levelTutorialMap.emplace(info->m_LvlID, info->m_TutoName).second) {
            throw Json::JsonException("An item with the same key has already been added. Key: " + info->m_LvlID);
        }
    }
    return chapter;
}

Json::JsonObject Chapter::GetData()
{
    Json::JsonObject data;
    data.Set("Name", name);
    data.Set("Background", backgroundName);
    data.Set("Foreground", foregroundName);
    data.Set("Music", musicName);
    // Ids are written whole, folder prefix included, since the level file is found with it.
    data.Set("m_LLvlID", LevelRecordReading::TextList(levelIds));
    data.Set("m_LLevelTutoInfo", Json::JsonRequest::TransformLDico<std::shared_ptr<LevelTutoInfo>>(levelTutorials));
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Levels
