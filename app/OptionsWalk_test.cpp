// The options, the parents' corner and the about screen in the game binary, walked
// by scripted input from the title: the French flag and two steps down of the
// music, kept after a restart; the gate, the credits tab and its drag, the links
// and mails (recorded by the browser stand-in); the about screen opened by name.
// Screenshots are probed where the scenes' pictures stand.

#include "app/GameBinaryRun.h"

#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
using Platform::Core::Color32;

// Flat fills of the generated pictures; a blended or scaled edge is never probed.
constexpr int kTolerance = 16;
constexpr Color32 kOptionsSlate{47, 79, 111, 255};
constexpr Color32 kFrenchBlue{0, 85, 164, 255};
constexpr Color32 kTitleSky{246, 226, 179, 255};
constexpr Color32 kPlayGreen{92, 184, 92, 255};
constexpr Color32 kParentsWood{122, 82, 48, 255};
constexpr Color32 kParentsPaper{244, 234, 213, 255};
constexpr Color32 kAboutLeft{29, 43, 74, 255};
constexpr Color32 kLogoGreen{92, 184, 92, 255};
constexpr Color32 kPrivacyYellow{247, 201, 72, 255};

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// In reference-screen units (1024 x 768 from the top left).
class Script {
public:
    Script& Tap(int frame, int x, int y)
    {
        m_Text << frame << " down " << x << ' ' << y << '\n' << frame + 1 << " up " << x << ' ' << y << '\n';
        return *this;
    }
    Script& Hold(int frame, int until, int x, int y)
    {
        m_Text << frame << " down " << x << ' ' << y << '\n' << until << " up " << x << ' ' << y << '\n';
        return *this;
    }
    Script& Drag(int frame, int x, int y0, int y1)
    {
        m_Text << frame << " down " << x << ' ' << y0 << '\n';
        for (int k = 1; k <= 15; ++k) {
            m_Text << frame + k << " move " << x << ' ' << y0 + (y1 - y0) * k / 15 << '\n';
        }
        m_Text << frame + 16 << " up " << x << ' ' << y1 << '\n';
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

GameRun RunTo(const fs::path& folder, const fs::path& script, int frames, const std::string& scene = "Intro")
{
    return Launch(folder, "--scene " + scene + " --frames " + std::to_string(frames) + " --input '" + script.string() +
                              "' --screenshot '" + (folder / "shot.png").string() + "'");
}

std::shared_ptr<Platform::Render::Texture> Shot(const fs::path& folder)
{
    return Platform::Render::Texture::LoadFile((folder / "shot.png").string());
}

Color32 At(const Platform::Render::Texture& picture, int x, int y)
{
    return picture.GetPixel32(x, picture.height() - 1 - y);
}

void ExpectColour(const Platform::Render::Texture& picture, const char* what, int x, int y, Color32 colour)
{
    EXPECT_TRUE(Platform::Testing::ColourNear(At(picture, x, y), colour, kTolerance))
        << what << " at (" << x << ", " << y << ")";
}

// Pixels of the rect whose colour differs by more than 64 in a channel.
int Differing(const Platform::Render::Texture& a, const Platform::Render::Texture& b, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!Platform::Testing::ColourNear(At(a, x, y), At(b, x, y), 64)) {
                ++n;
            }
        }
    }
    return n;
}

constexpr int kOptions[] = {60, 708};
constexpr int kFrenchFlag[] = {537, 166};
constexpr int kMusicMinus[] = {470, 560};
constexpr int kBack[] = {44, 44};

TEST(OptionsWalk, FrenchAndAQuieterMusicReachTheTitleAndOutliveARestart)
{
    const fs::path root = FreshFolder("OptionsWalk");
    const fs::path script = Script()
                                .Tap(20, kOptions[0], kOptions[1])
                                .Tap(60, kFrenchFlag[0], kFrenchFlag[1])
                                .Tap(70, kMusicMinus[0], kMusicMinus[1])
                                .Tap(80, kMusicMinus[0], kMusicMinus[1])
                                .Tap(100, kBack[0], kBack[1])
                                .Write(root / "options.txt");
    const fs::path idle = Script().Write(root / "idle.txt");
    for (const char* name : {"options", "title", "english"}) {
        fs::create_directories(root / name / "data");
    }
    GameRun options = RunTo(root / "options", script, 95);
    GameRun title = RunTo(root / "title", script, 180);
    GameRun english = RunTo(root / "english", idle, 80);
    for (GameRun* run : {&options, &title, &english}) {
        Finish(*run);
        ASSERT_TRUE(ExitedCleanly(*run)) << run->output;
    }

    const auto optionsShot = Shot(root / "options");
    ASSERT_NE(optionsShot, nullptr);
    ExpectColour(*optionsShot, "options backdrop", 300, 400, kOptionsSlate);
    // The current language's flag is drawn untinted.
    ExpectColour(*optionsShot, "French flag's blue", 512, 165, kFrenchBlue);

    const auto titleShot = Shot(root / "title");
    const auto englishShot = Shot(root / "english");
    ASSERT_NE(titleShot, nullptr);
    ASSERT_NE(englishShot, nullptr);
    ExpectColour(*titleShot, "title sky", 800, 300, kTitleSky);
    ExpectColour(*titleShot, "play button", 420, 470, kPlayGreen);
    // The play button's label ("Jouer" against "Play") is the only change.
    EXPECT_GT(Differing(*titleShot, *englishShot, 440, 440, 600, 500), 100);
    EXPECT_LT(Differing(*titleShot, *englishShot, 600, 150, 1000, 400), 10) << "the sky is the same";

    const std::string settings = ReadFile(root / "title" / "data" / "app.json");
    EXPECT_NE(settings.find(R"("languageName":"French")"), std::string::npos) << settings;
    EXPECT_NE(settings.find(R"("musicVol":0.3,)"), std::string::npos) << settings;

    // A restart on the same folder: one more step down lands on 0.2, from the kept 0.3.
    const fs::path again = Script()
                               .Tap(20, kOptions[0], kOptions[1])
                               .Tap(60, kMusicMinus[0], kMusicMinus[1])
                               .Tap(80, kBack[0], kBack[1])
                               .Write(root / "again.txt");
    GameRun restart = RunTo(root / "title", again, 150);
    Finish(restart);
    ASSERT_TRUE(ExitedCleanly(restart)) << restart.output;
    const std::string after = ReadFile(root / "title" / "data" / "app.json");
    EXPECT_NE(after.find(R"("musicVol":0.2,)"), std::string::npos) << after;
    EXPECT_NE(after.find(R"("soundEffectVol":0.5,)"), std::string::npos) << after;
}

TEST(OptionsWalk, TheTitlesDifficultyAndHandChoicesAreKeptInTheProfileAcrossARestart)
{
    const fs::path root = FreshFolder("ProfileButtonsWalk");
    fs::create_directories(root / "data");
    // The hard choice beside the difficulty button, then the hand button.
    const fs::path script = Script().Tap(20, 565, 620).Tap(40, 684, 620).Write(root / "choices.txt");
    GameRun choose = RunTo(root, script, 70);
    Finish(choose);
    ASSERT_TRUE(ExitedCleanly(choose)) << choose.output;
    const std::string profile = ReadFile(root / "data" / "profile_auto.json");
    EXPECT_NE(profile.find(R"("difficulty":2,)"), std::string::npos) << profile;
    EXPECT_NE(profile.find(R"("isRightHanded":false)"), std::string::npos) << profile;

    GameRun again = RunTo(root, Script().Write(root / "idle.txt"), 40);
    Finish(again);
    ASSERT_TRUE(ExitedCleanly(again)) << again.output;
    const auto shot = Shot(root);
    ASSERT_NE(shot, nullptr);
    ExpectColour(*shot, "the difficulty button shows the hard face", 340, 645, Color32{217, 83, 79, 255});
}

// The title's back key asks whether to quit: the question is drawn in white, so the
// dialog's paper must be dark enough for it to be read.
TEST(OptionsWalk, TheTitlesQuitQuestionStandsOnAPaperItsWhiteTextCanBeReadOn)
{
    const fs::path root = FreshFolder("QuitQuestionWalk");
    fs::create_directories(root / "data");
    const fs::path script = root / "quit.txt";
    std::ofstream(script) << "20 key Escape\n";
    GameRun run = RunTo(root, script, 80);
    Finish(run);
    ASSERT_TRUE(ExitedCleanly(run)) << run.output;
    const auto shot = Shot(root);
    ASSERT_NE(shot, nullptr);
    // Inside the frame, left of the question and below the No button.
    const Color32 paper = At(*shot, 320, 470);
    EXPECT_LT(paper.r + paper.g + paper.b, 3 * 128)
        << "paper " << int(paper.r) << "," << int(paper.g) << "," << int(paper.b) << " under white text";
}

// Build settings with addresses, in a resource root in front of the game's own.
fs::path AddressedAssets(const fs::path& root)
{
    const fs::path assets = root / "assets";
    fs::create_directories(assets);
    std::ofstream(assets / "BuildEnv.json") << R"json({
  "BUILD_VERSION_AND_NUMBER": "9.9.9 (42)",
  "BUILD_PRODUCT_SITE_URL": "https://product.example.org/",
  "BUILD_PRODUCT_PAGE_URL": "https://product.example.org/page?a=1&b=2",
  "BUILD_PRIVACY_URL": "https://product.example.org/privacy",
  "BUILD_MAKER_SITE_URL": "https://maker.example.org/",
  "BUILD_SUPPORT_MAIL": "support@example.org",
  "BUILD_FRIEND_MAIL": "",
  "BUILD_MESSAGE_SHARE_URL": "sms:",
  "BUILD_SOCIAL_APP_ID": "1234"
})json";
    return assets;
}

GameRun RunAddressed(const fs::path& folder, const fs::path& assets, const fs::path& script, int frames,
                     const std::string& scene)
{
    const std::string roots = assets.string() + ":" + std::getenv("ZOVUDEDU_ASSETS");
    ::setenv("ZOVUDEDU_ASSETS", roots.c_str(), 1);
    ::setenv("ZOVUDEDU_BROWSER_RECORD", (folder / "opened.txt").string().c_str(), 1);
    GameRun run = RunTo(folder, script, frames, scene);
    ::setenv("ZOVUDEDU_ASSETS", roots.substr(assets.string().size() + 1).c_str(), 1);
    ::unsetenv("ZOVUDEDU_BROWSER_RECORD");
    return run;
}

std::string Decoded(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(OptionsWalk, ParentsCornerBehindTheGateScrollsItsCreditsOpensItsLinksAndGoesBack)
{
    const fs::path root = FreshFolder("ParentsWalk");
    const fs::path assets = AddressedAssets(root);
    // The about button, the gate held past its 2 s, the credits tab, a drag up, the
    // support mail, the friend mail, the message share, the product site, back.
    const fs::path script = Script()
                                .Tap(20, 964, 708)
                                .Hold(30, 300, 512, 384)
                                .Tap(360, 710, 75)
                                .Drag(380, 470, 650, 350)
                                .Tap(460, 915, 290)
                                .Tap(470, 915, 175)
                                .Tap(480, 915, 520)
                                .Tap(490, 60, 340)
                                .Tap(520, 50, 50)
                                .Write(root / "parents.txt");
    struct Cut {
        const char* name;
        int frames;
    };
    const std::vector<Cut> cuts{{"guide", 340}, {"credits", 375}, {"dragged", 455}, {"back", 620}};
    std::vector<GameRun> runs;
    for (const auto& cut : cuts) {
        fs::create_directories(root / cut.name / "data");
        runs.push_back(RunAddressed(root / cut.name, assets, script, cut.frames, "Intro"));
    }
    for (auto& run : runs) {
        Finish(run);
        ASSERT_TRUE(ExitedCleanly(run)) << run.output;
    }
    const auto guide = Shot(root / "guide");
    const auto credits = Shot(root / "credits");
    const auto dragged = Shot(root / "dragged");
    const auto back = Shot(root / "back");
    ASSERT_TRUE(guide && credits && dragged && back);
    ExpectColour(*guide, "corner's frame", 60, 600, kParentsWood);
    ExpectColour(*guide, "window's paper", 790, 700, kParentsPaper);
    // The drag moved the credits' lines up: the window's text differs.
    EXPECT_GT(Differing(*credits, *dragged, 130, 140, 500, 700), 500);
    EXPECT_EQ(Differing(*credits, *dragged, 880, 10, 1000, 100), 0) << "outside the window nothing moved";
    ExpectColour(*back, "title sky", 800, 300, kTitleSky);

    // The stand-in recorded each address; their values arrive whole once decoded.
    std::istringstream opened(ReadFile(root / "back" / "opened.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(opened, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 4u) << ReadFile(root / "back" / "opened.txt");
    EXPECT_EQ(lines[0], "mailto:support@example.org?subject=Mirabon%20Tessella%3A%20");
    EXPECT_EQ(lines[1].rfind("mailto:?subject=Try%20Mirabon%20Tessella%21&body=", 0), 0u) << lines[1];
    EXPECT_EQ(Decoded(lines[1].substr(lines[1].find("&body=") + 6)),
              "Hello\r\nI recently discovered Mirabon Tessella, a game that secretly teaches geometry. It's perfect "
              "for giving young children a head start in mathematics. It's also a good puzzle game for adults!\r\n"
              "Mirabon Tessella: https://product.example.org/page?a=1&b=2\r\nCheck it out!");
    EXPECT_EQ(lines[2].rfind("sms:?text=", 0), 0u) << lines[2];
    EXPECT_EQ(Decoded(lines[2].substr(10)), "#Mirabon Tessella: The geometry game I wished I had when I was in school. "
                                            "https://product.example.org/page?a=1&b=2&lang=en");
    EXPECT_EQ(lines[3], "https://product.example.org/");
}

TEST(OptionsWalk, TheAboutScreenHoldsItsCreditsUnderAFingerAndShowsItsButtons)
{
    const fs::path root = FreshFolder("AboutWalk");
    const fs::path assets = AddressedAssets(root);
    // A finger held on the credits column from the first frame: they do not move.
    const fs::path held = Script().Hold(1, 400, 700, 100).Write(root / "held.txt");
    const fs::path privacy = Script().Tap(30, 230, 650).Write(root / "privacy.txt");
    fs::create_directories(root / "held" / "data");
    fs::create_directories(root / "privacy" / "data");
    GameRun holding = RunAddressed(root / "held", assets, held, 90, "ScAbout");
    GameRun tapping = RunAddressed(root / "privacy", assets, privacy, 60, "ScAbout");
    Finish(holding);
    Finish(tapping);
    ASSERT_TRUE(ExitedCleanly(holding)) << holding.output;
    ASSERT_TRUE(ExitedCleanly(tapping)) << tapping.output;
    const auto shot = Shot(root / "held");
    ASSERT_NE(shot, nullptr);
    ExpectColour(*shot, "left half", 300, 150, kAboutLeft);
    // The logo 130 units under the credits' start at half the screen, unscrolled.
    ExpectColour(*shot, "maker logo's circle", 778, 544, kLogoGreen);
    ExpectColour(*shot, "privacy button", 200, 650, kPrivacyYellow);
    EXPECT_EQ(ReadFile(root / "privacy" / "opened.txt"), "https://product.example.org/privacy\n");
}

// The tower's start screen opens the about screen by its button in the top-right corner.
TEST(OptionsWalk, TheTowersAboutButtonOpensTheAboutScreen)
{
    const fs::path root = FreshFolder("TowerAboutWalk");
    const fs::path script = Script().Tap(30, 975, 59).Write(root / "about.txt");
    fs::create_directories(root / "data");
    GameRun run = RunTo(root, script, 150, "ScTower");
    Finish(run);
    ASSERT_TRUE(ExitedCleanly(run)) << run.output;
    const auto shot = Shot(root);
    ASSERT_NE(shot, nullptr);
    ExpectColour(*shot, "about screen's left half", 300, 150, kAboutLeft);
}

} // namespace
