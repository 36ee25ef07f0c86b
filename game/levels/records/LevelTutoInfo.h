#pragma once
// The scripted tutorial attached to one level of a chapter, so that menus and the
// badge book know it without loading the level.

#include "game/foundation/json/IJsonSerializable.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Levels {

class LevelTutoInfo : public Json::IJsonSerializable<std::shared_ptr<LevelTutoInfo>> {
public:
    LevelTutoInfo() = default;
    LevelTutoInfo(std::string levelId, std::string tutoName)
        : m_LvlID(std::move(levelId)), m_TutoName(std::move(tutoName))
    {
    }

    std::string m_LvlID;
    std::string m_TutoName;

    // A new record; the receiver is not changed.
    std::shared_ptr<LevelTutoInfo> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
};

} // namespace Mirabon::Zovudedu::Core::Levels
