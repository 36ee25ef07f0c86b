// Start to first frame, headless. In-process rows: a forked child of this program
// opens the window and its GL context, builds the sample board and runs one frame,
// beside one that opens the same window and runs one clear-and-swap frame; each
// begins from nothing (no window, no cached picture), timed from the fork to its
// exit. Whole-program rows: the game binary itself, started on its own data folder
// into the play scene of the first level not yet won, beside the empty SDL and GL
// program (EmptyStart), each loading its libraries as a player's start does:
// one frame timed from the start to the exit (wall and the processor time of all
// its threads), and the resident memory of a run of 600 frames (as it runs on, and
// its peak).

#include "app/BoardDemoScene.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/RenderPipeline.h"
#include "platform/screen/Window.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double g_EmptySeconds = 0.0;

void StartOnce(bool board)
{
    Platform::Screen::Window window(Bench::HeadlessWindow(1024, 768));
    window.SetClearColor(0.18f, 0.36f, 0.62f, 1.0f);
    Platform::Core::FrameLoop loop(std::make_shared<Platform::Core::RealClock>(), {.targetFrameRate = 0});
    loop.AddClient(&window);
    if (board) {
        loop.AddClient(&Platform::Engine::World::Instance());
        loop.AddClient(&Platform::Render::RenderPipeline::Instance());
        Platform::Engine::SceneManager::Register("Board", Demo::BuildBoardScene);
        Platform::Engine::SceneManager::LoadScene("Board");
    }
    loop.RunFrame();
}

double Starts(benchmark::State& state, bool board)
{
    double seconds = 0.0;
    long runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            StartOnce(board);
            // No teardown: a process that ends frees everything at once.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the start failed");
            break;
        }
    }
    return runs > 0 ? seconds / static_cast<double>(runs) : 0.0;
}

void BM_StartEmpty(benchmark::State& state)
{
    g_EmptySeconds = Starts(state, false);
}
BENCHMARK(BM_StartEmpty)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_StartBoard(benchmark::State& state)
{
    const double board = Starts(state, true);
    if (g_EmptySeconds > 0.0) {
        state.counters["x_empty"] = board / g_EmptySeconds;
    }
}
BENCHMARK(BM_StartBoard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// One run of a program to its end: its wall time, the processor time of all its
// threads, its peak resident memory and its resident memory as it runs on (the
// middle sample of the second half of its run, sampled every 20 ms: past the
// start, before the teardown); false when it did not end cleanly.
struct ProgramRun {
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    double peakMegabytes = 0.0;
    double runningMegabytes = 0.0;
};

bool RunProgram(std::vector<std::string> arguments, ProgramRun& out)
{
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    rusage usage{};
    std::vector<double> samples;
    for (;;) {
        const pid_t ended = wait4(child, &status, WNOHANG, &usage);
        if (ended == child) {
            break;
        }
        if (ended < 0) {
            return false;
        }
        samples.push_back(Bench::ResidentMegabytes(std::to_string(child)));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!samples.empty()) {
        const auto half = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
        const auto middle = half + static_cast<std::ptrdiff_t>((samples.end() - half) / 2);
        std::nth_element(half, middle, samples.end());
        out.runningMegabytes = *middle;
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    out.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The game's data folder for these runs: made by the first, kept by the next ones,
// as a returning player's is.
std::vector<std::string> GameArguments(int frames)
{
    static const std::filesystem::path folder = [] {
        const auto f = std::filesystem::temp_directory_path() / ("zov-start-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(f);
        std::filesystem::create_directories(f / "data");
        setenv("ZOVUDEDU_DATA_DIR", f.c_str(), 1);
        return f;
    }();
    (void)folder;
    return {ZOV_GAME_BINARY, "--headless", "--frames", std::to_string(frames)};
}

std::vector<std::string> EmptyArguments(int frames)
{
    return {ZOV_EMPTY_START, std::to_string(frames)};
}

struct ProgramTotals {
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    double peakMegabytes = 0.0;
    double runningMegabytes = 0.0;
};

// Runs of one program, the starts after one untimed run that fills the driver's
// shader cache and the game's data folder; averages over the timed runs, the
// largest peak.
ProgramTotals RunPrograms(benchmark::State& state, const std::vector<std::string>& arguments, bool warmUp)
{
    ProgramRun run;
    if (warmUp && !RunProgram(arguments, run)) {
        state.SkipWithError("the program failed");
        return {};
    }
    ProgramTotals totals;
    long runs = 0;
    for (auto _ : state) {
        if (!RunProgram(arguments, run)) {
            state.SkipWithError("the program failed");
            return {};
        }
        totals.seconds += run.seconds;
        totals.cpuSeconds += run.cpuSeconds;
        totals.peakMegabytes = std::max(totals.peakMegabytes, run.peakMegabytes);
        totals.runningMegabytes = std::max(totals.runningMegabytes, run.runningMegabytes);
        ++runs;
    }
    if (runs > 0) {
        totals.seconds /= static_cast<double>(runs);
        totals.cpuSeconds /= static_cast<double>(runs);
    }
    state.counters["cpu_ms"] = totals.cpuSeconds * 1e3;
    state.counters["peak_rss_mb"] = totals.peakMegabytes;
    state.counters["rss_mb"] = totals.runningMegabytes;
    return totals;
}

ProgramTotals g_EmptyProgram;
ProgramTotals g_EmptyProgramFrames;

void BM_StartEmptyProgram(benchmark::State& state)
{
    g_EmptyProgram = RunPrograms(state, EmptyArguments(1), true);
}
BENCHMARK(BM_StartEmptyProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_StartPlayScene(benchmark::State& state)
{
    const ProgramTotals play = RunPrograms(state, GameArguments(1), true);
    if (g_EmptyProgram.seconds > 0.0 && g_EmptyProgram.cpuSeconds > 0.0) {
        state.counters["x_empty"] = play.seconds / g_EmptyProgram.seconds;
        state.counters["cpu_x_empty"] = play.cpuSeconds / g_EmptyProgram.cpuSeconds;
    }
}
BENCHMARK(BM_StartPlayScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// 600 frames: the game's loop keeps its frame rate, so a run takes some seconds.
void BM_ResidentEmptyProgram(benchmark::State& state)
{
    g_EmptyProgramFrames = RunPrograms(state, EmptyArguments(600), false);
}
BENCHMARK(BM_ResidentEmptyProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ResidentPlayScene(benchmark::State& state)
{
    const ProgramTotals play = RunPrograms(state, GameArguments(600), false);
    if (g_EmptyProgramFrames.runningMegabytes > 0.0 && g_EmptyProgramFrames.peakMegabytes > 0.0) {
        state.counters["rss_x_empty"] = play.runningMegabytes / g_EmptyProgramFrames.runningMegabytes;
        state.counters["peak_x_empty"] = play.peakMegabytes / g_EmptyProgramFrames.peakMegabytes;
    }
}
BENCHMARK(BM_ResidentPlayScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    Bench::UseHeadlessEnvironment();
    return Bench::RunBenchmarks(argc, argv);
}
