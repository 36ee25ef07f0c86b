// A sample board in the character, coin, door and painter looks, read back in
// pixels.
#include "game/testing/SampleBoard.h"

#include "game/elements/skins/porte/SkinPorteBackGround.h"

#include "platform/testing/PixelColour.h"

#include <map>

namespace {

using namespace Mirabon::Zovudedu::Testing;
using Platform::Testing::Hex;
using Platform::Testing::RgbNear;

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
        if (look == "Rastell") {
            // The painter's white ribbon in each state's colour: built, target, completed.
            ExpectBranchesAndLength(look, p, Hex("#3c9beb"), Hex("#ffffff"), Hex("#86c114"));
        } else {
            ExpectBranchesAndLength(look, p);
        }
        EXPECT_TRUE(RgbNear(p.angle, AngleFill(p), kAngleFillTolerance)) << Dump(look, "angle", p.angle);
        EXPECT_TRUE(RgbNear(p.empty, {0, 0, 0, 255}, 0)) << look << " empty board: the meshes' black";
        shown.emplace(look, p);
    }

    // The backdrops' flat fills, within 4 per channel for the scaling: "Skin/Vorrel/Fond/fond",
    // the door's cover "Skin/Porte/cache" and the painter's paper "Skin/Rastell/Fond/fond".
    const Picture& vorrel = shown.at("Vorrel");
    EXPECT_TRUE(RgbNear(vorrel.sky, Hex("#d9ead3"), 4)) << "Vorrel backdrop";
    EXPECT_GT(Distance(vorrel.point, vorrel.sky), 60) << Dump("Vorrel", "character head", vorrel.point);
    const Picture& tobrin = shown.at("Tobrin");
    EXPECT_EQ(tobrin.sky, vorrel.sky) << "the coin look has the character look's backdrop";
    EXPECT_GT(Distance(tobrin.point, tobrin.sky), 60) << Dump("Tobrin", "full-size point", tobrin.point);
    const Picture& porte = shown.at("Porte");
    EXPECT_TRUE(RgbNear(porte.sky, Hex("#1a1033"), 4)) << "Porte door cover";
    EXPECT_EQ(porte.point, porte.sky) << "the cover lies over the elements at its edges";
    const Picture& rastell = shown.at("Rastell");
    EXPECT_TRUE(RgbNear(rastell.sky, Hex("#f3ecd9"), 4)) << "Rastell paper";
    EXPECT_TRUE(RgbNear(rastell.point, Hex("#3c9beb"), 4)) << "Rastell built point, \"PointConstruit\"";
    EXPECT_GT(Distance(rastell.segment, vorrel.segment), 60) << "a flat ribbon, not a branch";
}

} // namespace
