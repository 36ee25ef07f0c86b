// Start to first frame, headless: a fresh process opens the window and its GL
// context, builds the sample board and runs one frame; beside it the empty SDL
// and GL program, which opens the same window and runs one clear-and-swap frame.
// Each start is a forked child that begins from nothing (no window, no cached
// picture), timed from the fork to its exit.

#include "app/BoardDemoScene.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/RenderPipeline.h"
#include "platform/screen/Window.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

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

} // namespace

int main(int argc, char** argv)
{
    Bench::UseHeadlessEnvironment();
    return Bench::RunBenchmarks(argc, argv);
}
