// The game binary started on the end video: it plays it and goes on to the world
// map when it is over, at once on the back key.

#include "app/GameBinaryRun.h"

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

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(EndVideo, PlaysOnTheScreenAndLandsOnTheMapWhenItIsOver)
{
    const auto folder = FreshFolder();
    // A picture in the middle of the video, then the frames up to its end.
    const auto shot = folder / "video.png";
    const GameRun early = RunGame(folder, "--scene ScVideoEnd --frames 60 --screenshot '" + shot.string() + "'");
    ASSERT_TRUE(WIFEXITED(early.status) && WEXITSTATUS(early.status) == 0) << early.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_FALSE(Contains(early.output, "going to ScWorldMap")) << early.output;
    EXPECT_FALSE(Contains(early.output, "cannot be played")) << early.output;

    const GameRun full = RunGame(folder, "--scene ScVideoEnd --frames 1300");
    ASSERT_TRUE(WIFEXITED(full.status) && WEXITSTATUS(full.status) == 0) << full.output;
    EXPECT_TRUE(Contains(full.output, "The end video is over: going to ScWorldMap")) << full.output;
    EXPECT_FALSE(Contains(full.output, "cannot be played")) << full.output;
}

TEST(EndVideo, TheBackKeySkipsToTheMap)
{
    const auto folder = FreshFolder();
    const auto script = folder / "back.txt";
    // The map meets a fresh player with its intro cut-scene: its skip button, then
    // the map itself.
    std::ofstream(script) << "30 key Escape\n150 down 921 714\n152 up 921 714\n";
    const auto shot = folder / "map.png";
    const GameRun run = RunGame(folder, "--scene ScVideoEnd --frames 240 --input '" + script.string() +
                                            "' --screenshot '" + shot.string() + "'");
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "The end video is skipped: going to ScWorldMap")) << run.output;
    EXPECT_FALSE(Contains(run.output, "The end video is over")) << run.output;
    const auto picture = Platform::Render::Texture::LoadFile(shot.string());
    ASSERT_NE(picture, nullptr) << shot;
    // The ring of the map's first, open, level icon.
    const Platform::Core::Color32 icon = picture->GetPixel32(126, picture->height() - 1 - 603);
    EXPECT_TRUE(Platform::Testing::ColourNear(icon, {245, 181, 46, 255}, 12)) << "the map's first icon";
}

} // namespace
