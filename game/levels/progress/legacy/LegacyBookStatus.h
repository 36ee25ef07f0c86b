#pragma once
// A book of chapter records of the old progress, in the game's JSON key form.

#include "game/foundation/json/IJsonSerializable.h"
#include "game/levels/progress/legacy/LegacyChapterStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Progression::Legacy {

class LegacyBookStatus : public Json::IJsonSerializable<std::shared_ptr<LegacyBookStatus>> {
public:
    std::vector<std::shared_ptr<LegacyChapterStatus>> chapters;

    std::shared_ptr<LegacyBookStatus> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;

private:
    std::string bookName = "BookX";
};

} // namespace Mirabon::Zovudedu::Core::Progression::Legacy
