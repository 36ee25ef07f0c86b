#pragma once
// The recorded solution of one level: its steps in solution order. Records ship
// as the text resources "LD/HelpRecords/Hp" + level name.

#include "game/foundation/json/IJsonSerializable.h"
#include "game/levels/hints/HelpRule.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class HelpData : public Json::IJsonSerializable<std::shared_ptr<HelpData>> {
public:
    static constexpr std::string_view ResourcePrefix = "LD/HelpRecords/Hp";

    std::string m_HpLevelName;
    std::vector<std::shared_ptr<HelpRule>> m_LHpRule;

    // A new record; the receiver is not changed.
    std::shared_ptr<HelpData> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
};

} // namespace Mirabon::Zovudedu::Core::Levels
