// One frame of the game in an X11 window (scripts/bench starts an Xvfb display
// for this program alone), the GPU waited for after each swap: the sample
// construction board against the empty loop that only clears and swaps, in
// blocks taking turns in the same window and run, so that a machine whose load
// drifts moves both alike. The board as the game draws it (copied:1, redrawn
// where it changed on the window's buffer of known age), with every draw made
// (copied:0), and with the copy of the unchanged opening draws from a texture
// (the way of a screen of unknown age). Counters per frame: wall and processor
// time of all threads (the software rasteriser's own threads included) of each
// loop, the board's over the empty loop's, the draws made, and the pixels
// redrawn in the last board frame and the buffer age the window reported.

#include "app/BoardDemoScene.h"

#include "game/elements/skins/SkinManager.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/GlContext.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RetainedSpan.h"
#include "platform/screen/Window.h"

#include "HeadlessBench.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

Platform::Screen::Window* g_Window = nullptr;

// Frames of each loop in one block; the first board frames of a block, which
// find the empty loop's clear on the screen and draw whole, are not timed.
constexpr int BlockFrames = 40;
constexpr int SettlingFrames = 4;

// Waits for the GPU after the swap, as the headless window does.
struct FinishClient : Platform::Core::IFrameClient {
    void EndOfFrame() override { glFinish(); }
};

struct Times {
    double wall = 0.0;
    double cpu = 0.0;
    long frames = 0;

    void Run(Platform::Core::FrameLoop& loop, int count)
    {
        const double cpuStart = Bench::ProcessCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            loop.RunFrame();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += Bench::ProcessCpuSeconds() - cpuStart;
        frames += count;
    }
    double WallPerFrame() const { return frames > 0 ? wall / static_cast<double>(frames) : 0.0; }
    double CpuPerFrame() const { return frames > 0 ? cpu / static_cast<double>(frames) : 0.0; }
};

// Blocks of the empty loop and of the board taking turns; with `span` off every
// draw is made, with `keptScreen` off the span copies from a texture.
void RunWindowFrames(benchmark::State& state, bool span, bool keptScreen)
{
    Platform::Render::RetainedSpan::SetEnabled(span);
    Platform::Render::RetainedSpan::SetKeptScreen(keptScreen);
    FinishClient finish;
    const auto clock = std::make_shared<Platform::Core::RealClock>();
    Platform::Core::FrameLoop empty(clock, {.targetFrameRate = 0});
    empty.AddClient(g_Window);
    empty.AddClient(&finish);
    Platform::Core::FrameLoop board(clock, {.targetFrameRate = 0});
    board.AddClient(g_Window);
    board.AddClient(&Platform::Engine::World::Instance());
    board.AddClient(&Platform::Render::RenderPipeline::Instance());
    board.AddClient(&finish);
    Platform::Engine::SceneManager::LoadScene("Board");
    for (int i = 0; i < 10; ++i) {
        board.RunFrame();
        empty.RunFrame();
    }
    Times emptyTimes;
    Times boardTimes;
    long long draws = 0;
    for (auto _ : state) {
        emptyTimes.Run(empty, BlockFrames);
        for (int i = 0; i < SettlingFrames; ++i) {
            board.RunFrame();
        }
        const long long drawsStart = Platform::Render::Graphics::drawCalls();
        boardTimes.Run(board, BlockFrames);
        draws += Platform::Render::Graphics::drawCalls() - drawsStart;
    }
    state.counters["empty_us"] = emptyTimes.WallPerFrame() * 1e6;
    state.counters["board_us"] = boardTimes.WallPerFrame() * 1e6;
    state.counters["empty_cpu_us"] = emptyTimes.CpuPerFrame() * 1e6;
    state.counters["board_cpu_us"] = boardTimes.CpuPerFrame() * 1e6;
    if (emptyTimes.wall > 0.0 && emptyTimes.cpu > 0.0) {
        state.counters["x_empty"] = boardTimes.WallPerFrame() / emptyTimes.WallPerFrame();
        state.counters["cpu_x_empty"] = boardTimes.CpuPerFrame() / emptyTimes.CpuPerFrame();
    }
    if (boardTimes.frames > 0) {
        state.counters["draws"] = static_cast<double>(draws) / static_cast<double>(boardTimes.frames);
    }
    if (span && keptScreen) {
        state.counters["redrawn_px"] = static_cast<double>(Platform::Render::RetainedSpan::lastRedrawn());
        state.counters["buffer_age"] = g_Window->BufferAge();
    }
    Platform::Engine::World::Reset();
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
    Platform::Render::RetainedSpan::SetEnabled(true);
    Platform::Render::RetainedSpan::SetKeptScreen(true);
}

void BM_WindowBoardFrame(benchmark::State& state)
{
    RunWindowFrames(state, state.range(0) != 0, true);
}
BENCHMARK(BM_WindowBoardFrame)->ArgName("copied")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WindowBoardFrameCopyPath(benchmark::State& state)
{
    RunWindowFrames(state, true, false);
}
BENCHMARK(BM_WindowBoardFrameCopyPath)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "WindowFrame_bench draws in an X11 window: DISPLAY must name a display (scripts/bench "
                             "starts one)\n");
        return 1;
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ZOVUDEDU_ASSETS", ZOV_BENCH_ASSETS, 0);
    Platform::Screen::Window window(
        {.title = "bench", .width = 1024, .height = 768, .headless = false, .resizable = false});
    // Unpaced, as the empty loop beside it.
    SDL_GL_SetSwapInterval(0);
    window.SetClearColor(0.18f, 0.36f, 0.62f, 1.0f);
    g_Window = &window;
    Platform::Render::KeepGlDriverLoaded();
    Platform::Engine::SceneManager::Register("Board", Demo::BuildBoardScene);
    return Bench::RunBenchmarks(argc, argv);
}
