// The game binary leaving its play scene by the back key (scripted input): the
// loading shield grows over the board, the loading scene loads the next scene
// behind it, and the shield shrinks away over that scene. Screenshots before,
// during and after the change are probed for the shield's colour.

#include "app/GameBinaryRun.h"

#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

using AppTesting::GameRun;
using AppTesting::RunGame;

// A fresh folder named after the running test.
std::filesystem::path FreshFolder()
{
    EXPECT_NE(std::getenv("ZOVUDEDU_DATA_DIR"), nullptr);
    return AppTesting::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The flat middle of the shield's picture (scripts/generate-loading-pictures).
constexpr Platform::Core::Color32 ShieldFill{244, 162, 89, 255};
// One flat fill, magnified with linear filtering: only rounding moves it.
constexpr int Tolerance = 3;

// The middle of the 1024 x 768 window and four points 20 pixels from it: the
// shield grows from the middle, and from its first grown frame on it covers them.
// The ring of the world map's open level icon.
constexpr Platform::Core::Color32 MapIconOpen{245, 181, 46, 255};

constexpr std::array<std::array<int, 2>, 5> Probes{{{512, 384}, {492, 384}, {532, 384}, {512, 364}, {512, 404}}};

TEST(SceneChangeShield, TheBackKeyLeavesThePlaySceneBehindTheLoadingShield)
{
    const std::filesystem::path folder = FreshFolder();
    constexpr int backFrame = 40;
    const auto script = folder / "back.txt";
    // Back lands on the map, which a player who never won the first level meets on
    // its intro cut-scene: a tap on the cut-scene's skip button, once the change is
    // over, opens it.
    constexpr int skipFrame = backFrame + 150;
    std::ofstream(script) << backFrame << " key Escape\n"
                          << skipFrame << " down 921 714\n"
                          << skipFrame + 2 << " up 921 714\n";

    // A frame's game time is between 1/30 s (the paced rate) and 1/3 s (the
    // bound on one frame). Two frames after the key the shield has grown for at
    // least 1/15 s of its 0.5 s and its fade-in has not ended before this frame:
    // the loading scene, and with it the shrinking, comes later.
    struct Case {
        const char* when;
        int frames;
        bool shield;
    };
    const Case cases[] = {
        {"before the key", backFrame - 1, false},
        {"two frames after the key", backFrame + 2, true},
        {"once the change is over and the cut-scene skipped", skipFrame + 70, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        const auto picture = folder / (std::to_string(c.frames) + ".png");
        const GameRun run = RunGame(folder, "--frames " + std::to_string(c.frames) + " --input '" + script.string() +
                                                "' --screenshot '" + picture.string() + "'");
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
        EXPECT_EQ(run.output.find("ScLoading: the scene"), std::string::npos) << run.output;
        const auto shot = Platform::Render::Texture::LoadFile(picture.string());
        ASSERT_NE(shot, nullptr) << picture;
        ASSERT_EQ(shot->width(), 1024);
        ASSERT_EQ(shot->height(), 768);
        for (const auto& [x, y] : Probes) {
            // Texture rows run from the bottom.
            const Platform::Core::Color32 got = shot->GetPixel32(x, shot->height() - 1 - y);
            if (c.shield) {
                EXPECT_TRUE(Platform::Testing::ColourNear(got, ShieldFill, Tolerance)) << "at " << x << ", " << y;
            } else {
                EXPECT_FALSE(Platform::Testing::ColourNear(got, ShieldFill, 40)) << "no shield at " << x << ", " << y;
            }
        }
        if (c.frames > backFrame + 2) {
            // Back from the play scene opens the world map, on at start: its first
            // level's open icon (the ring left of its number).
            const Platform::Core::Color32 icon = shot->GetPixel32(126, shot->height() - 1 - 603);
            EXPECT_TRUE(Platform::Testing::ColourNear(icon, MapIconOpen, 12)) << "the map's first icon";
        }
    }
}

} // namespace
