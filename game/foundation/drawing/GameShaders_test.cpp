/*
 * Checks the hue-shift shader, which rotates a chroma vector, against a second shader that reaches
 * the same colours through an explicit angle. The fixture registers both under different names,
 * and Draw renders one texture through either of them over the whole 64-pixel target and returns
 * the pixels. One test compares the two outputs pixel by pixel over several shifts and tints; the
 * other checks a result that can be worked out by hand.
 */
#include "game/foundation/drawing/GameShaders.h"

#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Mirabon::Zovudedu::Utilities::GameShaders;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Gui::GUI;
using Platform::Render::Material;
using Platform::Render::Texture;

namespace {

// The hue shift written with the texel's angle about the grey axis, turned and
// taken back through cosine and sine: the shader's result must not move from it.
constexpr const char* kHueShiftByAngle = R"(uniform sampler2D _MainTex;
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

struct HueShift : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    HueShift() : GuiDrawingFixture(64)
    {
        // Must come before the Find below, which looks up the shader registered here.
        GameShaders::RegisterAll();
        // Starts from a copy of the real definition, so blending, default values and texture
        // settings are identical and a difference in the output can only come from the fragment
        // source.
        Platform::Render::ShaderDefinition byAngle =
            Platform::Render::Shader::Find(GameShaders::HueShift)->definition();
        byAngle.name = "Test/HueShiftByAngle";
        byAngle.fragmentSource = kHueShiftByAngle;
        Platform::Render::Shader::Register(std::move(byAngle));
    }

    // The four offsets as the shader takes them: hue is a turn in radians, chroma is added to a
    // factor of 1, value is added to the grey level, and alpha multiplies the opacity. {0, 0, 0,
    // 1} therefore leaves a texel as it is.
    struct Shift {
        float hue;
        float chroma;
        float value;
        float alpha;
    };
    // The texture drawn over the whole target through the shader with the shift.
    std::vector<Color32> Draw(const char* shader, const std::shared_ptr<Texture>& texture, Shift s, Color tint)
    {
        // The shaders blend with what is already on the target, so without this clear a
        // translucent texel would mix with the previous draw and the two results could not be
        // compared.
        Platform::Render::Graphics::Clear({0, 0, 0, 0});
        auto m = std::make_shared<Material>(shader);
        m->SetColor(tint);
        m->SetFloat("_DecalHue", s.hue);
        m->SetFloat("_DecalChroma", s.chroma);
        m->SetFloat("_DecalValue", s.value);
        m->SetFloat("_FactorAlpha", s.alpha);
        GUI::DrawTexture({0, 0, 64, 64}, texture, {0, 0, 1, 1}, 0, 0, 0, 0, Color::white(), m);
        return target->ReadAll();
    }
};

TEST_F(HueShift, TurningTheChromaVectorGivesTheColoursOfTurningItsAngle)
{
    // Greys, primaries, mixtures and translucent texels, one per 8 x 8 block.
    auto texture = Texture::Create(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The products wrap at 256 to spread the colours over the range. Column 7 gets alpha
            // 96, so each row also has a translucent texel.
            texture->SetPixel32(x, y,
                                {static_cast<unsigned char>((37 * x + 11 * y) % 256),
                                 static_cast<unsigned char>((91 * y + 5 * x * x) % 256),
                                 static_cast<unsigned char>((53 * x * y + 17) % 256),
                                 static_cast<unsigned char>(x == 7 ? 96 : 255)});
        }
    }
    // Grey and black have no chroma, so their angle is undefined: the reference relies on its 1e-6
    // term there, while the rotation just turns a zero vector. Pure red lies on the axis where the
    // angle is 0.
    texture->SetPixel32(0, 0, {128, 128, 128, 255});
    texture->SetPixel32(1, 0, {255, 0, 0, 255});
    texture->SetPixel32(2, 0, {0, 0, 0, 255});
    texture->Apply();
    // The shifts are the identity, a plain turn, a backward turn with all offsets in use, about
    // half a turn with the chroma halved, and a chroma factor of 2.5 at half opacity, which pushes
    // saturated texels into the clamp. Each runs with and without a tint.
    for (const Shift s : {Shift{0, 0, 0, 1}, Shift{2.1f, 0, 0, 1}, Shift{-1.3f, 0.4f, 0.05f, 0.8f},
                          Shift{3.14159f, -0.5f, -0.1f, 1}, Shift{0.7f, 1.5f, 0.2f, 0.5f}}) {
        for (const Color tint : {Color::white(), Color(0.8f, 0.5f, 1.0f, 0.9f)}) {
            const auto want = Draw("Test/HueShiftByAngle", texture, s, tint);
            const auto got = Draw(GameShaders::HueShift, texture, s, tint);
            // The loop below indexes both vectors by the size of one, so unequal sizes must end
            // the test here.
            ASSERT_EQ(got.size(), want.size());
            int off = 0;
            for (size_t i = 0; i < got.size(); ++i) {
                // off goes up only for a pixel more than 1 level away, and only the first three
                // are printed, so a broken shader does not flood the log with up to 4096 messages
                // per draw. The total is checked after the loop.
                if (!Platform::Testing::ColourNear(got[i], want[i], 1) && ++off <= 3) {
                    ADD_FAILURE() << "hue " << s.hue << " chroma " << s.chroma << " at " << i % 64 << ", " << i / 64
                                  << ": " << Platform::Testing::ColourNear(got[i], want[i], 1).message();
                }
            }
            EXPECT_EQ(off, 0) << "hue " << s.hue;
        }
    }
}

TEST_F(HueShift, AThirdOfATurnMakesRedGreen)
{
    auto red = Texture::Create(1, 1);
    red->SetPixel32(0, 0, {255, 0, 0, 255});
    red->Apply();
    // 2.0943951 is a third of a full turn in radians. Red has grey 1/3 and chroma (0.816, 0),
    // which turns to (-0.408, 0.707). That gives red 1/3 - 1/3 = 0, green 1/3 + 1/6 + 1/2 = 1 and
    // blue 1/3 + 1/6 - 1/2 = 0.
    const auto got = Draw(GameShaders::HueShift, red, {2.0943951f, 0, 0, 1}, Color::white());
    // A pixel near the middle, row 32 and column 32; the single texel covers the whole target.
    EXPECT_TRUE(Platform::Testing::ColourNear(got[32 * 64 + 32], {0, 255, 0, 255}, 2));
}

} // namespace
