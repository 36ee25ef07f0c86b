// The game binary itself, started twice on one fresh data folder: what the first
// run stores must read back at the second start.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

GameRun StartGame(const std::filesystem::path& dataFolder)
{
    const std::string command = "ZOVUDEDU_DATA_DIR='" + dataFolder.string() + "' '" ZOV_GAME_BINARY
                                "' --headless --frames 10 2>&1";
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

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(GameStart, TheSecondStartReadsTheSettingsStoreTheFirstWrote)
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    ASSERT_NE(base, nullptr);
    const std::filesystem::path folder = std::filesystem::path(base) / "GameStart";
    std::filesystem::remove_all(folder);

    const GameRun first = StartGame(folder);
    ASSERT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0) << first.output;
    ASSERT_TRUE(Contains(first.output, "AmplitudeWebUnsentEventStorer Storing event queue of 1")) << first.output;
    EXPECT_FALSE(Contains(first.output, "ScPlayLevel: no current level")) << "the start chose the level to play";

    const GameRun second = StartGame(folder);
    ASSERT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0) << second.output;
    EXPECT_FALSE(Contains(second.output, "Could not load dataStorage app")) << second.output;
    EXPECT_TRUE(Contains(second.output, "AmplitudeWebUnsentEventStorer Restored event queue of 1"))
        << "the first run's queued event survives";
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
        EXPECT_FALSE(Contains(entry.path().filename().string(), ".damaged-")) << entry.path();
    }
}

} // namespace
