#include "game/foundation/drawing/GameShaders.h"

#include "platform/render/Shader.h"

namespace Mirabon::Zovudedu::Utilities {

namespace {

// Turns the texel about the grey axis by _DecalHue radians, scales its chroma by
// 1 + _DecalChroma and lifts its grey level by _DecalValue, in the same basis as
// HSV::ComputeRGB, so the palette offsets give distinguishable group colours. The
// turn is a rotation of the chroma vector (x, y): no angle of the texel is taken,
// which a software rasteriser pays dearly for at every pixel.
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
    vec2 xy = vec2(dot(t.rgb, u), dot(t.rgb, w)) * (1.0 + _DecalChroma);
    float c = cos(_DecalHue);
    float s = sin(_DecalHue);
    vec3 rgb = vec3(grey + _DecalValue) + (xy.x * c - xy.y * s) * u + (xy.x * s + xy.y * c) * w;
    o_Color = vec4(clamp(rgb, 0.0, 1.0), t.a * _FactorAlpha);
}
)";

// _UVDivider rows of the texture are stacked across the ribbon; _UVOffset picks
// one. Along the ribbon, the first texture span (clamped at 1) is revealed up to
// _PourcentHidden percent: with _InvertThreshold -1 from the start, with +1 from
// the far end; 100 shows the whole ribbon either way. _EmisColor lifts the texel.
constexpr const char* kLineSource = R"(uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmisColor;
uniform float _PourcentHidden;
uniform float _InvertThreshold;
uniform float _UVDivider;
uniform float _UVOffset;
void main() {
    float along = clamp(v_UV.x, 0.0, 1.0) * 100.0;
    if (_InvertThreshold < 0.0 ? along > _PourcentHidden : along < 100.0 - _PourcentHidden) discard;
    float rows = max(_UVDivider, 1.0);
    vec2 uv = vec2(v_UV.x, (clamp(v_UV.y, 0.0, 1.0) * 0.999 + _UVOffset) / rows);
    vec4 t = texture(_MainTex, uv);
    vec4 c = t * v_Color * _Color;
    c.rgb = clamp(c.rgb + t.rgb * _EmisColor.rgb * 0.25, 0.0, 1.0);
    o_Color = c;
}
)";

// The zone's texture coordinates are (0, 0) at the apex and (1, 0), (0, 1) at
// the far corners, so u + v measures the way out from the apex.
constexpr const char* kZoneSource = R"(uniform vec4 _Color;
uniform float _Treshold;
uniform float _Alpha;
void main() {
    float d = v_UV.x + v_UV.y;
    float reach = max(_Treshold, 1e-4);
    float a = (1.0 - smoothstep(reach * 0.5, reach, d)) * (1.0 - 0.5 * d / reach);
    o_Color = vec4(_Color.rgb, _Color.a * _Alpha * clamp(a, 0.0, 1.0));
}
)";

constexpr const char* kIconTintSource = R"(uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
void main() {
    float a = texture(_MainTex, v_UV).a * v_Color.a * _Color.a * clamp(_Alpha, 0.0, 1.0);
    o_Color = vec4(_Color.rgb * v_Color.rgb, a);
}
)";

// A lightning beam: the sheet's frame tinted by _Color, faded by _Alpha.
constexpr const char* kLightningSource = R"(uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
void main() {
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color;
    o_Color = vec4(c.rgb, c.a * _Alpha);
}
)";

// The band between two parallel lines: u runs along the lines, v across. The
// band shows up to _DecalUV along, at _Treshold times _Treshold2 of its colour's
// opacity, strongest along the two lines.
constexpr const char* kParallelSource = R"(uniform vec4 _Color;
uniform float _Treshold;
uniform float _Treshold2;
uniform float _DecalUV;
void main() {
    if (v_UV.x > _DecalUV) discard;
    float across = abs(v_UV.y * 2.0 - 1.0);
    o_Color = vec4(_Color.rgb, _Color.a * clamp(_Treshold * _Treshold2 * (0.5 + across), 0.0, 1.0));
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
    hue.alphaFromMainTexture = true;
    Platform::Render::Shader::Register(std::move(hue));

    Platform::Render::ShaderDefinition line;
    line.name = Line;
    line.fragmentSource = kLineSource;
    line.blend = Platform::Render::BlendMode::Alpha;
    line.renderQueue = 3000;
    line.colors["_Color"] = Platform::Core::Color::white();
    line.colors["_EmisColor"] = Platform::Core::Color(0.0f, 0.0f, 0.0f, 0.0f);
    line.floats = {{"_PourcentHidden", 100.0f}, {"_InvertThreshold", -1.0f}, {"_UVDivider", 1.0f}, {"_UVOffset", 0.0f}};
    line.textures["_MainTex"] = "white";
    Platform::Render::Shader::Register(std::move(line));

    Platform::Render::ShaderDefinition zone;
    zone.name = Zone;
    zone.fragmentSource = kZoneSource;
    zone.blend = Platform::Render::BlendMode::Alpha;
    zone.renderQueue = 3000;
    zone.colors["_Color"] = Platform::Core::Color::white();
    zone.floats = {{"_Treshold", 0.0f}, {"_Alpha", 0.6f}};
    Platform::Render::Shader::Register(std::move(zone));

    Platform::Render::ShaderDefinition tint;
    tint.name = IconTint;
    tint.fragmentSource = kIconTintSource;
    tint.blend = Platform::Render::BlendMode::Alpha;
    tint.renderQueue = 3000;
    tint.colors["_Color"] = Platform::Core::Color::white();
    tint.floats = {{"_Alpha", 0.0f}};
    tint.textures["_MainTex"] = "white";
    tint.alphaFromMainTexture = true;
    Platform::Render::Shader::Register(std::move(tint));

    Platform::Render::ShaderDefinition lightning;
    lightning.name = Lightning;
    lightning.fragmentSource = kLightningSource;
    lightning.blend = Platform::Render::BlendMode::Alpha;
    lightning.renderQueue = 3000;
    lightning.colors["_Color"] = Platform::Core::Color::white();
    lightning.floats = {{"_Alpha", 1.0f}};
    lightning.textures["_MainTex"] = "white";
    lightning.alphaFromMainTexture = true;
    Platform::Render::Shader::Register(std::move(lightning));

    Platform::Render::ShaderDefinition band;
    band.name = Parallel;
    band.fragmentSource = kParallelSource;
    band.blend = Platform::Render::BlendMode::Alpha;
    band.renderQueue = 3000;
    band.colors["_Color"] = Platform::Core::Color::white();
    band.floats = {{"_Treshold", 0.0f}, {"_Treshold2", 1.0f}, {"_DecalUV", 0.0f}};
    Platform::Render::Shader::Register(std::move(band));
}

} // namespace Mirabon::Zovudedu::Utilities
