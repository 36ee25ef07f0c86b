/*
 * Converts one tutorial record to and from a JSON object, with the same two keys in both
 * directions so that an object written by GetData can be read back by Deserialize.
 */
#include "game/levels/records/LevelTutoInfo.h"

#include "game/levels/records/LevelRecordReading.h"

namespace Mirabon::Zovudedu::Core::Levels {

std::shared_ptr<LevelTutoInfo> LevelTutoInfo::Deserialize(const Json::JsonObject* data)
{
    // ObjectOf gets the label "tutorial entry" to go with the pointer.
    const Json::JsonRequest request(LevelRecordReading::ObjectOf(data, "tutorial entry"));
    return std::make_shared<LevelTutoInfo>(LevelRecordReading::Text(request, "m_LvlID", "Unknow ID"),
                                           LevelRecordReading::Text(request, "m_TutoName", ""));
}

Json::JsonObject LevelTutoInfo::GetData()
{
    Json::JsonObject data;
    data.Set("m_LvlID", m_LvlID);
    data.Set("m_TutoName", m_TutoName);
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Levels
