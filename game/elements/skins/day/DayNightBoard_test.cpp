// A sample board in the day and the night look, read back in pixels.
#include "game/testing/SampleBoard.h"

#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <algorithm>

namespace {

using namespace Mirabon::Zovudedu::Testing;

struct DayNightBoard : SampleBoardFixture {
    Picture Show(LevelController::InputMode mode)
    {
        return SampleBoardFixture::Show([mode](LevelController& level) { level.SetInputMode(mode); },
                                        "ZOV_DAYNIGHT_PICTURES",
                                        mode == LevelController::InputMode::Rule ? "day" : "night");
    }
};

TEST_F(DayNightBoard, EveryElementKindIsDrawnInBothLooksAndTheLooksDiffer)
{
    const Picture day = Show(LevelController::InputMode::Rule);
    EXPECT_EQ(SkinManager::Instance().GetStyle(), "Day");
    const Picture night = Show(LevelController::InputMode::Combo);
    EXPECT_EQ(SkinManager::Instance().GetStyle(), "Night");

    const auto dump = [](const char* what, Color32 c) {
        return testing::Message() << what << " " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    };
    using Platform::Testing::Hex;
    using Platform::Testing::RgbNear;
    // The sky: the flat fills of "Skin/Night/fondJour" and "Skin/Night/fondNuit", a light
    // blue day and a dark blue night (within 4 per channel, for the scaling).
    EXPECT_TRUE(RgbNear(day.sky, Hex("#8fd3f4"), 4)) << "day sky";
    EXPECT_TRUE(RgbNear(night.sky, Hex("#14204a"), 4)) << "night sky";

    // Night lines take the theme's faint shared material, (1, 1, 1, 0.25), over the
    // black picture; the day branch is opaque.
    ExpectBranchesAndLength("day", day);
    ExpectBranchesAndLength(
        "night", night, Platform::Testing::Over({kLeafyBranch.r, kLeafyBranch.g, kLeafyBranch.b, 64}, {0, 0, 0, 255}));
    for (const Picture* p : {&day, &night}) {
        const char* look = p == &day ? "day" : "night";
        EXPECT_GT(Distance(p->point, p->sky), 60) << look << dump(" point", p->point);
        EXPECT_TRUE(RgbNear(p->angle, AngleFill(*p), kAngleFillTolerance)) << look << dump(" angle", p->angle);
        EXPECT_TRUE(RgbNear(p->empty, {0, 0, 0, 255}, 0)) << look << " off the elements: the meshes' black";
    }
    // A night point is its texture, untinted: the centre of "Skin/Night/pointNuit"
    // (within 12 per channel, for the filtering of a 32-texel picture drawn 8 pixels wide).
    const auto nightPoint = Platform::Render::Texture::Load("Skin/Night/pointNuit");
    ASSERT_TRUE(nightPoint);
    EXPECT_TRUE(Platform::Testing::ColourNear(
        night.point, nightPoint->GetPixel32(nightPoint->width() / 2, nightPoint->height() / 2), 12));
    // A day point is a character head, a night point a pale dot.
    EXPECT_GT(Distance(day.point, night.point), 60) << dump("day", day.point) << dump(" night", night.point);
}

} // namespace
