// The composition root's costs: a cold start of the game binary to its first frame
// on a fresh data folder (the migration writes the first settings, the profile's
// store is registered), and the one-time migration of ten legacy slots of 54
// won levels each into their profile files.

#include "game/composition/LegacyPlayerPrefs.h"
#include "game/composition/PlayerPrefToFileMigrator.h"

#include "platform/io/DataFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Mirabon::Zovudedu::App::Storage::LegacyPlayerPrefs;
using Mirabon::Zovudedu::App::Storage::PlayerPrefToFileMigrator;

// Returns an empty folder. The process id in the path keeps two runs at the same time apart, and
// leftovers under the same name are deleted first.
fs::path BenchFolder(const char* name)
{
    const fs::path folder = fs::temp_directory_path() / ("zovudedu-bench-" + std::to_string(getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void BM_ColdStartToFirstFrame(benchmark::State& state)
{
    const fs::path folder = BenchFolder("start");
    for (auto _ : state) {
        state.PauseTiming();
        // Removed outside the timing, so no start finds data written by the one before.
        fs::remove_all(folder);
        state.ResumeTiming();
        // The time runs from the fork to the end of the child, so it includes loading the binary
        // and its shutdown.
        const pid_t child = fork();
        if (child == 0) {
            setenv("ZOVUDEDU_DATA_DIR", folder.c_str(), 1);
            execl(ZOV_GAME_BINARY, ZOV_GAME_BINARY, "--headless", "--frames", "1", static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit skips the exit handlers and buffers copied from
            // the parent, and the non-zero code makes the parent stop the benchmark.
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the start failed");
            break;
        }
    }
    fs::remove_all(folder.parent_path());
}
// Real time is used because the work happens in the child, while the parent mostly waits.
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Ten slots, each with five chapters that hold 54 won levels in all.
std::string TenSlots()
{
    std::vector<std::pair<std::string, LegacyPlayerPrefs::Value>> entries;
    for (int slot = 0; slot < 10; ++slot) {
        const std::string name = "Player" + std::to_string(slot);
        entries.emplace_back("Slot" + std::to_string(slot), name);
        entries.emplace_back("PlayerStatus_" + name + "_" + std::to_string(slot),
                             std::string(R"({"m_NbCoins": 120, "m_ChoiceDifficulty": "Normal"})"));
        // The number runs on across the chapters: four of 11 levels and one of 10 give Level0 to
        // Level53. It starts again at 0 for each slot.
        int level = 0;
        for (int chapter = 1; chapter <= 5; ++chapter) {
            std::string list;
            for (int i = 0; i < (chapter == 5 ? 10 : 11); ++i, ++level) {
                // The separator goes before every entry but the first, so the list has no trailing
                // comma.
                list += std::string(list.empty() ? "" : ", ") + R"({"ID": "Level)" + std::to_string(level) +
                        R"(", "Won": true, "Star1": true, "Star2": true, "Star3": false, "CoinsPrice": 5})";
            }
            entries.emplace_back("Players/" + name + "/Chapter" + std::to_string(chapter),
                                 R"({"LevelsStatus": [)" + list + "]}");
        }
    }
    return LegacyPlayerPrefs::Format(entries);
}

void BM_MigrateTenSlotsOf54Levels(benchmark::State& state)
{
    const fs::path folder = BenchFolder("migrate");
    Platform::Io::DataFolder::SetPath(folder);
    const std::string prefs = TenSlots();
    for (auto _ : state) {
        state.PauseTiming();
        // The migrated files are deleted and the old preferences written again before each pass,
        // so that every migration has the full work to do.
        fs::remove_all(folder / "data");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the timing resumes.
        std::ofstream(folder / LegacyPlayerPrefs::FileName) << prefs;
        state.ResumeTiming();
        PlayerPrefToFileMigrator::TryMigrate();
    }
    // Checked once, after the loop, and only for the last slot, so the check costs no measured
    // time.
    if (!fs::exists(folder / "data" / "profile_Player9.json")) {
        state.SkipWithError("the last slot was not migrated");
    }
    fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_MigrateTenSlotsOf54Levels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
