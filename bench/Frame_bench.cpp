// One frame of the game headless, the GPU waited for at the swap: the sample
// construction board (backdrop, meshes, points, mask) beside the empty loop that
// only clears and swaps, in the same run and the same offscreen driver, the board
// also with every draw made (copied:0) and with the copy of a screen that does not
// keep its frame. Counters: the board frame over the empty one, the processor
// time of all threads per frame (the software rasteriser's own threads included)
// and that over the empty loop's, which a loaded machine moves less than the wall
// time, the draws made (per frame) and the pixels redrawn in the last frame on the
// kept screen, and the resident memory after 600 frames.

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

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

Platform::Screen::Window* g_Window = nullptr;
double g_EmptyFrameSeconds = 0.0;
double g_EmptyFrameCpuSeconds = 0.0;

// Frames as the game runs them, uncapped, timed per frame.
void RunFrames(benchmark::State& state, Platform::Core::FrameLoop& loop, double& perFrame, double& cpuPerFrame)
{
    for (int i = 0; i < 10; ++i) {
        loop.RunFrame();
    }
    double seconds = 0.0;
    long frames = 0;
    const double cpuStart = Bench::ProcessCpuSeconds();
    const long long drawsStart = Platform::Render::Graphics::drawCalls();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        loop.RunFrame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    perFrame = frames > 0 ? seconds / static_cast<double>(frames) : 0.0;
    cpuPerFrame = frames > 0 ? (Bench::ProcessCpuSeconds() - cpuStart) / static_cast<double>(frames) : 0.0;
    state.counters["all_threads_cpu_us"] = cpuPerFrame * 1e6;
    const auto draws = static_cast<double>(Platform::Render::Graphics::drawCalls() - drawsStart);
    state.counters["draws"] = frames > 0 ? draws / static_cast<double>(frames) : 0.0;
    for (int i = 0; i < 600; ++i) {
        loop.RunFrame();
    }
    state.counters["rss_mb_after_600"] = Bench::ResidentMegabytes();
}

void BM_EmptyFrame(benchmark::State& state)
{
    Platform::Core::FrameLoop loop(std::make_shared<Platform::Core::RealClock>(), {.targetFrameRate = 0});
    loop.AddClient(g_Window);
    RunFrames(state, loop, g_EmptyFrameSeconds, g_EmptyFrameCpuSeconds);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The board frame; with `span` off every draw is made, with `keptScreen` off the
// span copies its unchanged opening draws as on a target that does not keep its
// pixels, on the screen that does.
void RunBoardFrames(benchmark::State& state, bool span, bool keptScreen)
{
    Platform::Render::RetainedSpan::SetEnabled(span);
    Platform::Render::RetainedSpan::SetKeptScreen(keptScreen);
    Platform::Core::FrameLoop loop(std::make_shared<Platform::Core::RealClock>(), {.targetFrameRate = 0});
    loop.AddClient(g_Window);
    loop.AddClient(&Platform::Engine::World::Instance());
    loop.AddClient(&Platform::Render::RenderPipeline::Instance());
    Platform::Engine::SceneManager::LoadScene("Board");
    double perFrame = 0.0;
    double cpuPerFrame = 0.0;
    RunFrames(state, loop, perFrame, cpuPerFrame);
    if (span && keptScreen) {
        state.counters["redrawn_px"] = static_cast<double>(Platform::Render::RetainedSpan::lastRedrawn());
    }
    if (g_EmptyFrameSeconds > 0.0) {
        state.counters["x_empty"] = perFrame / g_EmptyFrameSeconds;
    }
    if (g_EmptyFrameCpuSeconds > 0.0) {
        state.counters["cpu_x_empty"] = cpuPerFrame / g_EmptyFrameCpuSeconds;
    }
    Platform::Engine::World::Reset();
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
    Platform::Render::RetainedSpan::SetEnabled(true);
    Platform::Render::RetainedSpan::SetKeptScreen(true);
}

// copied:1 is the board as the game draws it on this driver (under the offscreen
// one, redrawn where it changed on the screen that keeps its last frame);
// copied:0 makes every draw, the frame as before any of it, in the same run.
void BM_BoardFrame(benchmark::State& state)
{
    RunBoardFrames(state, state.range(0) != 0, true);
}
BENCHMARK(BM_BoardFrame)->ArgName("copied")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The copy of the unchanged opening draws in and out of a texture, the way on a
// screen that does not keep its last frame.
void BM_BoardFrameCopyPath(benchmark::State& state)
{
    RunBoardFrames(state, true, false);
}
BENCHMARK(BM_BoardFrameCopyPath)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    Bench::UseHeadlessEnvironment();
    Platform::Screen::Window window(Bench::HeadlessWindow(1024, 768));
    window.SetClearColor(0.18f, 0.36f, 0.62f, 1.0f);
    g_Window = &window;
    Platform::Render::KeepGlDriverLoaded();
    Platform::Engine::SceneManager::Register("Board", Demo::BuildBoardScene);
    return Bench::RunBenchmarks(argc, argv);
}
