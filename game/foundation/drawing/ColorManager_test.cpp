/*
 * Checks the palette, the HSV type and the atlas animation of a material line against numbers
 * worked out by hand. The palette tests call Init themselves, since the tables are static and
 * start empty. The atlas test replaces the global clock and has to put it back when done.
 */
#include "game/foundation/drawing/ColorManager.h"

#include "game/foundation/drawing/MaterialManager.h"
#include "game/foundation/json/Json.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"

#include <gtest/gtest.h>

using namespace Mirabon::Zovudedu::Utilities;
using E = ColorManager::ColorEnumHSV;

namespace {
// Compares the channels with a small tolerance because they come from float colour maths; alpha
// must be exactly 1.
void ExpectColor(Platform::Core::Color c, float r, float g, float b)
{
    EXPECT_NEAR(c.r, r, 1e-4f);
    EXPECT_NEAR(c.g, g, 1e-4f);
    EXPECT_NEAR(c.b, b, 1e-4f);
    EXPECT_EQ(c.a, 1.0f);
}
} // namespace

TEST(ColorManager, GroupColoursAreMutedTintsAroundGrey)
{
    ColorManager::Init();
    ExpectColor(ColorManager::GetColorFromGroup(-1), 0.4619f, 0.4619f, 0.4619f);
    // 10 % 10 is 0, so group 10 gets the same beige as group -1.
    ExpectColor(ColorManager::GetColorFromGroup(10), 0.4619f, 0.4619f, 0.4619f);
    ExpectColor(ColorManager::GetColorFromGroup(1), 0.5113f, 0.4172f, 0.4571f);
    ExpectColor(ColorManager::GetColorFromGroup(6), 0.4281f, 0.4956f, 0.4619f);
    EXPECT_EQ(ColorManager::GetColorEnumFromGroup(23), E::sable);
    EXPECT_EQ(ColorManager::GetHSVFromGroup(23), HSV(15, 70, -25));
    // A negative group other than -1 keeps its sign and has no palette entry.
    EXPECT_EQ(ColorManager::GetColorHSV(ColorManager::GetColorEnumFromGroup(-3)), HSV(0, 0, 0));
}

TEST(ColorManager, EveryPaletteEntryHasItsOwnHueMaterial)
{
    ColorManager::Init();
    auto rouge = ColorManager::GetMaterial(E::rouge);
    ASSERT_NE(rouge, nullptr);
    // The material stores hue in radians: -25 degrees is about -0.436.
    EXPECT_NEAR(rouge->GetFloat("_DecalHue"), -25.0f * 3.14159265f / 180.0f, 1e-5f);
    // Saturation is divided by 2 pi and then by 100, so 42 becomes about 0.0668.
    EXPECT_NEAR(rouge->GetFloat("_DecalChroma"), 42.0f / (2.0f * 3.14159265f) / 100.0f, 1e-6f);
    EXPECT_NEAR(rouge->GetFloat("_DecalValue"), 0.09f, 1e-6f);
    // Undefined has the same offsets as beige but a material object of its own, so changing one
    // leaves the other alone.
    EXPECT_NE(ColorManager::GetMaterial(E::Undefined), ColorManager::GetMaterial(E::beige));
    EXPECT_EQ(ColorManager::GetMaterial(E::NbColors), ColorManager::GetMaterial(E::beige));
    // Holding the old material keeps its address in use, so the comparison after the second Init
    // can't match by reuse of memory.
    auto before = ColorManager::GetMaterial(E::vert);
    ColorManager::Init();
    EXPECT_NE(ColorManager::GetMaterial(E::vert), before) << "each Init makes new materials";
    // A group reaches its palette entry's material.
    EXPECT_EQ(ColorManager::GetMaterialFromGroup(23), ColorManager::GetMaterial(E::sable));
    EXPECT_EQ(ColorManager::GetMaterialFromGroup(1), ColorManager::GetMaterial(ColorManager::GetColorEnumFromGroup(1)));
    EXPECT_NE(ColorManager::GetMaterialFromGroup(1), ColorManager::GetMaterialFromGroup(6));
}

TEST(HSV, PhotoshopUnitsBecomeTheShadersUnits)
{
    const HSV c = HSV::CreateFromPhotoShop(180.0f, 42.0f, 9.0f);
    EXPECT_NEAR(c.h, 3.14159265f, 1e-5f);
    // This conversion adds 1 to the scaled saturation, unlike the chroma of the palette materials:
    // 42 gives about 1.0668.
    EXPECT_NEAR(c.s, 42.0f / (2.0f * 3.14159265f) / 100.0f + 1.0f, 1e-6f);
    EXPECT_NEAR(c.v, 0.09f, 1e-6f);
}

TEST(HSV, JsonFillsTheReceiverAndEqualityIgnoresValue)
{
    HSV colour(1, 2, 3);
    // Only h is present, so s and v must keep the values the receiver already had.
    auto parsed = Mirabon::Zovudedu::Json::Json::Deserialize("{\"h\": 10}");
    HSV* same = colour.Deserialize(parsed.AsObject());
    EXPECT_EQ(same, &colour);
    EXPECT_EQ(colour.h, 10.0f);
    EXPECT_EQ(colour.s, 2.0f);
    EXPECT_EQ(colour.v, 3.0f);
    // Only h and s take part in equality; the values 3 and 99 make no difference.
    EXPECT_EQ(HSV(1, 2, 3), HSV(1, 2, 99));
    EXPECT_FALSE(HSV(1, 2, 3) == HSV(1, 5, 3));
    const auto text = HSV(15, 70, -25).Serialize();
    ASSERT_TRUE(text.has_value());
    HSV back;
    back.Deserialize(Mirabon::Zovudedu::Json::Json::Deserialize(*text).AsObject());
    // The value is compared directly, because == would not notice if the round trip lost it.
    EXPECT_EQ(back.v, -25.0f);
}

TEST(MaterialManager, AtlasRowRunsUpAndBack)
{
    auto m = std::make_shared<Platform::Render::Material>();
    MaterialManager::MatLine line(m);
    // The constructor already writes this property, before any Update.
    EXPECT_EQ(m->GetFloat("_PourcentHidden"), 100.0f);
    line.nbAtlasLine = 5; // rows 0..4 and back
    line.atlasSpeed = 1.0f;
    // With five rows a full cycle takes 2 * (5 - 1) = 8 steps. At one row per second, time 5 is
    // one step back from row 4, hence 3, and time 8 is row 0 again.
    const float times[] = {0.0f, 1.0f, 4.0f, 5.0f, 8.0f, 9.0f};
    const float rows[] = {0, 1, 4, 3, 0, 1};
    for (int i = 0; i < 6; ++i) {
        Platform::Core::Time::SetForTesting(times[i], 0.0);
        line.Update();
        EXPECT_EQ(line.atlasLineOffset, rows[i]) << "t=" << times[i];
    }
    EXPECT_EQ(m->GetFloat("_UVDivider"), 5.0f);
    // With a single row there is nowhere to run, and the offset must stay 0 at any time.
    line.nbAtlasLine = 1;
    line.Update();
    EXPECT_EQ(line.atlasLineOffset, 0.0f);
    // Gives the real clock back, so the pinned time doesn't leak into later tests.
    Platform::Core::Time::Reset();
}
