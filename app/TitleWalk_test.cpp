// The game binary opened on its title and walked by one input script: Play, the
// world map, the first open level won, back to the map, back to the title. The
// script runs once per scene on a copy of the same profile, each run cut where
// that scene shows, and each last frame's picture is probed where the scene's
// pictures stand.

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
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Platform::Core::Color32;

using AppTesting::Finish;
using AppTesting::FreshFolder;
using AppTesting::GameRun;
using AppTesting::Launch;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A profile whose first level is won (so the map opens without its intro
// cut-scene) and whose second is open.
void SeedProfile(const fs::path& folder)
{
    const auto level = [](const char* id, bool won) {
        const char* flag = won ? "true" : "false";
        return std::string(R"({"id":")") + id + R"(","difficulty":0,"coins":0,"locked":false,"isWon":)" + flag +
               R"(,"star1":)" + flag + R"(,"star2":false,"star3":false})";
    };
    std::ofstream(folder / "data" / "profile_auto.json")
        << R"({"dataKeys":["progression"],"dataValues":[{"rid":1000}],"references":{"version":2,"RefIds":[{"rid":1000,)"
           R"("type":{"class":"PlayerStatus","ns":"Mirabon.Zovudedu.Core.Progression","asm":"Zovudedu"},"data":{)"
           R"("chapters":[{"id":"Chapter1","levels":[)"
        << level("Ch1Segment", true) << "," << level("Ch1Roof", false)
        << R"(]}],"coins":0,"difficulty":1,"isRightHanded":true,"isGameFinished":false,"lastChapterPlayed":0,)"
           R"("version":0}}]}})";
}

// In reference-screen units (1024 x 768, y from the top).
class Script {
public:
    Script& Tap(int frame, int x, int y)
    {
        m_Text << frame << " down " << x << ' ' << y << '\n' << frame + 1 << " up " << x << ' ' << y << '\n';
        return *this;
    }
    // A straight drag, one move a frame.
    Script& Drag(int frame, float x0, float y0, float x1, float y1)
    {
        constexpr int moves = 15;
        m_Text << frame << " down " << x0 << ' ' << y0 << '\n';
        for (int k = 1; k <= moves; ++k) {
            const float t = static_cast<float>(k) / moves;
            m_Text << frame + k << " move " << x0 + (x1 - x0) * t << ' ' << y0 + (y1 - y0) * t << '\n';
        }
        m_Text << frame + moves + 1 << " up " << x1 << ' ' << y1 << '\n';
        return *this;
    }
    Script& Key(int frame, const char* key)
    {
        m_Text << frame << " key " << key << '\n';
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
    Color32 colour;
};

// The title's backdrop sky and play button; the map's icon rings (left of each
// icon's centre, clear of its number) and its first floor's stage.
constexpr Color32 kTitleSky{246, 226, 179, 255};
constexpr Color32 kPlayGreen{92, 184, 92, 255};
constexpr Color32 kIconOpen{245, 181, 46, 255};
constexpr Color32 kIconFinished{63, 174, 79, 255};
// The first floor's stage (107, 79, 54) under the tower's morning tint: each map
// start is in the morning for 30 s, and the tint settles 2 s after the start.
constexpr Color32 kFirstStage{151, 103, 76, 255};
// The play scene: the tool button's face and frame, the coin counter's box, the
// win screen's first card (opaque first: the sky and the next button behind and beside it
// are still fading when the shot is taken).
constexpr Color32 kToolFace{232, 194, 138, 255};
constexpr Color32 kToolFrame{122, 74, 34, 255};
constexpr Color32 kCoinBox{246, 231, 193, 255};
constexpr Color32 kWinCard{253, 243, 216, 255};
constexpr int kTolerance = 16;

constexpr Probe kSky{"title sky", 800, 300, kTitleSky};
constexpr Probe kPlay{"play button", 440, 470, kPlayGreen};
constexpr Probe kStage{"first floor's stage", 512, 720, kFirstStage};

Color32 At(const Platform::Render::Texture& picture, int x, int y)
{
    return picture.GetPixel32(x, picture.height() - 1 - y);
}

TEST(TitleWalk, FromTheTitleThroughTheMapToAWonLevelAndBackToTheTitle)
{
    const fs::path root = FreshFolder("TitleToLevelAndBack");
    const fs::path seed = root / "seed";
    fs::create_directories(seed / "data");
    SeedProfile(seed);
    // Play; the second icon of the first floor (the first open one); the roof's two
    // sides; back from the won level; back from the map.
    const fs::path script = Script()
                                .Tap(40, 512, 470)
                                .Tap(160, 268, 581)
                                .Drag(210, 362, 484, 512, 234)
                                .Drag(235, 512, 234, 662, 484)
                                .Key(330, "Escape")
                                .Tap(450, 44, 44)
                                .Write(root / "title-walk.txt");
    struct Shot {
        const char* scene;
        int frames;
        std::vector<Probe> probes;
    };
    const std::vector<Shot> shots{
        {"title", 35, {kSky, kPlay}},
        {"map", 150, {kStage, {"won first icon", 126, 603, kIconFinished}, {"open second icon", 268, 581, kIconOpen}}},
        {"level",
         209,
         {{"tool button", 954, 190, kToolFace}, {"tool frame", 920, 160, kToolFrame}, {"coins", 120, 100, kCoinBox}}},
        {"won", 320, {{"win card", 270, 540, kWinCard}}},
        {"map-again", 440, {kStage, {"second icon now won", 268, 581, kIconFinished}}},
        {"title-again", 560, {kSky, kPlay}},
    };
    std::vector<GameRun> runs;
    for (const auto& shot : shots) {
        const fs::path folder = root / shot.scene;
        fs::create_directories(folder);
        fs::copy(seed / "data", folder / "data", fs::copy_options::recursive);
        runs.push_back(Launch(folder, "--scene Intro --frames " + std::to_string(shot.frames) + " --input '" +
                                          script.string() + "' --screenshot '" + (folder / "shot.png").string() + "'"));
    }
    for (size_t i = 0; i < shots.size(); ++i) {
        Finish(runs[i]);
        SCOPED_TRACE(shots[i].scene);
        ASSERT_TRUE(WIFEXITED(runs[i].status) && WEXITSTATUS(runs[i].status) == 0) << runs[i].output;
        const auto picture = Platform::Render::Texture::LoadFile((root / shots[i].scene / "shot.png").string());
        ASSERT_NE(picture, nullptr);
        for (const auto& p : shots[i].probes) {
            EXPECT_TRUE(Platform::Testing::ColourNear(At(*picture, p.x, p.y), p.colour, kTolerance))
                << p.what << " at (" << p.x << ", " << p.y << ")";
        }
    }
    EXPECT_FALSE(Contains(runs[1].output, "Ch1Roof")) << "no level started before the tap";
    EXPECT_FALSE(Contains(runs[2].output, "Level Complete : Ch1Roof")) << runs[2].output;
    EXPECT_TRUE(Contains(runs[3].output, "Level Complete : Ch1Roof, Total completed levels : 2")) << runs[3].output;
    // The win is kept in the profile the walk leaves behind.
    std::ifstream in(root / "title-again" / "data" / "profile_auto.json");
    const std::string profile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(std::regex_search(profile, std::regex(R"(\{"id":"Ch1Roof"[^}]*"isWon":true)"))) << profile;
}

} // namespace
