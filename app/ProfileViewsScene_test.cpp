// The developer scene "ProfileViews" in the game binary, driven by an input
// script: a name is typed into the editor, an avatar picked, the profile
// confirmed, and the carousel stepped; a screenshot of each stage is probed.

#include "ScreenShot.h"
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

using Platform::Core::Color32;
using Platform::Testing::ColourNear;

struct GameRun {
    int status = -1;
    std::string output;
};

GameRun RunGame(const std::filesystem::path& folder, const std::string& arguments)
{
    const std::string command = "ZOVUDEDU_DATA_DIR='" + folder.string() +
                                "' '" ZOV_GAME_BINARY "' --headless --scene ProfileViews " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.output.append(buffer.data(), n);
    }
    run.status = ::pclose(pipe);
    return run;
}

using AppTesting::Shot;

// Avatar disc colours of the generator, at the top of each disc.
constexpr Color32 kAvatar01{0x4f, 0xa3, 0xe0, 255};
constexpr Color32 kAvatar03{0x6c, 0xbf, 0x5b, 255};
constexpr Color32 kAvatar06{0xef, 0x8a, 0x3c, 255};
constexpr int kTolerance = 10; // the pictures are scaled into their rects

} // namespace

TEST(ProfileViewsInTheGame, ANameTypedAndAnAvatarPickedAreConfirmedIntoTheListAndTheCarousel)
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    ASSERT_NE(base, nullptr);
    const std::filesystem::path folder = std::filesystem::path(base) / "ProfileViewsInTheGame";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    const auto script = folder / "input.txt";
    // Positions on the 1024 x 768 reference screen.
    std::ofstream(script) << "10 down 764 88\n11 up 764 88\n"    // the name field
                             "14 text \"  Lou   Park \"\n"       // spaces around and between
                             "18 down 952 236\n19 up 952 236\n"  // next avatar
                             "22 down 952 236\n23 up 952 236\n"  // and the next: the third
                             "34 down 644 528\n35 up 644 528\n"  // OK
                             "50 down 80 556\n51 up 80 556\n"    // the carousel's previous
                             "54 down 764 628\n55 up 764 628\n"; // the launcher hides the editor

    struct Stage {
        int frames;
        const char* name;
    };
    const Stage stages[] = {{8, "start"}, {30, "edited"}, {45, "confirmed"}, {60, "stepped"}};
    std::vector<Shot> shots;
    std::string lastOutput;
    for (const Stage& s : stages) {
        const auto png = folder / (std::string(s.name) + ".png");
        const GameRun run = RunGame(folder, "--frames " + std::to_string(s.frames) + " --input '" + script.string() +
                                                "' --screenshot '" + png.string() + "'");
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
        Shot shot{Platform::Render::Texture::LoadFile(png.string())};
        ASSERT_NE(shot.picture, nullptr) << png;
        ASSERT_EQ(shot.picture->width(), 1024);
        shots.push_back(shot);
        lastOutput = run.output;
    }
    const Shot& start = shots[0];
    const Shot& edited = shots[1];
    const Shot& confirmed = shots[2];
    const Shot& stepped = shots[3];

    // The list's rows: Ann, Bob, Chloe (row tops at 44 + 68 k); each avatar at x 24..80.
    EXPECT_TRUE(ColourNear(start.At(52, 44 + 4 + 3), kAvatar01, kTolerance)) << "Ann's avatar in the first row";
    EXPECT_TRUE(ColourNear(start.At(52, 44 + 2 * 68 + 4 + 3), kAvatar06, kTolerance)) << "Chloe's in the third";
    EXPECT_TRUE(ColourNear(start.At(256, 492 + 6), kAvatar01, kTolerance)) << "the carousel shows the first, Ann";
    EXPECT_TRUE(ColourNear(start.At(764, 166), kAvatar01, kTolerance)) << "the editor starts on the first avatar";
    EXPECT_EQ(start.DarkPixels(552, 72, 200, 40), 0) << "no name typed yet";

    EXPECT_TRUE(ColourNear(edited.At(764, 166), kAvatar03, kTolerance)) << "two steps on: the third avatar";
    EXPECT_GT(edited.DarkPixels(552, 72, 200, 40), 40) << "the typed name shows in the field";

    EXPECT_NE(lastOutput.find("ProfileViews: confirmed \"Lou Park\" with Avatar03"), std::string::npos)
        << "trimmed, one space inside\n"
        << lastOutput;
    EXPECT_TRUE(ColourNear(confirmed.At(52, 44 + 3 * 68 + 4 + 3), kAvatar03, kTolerance))
        << "the new profile's row comes fourth, after Chloe by name";
    EXPECT_TRUE(ColourNear(confirmed.At(256, 492 + 6), kAvatar03, kTolerance)) << "and the carousel selects it";
    EXPECT_TRUE(ColourNear(confirmed.At(764, 166), kAvatar01, kTolerance)) << "the editor is fresh again";
    EXPECT_EQ(confirmed.DarkPixels(552, 72, 200, 40), 0);

    EXPECT_TRUE(ColourNear(stepped.At(256, 492 + 6), kAvatar06, kTolerance))
        << "previous from the appended last profile shows Chloe";
    EXPECT_TRUE(ColourNear(stepped.At(764, 166), Color32{242, 245, 250, 255}, 3))
        << "the launcher hid the editor: the background shows";
}
