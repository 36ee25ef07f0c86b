#pragma once
// JSON forms of the geometric value types: a 2D vector is {"x", "y"}, a 3D vector
// adds "z"; members are written in single precision. A member missing when read
// takes the default (zero unless the caller gives one); a member that is not a finite
// single-precision number (1e39, "NaN") is a JsonFormatException.

#include "game/foundation/json/JsonValue.h"

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Mirabon::Zovudedu::Utilities {

class VectorExtensions {
public:
    static constexpr Platform::Core::Vector2 m_Vector2Default{0.0f, 0.0f};
    static constexpr Platform::Core::Vector3 m_Vector3Default{0.0f, 0.0f, 0.0f};

    static Json::JsonObject ToJson(Platform::Core::Vector2 v);
    static Json::JsonObject ToJson(Platform::Core::Vector3 v);

    // The vector read from `map`; the vector it is called on is not used.
    static Platform::Core::Vector2 DecodeJson(Platform::Core::Vector2 v, const Json::JsonObject& map,
                                              Platform::Core::Vector2 defaults = m_Vector2Default);
    static Platform::Core::Vector3 DecodeJson(Platform::Core::Vector3 v, const Json::JsonObject& map,
                                              Platform::Core::Vector3 defaults = m_Vector3Default);
};

} // namespace Mirabon::Zovudedu::Utilities
