#pragma once
// What the level design records share when they read and write themselves.

#include "game/foundation/json/JsonRequest.h"
#include "game/foundation/json/JsonValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class LevelRecordReading {
public:
    // The record's object. A text that held no object (empty, or not JSON at all)
    // is a broken design file, not a record of defaults: JsonException.
    static const Json::JsonObject& ObjectOf(const Json::JsonObject* data, std::string_view record);

    // A text field; a stored null reads as empty text.
    static std::string Text(const Json::JsonRequest& request, std::string_view key, std::string_view defaultValue);

    static Json::JsonArray TextList(const std::vector<std::string>& list);
};

} // namespace Mirabon::Zovudedu::Core::Levels
