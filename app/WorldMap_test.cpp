// The game binary opened on the world map and driven by input scripts: the intro
// cut-scene skipped, a flick up a floor and back, a tap on the first open icon,
// the level won, back to the map; and the cut-scene watched, skipped, and seen
// again at the next map start. Each script runs again and again on fresh data
// folders, each run cut after one more step, so that every step leaves its
// screenshot; the pictures' pixels are probed where the icons and floors stand.

#include "GameBinaryRun.h"
#include "game/testing/GameState.h"

#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using Platform::Core::Color32;

struct GameRun {
    int status = -1;
    std::string output;
};

GameRun StartGame(const fs::path& folder, const std::string& arguments)
{
    const std::string command =
        "ZOVUDEDU_DATA_DIR='" + folder.string() + "' '" ZOV_GAME_BINARY "' --headless " + arguments + " 2>&1";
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

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// In reference-screen units (the window's, 1024 x 768). The map opens on the first
// floor; a finger moving down the screen brings the floor above.
// Frames the cut-scene's skip and the map's reload take before the walk starts.
constexpr int kSkipped = 60;

std::string Script()
{
    std::ostringstream s;
    // A fresh player opens the map on the cut-scene: its skip button first.
    s << "4 down 921 714\n6 up 921 714\n";
    const auto flick = [&s](int frame, float y0, float y1) {
        frame += kSkipped;
        s << frame << " down 512 " << y0 << '\n';
        for (int k = 1; k <= 4; ++k) {
            s << frame + k << " move 512 " << y0 + (y1 - y0) * static_cast<float>(k) / 4.0f << '\n';
        }
        s << frame + 5 << " up 512 " << y1 << '\n';
    };
    // Longer than half a floor (the screen shows one): on a loaded machine five
    // frames may outlast a swipe's half second, and the release still settles on
    // the next floor, the one nearest. The drag follows moves only, not the
    // release, so the last move reaches the release's point.
    flick(20, 150, 600);
    flick(90, 600, 150);
    const auto at = [&s](int frame) -> std::ostringstream& {
        s << frame + kSkipped;
        return s;
    };
    // The first icon of the first floor.
    at(165) << " down 156 603\n";
    at(167) << " up 156 603\n";
    // The first level's segment, once its goal has faded in.
    at(215) << " down 412 384\n";
    for (int k = 1; k <= 15; ++k) {
        at(215 + k) << " move " << 412.0f + 200.0f * static_cast<float>(k) / 15.0f << " 384\n";
    }
    at(231) << " up 612 384\n";
    at(300) << " key Escape\n";
    return s.str();
}

// The cut-scene watched to its last shot, skipped, a level opened and left
// unwon: the map starts on the cut-scene again.
std::string CutSceneScript()
{
    return "610 down 921 714\n612 up 921 714\n"
           "740 down 156 603\n742 up 156 603\n"
           "840 key Escape\n";
}

// With the video feature on: the cut-scene skipped, the first level won and left,
// the launch button tapped on the map, the forced cut-scene watched to its window
// and skipped.
std::string LaunchScript()
{
    std::ostringstream s;
    s << "4 down 921 714\n6 up 921 714\n";
    s << "80 down 156 603\n82 up 156 603\n";
    s << "128 down 412 384\n";
    for (int k = 1; k <= 15; ++k) {
        s << 128 + k << " move " << 412.0f + 200.0f * static_cast<float>(k) / 15.0f << " 384\n";
    }
    s << "144 up 612 384\n";
    s << "213 key Escape\n";
    // The launch button, top right of the map.
    s << "330 down 960 67\n332 up 960 67\n";
    s << "1010 down 921 714\n1012 up 921 714\n";
    return s.str();
}

// Icon fills (the ring between the number's disc and the white rim) and stages.
constexpr Color32 kOpen{245, 181, 46, 255};
constexpr Color32 kFinished{63, 174, 79, 255};
constexpr Color32 kClosed{138, 138, 148, 255};
constexpr Color32 kCloud{238, 242, 248, 255};
constexpr Color32 kFirstStage{107, 79, 54, 255};
// The same stage on the map, tinted by the tower's weather: twice the morning tint
// (180, 167, 179) times the stage. Each map start is in the morning for 30 s, and
// its tint settles 2 s after the start; the map's shots come later than that.
constexpr Color32 kFirstStageMorning{151, 103, 76, 255};
// The second floor's stage under the dark tint: a tenth of its colour.
constexpr Color32 kDarkStage{8, 6, 11, 255};
constexpr int kTolerance = 12;
// The boss's eyes, the closing window's frame and middle, the skip button's arrow.
constexpr Color32 kBossEye{255, 64, 64, 255};
constexpr Color32 kWindowFrame{242, 230, 200, 255};
constexpr Color32 kWindowMiddle{122, 90, 58, 255};
constexpr Color32 kSkipArrow{244, 241, 255, 255};

// Left of each icon's centre, clear of its number: icons 1, 2 and 3 of the first floor.
struct Probe {
    int x;
    int y;
};
constexpr Probe kIcon1{126, 603};
constexpr Probe kIcon2{268, 581};
constexpr Probe kIcon3{410, 603};
constexpr Probe kStage{512, 720};
constexpr Probe kCloudMiddle{512, 400};
// The boss's left eye in the title shot; the window's frame and middle in the
// last shot; the skip button at the bottom right.
constexpr Probe kTitleEye{448, 410};
constexpr Probe kWindowEdge{365, 384};
constexpr Probe kWindowCentre{512, 384};
constexpr Probe kSkip{912, 714};
// With the video feature on, the eye shot's own framing: the window fills more.
constexpr Probe kZoomedWindowEdge{165, 384};

class WorldMapRun : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
        ASSERT_NE(base, nullptr);
        // Each test its own folder: ctest runs them side by side.
        root = fs::path(base) / "WorldMapRun" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "script.txt") << Script();
        std::ofstream(root / "cutscene.txt") << CutSceneScript();
        std::ofstream(root / "launch.txt") << LaunchScript();
    }

    // The script played up to that frame, on a data folder of its own; the last
    // frame's picture.
    std::shared_ptr<Platform::Render::Texture> StepShot(int frames, GameRun& run, const std::string& script = "script")
    {
        const std::string name = script + "-" + std::to_string(frames);
        const fs::path folder = root / ("frames-" + name);
        fs::create_directories(folder / "data");
        const fs::path shot = root / ("map-" + name + ".png");
        run = StartGame(folder, "--scene ScWorldMap --frames " + std::to_string(frames) + " --input '" +
                                    (root / (script + ".txt")).string() + "' --screenshot '" + shot.string() + "'");
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
        return Platform::Render::Texture::LoadFile(shot.string());
    }

    static Color32 At(const Platform::Render::Texture& picture, Probe p)
    {
        return picture.GetPixel32(p.x, picture.height() - 1 - p.y);
    }

    fs::path root;
};

TEST_F(WorldMapRun, AFlickUpAndBackATapAWinAndBackShowTheIconFinishedAndTheNextOpen)
{
    GameRun run;
    // Up one floor: the second chapter is not reached, its stage dark behind a cloud.
    const auto up = StepShot(kSkipped + 85, run);
    ASSERT_TRUE(up);
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*up, kStage), kDarkStage, kTolerance));
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*up, kCloudMiddle), kCloud, kTolerance));

    // Back on the first floor: its first icon open, the next closed.
    const auto back = StepShot(kSkipped + 160, run);
    ASSERT_TRUE(back);
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*back, kStage), kFirstStageMorning, kTolerance));
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*back, kIcon1), kOpen, kTolerance));
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*back, kIcon2), kClosed, kTolerance));

    // The tap opened the level, and the segment won it.
    const auto played = StepShot(kSkipped + 290, run);
    ASSERT_TRUE(played);
    EXPECT_TRUE(Contains(run.output, "Level Complete : Ch1Segment, Total completed levels : 1")) << run.output;
    EXPECT_FALSE(Platform::Testing::ColourNear(At(*played, kIcon1), kOpen, kTolerance)) << "the map is gone";

    // Back: the map again, on the floor it left, the icon finished and the next open.
    const auto returned = StepShot(kSkipped + 400, run);
    ASSERT_TRUE(returned);
    EXPECT_TRUE(Contains(run.output, "Level Complete : Ch1Segment")) << run.output;
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*returned, kStage), kFirstStageMorning, kTolerance));
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*returned, kIcon1), kFinished, kTolerance));
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*returned, kIcon2), kOpen, kTolerance));
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*returned, kIcon3), kClosed, kTolerance));
}

TEST_F(WorldMapRun, AFreshPlayerSeesTheCutSceneSkipOpensTheMapAndTheNextStartPlaysItAgain)
{
    using Platform::Testing::ColourNear;
    GameRun run;
    // The title shot, which holds the boss in the middle for its first second: the
    // game's clock is real, but a frame adds at most a third of a second.
    const auto title = StepShot(3, run, "cutscene");
    ASSERT_TRUE(title);
    EXPECT_TRUE(ColourNear(At(*title, kTitleEye), kBossEye, kTolerance));
    EXPECT_TRUE(ColourNear(At(*title, kSkip), kSkipArrow, kTolerance));
    EXPECT_FALSE(ColourNear(At(*title, kIcon1), kOpen, kTolerance)) << "the map is not built";

    // The last shot, eight seconds in at the latest: its window is up and the
    // cut-scene waits for the skip.
    const auto last = StepShot(600, run, "cutscene");
    ASSERT_TRUE(last);
    EXPECT_TRUE(ColourNear(At(*last, kWindowEdge), kWindowFrame, kTolerance));
    EXPECT_TRUE(ColourNear(At(*last, kWindowCentre), kWindowMiddle, kTolerance));
    EXPECT_TRUE(ColourNear(At(*last, kSkip), kSkipArrow, kTolerance));

    // Skipped: the map, its first icon open, and no skip button.
    const auto map = StepShot(720, run, "cutscene");
    ASSERT_TRUE(map);
    EXPECT_TRUE(ColourNear(At(*map, kIcon1), kOpen, kTolerance));
    EXPECT_TRUE(ColourNear(At(*map, kStage), kFirstStageMorning, kTolerance));
    EXPECT_TRUE(ColourNear(At(*map, kSkip), kFirstStageMorning, kTolerance))
        << "the skip button shows without a cut-scene";

    // The first level opened and left unwon: back on the map, the cut-scene again.
    const auto again = StepShot(940, run, "cutscene");
    ASSERT_TRUE(again);
    EXPECT_FALSE(Contains(run.output, "Level Complete")) << run.output;
    EXPECT_TRUE(ColourNear(At(*again, kSkip), kSkipArrow, kTolerance));
    EXPECT_FALSE(ColourNear(At(*again, kIcon1), kOpen, kTolerance)) << "the map is built under the cut-scene";
}

TEST_F(WorldMapRun, WithTheVideoFeatureTheLaunchButtonForcesTheCutSceneOnceAfterAWin)
{
    using Platform::Testing::ColourNear;
    // Side by side: the forced cut-scene's first shot, its window, and the map after its skip.
    const std::array<int, 3> frames{420, 1000, 1100};
    std::array<AppTesting::GameRun, 3> runs;
    std::array<fs::path, 3> shots;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string name = "launch-" + std::to_string(frames[i]);
        const fs::path folder = root / ("frames-" + name);
        fs::create_directories(folder / "data");
        shots[i] = root / ("map-" + name + ".png");
        runs[i] = AppTesting::Launch(
            folder, "--video-feature --scene ScWorldMap --frames " + std::to_string(frames[i]) + " --input '" +
                        (root / "launch.txt").string() + "' --screenshot '" + shots[i].string() + "'");
    }
    for (auto& run : runs) {
        AppTesting::Finish(run);
        EXPECT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
        EXPECT_TRUE(Contains(run.output, "Level Complete : Ch1Segment")) << run.output;
    }
    const auto forced = Platform::Render::Texture::LoadFile(shots[0].string());
    ASSERT_TRUE(forced);
    EXPECT_TRUE(ColourNear(At(*forced, kSkip), kSkipArrow, kTolerance)) << "no cut-scene after the launch button";
    EXPECT_FALSE(ColourNear(At(*forced, kIcon1), kFinished, kTolerance)) << "the map is built under the cut-scene";

    // The eye shot lasts a second: its window is up long before the movie's 32 s.
    const auto window = Platform::Render::Texture::LoadFile(shots[1].string());
    ASSERT_TRUE(window);
    EXPECT_TRUE(ColourNear(At(*window, kZoomedWindowEdge), kWindowFrame, kTolerance));
    EXPECT_TRUE(ColourNear(At(*window, kWindowCentre), kWindowMiddle, kTolerance));

    // Skipped: the map, the level won, and no cut-scene of its own.
    const auto map = Platform::Render::Texture::LoadFile(shots[2].string());
    ASSERT_TRUE(map);
    EXPECT_TRUE(ColourNear(At(*map, kIcon1), kFinished, kTolerance));
    EXPECT_TRUE(ColourNear(At(*map, kIcon2), kOpen, kTolerance));
    EXPECT_TRUE(ColourNear(At(*map, kSkip), kFirstStageMorning, kTolerance)) << "the cut-scene played again";
}

} // namespace
