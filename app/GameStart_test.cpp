// The game binary itself, started twice on one fresh data folder: what the first
// run stores must read back at the second start.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

// The game started without waiting for it; Finish reads its output to the end.
FILE* Launch(const std::filesystem::path& dataFolder, int frames = 10)
{
    const std::string command = "ZOVUDEDU_DATA_DIR='" + dataFolder.string() + "' '" ZOV_GAME_BINARY
                                "' --headless --frames " + std::to_string(frames) + " 2>&1";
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

GameRun StartGame(const std::filesystem::path& dataFolder) { return Finish(Launch(dataFolder)); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(GameStart, TheSecondStartReadsTheSettingsStoreTheFirstWrote)
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    ASSERT_NE(base, nullptr);
    const std::filesystem::path folder = std::filesystem::path(base) / "GameStart";
    std::filesystem::remove_all(folder);

    const GameRun first = StartGame(folder);
    ASSERT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0) << first.output;
    ASSERT_TRUE(Contains(first.output, "AmplitudeWebUnsentEventStorer Storing event queue of 0")) << first.output;
    EXPECT_TRUE(Contains(first.output, "AmplitudeWebAnalytics analytics is off")) << "no endpoint is configured";
    EXPECT_FALSE(Contains(first.output, "ScPlayLevel: no current level")) << "the start chose the level to play";

    const GameRun second = StartGame(folder);
    ASSERT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0) << second.output;
    EXPECT_FALSE(Contains(second.output, "Could not load dataStorage app")) << second.output;
    EXPECT_TRUE(Contains(second.output, "AmplitudeWebUnsentEventStorer Restored event queue of 0"))
        << "the first run's stored queue reads back";
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
        EXPECT_FALSE(Contains(entry.path().filename().string(), ".damaged-")) << entry.path();
    }
}

TEST(GameStart, ASecondInstanceOnTheSameFolderRefusesToStartAndTheFirstWritesOnlyPrivateFiles)
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    ASSERT_NE(base, nullptr);
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(base) / "GameInstances" / "nested";
    fs::remove_all(folder.parent_path());

    FILE* first = Launch(folder, 150);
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

} // namespace
