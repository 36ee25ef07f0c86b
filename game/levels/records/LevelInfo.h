#pragma once
// The fun rating of a won level, kept while the developer's rating menu is on.

#include "game/foundation/json/IJsonSerializable.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Levels {

class LevelInfo : public Json::IJsonSerializable<std::shared_ptr<LevelInfo>> {
public:
    // Book, chapter and level names joined by single spaces.
    std::string levelId;
    int funFactor = 0;

    // A new record; the receiver is not changed.
    std::shared_ptr<LevelInfo> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
};

} // namespace Mirabon::Zovudedu::Core::Levels
