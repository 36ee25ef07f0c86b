/*
 * Tests materials at three levels: parameter fallback and copying on plain objects, lookup by
 * resource path through the registry and a test asset folder, and real drawing into a small render
 * target. The lookup test swaps the global resource roots and empties the registry, and the
 * drawing test changes the active render target, so both put that shared state back at the end.
 */
#include "platform/render/Material.h"

#include "platform/core/FreedMemory.h"
#include "platform/engine/Resources.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Vertex.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace Platform::Render;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Engine::Resources;

namespace {

// Covers the three sources of a value in turn: set on the material, default of its shader, and the
// fixed fallback when no shader has the name.
TEST(Materials, UnsetParametersReadAsTheShadersDefaults)
{
    Material line("Particles/Additive");
    EXPECT_EQ(line.GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(line.renderQueue(), 3000);
    line.SetColor("_TintColor", Color::red());
    EXPECT_EQ(line.GetColor("_TintColor"), Color::red());

    Material flat("Flat/Color");
    EXPECT_EQ(flat.color(), Color::white());
    EXPECT_EQ(flat.renderQueue(), 2000);
    flat.SetRenderQueue(3002);
    EXPECT_EQ(flat.renderQueue(), 3002);

    // With no shader to ask, the colour falls back to white and the float to 0.
    Material unknown("No/Such/Shader");
    EXPECT_EQ(unknown.shader(), nullptr);
    EXPECT_EQ(unknown.GetColor("_Color"), Color::white());
    EXPECT_EQ(unknown.GetFloat("_X"), 0.0f);
}

// Registers nothing itself, so the names must already be known to Shader::Find.
TEST(Materials, TheFirstShadersAreRegisteredUnderTheirNames)
{
    for (const char* name :
         {"Flat/Color", "Anims/Shader/ActionShowTextureBlend", "Unlit/Transparent", "Particles/Additive"}) {
        EXPECT_NE(Shader::Find(name), nullptr) << name;
    }
    EXPECT_EQ(Shader::Find("Anims/Shader/ActionShowTextureBlend")->blend(), BlendMode::Alpha);
    EXPECT_EQ(Shader::Find("Particles/Additive")->blend(), BlendMode::Additive);
}

// Only the copy is changed after Instantiate. Blue surviving in the original shows the colour maps
// are separate, and _Width reading 2 from the copy shows the values came along.
TEST(Materials, InstantiateGivesAnIndependentCopy)
{
    auto shared = std::make_shared<Material>("Flat/Color");
    shared->SetColor(Color::blue());
    shared->SetFloat("_Width", 2.0f);
    auto copy = shared->Instantiate();
    copy->SetColor(Color::green());
    EXPECT_EQ(shared->color(), Color::blue());
    EXPECT_EQ(copy->color(), Color::green());
    EXPECT_EQ(copy->GetFloat("_Width"), 2.0f);
    EXPECT_EQ(copy->shaderName(), "Flat/Color");
}

TEST(Materials, FoundByResourcePathFromCodeOrAsset)
{
    const auto saved = Resources::Roots();
    auto roots = saved;
    // The test folder goes first in the list, ahead of the saved roots.
    roots.insert(roots.begin(), std::string(std::getenv("ZOVUDEDU_TESTDATA")) + "/testdata");
    Resources::SetRoots(roots);
    // Starts from an empty registry so the first Find has to read the asset.
    Material::ClearRegistry();
    Platform::Testing::LogCapture log;

    auto red = Material::Find("Test/RedFlat");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->shaderName(), "Flat/Color");
    EXPECT_EQ(red->color(), Color::red());
    // Flat/Color itself has queue 2000, so 2500 can only come from the asset.
    EXPECT_EQ(red->renderQueue(), 2500);
    EXPECT_EQ(Material::Find("Test/RedFlat"), red) << "shared, found once";

    // Compares pointers: Find must hand back the very object that was registered.
    auto registered = std::make_shared<Material>("Unlit/Transparent");
    Material::Register("Std/Shader/ColorShadMat", registered);
    EXPECT_EQ(Material::Find("Std/Shader/ColorShadMat"), registered);

    EXPECT_EQ(Material::Find("Test/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Material Test/Broken is not a material description"));
    EXPECT_EQ(Material::Find("Test/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Material not found: Test/Missing"));

    Material::ClearRegistry();
    Resources::SetRoots(saved);
}

// The driver's compiler tables go when freed memory goes back: shaders linked
// before still draw, and one first used after is compiled as any other.
TEST(Materials, ShadersDrawBeforeAndAfterTheCompilerLetsGoOfItsTables)
{
    // The shader ignores textures and outputs green times the vertex colour, so its pixels can't
    // be confused with the red and blue fills of Flat/Color.
    ShaderDefinition green;
    green.name = "Test/AfterRelease";
    green.fragmentSource = "void main() { o_Color = vec4(0.0, 1.0, 0.0, 1.0) * v_Color; }\n";
    Shader::Register(green);
    const auto target = RenderTexture::Create(2, 2);
    RenderTexture::SetActive(target);
    // Draws two triangles from -1 to 1 with an identity matrix, which covers the whole 2x2 target,
    // so any pixel can be sampled. The tint travels as vertex colour.
    const auto fill = [](const char* shader, Color tint) {
        const Material m(shader);
        const std::vector<Vertex> quad = {
            {{-1, -1, 0}, {0, 0}, tint}, {{1, -1, 0}, {1, 0}, tint}, {{1, 1, 0}, {1, 1}, tint},
            {{-1, -1, 0}, {0, 0}, tint}, {{1, 1, 0}, {1, 1}, tint},  {{-1, 1, 0}, {0, 1}, tint},
        };
        Graphics::DrawTriangles(quad, Matrix4::identity(), m);
    };
    fill("Flat/Color", Color::red());
    EXPECT_EQ(target->GetPixel32(1, 1), (Color32{255, 0, 0, 255})) << "compiled before";

    Platform::Core::ReturnFreedMemory();
    // Uses another colour than the first fill, so a draw that did nothing would leave red behind
    // and fail.
    fill("Flat/Color", Color::blue());
    EXPECT_EQ(target->GetPixel32(0, 0), (Color32{0, 0, 255, 255})) << "linked before, drawn after";
    fill("Test/AfterRelease", Color::white());
    EXPECT_EQ(target->GetPixel32(1, 0), (Color32{0, 255, 0, 255})) << "compiled after";
    Platform::Core::ReturnFreedMemory();
    // Alpha 0 is what differs from the previous fill: the pixel goes from (0, 255, 0, 255) to (0,
    // 255, 0, 0), which proves this draw reached the target.
    fill("Test/AfterRelease", Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(target->GetPixel32(0, 1), (Color32{0, 255, 0, 0})) << "compiled after, drawn after the next release";
    RenderTexture::SetActive(nullptr);
}

} // namespace
