/*
 * Vectors become objects with one member per axis, and reading goes back through a JsonRequest
 * over the map. Each axis read passes through Finite, which supplies the default for a missing
 * member and rejects infinities and NaN before a vector is built.
 */
#include "game/foundation/json/VectorExtensions.h"

#include "game/foundation/json/JsonExceptions.h"
#include "game/foundation/json/JsonRequest.h"

#include <cmath>
#include <string>

namespace Mirabon::Zovudedu::Utilities {

using Json::JsonObject;
using Json::JsonRequest;
using Platform::Core::Vector2;
using Platform::Core::Vector3;

namespace {

// A coordinate beyond single precision (1e39) or spelled "NaN" would poison every
// computation of the board it reaches.
float Finite(const JsonRequest& request, const char* axis, float defaultValue)
{
    const float v = request.OptionalFloatField(axis, defaultValue);
    // The default takes the same check, so a non-finite default throws when its axis is missing.
    if (!std::isfinite(v)) {
        throw Json::JsonFormatException(std::string("Coordinate ") + axis + " is not a finite single-precision number");
    }
    return v;
}

} // namespace

JsonObject VectorExtensions::ToJson(Vector2 v)
{
    return JsonObject{{"x", v.x}, {"y", v.y}};
}

JsonObject VectorExtensions::ToJson(Vector3 v)
{
    return JsonObject{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

// The unnamed first argument only selects the 2D overload. Braces evaluate left to right, so x is
// reported before y when both are bad.
Vector2 VectorExtensions::DecodeJson(Vector2, const JsonObject& map, Vector2 defaults)
{
    const JsonRequest request(map);
    return {Finite(request, "x", defaults.x), Finite(request, "y", defaults.y)};
}

Vector3 VectorExtensions::DecodeJson(Vector3, const JsonObject& map, Vector3 defaults)
{
    const JsonRequest request(map);
    return {Finite(request, "x", defaults.x), Finite(request, "y", defaults.y), Finite(request, "z", defaults.z)};
}

} // namespace Mirabon::Zovudedu::Utilities
