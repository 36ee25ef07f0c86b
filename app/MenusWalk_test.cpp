// The chapter and level menus in the game binary, with the world map off: a
// player's taps from the chapter list to a level and back, a purchase with coins
// on the way, a screenshot of every scene, and a restart on the same data folder.

#include "app/GameBinaryRun.h"

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using AppTesting::ExitedCleanly;
using AppTesting::Finish;
using AppTesting::FreshFolder;
using AppTesting::GameRun;
using AppTesting::Launch;

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A profile with 5 coins whose first chapter holds only two records: the first
// level open and the second locked at 3 coins. The other levels' records are
// missing, and come back open.
void SeedProfile(const fs::path& folder)
{
    const auto level = [](const char* id, bool locked, int coins) {
        return std::string(R"({"id":")") + id + R"(","difficulty":0,"coins":)" + std::to_string(coins) +
               R"(,"locked":)" + (locked ? "true" : "false") +
               R"(,"isWon":false,"star1":false,"star2":false,"star3":false})";
    };
    std::ofstream(folder / "data" / "profile_auto.json")
        << R"({"dataKeys":["progression"],"dataValues":[{"rid":1000}],"references":{"version":2,"RefIds":[{"rid":1000,)"
           R"("type":{"class":"PlayerStatus","ns":"Mirabon.Zovudedu.Core.Progression","asm":"Zovudedu"},"data":{)"
           R"("chapters":[{"id":"Chapter1","levels":[)"
        << level("Ch1Segment", false, 0) << "," << level("Ch1Roof", true, 3)
        << R"(]}],"coins":5,"difficulty":1,"isRightHanded":true,"isGameFinished":false,"lastChapterPlayed":0,)"
           R"("version":0}}]}})";
}

// A tap: the press in one frame, the release in the next, in reference units.
class Taps {
public:
    Taps& At(int frame, int x, int y)
    {
        m_Text << frame << " down " << x << ' ' << y << '\n' << frame + 1 << " up " << x << ' ' << y << '\n';
        return *this;
    }
    fs::path Write(const fs::path& file) const
    {
        std::ofstream(file) << m_Text.str();
        return file;
    }

private:
    std::ostringstream m_Text;
};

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

// The menus' generated pictures: the backdrop's sky and grass, a level card's
// board, the padlock's body.
constexpr Platform::Core::Color32 kSky{207, 232, 245, 255};
constexpr Platform::Core::Color32 kGrass{159, 209, 139, 255};
constexpr Platform::Core::Color32 kBoard{47, 93, 80, 255};
constexpr Platform::Core::Color32 kPadlock{141, 144, 150, 255};

TEST(MenusWalk, FromTheChapterListToALevelAndBackWithAPurchaseThatSurvivesARestart)
{
    const fs::path seed = FreshFolder("MenusWalkSeed");
    SeedProfile(seed);
    // Chapter1 in the list; then the locked second level twice (bought, then
    // started); the play scene's menu button and its "Yes"; the level menu's back.
    const fs::path script = Taps()
                                .At(40, 512, 192)
                                .At(130, 340, 250)
                                .At(170, 340, 250)
                                .At(300, 44, 66)
                                .At(340, 422, 429)
                                .At(450, 44, 44)
                                .Write(seed.parent_path() / "menus-walk.txt");
    struct Shot {
        const char* scene;
        int frames;
        std::vector<Probe> probes;
    };
    const std::vector<Shot> shots{
        {"chapters", 35, {{"sky", 800, 300, kSky}, {"grass", 512, 700, kGrass}}},
        {"levels", 125, {{"first card", 165, 220, kBoard}, {"padlock on the locked level", 320, 278, kPadlock}}},
        {"bought", 165, {{"the bought level's card", 320, 278, kBoard}}},
        {"play", 295, {}},
        {"levels-again", 445, {{"first card", 165, 220, kBoard}, {"the bought level's card", 320, 278, kBoard}}},
        {"chapters-again", 540, {{"sky", 800, 300, kSky}, {"grass", 512, 700, kGrass}}},
    };
    // Every prefix of the walk runs at once, each on its own copy of the profile.
    std::vector<GameRun> runs;
    std::vector<fs::path> folders;
    for (const auto& shot : shots) {
        const fs::path folder = FreshFolder(std::string("MenusWalk-") + shot.scene);
        fs::copy(seed / "data", folder / "data", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        folders.push_back(folder);
        runs.push_back(Launch(folder, "--scene ScMenuChapter --frames " + std::to_string(shot.frames) + " --input '" +
                                          script.string() + "' --screenshot '" + (folder / "shot.png").string() + "'"));
    }
    for (size_t i = 0; i < shots.size(); ++i) {
        Finish(runs[i]);
        SCOPED_TRACE(shots[i].scene);
        ASSERT_TRUE(ExitedCleanly(runs[i])) << runs[i].output;
        ExpectColours(folders[i] / "shot.png", shots[i].probes);
    }
    // The play scene covers the menus' pictures.
    const auto play = Platform::Render::Texture::LoadFile((folders[3] / "shot.png").string());
    ASSERT_NE(play, nullptr);
    EXPECT_NE(play->GetPixel32(165, play->height() - 1 - 220), kBoard);
    EXPECT_NE(runs[3].output.find("level locked"), std::string::npos) << runs[3].output;

    const fs::path walked = folders.back();
    const std::string profile = ReadFile(walked / "data" / "profile_auto.json");
    EXPECT_TRUE(std::regex_search(profile, std::regex(R"("coins":2,"difficulty")"))) << profile;
    EXPECT_TRUE(std::regex_search(profile, std::regex(R"(\{"id":"Ch1Roof"[^}]*"locked":false)"))) << profile;
    EXPECT_TRUE(
        std::regex_search(profile, std::regex(R"(\{"id":"Ch1Triangle","difficulty":0,"coins":0,"locked":false)")))
        << "a level without a record comes back open at price 0";

    // A restart on the same folder: the level menu shows the bought level open.
    GameRun again =
        Launch(walked, "--scene ScMenuLevel --frames 30 --screenshot '" + (walked / "restart.png").string() + "'");
    Finish(again);
    ASSERT_TRUE(ExitedCleanly(again)) << again.output;
    ExpectColours(walked / "restart.png", {{"the bought level's card", 320, 278, kBoard}});
    EXPECT_TRUE(
        std::regex_search(ReadFile(walked / "data" / "profile_auto.json"), std::regex(R"("coins":2,"difficulty")")));
}

// The title's pictures: its backdrop's sky, the play button.
constexpr Platform::Core::Color32 kTitleSky{246, 226, 179, 255};
constexpr Platform::Core::Color32 kPlayGreen{92, 184, 92, 255};
// The ring of the map's open level icon.
constexpr Platform::Core::Color32 kMapIconOpen{245, 181, 46, 255};

TEST(MenusWalk, TheTitleLeadsToTheMapAndItsGateOpensOnlyWhenHeld)
{
    // Play (the map is on at start; a fresh player meets its intro cut-scene and
    // skips it), then back from the map to the title; the about button, a
    // short press on the gate (it closes), the about button again and a press held
    // for three seconds (the gate passes to the parents' corner).
    const fs::path folder = FreshFolder("TitleWalk");
    std::ostringstream text;
    text << "40 down 512 470\n41 up 512 470\n"
         << "100 down 921 714\n101 up 921 714\n"
         << "200 down 44 44\n201 up 44 44\n"
         << "300 down 964 708\n301 up 964 708\n"
         << "320 down 512 384\n330 up 512 384\n"
         << "360 down 964 708\n361 up 964 708\n"
         << "380 down 512 384\n";
    const fs::path script = folder / "title-walk.txt";
    std::ofstream(script) << text.str();
    struct Shot {
        const char* scene;
        int frames;
        std::vector<Probe> probes;
    };
    const std::vector<Shot> shots{
        {"title", 35, {{"sky", 800, 300, kTitleSky}, {"play button", 440, 470, kPlayGreen}}},
        {"map", 195, {{"first level's open icon", 126, 603, kMapIconOpen}}},
        {"title-again", 295, {{"sky", 800, 300, kTitleSky}}},
        {"short-press", 355, {{"sky", 800, 300, kTitleSky}, {"no gate over the middle", 512, 384, kTitleSky}}},
    };
    std::vector<GameRun> runs;
    for (const auto& shot : shots) {
        fs::create_directories(folder / shot.scene / "data");
        runs.push_back(Launch(folder / shot.scene, "--scene Intro --frames " + std::to_string(shot.frames) +
                                                       " --input '" + script.string() + "' --screenshot '" +
                                                       (folder / (std::string(shot.scene) + ".png")).string() + "'"));
    }
    // The whole walk, the held press to its end.
    fs::create_directories(folder / "held" / "data");
    runs.push_back(Launch(folder / "held", "--scene Intro --frames 760 --input '" + script.string() +
                                               "' --screenshot '" + (folder / "held.png").string() + "'"));
    for (size_t i = 0; i < runs.size(); ++i) {
        Finish(runs[i]);
        SCOPED_TRACE(i < shots.size() ? shots[i].scene : "held");
        ASSERT_TRUE(ExitedCleanly(runs[i])) << runs[i].output;
        if (i < shots.size()) {
            ExpectColours(folder / (std::string(shots[i].scene) + ".png"), shots[i].probes);
            EXPECT_EQ(runs[i].output.find("ScParentsCorner"), std::string::npos) << "no gate passed yet";
        }
    }
    // The held gate passed: the parents' corner shows its frame and its window.
    ExpectColours(folder / "held.png", {{"corner's frame", 60, 600, {122, 82, 48, 255}},
                                        {"corner's window", 790, 700, {244, 234, 213, 255}}});
    EXPECT_EQ(runs.back().output.find("is not built"), std::string::npos) << runs.back().output;
}

} // namespace
