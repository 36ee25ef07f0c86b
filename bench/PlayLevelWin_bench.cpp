// The win frame of the play scene on the shipped first chapter: the level-complete
// hook stores the level status, walks the whole book for the progress counts and
// has the storage manager write the profile's file at once, synchronously.

#include "game/levels/banks/BookBank.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/scenes/ProfileContext.h"

#include "libs/persistence/storage/DataStorageManager.h"
#include "platform/async/TaskLoop.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/io/DataFolder.h"
#include "platform/render/GlContext.h"
#include "platform/screen/Screen.h"
#include "platform/screen/Window.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::AccountServices::Storage::DataStorageManager;
using Mirabon::Zovudedu::Scenes::ProfileContext;

// The window opened in main and the size given to Screen::SetSize both use this pair, so change
// them here and not at either call.
constexpr int kW = 1024;
constexpr int kH = 768;

// Google Benchmark may call this function several times while it settles on an iteration count, so
// each call builds the banks, storage and scene from nothing and tears them down again.
void BM_WinFrame(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / "zov-bench-win";
    // The folder name is fixed, so files left by a run that stopped early would still be here;
    // clearing them makes each run start without saved progress. Two runs at the same time would
    // share this path.
    std::filesystem::remove_all(folder);
    // The data folder is redirected before the default store is made below, so the order of these
    // steps matters.
    Platform::Io::DataFolder::SetPath(folder);
    // Log lines printed during a win would otherwise be part of the measured time.
    Platform::Core::LogHub::SetConsoleEcho(false);
    {
        auto books = std::make_shared<BookBank>();
        auto chapters = std::make_shared<ChapterBank>();
        auto levels = std::make_shared<LevelBank>();
        books->Initialize();
        chapters->Initialize();
        levels->Initialize();
        LevelManager manager(books, chapters);
        manager.Initialize();
        auto store = ProfileContext::MakeDefaultStore();
        auto storage = std::make_shared<DataStorageManager>(DataStorageManager::Settings{},
                                                            std::vector<DataStorageManager::StoragePtr>{store});
        storage->Initialize();
        // The storage manager is bound in the project container before the play scene is loaded,
        // so it is there when the scene starts.
        Platform::Di::ProjectContext::Container()
            ->Bind<Mirabon::AccountServices::Storage::IDataStorageManager>()
            .FromInstance(storage);
        // The profile gets a raw pointer to manager; being declared later, it is destroyed first,
        // so the pointer stays valid for its whole life.
        ProfileContext profile(store, &manager);

        auto clock = std::make_shared<Platform::Core::VirtualClock>();
        Platform::Core::FrameLoop loop(clock);
        loop.AddClient(&Platform::Async::TaskLoop::Instance());
        loop.AddClient(&Platform::Engine::World::Instance());
        Platform::Screen::Screen::SetSize(kW, kH);
        Platform::Engine::SceneManager::Register(ScPlayLevel::SceneName, ScPlayLevel::BuildScene);
        Platform::Engine::SceneManager::LoadScene(ScPlayLevel::SceneName);
        // 30 frames of 0.1 s give the scene 3 s of virtual time to start, without any real
        // waiting.
        for (int frame = 0; frame < 30; ++frame) {
            clock->Advance(0.1);
            loop.RunFrame();
        }
        auto scene = Platform::Engine::World::FindObjectOfType<ScPlayLevel>();
        // The timed loop dereferences levelStatus, so a scene without one ends in a reported error
        // and no measurement.
        if (!scene || !scene->levelStatus) {
            state.SkipWithError("the play scene did not start");
        } else {
            for (auto _ : state) {
                state.PauseTiming();
                // The previous pass left the level won. Undoing that, and dropping its stars,
                // makes every pass a fresh win; the reset is kept out of the timing.
                scene->levelStatus->isWon = false;
                scene->levelResult.stars.clear();
                state.ResumeTiming();
                scene->OnLevelComplete();
            }
        }
        // Scene objects go first and pending tasks are cancelled next, while the storage,
        // container and banks they may use still exist. The banks are then disposed in the reverse
        // of the order they were initialized.
        Platform::Engine::World::Reset();
        Platform::Engine::SceneManager::Reset();
        Platform::Async::TaskLoop::Instance().CancelAll();
        storage->LateDispose();
        Platform::Di::ProjectContext::Reset();
        levels->Dispose();
        chapters->Dispose();
        books->Dispose();
    }
    // The block above has ended, so the store and storage manager locals are already gone when
    // their folder is deleted.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WinFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return Bench::RunInHeadlessWindow(argc, argv, kW, kH);
}
