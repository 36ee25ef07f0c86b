#include "platform/render/Material.h"

#include "platform/engine/Resources.h"
#include "platform/render/Shader.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Platform::Render;
using Platform::Core::Color;
using Platform::Engine::Resources;

namespace {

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

    Material unknown("No/Such/Shader");
    EXPECT_EQ(unknown.shader(), nullptr);
    EXPECT_EQ(unknown.GetColor("_Color"), Color::white());
    EXPECT_EQ(unknown.GetFloat("_X"), 0.0f);
}

TEST(Materials, TheFirstShadersAreRegisteredUnderTheirNames)
{
    for (const char* name :
         {"Flat/Color", "Anims/Shader/ActionShowTextureBlend", "Unlit/Transparent", "Particles/Additive"}) {
        EXPECT_NE(Shader::Find(name), nullptr) << name;
    }
    EXPECT_EQ(Shader::Find("Anims/Shader/ActionShowTextureBlend")->blend(), BlendMode::Alpha);
    EXPECT_EQ(Shader::Find("Particles/Additive")->blend(), BlendMode::Additive);
}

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
    roots.insert(roots.begin(), std::string(std::getenv("ZOVUDEDU_TESTDATA")) + "/testdata");
    Resources::SetRoots(roots);
    Material::ClearRegistry();
    Platform::Testing::LogCapture log;

    auto red = Material::Find("Test/RedFlat");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->shaderName(), "Flat/Color");
    EXPECT_EQ(red->color(), Color::red());
    EXPECT_EQ(red->renderQueue(), 2500);
    EXPECT_EQ(Material::Find("Test/RedFlat"), red) << "shared, found once";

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

} // namespace
