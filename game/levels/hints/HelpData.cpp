/*
 * Converts a recorded solution to and from its JSON object; both directions use the same two keys,
 * so a change to one needs the other.
 */
#include "game/levels/hints/HelpData.h"

#include "game/levels/records/LevelRecordReading.h"

namespace Mirabon::Zovudedu::Core::Levels {

std::shared_ptr<HelpData> HelpData::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonRequest request(LevelRecordReading::ObjectOf(data, "hint record"));
    auto record = std::make_shared<HelpData>();
    // A missing name reads as "HpLevelX", whereas a default-constructed record has an empty one.
    record->m_HpLevelName = LevelRecordReading::Text(request, "m_HpLevelName", "HpLevelX");
    HelpRule decoder;
    record->m_LHpRule = request.DecodeListType<std::shared_ptr<HelpRule>>("m_LHpRule", &decoder);
    return record;
}

Json::JsonObject HelpData::GetData()
{
    Json::JsonObject data;
    data.Set("m_HpLevelName", m_HpLevelName);
    data.Set("m_LHpRule", Json::JsonRequest::TransformLDico<std::shared_ptr<HelpRule>>(m_LHpRule));
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Levels
