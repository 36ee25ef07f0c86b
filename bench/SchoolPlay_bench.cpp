// The school services' profile play, headless, on a virtual clock at 30 frames
// a second: from the session's start to the first frame of the play scene (the
// creature wall's intro, the profile's context and store, the play scene's
// build, the outro), and from the quit to the login scene through the wall
// again (the save written on the way). Beside them the floor: the same
// transition around a task that does nothing. Wall time per run; the frames a
// run takes are a counter.

#include "app/GlimpWallTransition.h"

#include "game/composition/AppContextScriptableInstaller.h"
#include "game/composition/SchoolHost.h"
#include "game/levels/badges/RedorizTemplates.h"
#include "game/levels/play/ScPlayLevel.h"

#include "libs/transitions/SceneTransitioner.h"
#include "libs/transitions/TransitionerManager.h"
#include "platform/async/TaskLoop.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/io/DataFolder.h"
#include "platform/render/RenderPipeline.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace App = Mirabon::Zovudedu::App;
using Mirabon::Transitions::ITransitionerManager;

// One Game, built by main and reached through g_Game, serves all three benchmarks. Its constructor
// fills the container, registers the wall transition and the play scene, and hooks tasks, world
// and rendering to a frame loop. Run drives a task to its end frame by frame and returns the
// frames with the wall seconds, which the benchmarks hand to SetIterationTime. Starts and quits
// come in pairs, so an iteration ends where the next one can begin.
struct Game {
    Game()
    {
        const auto folder = std::filesystem::temp_directory_path() / "zov-bench-school";
        // Emptied once per process: nothing saved by an earlier run is read, while saves made
        // during this one stay for the later iterations.
        std::filesystem::remove_all(folder);
        Platform::Io::DataFolder::SetPath(folder);
        Platform::Core::LogHub::SetConsoleEcho(false);
        app = Platform::Di::ProjectContext::Container();
        App::SchoolHost::Install(app, Mirabon::Zovudedu::Core::Levels::ScPlayLevel::SceneName);
        composition = Platform::Engine::ScriptableObject::Create<App::AppContextScriptableInstaller>(
            "", [](App::AppContextScriptableInstaller& i) {
                i.serviceLayer = Mirabon::Zovudedu::Scenes::ServiceLayer::Mirabon;
            });
        app->Install(*composition);
        Demo::RegisterGlimpWallTransition();
        // The manager gets a factory, and each call of it makes a new SceneTransitioner with the
        // same settings.
        transitions = std::make_shared<Mirabon::Transitions::TransitionerManager>([] {
            return std::make_shared<Mirabon::Transitions::SceneTransitioner>(
                Mirabon::Transitions::SceneTransitioner::Settings{"Transitions/GlimpWall", nullptr, true});
        });
        // The instance bound here is also the one kept in the member, so BM_TransitionAlone uses
        // the same manager that the container hands out.
        app->Bind<ITransitionerManager>().FromInstance(transitions);
        // Comes after the host, the installer and the transition manager are in the container, so
        // that they are there to be resolved.
        app->Initialize();
        Mirabon::Zovudedu::Core::Levels::RedorizTemplates::RegisterAll();
        Platform::Engine::SceneManager::Register(
            Mirabon::Zovudedu::Core::Levels::ScPlayLevel::SceneName,
            [](Platform::Engine::Scene& scene) { Mirabon::Zovudedu::Core::Levels::ScPlayLevel::BuildScene(scene); });
        loop.AddClient(&Platform::Async::TaskLoop::Instance());
        loop.AddClient(&Platform::Engine::World::Instance());
        loop.AddClient(&Platform::Render::RenderPipeline::Instance());
    }
    ~Game()
    {
        // The session ends and pending tasks are cancelled while the container they were started
        // with still exists; the engine's statics are reset after it is disposed.
        App::SchoolHost::End();
        Platform::Async::TaskLoop::Instance().CancelAll();
        app->Dispose();
        Platform::Engine::World::Reset();
        Platform::Engine::SceneManager::Reset();
        Platform::Di::ProjectContext::Reset();
    }
    // Frames until the task is done and one more has been drawn; the wall seconds.
    template <class T>
    std::pair<int, double> Run(Platform::Async::Task<T> task)
    {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        do {
            clock->Advance(1.0 / 30.0);
            loop.RunFrame();
            ++frames;
        } while (!task.IsCompleted() && frames < 2000);
        // This extra frame lies inside the timed span and is counted: a task that completes in
        // frame 40 gives 41.
        clock->Advance(1.0 / 30.0);
        loop.RunFrame();
        task.GetResult();
        return {frames + 1, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    }

    std::shared_ptr<Platform::Core::VirtualClock> clock = std::make_shared<Platform::Core::VirtualClock>();
    // Built from clock, so it has to be declared after it.
    Platform::Core::FrameLoop loop{clock, {.targetFrameRate = 0}};
    std::shared_ptr<Platform::Di::DiContainer> app;
    std::shared_ptr<App::AppContextScriptableInstaller> composition;
    std::shared_ptr<Mirabon::Transitions::TransitionerManager> transitions;
};

// Benchmark functions receive only their State, so main lends them its Game here. The pointer owns
// nothing and is set only while the benchmarks run.
Game* g_Game = nullptr;

void Report(benchmark::State& state, int frames, long runs)
{
    // An average over the runs: 120 frames in 3 runs give 40. Without a run it is 0, which avoids
    // the division.
    state.counters["frames"] = runs > 0 ? static_cast<double>(frames) / static_cast<double>(runs) : 0.0;
}

// The floor: the wall's intro and outro around nothing.
void BM_TransitionAlone(benchmark::State& state)
{
    int frames = 0;
    long runs = 0;
    for (auto _ : state) {
        const auto [n, seconds] = g_Game->Run(g_Game->transitions->Transition(
            [](Platform::Async::CancellationToken) -> Platform::Async::Task<> { co_return; }));
        // With UseManualTime the reported time comes from this value, not from the library's own
        // timer.
        state.SetIterationTime(seconds);
        frames += n;
        ++runs;
    }
    Report(state, frames, runs);
}
BENCHMARK(BM_TransitionAlone)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_StartToFirstPlayFrame(benchmark::State& state)
{
    int frames = 0;
    long runs = 0;
    for (auto _ : state) {
        const auto [n, seconds] = g_Game->Run(App::SchoolHost::StartPlay(*g_Game->app));
        state.SetIterationTime(seconds);
        frames += n;
        ++runs;
        state.PauseTiming();
        // Brings the session back to where StartPlay can begin again. Its frames and seconds are
        // dropped, and the pause keeps its work out of the processor time as well.
        g_Game->Run(App::SchoolHost::QuitPlay(*g_Game->app));
        state.ResumeTiming();
    }
    Report(state, frames, runs);
}
BENCHMARK(BM_StartToFirstPlayFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_QuitToMenu(benchmark::State& state)
{
    int frames = 0;
    long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // There must be a session to quit, so each iteration first starts one, outside the
        // figures.
        g_Game->Run(App::SchoolHost::StartPlay(*g_Game->app));
        state.ResumeTiming();
        const auto [n, seconds] = g_Game->Run(App::SchoolHost::QuitPlay(*g_Game->app));
        state.SetIterationTime(seconds);
        frames += n;
        ++runs;
    }
    Report(state, frames, runs);
}
BENCHMARK(BM_QuitToMenu)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    // Has to precede the window, which is opened in the environment set here.
    Bench::UseHeadlessEnvironment();
    Platform::Screen::Window window(Bench::HeadlessWindow(1024, 768));
    Platform::Render::KeepGlDriverLoaded();
    // Declared after window and so destroyed before it: the teardown in ~Game still has the window
    // open.
    Game game;
    g_Game = &game;
    const int result = Bench::RunBenchmarks(argc, argv);
    g_Game = nullptr;
    return result;
}
