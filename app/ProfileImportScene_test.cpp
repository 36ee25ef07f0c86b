// The developer scene "ProfileImport" in the game binary, over the offline
// user-backend twins, driven by an input script: the panel is opened, two
// students of the first class ticked and imported, and the carousel then lists
// them. A screenshot of each stage is probed.

#include "GameBinaryRun.h"

#include "ProfileImportProbes.h"
#include "ScreenShot.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Platform::Testing::ColourNear;

using AppTesting::Shot;

using namespace AppTesting::ProfileImportProbes;

} // namespace

TEST(ProfileImportInTheGame, TwoTickedStudentsAreImportedAndTheCarouselListsThem)
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    ASSERT_NE(base, nullptr);
    const std::filesystem::path folder = std::filesystem::path(base) / "ProfileImportInTheGame";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    const auto script = folder / "input.txt";
    // Positions on the 1024 x 768 reference screen. The panel's classes come
    // after 0.1 s of debounce and 0.2 s of emulated network, the import keeps
    // its spinner one second: at 60 frames a second or fewer, each step has
    // settled before the next.
    std::ofstream(script) << "10 down 760 76\n11 up 760 76\n"   // Import: open the panel
                             "70 down 386 120\n71 up 386 120\n" // tick Ann, the first row of "CM1"
                             "74 down 386 256\n75 up 386 256\n" // and Chloe, the third
                             "80 down 86 488\n81 up 86 488\n";  // import the ticked rows

    struct Stage {
        int frames;
        const char* name;
    };
    const Stage stages[] = {{8, "start"}, {66, "open"}, {300, "imported"}};
    std::vector<Shot> shots;
    std::string lastOutput;
    for (const Stage& s : stages) {
        const auto png = folder / (std::string(s.name) + ".png");
        auto run =
            AppTesting::RunGame(folder, "--scene ProfileImport --frames " + std::to_string(s.frames) + " --input '" +
                                            script.string() + "' --screenshot '" + png.string() + "'");
        ASSERT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
        Shot shot{Platform::Render::Texture::LoadFile(png.string())};
        ASSERT_NE(shot.picture, nullptr) << png;
        ASSERT_EQ(shot.picture->width(), 1024);
        shots.push_back(shot);
        lastOutput = run.output;
    }
    const Shot& start = shots[0];
    const Shot& open = shots[1];
    const Shot& imported = shots[2];

    EXPECT_TRUE(ColourNear(start.At(600, 470), kCanvas, kTolerance)) << "the panel starts closed";
    EXPECT_TRUE(ColourNear(start.At(790, 220), kCarousel, kTolerance)) << "no profile: the carousel shows no avatar";

    EXPECT_TRUE(ColourNear(open.At(600, 470), kPanel, kTolerance)) << "the panel is open";
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(ColourNear(open.At(kRowX, RowY(k)), kRow, kTolerance)) << "row " << k << " of CM1";
    }
    EXPECT_TRUE(ColourNear(open.At(kRowX, RowY(3)), kPanel, 40)) << "CM1 has three students";

    EXPECT_NE(lastOutput.find("ProfileImport: device profiles st1 st3"), std::string::npos) << lastOutput;
    EXPECT_TRUE(ColourNear(imported.At(600, 470), kCanvas, kTolerance)) << "the panel closed";
    EXPECT_FALSE(ColourNear(imported.At(790, 220), kCarousel, 30)) << "the carousel shows an avatar";
    EXPECT_GT(imported.DarkPixels(700, 292, 280, 40), 40) << "and the current profile's name";
}
