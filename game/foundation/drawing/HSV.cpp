/*
 * Turns hue, saturation and value offsets into materials of the hue-shift shader or into a plain
 * colour, and moves them to and from JSON. Both material makers take their material from
 * NewHueMaterial and set the same three shader floats on it. The units differ by entry point:
 * CreateHSVMaterial and ComputeRGB convert from degrees and percent, while GetMaterial hands the
 * stored fields over unchanged.
 */
#include "game/foundation/drawing/HSV.h"

#include "game/foundation/drawing/GameShaders.h"
#include "game/foundation/json/JsonRequest.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Utilities {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr const char* kHueMaterial = "Skin/Vorrel/Fx/ChangeHueMat";

std::shared_ptr<Platform::Render::Material> NewHueMaterial()
{
    GameShaders::RegisterAll();
    if (auto shared = Platform::Render::Material::Find(kHueMaterial)) {
        // Each caller gets its own instance, because the offsets set on it afterwards would
        // otherwise change the shared resource for everyone using it.
        return shared->Instantiate();
    }
    // The resource is missing (already logged): a bare material of the same shader
    // keeps callers drawing.
    return std::make_shared<Platform::Render::Material>(GameShaders::HueShift);
}
} // namespace

HSV HSV::CreateFromPhotoShop(float h, float s, float v)
{
    return {h * kPi / 180.0f, s / (2.0f * kPi) / 100.0f + 1.0f, v / 100.0f};
}

// For h = 120 the shader turns by 2.094 radians, which takes red to green; v = 9 lifts the grey
// level by 0.09, about 23 of 255.
std::shared_ptr<Platform::Render::Material> HSV::CreateHSVMaterial(float h, float s, float v)
{
    auto m = NewHueMaterial();
    m->SetFloat("_DecalChroma", s / (2.0f * kPi) / 100.0f);
    m->SetFloat("_DecalHue", h * kPi / 180.0f);
    m->SetFloat("_DecalValue", v / 100.0f);
    return m;
}

std::shared_ptr<Platform::Render::Material> HSV::GetMaterial() const
{
    auto m = NewHueMaterial();
    // No conversion here: the shader reads this float as radians.
    m->SetFloat("_DecalHue", h);
    m->SetFloat("_DecalChroma", s);
    m->SetFloat("_DecalValue", v);
    return m;
}

Platform::Core::Color HSV::ComputeRGB(float value) const
{
    const float theta = h * kPi / 180.0f;
    const float c = s / (2.0f * kPi) / 100.0f;
    // Grey lies along the diagonal of the RGB cube, hence the division by the square root of 3.
    // With h = 0, s = 100 and value = 1, l is 0.577 and c is 0.159, giving red 0.707 and green and
    // blue 0.512. With s = 0 all three equal l. The lightness comes from the argument, not from
    // the field v.
    const float l = value / std::sqrt(3.0f);
    const float sqrt6 = std::sqrt(6.0f);
    const float sqrt2 = std::sqrt(2.0f);
    auto clamp01 = [](float x) { return std::clamp(x, 0.0f, 1.0f); };
    const float r = l + 2.0f * c * std::cos(theta) / sqrt6;
    const float g = l - c * std::cos(theta) / sqrt6 + c * std::sin(theta) / sqrt2;
    const float b = l - c * std::cos(theta) / sqrt6 - c * std::sin(theta) / sqrt2;
    return {clamp01(r), clamp01(g), clamp01(b), 1.0f};
}

Json::JsonObject HSV::GetData()
{
    Json::JsonObject data;
    data.Set("h", Json::JsonValue(h));
    data.Set("s", Json::JsonValue(s));
    data.Set("v", Json::JsonValue(v));
    return data;
}

HSV* HSV::Deserialize(const Json::JsonObject* data)
{
    // Null data leaves the fields as they are. Otherwise each current value is passed as the
    // default for its key, and the keys match those GetData writes. The returned pointer is this
    // object, not a new one to own.
    if (!data) {
        return this;
    }
    Json::JsonRequest request(*data);
    h = request.OptionalFloatField("h", h);
    s = request.OptionalFloatField("s", s);
    v = request.OptionalFloatField("v", v);
    return this;
}

} // namespace Mirabon::Zovudedu::Utilities
