#pragma once
// The contract of every JSON record of the game. Level-data records return a new
// record from Deserialize and leave the receiver as it is, so any instance serves
// as the decoder; elements, colours and goal descriptors fill the receiver and
// return it. T is what a decode hands back (usually a shared_ptr to the record).

#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonValue.h"

#include <optional>
#include <string>

namespace Mirabon::Zovudedu::Json {

template <class T>
class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;

    // GetData in the pretty layout; none when the record holds a value the
    // writer refuses.
    virtual std::optional<std::string> Serialize() { return Json::Serialize(JsonValue(GetData()), true); }

    // `data` is the record's object, or null when the text held none.
    virtual T Deserialize(const JsonObject* data) = 0;

    virtual JsonObject GetData() = 0;
};

} // namespace Mirabon::Zovudedu::Json
