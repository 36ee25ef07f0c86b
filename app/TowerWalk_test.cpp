// The tower in the game binary: the start screen, Play, a fling to the top, a tap
// on the door, points and a stroke on the door board, back; the chapter-end
// amulet sequence into the tower, played alone and after the win of a chapter's
// last level from the level menu; and restarts on the same data folder, where the
// doors come from the saved progress alone.

#include "app/GameBinaryRun.h"

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using AppTesting::ExitedCleanly;
using AppTesting::Finish;
using AppTesting::FreshFolder;
using AppTesting::GameRun;
using AppTesting::Launch;

struct Probe {
    const char* what;
    int x;
    int y;
    Platform::Core::Color32 colour;
};

// Each channel within the tolerance of the expected colour; y counts from the top.
void ExpectColours(const fs::path& shot, const std::vector<Probe>& probes)
{
    const auto picture = Platform::Render::Texture::LoadFile(shot.string());
    ASSERT_NE(picture, nullptr) << shot;
    constexpr int tolerance = 16;
    for (const auto& p : probes) {
        const auto got = picture->GetPixel32(p.x, picture->height() - 1 - p.y);
        EXPECT_TRUE(std::abs(got.r - p.colour.r) <= tolerance && std::abs(got.g - p.colour.g) <= tolerance &&
                    std::abs(got.b - p.colour.b) <= tolerance)
            << shot.filename() << ": " << p.what << " at (" << p.x << ", " << p.y << ") is " << int(got.r) << ","
            << int(got.g) << "," << int(got.b);
    }
}

// The tower's generated pictures: the Play and About buttons, the round door of
// the door stage, the door board's cover, amulet 0's glow ring and disc.
constexpr Platform::Core::Color32 kPlayGreen{92, 184, 92, 255};
constexpr Platform::Core::Color32 kAboutBlue{61, 127, 214, 255};
constexpr Platform::Core::Color32 kDoor{106, 47, 160, 255};
constexpr Platform::Core::Color32 kDoorCover{26, 16, 51, 255};
constexpr Platform::Core::Color32 kGlow{143, 216, 255, 255};
constexpr Platform::Core::Color32 kAmuletDisc{47, 111, 208, 255};
// The middle of the door look's line ribbon, on the black behind the door.
constexpr Platform::Core::Color32 kBranch{95, 122, 50, 255};

// Amulet 0 is centred at (0.241, 0.058) of the screen: (247, 45).
const std::vector<Probe> kAmulet0Open{{"amulet 0's glow ring", 247, 5, kGlow},
                                      {"amulet 0's disc", 247, 70, kAmuletDisc}};

// At 30 frames a second: Play; a slow pull of 35 pixels down (the view rises 77
// units from 80 and flies on to the top, 0: so near it that even a fling slowed by
// a loaded machine lands there); the door, then at (510, 457); two points and a
// stroke between them behind the door; the door's back button.
std::string WalkScript(bool withBack)
{
    std::ostringstream s;
    s << "35 down 612 334\n36 up 612 334\n";
    s << "110 down 512 500\n";
    for (int i = 1; i <= 35; ++i) {
        s << 110 + i << " move 512 " << 500 + i << '\n';
    }
    s << "146 up 512 535\n";
    s << "200 down 510 457\n201 up 510 457\n";
    s << "290 down 400 300\n291 up 400 300\n310 down 620 500\n311 up 620 500\n";
    s << "340 down 400 300\n";
    for (int i = 1; i <= 11; ++i) {
        s << 340 + i << " move " << 400 + 20 * i << ' ' << 300 + 18 * i << '\n';
    }
    s << "352 up 620 500\n";
    if (withBack) {
        s << "400 down 70 65\n401 up 70 65\n";
    }
    return s.str();
}

// Every level of the first chapter won.
void SeedFinishedFirstChapter(const fs::path& folder)
{
    const char* ids[] = {"Ch1Segment",   "Ch1Roof",         "Ch1Triangle",   "Ch1Points", "Ch1HalfLine",
                         "Ch1Line",      "Ch1Circle",       "Ch1HalfLines",  "Ch1Star",   "Ch1House",
                         "Ch1Cross",     "Ch1SegmentCross", "Ch1HiddenLine", "Ch1Rings",  "Ch1Circles",
                         "Ch1HalfCross", "Ch1Lines"};
    std::ostringstream levels;
    for (const char* id : ids) {
        levels << (levels.tellp() > 0 ? "," : "") << R"({"id":")" << id
               << R"(","difficulty":0,"coins":0,"locked":false,"isWon":true,"star1":true,"star2":false,"star3":false})";
    }
    std::ofstream(folder / "data" / "profile_auto.json")
        << R"({"dataKeys":["progression"],"dataValues":[{"rid":1000}],"references":{"version":2,"RefIds":[{"rid":1000,)"
           R"("type":{"class":"PlayerStatus","ns":"Mirabon.Zovudedu.Core.Progression","asm":"Zovudedu"},"data":{)"
           R"("chapters":[{"id":"Chapter1","levels":[)"
        << levels.str()
        << R"(]}],"coins":0,"difficulty":1,"isRightHanded":true,"isGameFinished":false,"lastChapterPlayed":0,)"
           R"("version":0}}]}})";
}

GameRun Shoot(const fs::path& folder, const std::string& scene, int frames, const fs::path& script)
{
    std::string arguments = "--scene " + scene + " --frames " + std::to_string(frames) + " --screenshot '" +
                            (folder / "shot.png").string() + "'";
    if (!script.empty()) {
        arguments += " --input '" + script.string() + "'";
    }
    return Launch(folder, arguments);
}

TEST(TowerWalk, PlayAFlingToTheTopTheDoorAStrokeOnItsBoardAndBack)
{
    const fs::path base = FreshFolder("TowerWalk");
    const fs::path walk = base / "walk.txt";
    std::ofstream(walk) << WalkScript(true);
    struct Shot {
        const char* mode;
        int frames;
        std::vector<Probe> probes;
    };
    const std::vector<Shot> shots{
        {"start", 30, {{"play button", 540, 340, kPlayGreen}, {"about button", 975, 59, kAboutBlue}}},
        // The fling stops exactly at the top: the door's disc, 20 pixels in radius,
        // about (510, 457); 17 pixels off the centre on both sides.
        {"chapters", 190, {{"door, above its centre", 510, 440, kDoor}, {"door, below its centre", 510, 474, kDoor}}},
        // The stroke from (400, 300) to (620, 500) shows over the door's backdrop.
        {"door",
         380,
         {{"the door board's cover", 900, 700, kDoorCover},
          {"the cover's corner", 150, 700, kDoorCover},
          {"the stroke, a quarter along", 455, 350, kBranch},
          {"the stroke, half way", 510, 400, kBranch},
          {"the stroke, three quarters along", 565, 450, kBranch}}},
        // Back on the chapters' anchor (512, 80): the door about (510, 421).
        {"back", 480, {{"door, above its centre", 510, 405, kDoor}, {"door, below its centre", 510, 437, kDoor}}},
    };
    std::vector<GameRun> runs;
    std::vector<fs::path> folders;
    for (const auto& shot : shots) {
        const fs::path folder = FreshFolder(std::string("TowerWalk-") + shot.mode);
        folders.push_back(folder);
        runs.push_back(Shoot(folder, "ScTower", shot.frames, walk));
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        Finish(runs[i]);
        SCOPED_TRACE(shots[i].mode);
        ASSERT_TRUE(ExitedCleanly(runs[i])) << runs[i].output;
        ExpectColours(folders[i] / "shot.png", shots[i].probes);
    }
    // The two taps made two points and the stroke joined them; leaving the door
    // clears the free board.
    EXPECT_NE(runs.back().output.find("leaving the door, its board cleared of 3 elements"), std::string::npos)
        << runs.back().output;
}

TEST(TowerWalk, TheChapterEndSequenceOpensTheDoorForTheProcessAndARestartShowsDoorsFromProgress)
{
    // The end of the first chapter: its amulet flies into the tower and opens door 0.
    const fs::path played = FreshFolder("TowerChapterEnd");
    GameRun sequence = Shoot(played, "ScChapterEnd", 480, {});
    // The same start with the first chapter finished in the saved progress.
    const fs::path finished = FreshFolder("TowerFinished");
    SeedFinishedFirstChapter(finished);
    const fs::path toDoor = finished / "to-door.txt";
    std::ofstream(toDoor) << WalkScript(false);
    GameRun fromProgress = Shoot(finished, "ScTower", 280, toDoor);

    Finish(sequence);
    ASSERT_TRUE(ExitedCleanly(sequence)) << sequence.output;
    ExpectColours(played / "shot.png", kAmulet0Open);

    // A restart on the same folder: nothing of the sequence was saved, the first
    // chapter is not finished, door 0 stays shut behind the door.
    GameRun again = Shoot(played, "ScTower", 280, toDoor);
    Finish(again);
    ASSERT_TRUE(ExitedCleanly(again)) << again.output;
    ExpectColours(played / "shot.png", {{"no amulet 0", 247, 70, kDoorCover}});

    Finish(fromProgress);
    ASSERT_TRUE(ExitedCleanly(fromProgress)) << fromProgress.output;
    ExpectColours(finished / "shot.png", kAmulet0Open);
}

TEST(TowerWalk, TheLastWinOfAChapterFromTheLevelMenuOpensItsDoorInTheTowerForGood)
{
    // The level menu turns the map off; its second card is the chapter's last
    // level, won by its stroke; the next level asked for ends the chapter.
    const fs::path folder = FreshFolder("TowerLastWin");
    const fs::path resources = AppTesting::WriteTwoLevelFirstChapter(folder);
    AppTesting::SeedOneWinShortOfTwoLevelChapter(folder);
    const fs::path win = folder / "win.txt";
    std::ofstream(win) << "40 down 340 250\n41 up 340 250\n" << AppTesting::WinSegmentThenNext(100);
    GameRun played = Launch(folder,
                            "--scene ScMenuLevel --frames 780 --input '" + win.string() + "' --screenshot '" +
                                (folder / "shot.png").string() + "'",
                            resources);
    Finish(played);
    ASSERT_TRUE(ExitedCleanly(played)) << played.output;
    EXPECT_NE(played.output.find("Level Complete : Ch1Segment"), std::string::npos) << played.output;
    // The amulet flew into the tower and left it in the door, door 0 open.
    ExpectColours(folder / "shot.png", kAmulet0Open);

    // A restart on the same folder: the chapter's end was saved, door 0 is open
    // from the progress alone.
    std::ifstream saved(folder / "data" / "profile_auto.json");
    const std::string profile{std::istreambuf_iterator<char>(saved), {}};
    EXPECT_TRUE(std::regex_search(profile, std::regex(R"(\{"id":"Ch1Segment"[^}]*"isWon":true)"))) << profile;
    const fs::path toDoor = folder / "to-door.txt";
    std::ofstream(toDoor) << WalkScript(false);
    GameRun again = Launch(folder,
                           "--scene ScTower --frames 280 --input '" + toDoor.string() + "' --screenshot '" +
                               (folder / "again.png").string() + "'",
                           resources);
    Finish(again);
    ASSERT_TRUE(ExitedCleanly(again)) << again.output;
    ExpectColours(folder / "again.png", kAmulet0Open);
}

} // namespace
