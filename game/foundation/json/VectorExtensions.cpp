#include "game/foundation/json/VectorExtensions.h"

#include "game/foundation/json/JsonRequest.h"

namespace Mirabon::Zovudedu::Utilities {

using Json::JsonObject;
using Json::JsonRequest;
using Platform::Core::Vector2;
using Platform::Core::Vector3;

JsonObject VectorExtensions::ToJson(Vector2 v) { return JsonObject{{"x", v.x}, {"y", v.y}}; }

JsonObject VectorExtensions::ToJson(Vector3 v) { return JsonObject{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

Vector2 VectorExtensions::DecodeJson(Vector2, const JsonObject& map, Vector2 defaults)
{
    const JsonRequest request(map);
    return {request.OptionalFloatField("x", defaults.x), request.OptionalFloatField("y", defaults.y)};
}

Vector3 VectorExtensions::DecodeJson(Vector3, const JsonObject& map, Vector3 defaults)
{
    const JsonRequest request(map);
    return {request.OptionalFloatField("x", defaults.x), request.OptionalFloatField("y", defaults.y),
            request.OptionalFloatField("z", defaults.z)};
}

} // namespace Mirabon::Zovudedu::Utilities
