#pragma once
// One step of a level's recorded solution: the rule executed (a tool or proof
// name of the shared rule vocabulary), the elements it started from and the
// elements it produced.

#include "game/foundation/json/IJsonSerializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Levels {

class HelpRule : public Json::IJsonSerializable<std::shared_ptr<HelpRule>> {
public:
    std::string name;
    std::vector<std::shared_ptr<Elements::ElementBase>> elements;
    std::vector<std::shared_ptr<Elements::ElementBase>> startElements;

    // A new step; the receiver is not changed. Elements are made by the element
    // factory from their class names.
    std::shared_ptr<HelpRule> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
};

} // namespace Mirabon::Zovudedu::Core::Levels
