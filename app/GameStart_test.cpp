// The game binary itself, started again and again on one fresh data folder: what
// one run stores must read back at the next start. Runs replay a player's drags
// from an input script (--input), in reference-screen units.

#include "profiles/cloudstorage/sasprovider/SasTestFixture.h"
#include "profiles/cloudstorage/sasprovider/SasProviderWithAuthTokenService.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

struct GameRun {
    int status = -1;
    std::string output;
    bool ExitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

// The game started without waiting for it; Finish reads its output to the end.
FILE* Launch(const std::filesystem::path& dataFolder, const std::string& arguments = "--frames 10")
{
    const std::string command =
        "ZOVUDEDU_DATA_DIR='" + dataFolder.string() + "' '" ZOV_GAME_BINARY "' --headless " + arguments + " 2>&1";
    return ::popen(command.c_str(), "r");
}

GameRun Finish(FILE* pipe)
{
    GameRun run;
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

GameRun StartGame(const std::filesystem::path& dataFolder, const std::string& arguments = "--frames 10")
{
    return Finish(Launch(dataFolder, arguments));
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh data folder of the test's own.
std::filesystem::path FreshFolder()
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    EXPECT_NE(base, nullptr);
    const std::filesystem::path folder = std::filesystem::path(base != nullptr ? base : ".") /
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    return folder;
}

std::vector<std::string> DamagedFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> damaged;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
        if (Contains(entry.path().filename().string(), ".damaged-")) {
            damaged.push_back(entry.path().filename().string());
        }
    }
    return damaged;
}

// An input script of straight drags from point to point, one after another, the
// first once the level's goal has faded in.
class Drags {
public:
    Drags& Drag(float x0, float y0, float x1, float y1)
    {
        constexpr int moves = 15;
        m_Text << m_Frame << " down " << x0 << ' ' << y0 << '\n';
        for (int k = 1; k <= moves; ++k) {
            const float t = static_cast<float>(k) / moves;
            m_Text << m_Frame + k << " move " << x0 + (x1 - x0) * t << ' ' << y0 + (y1 - y0) * t << '\n';
        }
        m_Text << m_Frame + moves + 1 << " up " << x1 << ' ' << y1 << '\n';
        m_Frame += moves + 10;
        return *this;
    }
    // Written into the folder; the arguments that replay it and then run on a while.
    std::string Arguments(const std::filesystem::path& folder, const std::string& name) const
    {
        const auto file = folder / name;
        std::ofstream(file) << m_Text.str();
        return "--frames " + std::to_string(m_Frame + 30) + " --input '" + file.string() + "'";
    }

private:
    std::ostringstream m_Text;
    int m_Frame = 40;
};

// The first level: its one goal segment between two points.
std::string WinTheFirstLevel(const std::filesystem::path& folder)
{
    return Drags().Drag(412, 384, 612, 384).Arguments(folder, "segment.txt");
}

// The next two levels share their three points: the roof is won by its two sides,
// the triangle by those and its base. The base drawn first is one move more.
std::string TwoSides(const std::filesystem::path& folder)
{
    return Drags().Drag(362, 484, 512, 234).Drag(512, 234, 662, 484).Arguments(folder, "sides.txt");
}
std::string BaseThenTwoSides(const std::filesystem::path& folder)
{
    return Drags()
        .Drag(362, 484, 662, 484)
        .Drag(362, 484, 512, 234)
        .Drag(512, 234, 662, 484)
        .Arguments(folder, "base-and-sides.txt");
}

// The stored status of one level in the profile file.
std::string LevelRecord(const std::filesystem::path& folder, const std::string& id)
{
    const std::string profile = ReadFile(folder / "data" / "profile_auto.json");
    std::smatch found;
    if (std::regex_search(profile, found, std::regex("\\{\"id\":\"" + id + "\"[^}]*\\}"))) {
        return found.str();
    }
    return "(no record of " + id + ")";
}

// The player's coin total in the profile file, or -1.
int PlayerCoins(const std::filesystem::path& folder)
{
    const std::string profile = ReadFile(folder / "data" / "profile_auto.json");
    std::smatch found;
    if (std::regex_search(profile, found, std::regex("\"coins\":([0-9]+),\"difficulty\":[0-9]+,\"isRightHanded\""))) {
        return std::stoi(found[1].str());
    }
    return -1;
}

TEST(GameStart, TheSecondStartReadsTheSettingsStoreTheFirstWrote)
{
    const std::filesystem::path folder = FreshFolder();

    const GameRun first = StartGame(folder);
    ASSERT_TRUE(first.ExitedWith(0)) << first.output;
    ASSERT_TRUE(Contains(first.output, "AmplitudeWebUnsentEventStorer Storing event queue of 0")) << first.output;
    EXPECT_TRUE(Contains(first.output, "AmplitudeWebAnalytics analytics is off")) << "no endpoint is configured";
    EXPECT_FALSE(Contains(first.output, "ScPlayLevel: no current level")) << "the start chose the level to play";

    const GameRun second = StartGame(folder);
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    EXPECT_FALSE(Contains(second.output, "Could not load dataStorage app")) << second.output;
    EXPECT_TRUE(Contains(second.output, "AmplitudeWebUnsentEventStorer Restored event queue of 0"))
        << "the first run's stored queue reads back";
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

// The dynamic loader names every library it maps, linked or opened later.
GameRun TracedStart(const std::filesystem::path& folder, const std::string& arguments)
{
    return Finish(::popen(("LD_DEBUG=files ZOVUDEDU_DATA_DIR='" + folder.string() +
                           "' '" ZOV_GAME_BINARY "' --headless " + arguments + " 2>&1")
                              .c_str(),
                          "r"));
}

// SDL2_mixer and some of the codec libraries it brings.
constexpr const char* MixerLibraries[] = {"file=libSDL2_mixer", "file=libfluidsynth", "file=libjack", "file=libmodplug",
                                          "file=libreadline"};

// A start into the play scene maps SDL but not libcurl (no request is sent), the
// video codecs (no video plays), libsecret and GIO (no login is kept), libcrypto
// (nothing is digested) or the mixer (no sound plays before the player draws).
TEST(GameStart, AStartMapsNoneOfTheLibrariesOpenedOnFirstUse)
{
    const std::filesystem::path folder = FreshFolder();
    const GameRun traced = TracedStart(folder, "--frames 3");
    ASSERT_TRUE(traced.ExitedWith(0)) << traced.output;
    EXPECT_TRUE(Contains(traced.output, "file=libSDL2-2.0.so.0")) << traced.output;
    for (const char* library : {"file=libcurl", "file=libavformat", "file=libavcodec", "zov_video_decoder",
                                "file=libsecret", "file=libgio", "file=libcrypto"}) {
        EXPECT_FALSE(Contains(traced.output, library)) << library;
    }
    for (const char* library : MixerLibraries) {
        EXPECT_FALSE(Contains(traced.output, library)) << library;
    }
}

// The first level's stroke and win sound: the first of them opens the mixer.
TEST(GameStart, TheFirstSoundOpensTheMixer)
{
    const std::filesystem::path folder = FreshFolder();
    const GameRun traced = TracedStart(folder, WinTheFirstLevel(folder));
    ASSERT_TRUE(traced.ExitedWith(0)) << traced.output;
    ASSERT_TRUE(Contains(traced.output, "Level Complete : Ch1Segment")) << traced.output;
    EXPECT_TRUE(Contains(traced.output, "file=libSDL2_mixer-2.0.so.0")) << traced.output;
    for (const char* failure : {"Audio mixer could not open", "Audio system is not open", "could not play"}) {
        EXPECT_FALSE(Contains(traced.output, failure)) << failure;
    }
}

TEST(GameStart, ASecondInstanceOnTheSameFolderRefusesToStartAndTheFirstWritesOnlyPrivateFiles)
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    ASSERT_NE(base, nullptr);
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(base) / "GameInstances" / "nested";
    fs::remove_all(folder.parent_path());

    FILE* first = Launch(folder, "--frames 150");
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 400 && !fs::exists(folder / ".lock"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const GameRun second = StartGame(folder);
    const GameRun firstRun = Finish(first);
    ASSERT_TRUE(WIFEXITED(firstRun.status) && WEXITSTATUS(firstRun.status) == 0) << firstRun.output;
    ASSERT_TRUE(WIFEXITED(second.status)) << second.output;
    EXPECT_EQ(WEXITSTATUS(second.status), 3) << second.output;
    EXPECT_TRUE(Contains(second.output, "zovudedu: another instance is using the data folder ")) << second.output;
    EXPECT_FALSE(Contains(second.output, "Initialize filelogger")) << "it stopped before writing anything";

    // The lock went with the first: a third start runs.
    const GameRun third = StartGame(folder);
    EXPECT_TRUE(WIFEXITED(third.status) && WEXITSTATUS(third.status) == 0) << third.output;

    // Everything the game made under a folder named by the environment is the owner's only.
    int files = 0;
    for (const fs::path& made : {folder.parent_path(), folder}) {
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::perms mode = entry.symlink_status().permissions();
        if (entry.is_directory()) {
            EXPECT_EQ(mode, fs::perms::owner_all) << entry.path();
        } else {
            ++files;
            EXPECT_EQ(mode, fs::perms::owner_read | fs::perms::owner_write) << entry.path();
        }
    }
    EXPECT_GE(files, 3) << "the lock, the log and the settings store";
}

TEST(GameStart, AWonLevelSurvivesTheRestartWhichOpensTheNextLevel)
{
    const std::filesystem::path folder = FreshFolder();

    const GameRun first = StartGame(folder, WinTheFirstLevel(folder));
    ASSERT_TRUE(first.ExitedWith(0)) << first.output;
    ASSERT_TRUE(Contains(first.output, "Level Complete : Ch1Segment, Total completed levels : 1")) << first.output;
    EXPECT_EQ(LevelRecord(folder, "Ch1Segment"), "{\"id\":\"Ch1Segment\",\"difficulty\":0,\"coins\":0,\"locked\":false,"
                                                 "\"isWon\":true,\"star1\":true,\"star2\":true,\"star3\":true}");
    // The winning stroke gathers the four coins on its line, the last ones after the win.
    const int coins = PlayerCoins(folder);
    EXPECT_EQ(coins, 4);

    // The sides of the second level: won only if the restart opened it.
    const GameRun second = StartGame(folder, TwoSides(folder));
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    EXPECT_FALSE(Contains(second.output, "was kept as")) << second.output;
    EXPECT_FALSE(Contains(second.output, "Unknown type")) << second.output;
    EXPECT_TRUE(Contains(second.output, "Level Complete : Ch1Roof, Total completed levels : 2")) << second.output;
    EXPECT_TRUE(Contains(LevelRecord(folder, "Ch1Segment"), "\"isWon\":true")) << "the first win is kept";
    EXPECT_TRUE(Contains(LevelRecord(folder, "Ch1Roof"), "\"star2\":true,\"star3\":true"))
        << "two moves, limits 2 and 4";
    EXPECT_GT(PlayerCoins(folder), coins) << "the first run's coins read back, the roof's added";
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

// A first run wins the first level; then the profile file is edited, `pattern`
// replaced and every level marked won.
void EditTheSaveAfterTheFirstWin(const std::filesystem::path& folder, const std::string& pattern,
                                 const std::string& replacement)
{
    ASSERT_TRUE(StartGame(folder, WinTheFirstLevel(folder)).ExitedWith(0));
    const auto file = folder / "data" / "profile_auto.json";
    const std::string saved = ReadFile(file);
    std::string profile = std::regex_replace(saved, std::regex(pattern), replacement);
    ASSERT_NE(profile, saved) << "the save holds " << pattern;
    profile = std::regex_replace(profile, std::regex("\"isWon\":false"), "\"isWon\":true");
    std::ofstream(file) << profile;
}

// A saved first level no longer shipped, every level won: the next start passes
// it over, opens the first saved level that loads, the second one, and plays it.
// The old entry goes before the first level: a shipped level the record lacks
// would come back unwon and be played.
TEST(GameStart, WithEveryLevelWonAFirstLevelNoLongerShippedIsPassedOverAtTheStart)
{
    const std::filesystem::path folder = FreshFolder();
    ASSERT_NO_FATAL_FAILURE(EditTheSaveAfterTheFirstWin(
        folder, R"(\{"id":"Ch1Segment")",
        R"({"id":"Missing","difficulty":0,"coins":0,"locked":false,"isWon":true,"star1":true,"star2":true,)"
        R"("star3":true},{"id":"Ch1Segment")"));

    const GameRun second = StartGame(folder, WinTheFirstLevel(folder));
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    EXPECT_TRUE(Contains(second.output, "Level Complete : Ch1Segment")) << second.output;
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

// A save from before its chapter held the second level: every level it lists is
// won, and the start opens the level it lacks, which the sides then win.
TEST(GameStart, ALevelTheSavedChapterLacksIsOpenedAtTheStartAndItsWinIsKept)
{
    const std::filesystem::path folder = FreshFolder();
    ASSERT_NO_FATAL_FAILURE(EditTheSaveAfterTheFirstWin(folder, R"(,\{"id":"Ch1Roof"[^}]*\})", ""));
    ASSERT_FALSE(Contains(ReadFile(folder / "data" / "profile_auto.json"), "Ch1Roof"));

    const GameRun second = StartGame(folder, TwoSides(folder));
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    EXPECT_TRUE(Contains(second.output, "Level Complete : Ch1Roof")) << second.output;
    EXPECT_TRUE(Contains(LevelRecord(folder, "Ch1Roof"), "\"isWon\":true")) << "the record holds it now";
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

TEST(GameStart, MovesBeyondTheFirstLimitEarnFewerStarsAlsoAfterARestart)
{
    const std::filesystem::path folder = FreshFolder();
    ASSERT_TRUE(StartGame(folder, WinTheFirstLevel(folder)).ExitedWith(0));

    const GameRun second = StartGame(folder, BaseThenTwoSides(folder));
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    ASSERT_TRUE(Contains(second.output, "Level Complete : Ch1Roof")) << second.output;
    const std::string roof = LevelRecord(folder, "Ch1Roof");
    EXPECT_TRUE(Contains(roof, "\"isWon\":true,\"star1\":true,\"star2\":true,\"star3\":false"))
        << "three moves: within the second limit (4), not the first (2): " << roof;

    // The same strokes win the third level, within its first limit (3), so the
    // restart read both wins; the roof keeps its two stars.
    const GameRun third = StartGame(folder, BaseThenTwoSides(folder));
    ASSERT_TRUE(third.ExitedWith(0)) << third.output;
    EXPECT_TRUE(Contains(third.output, "Level Complete : Ch1Triangle, Total completed levels : 3")) << third.output;
    EXPECT_EQ(LevelRecord(folder, "Ch1Roof"), roof);
    EXPECT_TRUE(Contains(LevelRecord(folder, "Ch1Triangle"), "\"star2\":true,\"star3\":true"));
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

TEST(GameStart, ADamagedProfileIsKeptAsideNamedInTheLogAndTheGameStartsAfresh)
{
    const std::filesystem::path folder = FreshFolder();
    const std::string damaged = "{\"dataKeys\":[\"progression\"],\"dataValues\":[{\"rid\":1000";
    std::ofstream(folder / "data" / "profile_auto.json") << damaged;

    const GameRun run = StartGame(folder, WinTheFirstLevel(folder));
    ASSERT_TRUE(run.ExitedWith(0)) << run.output;
    const auto aside = DamagedFiles(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].rfind("profile_auto.json.damaged-", 0), 0u) << aside[0];
    EXPECT_EQ(ReadFile(folder / "data" / aside[0]), damaged) << "kept as it was";
    EXPECT_TRUE(Contains(ReadFile(folder / "Logs" / "debugger.log"), aside[0])) << "the log names the kept file";
    EXPECT_TRUE(Contains(run.output, "Level Complete : Ch1Segment, Total completed levels : 1"))
        << "the game starts on the first level and plays: " << run.output;
}

TEST(GameStart, TheSingleProfileFileOfEarlierBuildsBecomesTheOfflineProfilesFileOnce)
{
    const std::filesystem::path folder = FreshFolder();
    // The layout of the builds before profiles: settings and one profile file, with a
    // won first level, its three stars and 7 coins.
    ASSERT_TRUE(StartGame(folder, WinTheFirstLevel(folder)).ExitedWith(0));
    std::filesystem::rename(folder / "data" / "profile_auto.json", folder / "data" / "Profile.json");
    const std::string old = ReadFile(folder / "data" / "Profile.json");
    ASSERT_TRUE(Contains(old, "\"isWon\":true,\"star1\":true,\"star2\":true,\"star3\":true")) << old;

    const GameRun first = StartGame(folder, TwoSides(folder));
    ASSERT_TRUE(first.ExitedWith(0)) << first.output;
    EXPECT_TRUE(Contains(first.output, "Profile.json moved to profile_auto.json")) << first.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "Profile.json"));
    EXPECT_TRUE(Contains(first.output, "Level Complete : Ch1Roof, Total completed levels : 2"))
        << "the restart read the moved progress and opened the second level: " << first.output;
    EXPECT_EQ(LevelRecord(folder, "Ch1Segment"), "{\"id\":\"Ch1Segment\",\"difficulty\":0,\"coins\":0,\"locked\":false,"
                                                 "\"isWon\":true,\"star1\":true,\"star2\":true,\"star3\":true}");

    // Once moved, a start does not move again; an old file left beside the new one is kept.
    std::ofstream(folder / "data" / "Profile.json") << old;
    const std::string current = ReadFile(folder / "data" / "profile_auto.json");
    const GameRun second = StartGame(folder);
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    EXPECT_TRUE(Contains(second.output, "Profile.json is kept beside profile_auto.json")) << second.output;
    EXPECT_EQ(ReadFile(folder / "data" / "Profile.json"), old);
    EXPECT_TRUE(Contains(LevelRecord(folder, "Ch1Roof"), "\"isWon\":true")) << "the newer progress stays";
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

TEST(GameStart, LegacyPreferencesMoveIntoTheSaveFilesAtTheFirstStartOnly)
{
    const std::filesystem::path folder = FreshFolder();
    // Earlier versions' preferences: volumes, the slot of the family shell's
    // default user with a won first level before an open one and 40 coins, and a
    // key nobody migrates.
    const auto entry = [](const std::string& key, std::string value, const char* type) {
        std::string escaped;
        for (const char c : value) {
            escaped += (c == ':' || c == ';') ? std::string("\\") + c : std::string(1, c);
        }
        return key + " : " + escaped + " : " + type;
    };
    std::ofstream(folder / "PlayerPrefs.txt")
        << entry("MusicVol", "75", "System.Int32") + " ; " + entry("SoundEffectVol", "20", "System.Int32") + " ; " +
               entry("Slot0", "default_q_family_user", "System.String") + " ; " +
               entry("PlayerStatus_default_q_family_user_0", R"({"m_NbCoins": 40, "m_ChoiceDifficulty": "Easy"})",
                     "System.String") +
               " ; " +
               entry(
                   "Players/default_q_family_user/Chapter1",
                   R"({"LevelsStatus": [{"ID": "Ch1Segment", "Won": true, "Star1": true, "Star2": true, "Star3": true},)"
                   R"( {"ID": "Ch1Roof"}]})",
                   "System.String") +
               " ; " + entry("Other", "3", "System.Int32") + "\n";

    const GameRun first = StartGame(folder, TwoSides(folder));
    ASSERT_TRUE(first.ExitedWith(0)) << first.output;
    const std::string app = ReadFile(folder / "data" / "app.json");
    EXPECT_TRUE(Contains(app, "\"musicVol\":0.75,\"soundEffectVol\":0.2")) << app;
    const std::string profile = ReadFile(folder / "data" / "profile_auto.json");
    std::smatch player;
    ASSERT_TRUE(std::regex_search(profile, player, std::regex("\"coins\":([0-9]+),\"difficulty\":0,\"isRightHanded\"")))
        << "the slot's easy difficulty: " << profile;
    EXPECT_GT(std::stoi(player[1].str()), 40) << "the slot's 40 coins and those the roof's win brought";
    EXPECT_TRUE(Contains(LevelRecord(folder, "Ch1Segment"), "\"isWon\":true,\"star1\":true"));
    EXPECT_TRUE(Contains(first.output, "Level Complete : Ch1Roof, Total completed levels : 2")) << first.output;
    EXPECT_EQ(ReadFile(folder / "PlayerPrefs.txt"), "Other : 3 : System.Int32") << "only the migrated keys go";

    const GameRun second = StartGame(folder);
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    EXPECT_TRUE(Contains(second.output, "PlayerPrefToFileMigrator already migrated")) << second.output;
    EXPECT_TRUE(Contains(LevelRecord(folder, "Ch1Roof"), "\"isWon\":true"));
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

TEST(GameStart, AMalformedInputScriptIsRefusedWithItsLineBeforeTheGameStarts)
{
    const std::filesystem::path folder = FreshFolder();
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"40 down 412 384\n41 drag 500 384\n", "line 2: unknown event 'drag'"},
        {"40 down 412\n", "line 1: 'down' takes X and Y"},
        {nullptr, "cannot read"},
    };
    for (const auto& c : cases) {
        const auto file = folder / "input.txt";
        std::filesystem::remove(file);
        if (c.script != nullptr) {
            std::ofstream(file) << c.script;
        }
        const GameRun run = StartGame(folder, "--frames 5 --input '" + file.string() + "'");
        EXPECT_TRUE(run.ExitedWith(2)) << run.output;
        EXPECT_TRUE(Contains(run.output, "zovudedu: --input " + file.string() + ": ")) << run.output;
        EXPECT_TRUE(Contains(run.output, c.message)) << run.output;
        EXPECT_FALSE(Contains(run.output, "OpenGL")) << "nothing started";
    }
}

TEST(GameStart, AnUnknownSceneOrAShotThatCannotBeTakenFailsTheRun)
{
    const std::filesystem::path folder = FreshFolder();
    struct Case {
        std::string arguments;
        int exit;
        const char* message;
    };
    const Case cases[] = {
        {"--screenshot '" + (folder / "x.png").string() + "'", 2, "--screenshot needs --frames N"},
        {"--frames 3 --scene Nope", 2, "zovudedu: --scene Nope: no scene of that name"},
        {"--frames 3 --screenshot '" + (folder / "none" / "x.png").string() + "'", 1,
         "zovudedu: the screenshot could not be written to"},
    };
    for (const auto& c : cases) {
        const GameRun run = StartGame(folder, c.arguments);
        EXPECT_TRUE(run.ExitedWith(c.exit)) << c.arguments << "\n" << run.output;
        EXPECT_TRUE(Contains(run.output, c.message)) << run.output;
        EXPECT_FALSE(Contains(run.output, "Screenshot written")) << run.output;
    }
}

// Environment variables set for the games this test starts, removed after it.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::vector<std::pair<std::string, std::string>> values) : m_Values(std::move(values))
    {
        for (const auto& [name, value] : m_Values) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& entry : m_Values) {
            ::unsetenv(entry.first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> m_Values;
};

// With a signed-access provider named, a win reaches the cloud, and a new device
// pulls that progress before it plays: its start opens the next level.
TEST(GameStart, AWonLevelReachesTheCloudAndANewDevicePullsItBeforePlaying)
{
    namespace CS = Quillet::CloudStorage;
    Platform::Testing::SignedAccessProvider provider{Platform::Testing::BlobEmulator::FromEnvironment()};
    provider.RequireToken("device-token");
    const ScopedEnvironment environment({{"ZOVUDEDU_CLOUD_PROVIDER", provider.BaseUrl()},
                                         {"ZOVUDEDU_CLOUD_CA", provider.CaBundle().string()},
                                         {"ZOVUDEDU_CLOUD_TOKEN", "device-token"}});
    const std::filesystem::path device = FreshFolder();
    const std::filesystem::path newDevice = device.string() + "-new-device";
    std::filesystem::remove_all(newDevice);

    const GameRun first = StartGame(device, WinTheFirstLevel(device));
    ASSERT_TRUE(first.ExitedWith(0)) << first.output;
    EXPECT_TRUE(Contains(first.output, "Cloud sync before play: Synchronized")) << first.output;
    ASSERT_TRUE(Contains(first.output, "Total completed levels : 1")) << first.output;
    int uploads = 0;
    for (const auto& request : provider.Requests()) {
        uploads += request.method == "POST" || request.method == "PUT" ? 1 : 0;
    }
    EXPECT_EQ(uploads, 1) << "one win sends one push";

    // The blob as the cloud holds it.
    Platform::Net::HttpClient::SetTrustedCertificates(provider.CaBundle().string());
    Platform::Testing::TestLoop loop;
    CS::SasProvider::CloudStorageSasService client(
        std::make_shared<CS::SasProvider::SasProviderWithAuthTokenService>("device-token", provider.BaseUrl(), 20),
        std::make_shared<CS::SasProvider::BlobStorageService>(20));
    const auto metadata = CS::Testing::Finish(loop, client.GetMetadata("auto/com.mirabon.zovudedu/state", nullptr, {}));
    const auto* progression = metadata->Metadata()->Find("progression");
    ASSERT_NE(progression, nullptr);
    EXPECT_EQ(progression->value_or(""), "{\"totalCompletedLevels\":1}");
    const auto* etag = metadata->Metadata()->Find("etag");
    const std::string etagBefore = etag && *etag ? **etag : "";
    ASSERT_FALSE(etagBefore.empty());

    // A new device: its empty save is no progress, so it pulls, never pushes over.
    std::filesystem::create_directories(newDevice / "data");
    const GameRun pulled = StartGame(newDevice);
    ASSERT_TRUE(pulled.ExitedWith(0)) << pulled.output;
    EXPECT_TRUE(Contains(pulled.output, "State set from cloud")) << pulled.output;
    EXPECT_TRUE(Contains(LevelRecord(newDevice, "Ch1Segment"), "\"isWon\":true")) << pulled.output;
    const auto kept = CS::Testing::Finish(loop, client.GetMetadata("auto/com.mirabon.zovudedu/state", nullptr, {}));
    const auto* etagKept = kept->Metadata()->Find("etag");
    EXPECT_EQ(etagKept && *etagKept ? **etagKept : "", etagBefore) << "the blob was not written";

    // Its next start opens the second level, whose win goes up with the first.
    const GameRun second = StartGame(newDevice, TwoSides(newDevice));
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    EXPECT_TRUE(Contains(second.output, "Level Complete : Ch1Roof, Total completed levels : 2")) << second.output;
    const auto after = CS::Testing::Finish(loop, client.GetMetadata("auto/com.mirabon.zovudedu/state", nullptr, {}));
    EXPECT_EQ(after->Metadata()->Find("progression")->value_or(""), "{\"totalCompletedLevels\":2}")
        << "the pulled progress and the new win went up together";
    Platform::Net::HttpClient::SetTrustedCertificates("");
}

// A token the provider refuses cannot be renewed from the environment: the sync
// pauses for the run after its first refused request, and the win is saved here.
TEST(GameStart, ARefusedCloudTokenPausesTheSyncForTheRunAndTheWinIsKept)
{
    Platform::Testing::SignedAccessProvider provider{Platform::Testing::BlobEmulator::FromEnvironment()};
    provider.RequireToken("device-token");
    const ScopedEnvironment environment({{"ZOVUDEDU_CLOUD_PROVIDER", provider.BaseUrl()},
                                         {"ZOVUDEDU_CLOUD_CA", provider.CaBundle().string()},
                                         {"ZOVUDEDU_CLOUD_TOKEN", "revoked-token"}});
    const std::filesystem::path folder = FreshFolder();

    const GameRun run = StartGame(folder, WinTheFirstLevel(folder));
    ASSERT_TRUE(run.ExitedWith(0)) << run.output;
    EXPECT_TRUE(Contains(run.output, "Cloud sync before play: Faulted")) << run.output;
    EXPECT_TRUE(Contains(run.output, "Total completed levels : 1")) << run.output;
    EXPECT_TRUE(Contains(LevelRecord(folder, "Ch1Segment"), "\"isWon\":true")) << "the win is saved on the device";
    // Only the peek before play asked the provider: the win's save sent nothing.
    EXPECT_EQ(provider.Requests().size(), 1u) << run.output;
    EXPECT_FALSE(Contains(run.output, "unexpected error")) << run.output;

    // The next start, the token still refused, plays on from the device's save.
    const GameRun second = StartGame(folder, TwoSides(folder));
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    EXPECT_TRUE(Contains(second.output, "Cloud sync before play: Faulted")) << second.output;
    EXPECT_TRUE(Contains(second.output, "Level Complete : Ch1Roof, Total completed levels : 2")) << second.output;
    EXPECT_EQ(provider.Requests().size(), 2u) << "one peek a start";
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

// A save the system fails to read is no damaged file: a start leaves it where it
// is and writes nothing over it, offline and where the sync before play reads it
// first, and once it reads again the next start finds its win and opens the
// next level.
TEST(GameStart, ASaveThatCannotBeReadStaysInPlaceAndItsWinIsThereOnceItReadsAgain)
{
    for (const bool cloud : {false, true}) {
        SCOPED_TRACE(cloud ? "with cloud sync" : "offline");
        Platform::Testing::SignedAccessProvider provider{Platform::Testing::BlobEmulator::FromEnvironment()};
        provider.RequireToken("device-token");
        std::vector<std::pair<std::string, std::string>> values;
        if (cloud) {
            values = {{"ZOVUDEDU_CLOUD_PROVIDER", provider.BaseUrl()},
                      {"ZOVUDEDU_CLOUD_CA", provider.CaBundle().string()},
                      {"ZOVUDEDU_CLOUD_TOKEN", "device-token"}};
        }
        const ScopedEnvironment environment(values);
        const std::filesystem::path folder = FreshFolder();
        ASSERT_TRUE(StartGame(folder, WinTheFirstLevel(folder)).ExitedWith(0));
        const auto file = folder / "data" / "profile_auto.json";
        const std::string saved = ReadFile(file);
        Platform::Io::Testing::MakeUnreadable(file);
        const bool link = std::filesystem::is_symlink(file);

        const GameRun blocked = StartGame(folder);
        ASSERT_TRUE(blocked.ExitedWith(0)) << blocked.output;
        EXPECT_TRUE(DamagedFiles(folder).empty()) << "nothing set aside";
        ASSERT_EQ(std::filesystem::is_symlink(file), link) << "the file stays where it was";
        if (link) {
            std::filesystem::remove(file);
            std::ofstream(file) << saved;
        } else {
            std::filesystem::permissions(file,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
        EXPECT_EQ(ReadFile(file), saved) << "nothing written over it";

        const GameRun again = StartGame(folder, TwoSides(folder));
        ASSERT_TRUE(again.ExitedWith(0)) << again.output;
        EXPECT_TRUE(Contains(again.output, "Level Complete : Ch1Roof, Total completed levels : 2")) << again.output;
    }
}

} // namespace
