#include "game/foundation/drawing/GameShaders.h"

#include "platform/render/Shader.h"

namespace Mirabon::Zovudedu::Utilities {

namespace {

// Turns the texel about the grey axis by _DecalHue radians, scales its chroma by
// 1 + _DecalChroma and lifts its grey level by _DecalValue, in the same basis as
// HSV::ComputeRGB, so the palette offsets give distinguishable group colours.
constexpr const char* kHueShiftSource = R"(uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _DecalHue;
uniform float _DecalChroma;
uniform float _DecalValue;
uniform float _FactorAlpha;
void main() {
    vec4 t = texture(_MainTex, v_UV) * v_Color * _Color;
    const vec3 u = vec3(2.0, -1.0, -1.0) / sqrt(6.0);
    const vec3 w = vec3(0.0, 1.0, -1.0) / sqrt(2.0);
    float grey = (t.r + t.g + t.b) / 3.0;
    float x = dot(t.rgb, u);
    float y = dot(t.rgb, w);
    float chroma = length(vec2(x, y)) * (1.0 + _DecalChroma);
    float angle = atan(y, x + 1e-6) + _DecalHue;
    vec3 rgb = vec3(grey + _DecalValue) + chroma * (cos(angle) * u + sin(angle) * w);
    o_Color = vec4(clamp(rgb, 0.0, 1.0), t.a * _FactorAlpha);
}
)";

} // namespace

void GameShaders::RegisterAll()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    Platform::Render::ShaderDefinition hue;
    hue.name = HueShift;
    hue.fragmentSource = kHueShiftSource;
    hue.blend = Platform::Render::BlendMode::Alpha;
    hue.renderQueue = 3000;
    hue.colors["_Color"] = Platform::Core::Color::white();
    hue.floats = {{"_DecalHue", 0.0f}, {"_DecalChroma", 0.0f}, {"_DecalValue", 0.0f}, {"_FactorAlpha", 1.0f}};
    hue.textures["_MainTex"] = "white";
    Platform::Render::Shader::Register(std::move(hue));
}

} // namespace Mirabon::Zovudedu::Utilities
