#pragma once
// Runs of the game binary for the tests that drive it: started headless on a data
// folder, several side by side, each read to its end with its exit status.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace AppTesting {

struct GameRun {
    FILE* pipe = nullptr;
    int status = -1;
    std::string output;
};

inline GameRun Launch(const std::filesystem::path& folder, const std::string& arguments)
{
    const std::string command = "ZOVUDEDU_DATA_DIR='" + folder.string() + "' '" ZOV_GAME_BINARY "' --headless " +
                                arguments + " 2>&1";
    GameRun run;
    run.pipe = ::popen(command.c_str(), "r");
    return run;
}

// Reads the run's output to its end and keeps its exit status.
inline void Finish(GameRun& run)
{
    if (run.pipe == nullptr) {
        return;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), run.pipe)) {
        run.output.append(buffer.data(), n);
    }
    run.status = ::pclose(run.pipe);
    run.pipe = nullptr;
}

// Starts the game and waits for its end.
inline GameRun RunGame(const std::filesystem::path& folder, const std::string& arguments)
{
    GameRun run = Launch(folder, arguments);
    Finish(run);
    return run;
}

inline bool ExitedCleanly(const GameRun& run) { return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0; }

// An empty folder of that name, with its "data" folder, under the tests' data home.
inline std::filesystem::path FreshFolder(const std::string& name)
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    const std::filesystem::path folder =
        std::filesystem::path(base != nullptr ? base : std::filesystem::temp_directory_path().string()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    return folder;
}

} // namespace AppTesting
