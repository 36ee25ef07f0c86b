/*
 * Reads and writes a level's fun rating as a JSON object with two keys.
 */
#include "game/levels/records/LevelInfo.h"

#include "game/levels/records/LevelRecordReading.h"

namespace Mirabon::Zovudedu::Core::Levels {

std::shared_ptr<LevelInfo> LevelInfo::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonRequest request(LevelRecordReading::ObjectOf(data, "level rating"));
    auto info = std::make_shared<LevelInfo>();
    info->levelId = LevelRecordReading::Text(request, "m_LevelId", "");
    // A record read without the key gets 2, while one made in code starts at 0; a rating that was
    // never set is therefore written as 0 and read back as 0.
    info->funFactor = request.DecodeOptionalInt("m_FunFactor", 2);
    return info;
}

Json::JsonObject LevelInfo::GetData()
{
    Json::JsonObject data;
    data.Set("m_LevelId", levelId);
    data.Set("m_FunFactor", funFactor);
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Levels
