/*
 * Gives the level records a shared null check on their JSON object, lenient reading of text and
 * conversion of string lists. Each record's Deserialize calls ObjectOf first, before any field is
 * read.
 */
#include "game/levels/records/LevelRecordReading.h"

#include "game/foundation/json/JsonExceptions.h"

namespace Mirabon::Zovudedu::Core::Levels {

const Json::JsonObject& LevelRecordReading::ObjectOf(const Json::JsonObject* data, std::string_view record)
{
    if (data == nullptr) {
        // The record's kind goes into the message, for example "Expected a chapter object".
        throw Json::JsonException("Expected a " + std::string(record) + " object");
    }
    return *data;
}

std::string LevelRecordReading::Text(const Json::JsonRequest& request, std::string_view key,
                                     std::string_view defaultValue)
{
    // Two steps: a missing key takes defaultValue, while a stored null leaves the optional empty
    // and becomes "" through value_or.
    return request.OptionalStringField(key, std::string(defaultValue)).value_or(std::string());
}

Json::JsonArray LevelRecordReading::TextList(const std::vector<std::string>& list)
{
    Json::JsonArray out;
    out.reserve(list.size());
    for (const std::string& item : list) {
        out.emplace_back(item);
    }
    return out;
}

} // namespace Mirabon::Zovudedu::Core::Levels
