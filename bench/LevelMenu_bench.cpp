// The level menu of a chapter of 54 levels and the title: each scene's load with
// its first frame (controller, buttons, pictures decoded and first drawn), and one
// frame after it, which only steps and draws what the load made.

#include "HeadlessBench.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/levels/banks/BookBank.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/ScIntro.h"
#include "game/scenes/menus/ScMenuLevel.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/io/DataFolder.h"
#include "platform/render/RenderPipeline.h"
#include "platform/screen/Screen.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu;
using Platform::Engine::SceneManager;

// Times the level menu and the title scene, each once as a load with its first frame and once as a
// frame on a scene already loaded. Every benchmark builds its own Game, which sets up banks,
// manager, profile, a made-up chapter and the frame loop, and its destructor clears the global
// world and scene state for the next one. LoadScene finds its scene by the names registered in
// that constructor, so a Game must exist before the call.
constexpr int kLevels = 54;

// Owns what the scenes work with. The member initialisers create the banks, clock and loop before
// the constructor body runs; manager and profile stay null until the banks they depend on are
// initialised.
struct Game {
    Game()
    {
        // Set before the profile's store is made, so that the store works in a temporary folder.
        Platform::Io::DataFolder::SetPath(std::filesystem::temp_directory_path() / "zov-bench-level-menu");
        Platform::Screen::Screen::SetSize(1024, 768);
        fonts->Initialize();
        books->Initialize();
        chapters->Initialize();
        levels->Initialize();
        manager = std::make_unique<Core::Levels::LevelManager>(books, chapters);
        manager->Initialize();
        // The profile gets a plain pointer to the manager, so the manager has to outlive it.
        profile = std::make_unique<Scenes::ProfileContext>(Scenes::ProfileContext::MakeDefaultStore(), manager.get());
        // Every ninth level locked at a price, every fourth won with its stars.
        auto chapter = std::make_shared<Core::Levels::Chapter>("Bench");
        for (int i = 0; i < kLevels; ++i) {
            chapter->levelIds.push_back("B" + std::to_string(i));
        }
        // Asked for only once the chapter has its level ids, as the loop below indexes one status
        // entry for each of the 54 levels.
        auto status = profile->progressionStatusManager->Status()->GetOrCreateChapterStatus(*chapter);
        for (int i = 0; i < kLevels; ++i) {
            auto& level = *status->levels[static_cast<size_t>(i)];
            // Levels 8, 17, 26, 35, 44 and 53 are locked at 5 coins; the other levels cost 0.
            // Levels 8 and 44 are also multiples of 4, so they are both locked and won.
            level.locked = i % 9 == 8;
            level.coins = level.locked ? 5 : 0;
            level.isWon = level.star1 = level.star2 = i % 4 == 0;
        }
        chapters->chapters.push_back(chapter);
        manager->SetCurrentChapter(chapter);
        SceneManager::Register(Scenes::ScMenuLevel::SceneName, Scenes::ScMenuLevel::BuildScene);
        SceneManager::Register(Scenes::ScIntro::SceneName, Scenes::ScIntro::BuildScene);
        loop.AddClient(&Platform::Engine::World::Instance());
        loop.AddClient(&Platform::Render::RenderPipeline::Instance());
    }
    ~Game()
    {
        // World and scenes go first, while the profile and banks that their objects may use still
        // exist. The profile then goes before the manager it points to, and the banks last.
        Platform::Engine::World::Reset();
        SceneManager::Reset();
        profile.reset();
        manager.reset();
        levels->Dispose();
        chapters->Dispose();
        books->Dispose();
        fonts->Dispose();
        Platform::Io::DataFolder::Reset();
    }
    void Frame()
    {
        // Game time moves by a fixed sixtieth of a second, however long the frame really takes, so
        // animations advance alike on slow and fast machines.
        clock->Advance(1.0 / 60.0);
        loop.RunFrame();
    }

    std::shared_ptr<Utilities::FontManager> fonts = std::make_shared<Utilities::FontManager>();
    std::shared_ptr<Core::Levels::BookBank> books = std::make_shared<Core::Levels::BookBank>();
    std::shared_ptr<Core::Levels::ChapterBank> chapters = std::make_shared<Core::Levels::ChapterBank>();
    std::shared_ptr<Core::Levels::LevelBank> levels = std::make_shared<Core::Levels::LevelBank>();
    std::unique_ptr<Core::Levels::LevelManager> manager;
    std::unique_ptr<Scenes::ProfileContext> profile;
    std::shared_ptr<Platform::Core::VirtualClock> clock = std::make_shared<Platform::Core::VirtualClock>();
    // Built from the clock, so it must stay declared after it: members are initialised in
    // declaration order.
    Platform::Core::FrameLoop loop{clock};
};

void BM_LevelMenuLoadOf54Levels(benchmark::State& state)
{
    Game game;
    for (auto _ : state) {
        // An iteration holds the load and one frame; the set-up of Game lies outside the timing.
        SceneManager::LoadScene(Scenes::ScMenuLevel::SceneName);
        game.Frame();
    }
}
BENCHMARK(BM_LevelMenuLoadOf54Levels)->Unit(benchmark::kMillisecond);

void BM_LevelMenuFrameAfterTheLoad(benchmark::State& state)
{
    Game game;
    SceneManager::LoadScene(Scenes::ScMenuLevel::SceneName);
    // The first frame after a load is run untimed, so its one-off work stays out of the result.
    game.Frame();
    for (auto _ : state) {
        game.Frame();
    }
}
BENCHMARK(BM_LevelMenuFrameAfterTheLoad)->Unit(benchmark::kMicrosecond);

void BM_TitleLoad(benchmark::State& state)
{
    Game game;
    for (auto _ : state) {
        SceneManager::LoadScene(Scenes::ScIntro::SceneName);
        game.Frame();
    }
}
BENCHMARK(BM_TitleLoad)->Unit(benchmark::kMillisecond);

void BM_TitleFrameAfterTheLoad(benchmark::State& state)
{
    Game game;
    SceneManager::LoadScene(Scenes::ScIntro::SceneName);
    game.Frame();
    for (auto _ : state) {
        game.Frame();
    }
}
BENCHMARK(BM_TitleFrameAfterTheLoad)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return Bench::RunInHeadlessWindow(argc, argv, 1024, 768);
}
