// A sample board in the character, coin, door and painter looks, read back in
// pixels.
#include "game/testing/SampleBoard.h"

#include "game/elements/skins/porte/SkinPorteBackGround.h"

#include <map>

namespace {

using namespace Mirabon::Zovudedu::Testing;

struct ThemesBoard : SampleBoardFixture {
    Picture Show(const std::string& look)
    {
        // The door's cover is shown closed (set after the fixture's reset of the game's state).
        return SampleBoardFixture::Show(
            [&](LevelController&) {
                Mirabon::Zovudedu::Skins::Porte::SkinPorteBackGround::m_Opacite = 1.0f;
                SkinManager::Instance().SetStyle(look);
            },
            "ZOV_THEME_PICTURES", look);
    }
};

testing::Message Dump(const std::string& look, const char* what, Color32 c)
{
    return testing::Message() << look << " " << what << " " << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

TEST_F(ThemesBoard, EveryElementKindIsDrawnInEachLook)
{
    std::map<std::string, Picture> shown;
    for (const std::string look : {"Vorrel", "Tobrin", "Porte", "Rastell"}) {
        const Picture p = Show(look);
        EXPECT_EQ(SkinManager::Instance().GetStyle(), look);
        for (const auto& [what, c] : std::vector<std::pair<const char*, Color32>>{
                 {"segment", p.segment}, {"line", p.line}, {"circle", p.circle}, {"length", p.length},
                 {"angle", p.angle}}) {
            EXPECT_GT(Sum(c), 30) << Dump(look, what, c);
        }
        EXPECT_EQ(Sum(p.empty), 0) << Dump(look, "empty board", p.empty);
        shown.emplace(look, p);
    }

    const Picture& vorrel = shown.at("Vorrel");
    EXPECT_GT(Distance(vorrel.point, vorrel.sky), 60) << Dump("Vorrel", "character head", vorrel.point);
    const Picture& tobrin = shown.at("Tobrin");
    EXPECT_EQ(tobrin.sky, vorrel.sky) << "the coin look has the character look's backdrop";
    EXPECT_GT(Distance(tobrin.point, tobrin.sky), 60) << Dump("Tobrin", "full-size point", tobrin.point);
    const Picture& porte = shown.at("Porte");
    EXPECT_LT(Sum(porte.sky), 120) << Dump("Porte", "door cover", porte.sky);
    EXPECT_EQ(porte.point, porte.sky) << "the cover lies over the elements at its edges";
    const Picture& rastell = shown.at("Rastell");
    EXPECT_GT(rastell.sky.r, 230) << Dump("Rastell", "paper", rastell.sky);
    EXPECT_NEAR(rastell.point.r, 60, 4) << Dump("Rastell", "built point", rastell.point);
    EXPECT_NEAR(rastell.point.g, 155, 4);
    EXPECT_NEAR(rastell.point.b, 235, 4);
    EXPECT_GT(Distance(rastell.segment, vorrel.segment), 60) << "a flat ribbon, not a branch";
}

} // namespace
