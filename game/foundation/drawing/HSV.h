#pragma once
// A colour as hue (degrees), saturation and value (percent), in the units of the
// game's palette table: offsets applied by the hue-shift material.

#include "game/foundation/json/IJsonSerializable.h"
#include "platform/core/Color.h"

#include <memory>

namespace Platform::Render {
class Material;
}

namespace Mirabon::Zovudedu::Utilities {

class HSV : public Json::IJsonSerializable<HSV*> {
public:
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;

    HSV() = default;
    HSV(float h_, float s_, float v_) : h(h_), s(s_), v(v_) {}
    HSV(const HSV&) = default;
    HSV& operator=(const HSV&) = default;

    // The shader's units: hue in radians, chroma scaled, value as a fraction.
    static HSV CreateFromPhotoShop(float h, float s, float v);
    // A copy of the hue-shift material "Skin/Vorrel/Fx/ChangeHueMat" set to the offsets.
    static std::shared_ptr<Platform::Render::Material> CreateHSVMaterial(float h, float s, float v);
    std::shared_ptr<Platform::Render::Material> CreateHSVMaterial() const { return CreateHSVMaterial(h, s, v); }
    // The same material with the raw values.
    std::shared_ptr<Platform::Render::Material> GetMaterial() const;

    Platform::Core::Color ComputeRGB(float value) const;

    Json::JsonObject GetData() override;
    // Fills this colour from the optional fields and returns it.
    HSV* Deserialize(const Json::JsonObject* data) override;

    // v is not compared.
    bool Equals(const HSV& other) const { return h == other.h && s == other.s; }
    bool operator==(const HSV& other) const { return Equals(other); }
    int GetHashCode() const { return 0; }
};

} // namespace Mirabon::Zovudedu::Utilities
