/*
 * Converts one hint step to and from JSON; Deserialize and GetData have to use the same three
 * keys, or a saved step would not load again.
 */
#include "game/levels/hints/HelpRule.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementFactory.h"
#include "game/levels/records/LevelRecordReading.h"

namespace Mirabon::Zovudedu::Core::Levels {

// Fills a fresh rule and reads no member of its own, so an empty HelpRule can serve as the reader.
std::shared_ptr<HelpRule> HelpRule::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonRequest request(LevelRecordReading::ObjectOf(data, "hint step"));
    auto rule = std::make_shared<HelpRule>();
    rule->name = LevelRecordReading::Text(request, "m_HpRlName", "LevelX");
    auto& factory = Elements::ElementFactory::Instance();
    rule->elements = request.DecodeListType<std::shared_ptr<Elements::ElementBase>>("m_LElt", &factory);
    rule->startElements = request.DecodeListType<std::shared_ptr<Elements::ElementBase>>("m_LStartElt", &factory);
    return rule;
}

// The three keys are set whatever the lists hold, with no special case for a step without start
// elements.
Json::JsonObject HelpRule::GetData()
{
    using Json::JsonRequest;
    Json::JsonObject data;
    data.Set("m_HpRlName", name);
    data.Set("m_LElt", JsonRequest::TransformLDico<std::shared_ptr<Elements::ElementBase>>(elements));
    data.Set("m_LStartElt", JsonRequest::TransformLDico<std::shared_ptr<Elements::ElementBase>>(startElements));
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Levels
