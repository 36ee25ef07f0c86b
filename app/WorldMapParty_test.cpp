// The game binary on a data folder one win short of the first chapter's end (a
// first chapter of two levels, the first won): the last level won, the next
// level asked for, the map glides up a floor and its party starts; scripted
// drags throw characters from both platforms at the eyes' positions again and
// again until the floor opens. Runs cut earlier show the party; a new start on
// the same folder finds the floor open. A start on a folder past the party
// opens the next floor's level, and the map that Back leads to plays it. The
// game's clock is real: the drags go on long past the party, held long enough
// not to flick the map afterwards.

#include "app/GameBinaryRun.h"
#include "game/testing/GameState.h"

#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Platform::Core::Color32;

struct Point {
    float x;
    float y;
};

// Reference-screen units, rows downwards, with the camera on the second floor:
// a character on each platform, and the party's three eye positions.
constexpr Point kLeftPlatform{184, 370};
constexpr Point kRightPlatform{840, 392};
constexpr Point kEyes[] = {{293, 220}, {512, 220}, {731, 220}};
constexpr int kFirstThrow = 400;
constexpr int kThrowEvery = 50;
constexpr int kThrows = 60;
constexpr int kLastFrame = kFirstThrow + kThrows * kThrowEvery + 200;

std::string Script()
{
    std::ostringstream s;
    // The second level of the first floor, won, then the next level asked for.
    s << "60 down 156 603\n62 up 156 603\n";
    s << AppTesting::WinSegmentThenNext(110);
    const struct {
        Point from;
        Point to;
    } aims[] = {
        {kLeftPlatform, kEyes[0]}, {kRightPlatform, kEyes[2]}, {kLeftPlatform, kEyes[1]}, {kRightPlatform, kEyes[1]}};
    for (int i = 0; i < kThrows; ++i) {
        const auto& aim = aims[i % 4];
        const int f = kFirstThrow + i * kThrowEvery;
        // Held still for a while (no flick once the map is back), then thrown
        // along the line to the eye.
        s << f << " down " << aim.from.x << ' ' << aim.from.y << '\n';
        for (int k = 1; k <= 3; ++k) {
            const float t = 0.2f * static_cast<float>(k);
            s << f + 35 + k << " move " << aim.from.x + (aim.to.x - aim.from.x) * t << ' '
              << aim.from.y + (aim.to.y - aim.from.y) * t << '\n';
        }
        s << f + 39 << " up " << aim.from.x + (aim.to.x - aim.from.x) * 0.6f << ' '
          << aim.from.y + (aim.to.y - aim.from.y) * 0.6f << '\n';
    }
    return s.str();
}

// The second floor's first icon, left of its number, once open; and the gauge's
// fill near its foot.
constexpr Color32 kOpen{245, 181, 46, 255};
constexpr Color32 kGaugeFill{63, 208, 224, 255};
constexpr int kTolerance = 12;
struct Probe {
    int x;
    int y;
};
constexpr Probe kSecondFloorIcon{126, 515};
constexpr Probe kGauge{971, 555};
// The sky of a level's board in the day look.
constexpr Color32 kBoardSky{143, 211, 244, 255};

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WorldMapPartyRun : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
        ASSERT_NE(base, nullptr);
        // One folder per test: the tests run side by side.
        root = fs::path(base) / "WorldMapPartyRun" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        // The shipped first chapter cut to two levels, the last one the quickest to win.
        resources = AppTesting::WriteTwoLevelFirstChapter(root);
        std::ofstream(root / "script.txt") << Script();
    }

    // On the map, or with no scene named on the game's own start; `script` under root, or none.
    AppTesting::GameRun Run(const fs::path& folder, int frames, const fs::path& shot, bool scripted = true,
                            const std::string& scene = "ScWorldMap", const std::string& script = "script.txt")
    {
        const std::string arguments = (scene.empty() ? std::string() : "--scene " + scene + " ") + "--frames " +
                                      std::to_string(frames) +
                                      (scripted ? " --input '" + (root / script).string() + "'" : std::string()) +
                                      " --screenshot '" + shot.string() + "'";
        AppTesting::GameRun run = AppTesting::Launch(folder, arguments, resources);
        AppTesting::Finish(run);
        return run;
    }

    fs::path Folder(const std::string& name)
    {
        const fs::path folder = root / name;
        fs::create_directories(folder / "data");
        AppTesting::SeedOneWinShortOfTwoLevelChapter(folder);
        return folder;
    }

    static Color32 At(const Platform::Render::Texture& picture, Probe p)
    {
        return picture.GetPixel32(p.x, picture.height() - 1 - p.y);
    }

    fs::path root;
    fs::path resources;
};

TEST_F(WorldMapPartyRun, WinningTheChaptersLastLevelStartsThePartyAndThrowsOpenTheFloorForGood)
{
    using Platform::Testing::ColourNear;
    // The party under way: its gauge stands at the right of the stage.
    const fs::path during = Folder("during");
    auto run = Run(during, kFirstThrow + 300, root / "party.png");
    ASSERT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
    EXPECT_NE(run.output.find("Level Complete : Ch1Segment"), std::string::npos) << run.output;
    auto party = Platform::Render::Texture::LoadFile((root / "party.png").string());
    ASSERT_TRUE(party);
    EXPECT_TRUE(ColourNear(At(*party, kGauge), kGaugeFill, kTolerance));
    EXPECT_NE(ReadFile(during / "data" / "profile_auto.json").find(R"("lastChapterPlayed":0)"), std::string::npos)
        << "the floor is not open yet";

    // Thrown at until the floor opens.
    const fs::path played = Folder("played");
    run = Run(played, kLastFrame, root / "opened.png");
    ASSERT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
    const std::string profile = ReadFile(played / "data" / "profile_auto.json");
    EXPECT_NE(profile.find(R"("lastChapterPlayed":1)"), std::string::npos) << profile;
    EXPECT_NE(profile.find("WorldMapPartyDone"), std::string::npos) << profile;
    auto opened = Platform::Render::Texture::LoadFile((root / "opened.png").string());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(ColourNear(At(*opened, kSecondFloorIcon), kOpen, kTolerance));

    // A new start on the same folder: the floor is open, no party.
    run = Run(played, 150, root / "restart.png", false);
    ASSERT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
    auto restart = Platform::Render::Texture::LoadFile((root / "restart.png").string());
    ASSERT_TRUE(restart);
    EXPECT_TRUE(ColourNear(At(*restart, kSecondFloorIcon), kOpen, kTolerance));
    EXPECT_FALSE(ColourNear(At(*restart, kGauge), kGaugeFill, kTolerance)) << "no party";
}

// The game's own start opens the level that ends the chapter, not the map: the
// chapter's end must still find its floor, glide up and start the party; a
// new start on the same folder finds the win and the party still to play.
TEST_F(WorldMapPartyRun, AChapterEndedFromTheGamesOwnStartGlidesUpToItsPartyAndARestartResumesIt)
{
    using Platform::Testing::ColourNear;
    std::ofstream(root / "from-start.txt") << AppTesting::WinSegmentThenNext(60);
    const fs::path folder = Folder("from-start");
    auto run = Run(folder, 700, root / "from-start.png", true, "", "from-start.txt");
    ASSERT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
    EXPECT_NE(run.output.find("Level Complete : Ch1Segment"), std::string::npos) << run.output;
    auto party = Platform::Render::Texture::LoadFile((root / "from-start.png").string());
    ASSERT_TRUE(party);
    EXPECT_TRUE(ColourNear(At(*party, kGauge), kGaugeFill, kTolerance)) << "the party is under way";

    run = Run(folder, 500, root / "from-start-again.png", false);
    ASSERT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
    const std::string profile = ReadFile(folder / "data" / "profile_auto.json");
    EXPECT_NE(profile.find(R"({"id":"Ch1Segment","difficulty":0,"coins":0,"locked":false,"isWon":true)"),
              std::string::npos)
        << profile;
    auto again = Platform::Render::Texture::LoadFile((root / "from-start-again.png").string());
    ASSERT_TRUE(again);
    EXPECT_TRUE(ColourNear(At(*again, kGauge), kGaugeFill, kTolerance)) << "the unplayed party comes back";
}

// A chapter finished and its party played, then a replay on its floor: the game's
// own start opens the next floor's first level. Back from it, the map opens on that
// floor, and a tap on its first icon opens that level again.
TEST_F(WorldMapPartyRun, BackFromTheLevelTheStartOpenedLeavesItsFloorsIconsPlayable)
{
    const fs::path folder = root / "back-from-start";
    fs::create_directories(folder / "data");
    AppTesting::SeedTwoLevelChapter(folder, true, 1);
    std::ofstream(root / "back.txt") << "100 key Escape\n400 down " << kSecondFloorIcon.x << ' ' << kSecondFloorIcon.y
                                     << '\n'
                                     << "402 up " << kSecondFloorIcon.x << ' ' << kSecondFloorIcon.y << '\n';
    auto run = Run(folder, 600, root / "back-from-start.png", true, "", "back.txt");
    ASSERT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
    auto shot = Platform::Render::Texture::LoadFile((root / "back-from-start.png").string());
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Platform::Testing::ColourNear(At(*shot, {300, 300}), kBoardSky, kTolerance))
        << "the level's board, not the map with its icons dimmed";
}

} // namespace
