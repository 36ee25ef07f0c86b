// The options scene's load with its 25 flags and first frame, and one frame of the
// about screen while its credits scroll (the labels laid out and drawn again).

#include "HeadlessBench.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/scenes/options/OptionsMenu.h"
#include "game/scenes/parents/AboutMenu.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/io/DataFolder.h"
#include "platform/render/RenderPipeline.h"
#include "platform/screen/Screen.h"

#include <filesystem>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu;
using Platform::Engine::SceneManager;

// Holds what a scene needs to run without the real game: fonts, the two registered scenes and a
// frame loop on a virtual clock. The clock is declared before the loop because the loop is built
// from it.
struct Game {
    Game()
    {
        // Keeps the benchmark's files in a temporary folder, away from the usual data folder.
        Platform::Io::DataFolder::SetPath(std::filesystem::temp_directory_path() / "zov-bench-options");
        Platform::Screen::Screen::SetSize(1024, 768);
        fonts->Initialize();
        SceneManager::Register(Scenes::OptionsMenu::SceneName, Scenes::OptionsMenu::BuildScene);
        SceneManager::Register(Scenes::AboutMenu::SceneName,
                               [](Platform::Engine::Scene& scene) { Scenes::AboutMenu::BuildScene(scene); });
        loop.AddClient(&Platform::Engine::World::Instance());
        loop.AddClient(&Platform::Render::RenderPipeline::Instance());
    }
    // Undoes the global state set by the constructor, so the next benchmark can build its own
    // Game. The body runs before the members are destroyed, so fonts is still valid for Dispose().
    ~Game()
    {
        Platform::Engine::World::Reset();
        SceneManager::Reset();
        fonts->Dispose();
        Platform::Io::DataFolder::Reset();
    }
    void Frame()
    {
        // Each frame advances game time by the same 1/60 second, however long the frame really
        // took.
        clock->Advance(1.0 / 60.0);
        loop.RunFrame();
    }

    std::shared_ptr<Utilities::FontManager> fonts = std::make_shared<Utilities::FontManager>();
    std::shared_ptr<Platform::Core::VirtualClock> clock = std::make_shared<Platform::Core::VirtualClock>();
    Platform::Core::FrameLoop loop{clock};
};

void BM_OptionsLoadWith25Flags(benchmark::State& state)
{
    // Built outside the loop, so fonts and registration aren't timed; each iteration pays for one
    // load and the frame after it.
    Game game;
    for (auto _ : state) {
        SceneManager::LoadScene(Scenes::OptionsMenu::SceneName);
        game.Frame();
    }
}
BENCHMARK(BM_OptionsLoadWith25Flags)->Unit(benchmark::kMillisecond);

void BM_AboutCreditsScrollFrame(benchmark::State& state)
{
    Game game;
    // The load and first frame happen before timing starts, so only later frames are measured.
    SceneManager::LoadScene(Scenes::AboutMenu::SceneName);
    game.Frame();
    for (auto _ : state) {
        game.Frame();
    }
}
BENCHMARK(BM_AboutCreditsScrollFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// A main of its own replaces BENCHMARK_MAIN because the scenes draw into a window; its size
// matches the screen size set in Game.
int main(int argc, char** argv)
{
    return Bench::RunInHeadlessWindow(argc, argv, 1024, 768);
}
