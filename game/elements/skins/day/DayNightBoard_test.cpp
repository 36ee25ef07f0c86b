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
    // The sky: a light blue day, a dark blue night.
    EXPECT_GT(day.sky.b, 200) << dump("day sky", day.sky);
    EXPECT_GT(Sum(day.sky), 450) << dump("day sky", day.sky);
    EXPECT_LT(Sum(night.sky), 200) << dump("night sky", night.sky);
    EXPECT_GT(night.sky.b, night.sky.r) << dump("night sky", night.sky);

    for (const Picture* p : {&day, &night}) {
        const char* look = p == &day ? "day" : "night";
        EXPECT_GT(Distance(p->point, p->sky), 60) << look << dump(" point", p->point);
        EXPECT_GT(Sum(p->segment), 30) << look << dump(" segment", p->segment);
        EXPECT_GT(Sum(p->line), 30) << look << dump(" line", p->line);
        EXPECT_GT(Sum(p->circle), 30) << look << dump(" circle", p->circle);
        EXPECT_GT(Sum(p->length), 30) << look << dump(" length", p->length);
        EXPECT_GT(Sum(p->angle), 30) << look << dump(" angle", p->angle);
        EXPECT_EQ(Sum(p->empty), 0) << look << dump(" off the elements", p->empty);
    }
    // Night lines take the theme's faint shared material; the day branch is opaque.
    EXPECT_GT(Sum(day.segment), Sum(night.segment) + 60) << dump("day", day.segment) << dump(" night", night.segment);
    // The shared material of constructed night lines has the colour (1, 1, 1, 0.25): over
    // the black picture no channel passes a quarter of full (64, within 8).
    EXPECT_LE(std::max({night.segment.r, night.segment.g, night.segment.b}), 64 + 8) << dump("night", night.segment);
    // A night point is its texture, untinted: the centre of "Skin/Night/pointNuit"
    // (within 12 per channel, for the filtering of a 32-texel picture drawn 8 pixels wide).
    const auto nightPoint = Platform::Render::Texture::Load("Skin/Night/pointNuit");
    ASSERT_TRUE(nightPoint);
    EXPECT_TRUE(Platform::Testing::ColourNear(night.point, nightPoint->GetPixel32(nightPoint->width() / 2, nightPoint->height() / 2), 12));
    // A day point is a character head, a night point a pale dot.
    EXPECT_GT(Distance(day.point, night.point), 60) << dump("day", day.point) << dump(" night", night.point);
}

} // namespace
