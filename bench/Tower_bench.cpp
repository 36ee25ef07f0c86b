// The tower over a book of nine chapters (written to a resource folder of its own,
// shadowing the shipped book): one frame of the chapter view while a fling carries
// the view from one end of the column to the other, the scene's load up to its
// first frame (the door board is built in it), and one reload of the door board.

#include "HeadlessBench.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/banks/BookBank.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/tower/DoorBoard.h"
#include "game/scenes/tower/ScTower.h"

#include "libs/persistence/storage/DataStorageManager.h"
#include "platform/async/TaskLoop.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/io/DataFolder.h"
#include "platform/screen/Screen.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::AccountServices::Storage::DataStorageManager;
using Mirabon::Zovudedu::Scenes::ProfileContext;
using Mirabon::Zovudedu::Scenes::ScTower;
namespace fs = std::filesystem;

constexpr int kW = 1024;
constexpr int kH = 768;
constexpr int kChapters = 9;

// Writes the book file and one file per chapter, and returns the folder that holds them. The
// folder is emptied first, so files left by a run that was cut short cannot mix with the new ones.
fs::path WriteBook()
{
    const fs::path root = fs::temp_directory_path() / "zov-bench-tower";
    fs::remove_all(root);
    fs::create_directories(root / "LD/Book");
    fs::create_directories(root / "LD/Chapter");
    std::string book = "{\"m_BookName\":\"Book1\",\"m_LChapPtoNames\":[";
    for (int c = 0; c < kChapters; ++c) {
        const std::string name = "TowerChapter" + std::to_string(c);
        // The comma goes before every name but the first: the list grows as "TowerChapter0" and
        // then ,"TowerChapter1".
        book += (c ? ",\"" : "\"") + name + "\"";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before any bank reads it. All chapters list the same single level.
        std::ofstream(root / "LD/Chapter" / (name + ".txt"))
            << "{\"Name\":\"" << name
            << "\",\"Background\":\"\",\"Foreground\":\"\",\"Music\":\"\",\"m_LLvlID\":[\"Ch1Segment\"],"
               "\"m_LLevelTutoInfo\":[]}";
    }
    std::ofstream(root / "LD/Book/Book1.txt") << book << "]}";
    return root;
}

// Everything the tower scene needs outside itself, built in the constructor and taken down in the
// destructor. It changes process-wide state (resource roots, world, scene manager, project
// container), so one run must be gone before the next is made.
struct TowerRun {
    TowerRun() : bookRoot(WriteBook())
    {
        Platform::Io::DataFolder::SetPath(fs::temp_directory_path() / "zov-bench-tower-data");
        Platform::Core::LogHub::SetConsoleEcho(false);
        Platform::Engine::Resources::SetLogMisses(false);
        // A copy with the bench folder put in front, so its Book1 is found before the shipped one.
        // The original list stays in kept for the destructor.
        auto roots = kept;
        roots.insert(roots.begin(), bookRoot.string());
        Platform::Engine::Resources::SetRoots(roots);
        // The banks are filled only after the roots are set; earlier they would load the shipped
        // book.
        books->Initialize();
        chapterBank->Initialize();
        levels->Initialize();
        manager = std::make_unique<LevelManager>(books, chapterBank);
        manager->Initialize();
        store = ProfileContext::MakeDefaultStore();
        // The storage manager and the profile context below share this one store.
        storage = std::make_shared<DataStorageManager>(DataStorageManager::Settings{},
                                                       std::vector<DataStorageManager::StoragePtr>{store});
        storage->Initialize();
        Platform::Di::ProjectContext::Container()
            ->Bind<Mirabon::AccountServices::Storage::IDataStorageManager>()
            .FromInstance(storage);
        // Takes a plain pointer to the manager, so the destructor lets go of the profile before
        // the manager.
        profile = std::make_unique<ProfileContext>(store, manager.get());
        loop.AddClient(&Platform::Async::TaskLoop::Instance());
        loop.AddClient(&Platform::Engine::World::Instance());
        Platform::Screen::Screen::SetSize(kW, kH);
        Platform::Engine::SceneManager::Register(ScTower::SceneName, ScTower::BuildScene);
    }
    // Undoes the constructor from the users down to what they use: the scene's objects go first,
    // while the profile, storage and banks still exist, then the profile, the storage, the manager
    // and the banks.
    ~TowerRun()
    {
        Platform::Engine::World::Reset();
        Platform::Engine::SceneManager::Reset();
        Platform::Async::TaskLoop::Instance().CancelAll();
        profile.reset();
        storage->LateDispose();
        Platform::Di::ProjectContext::Reset();
        manager.reset();
        levels->Dispose();
        chapterBank->Dispose();
        books->Dispose();
        ScTower::ResetStatics();
        // Put back before the folder is deleted, so that no root names a missing folder and the
        // next run reads the original list into its own kept.
        Platform::Engine::Resources::SetRoots(kept);
        fs::remove_all(bookRoot);
    }
    // The virtual clock moves by exactly a sixtieth of a second per call, however long the frame
    // really takes, so a fling covers the same ground on a slow machine as on a fast one.
    void Frame()
    {
        clock->Advance(1.0 / 60.0);
        loop.RunFrame();
    }
    // Returns null when the scene holds no tower. The pointer does not own the tower, so it should
    // not be used after another Load or after the run has ended.
    ScTower* Load()
    {
        Platform::Engine::SceneManager::LoadScene(ScTower::SceneName);
        Frame();
        return Platform::Engine::World::FindObjectOfType<ScTower>().get();
    }

    // Initialised when the object is built, before the constructor body replaces the roots.
    const std::vector<std::string> kept = Platform::Engine::Resources::Roots();
    fs::path bookRoot;
    std::shared_ptr<BookBank> books = std::make_shared<BookBank>();
    std::shared_ptr<ChapterBank> chapterBank = std::make_shared<ChapterBank>();
    std::shared_ptr<LevelBank> levels = std::make_shared<LevelBank>();
    std::unique_ptr<LevelManager> manager;
    std::shared_ptr<Mirabon::AccountServices::Storage::FileBaseStorageWithId> store;
    std::shared_ptr<DataStorageManager> storage;
    std::unique_ptr<ProfileContext> profile;
    std::shared_ptr<Platform::Core::VirtualClock> clock = std::make_shared<Platform::Core::VirtualClock>();
    // Must stay below clock: members are initialised in the order of declaration, and the loop is
    // given the clock here.
    Platform::Core::FrameLoop loop{clock};
};

void BM_FlingFrame(benchmark::State& state)
{
    TowerRun run;
    // Set before Load, since the mode is chosen for the scene about to open. The check below makes
    // sure that the chapters really came up.
    ScTower::m_ModeToLoad = ScTower::Mode::Chapter;
    ScTower* tower = run.Load();
    if (tower == nullptr || tower->CurrentMode() != ScTower::Mode::Chapter) {
        state.SkipWithError("the tower did not open on its chapters");
        return;
    }
    auto& scroll = tower->Scroll();
    bool down = true;
    for (auto _ : state) {
        // Each fling runs from one end of the column to the other and back.
        if (scroll.m_Vy == 0.0f) {
            // Runs when the speed has dropped to zero: the first fling gets 4000, the next -4000,
            // and so on. The release is made inside the timed iteration, but only in the few
            // frames that start a fling.
            scroll.Release(Mirabon::Zovudedu::Utilities::GUIUtility::zoomPosition.y, down ? 4000.0f : -4000.0f);
            down = !down;
        }
        run.Frame();
    }
}
BENCHMARK(BM_FlingFrame)->Unit(benchmark::kMicrosecond);

void BM_TowerLoad(benchmark::State& state)
{
    TowerRun run;
    for (auto _ : state) {
        // The world is not cleared between iterations, so from the second one on a load starts
        // from the world that the previous load left.
        if (run.Load() == nullptr) {
            state.SkipWithError("no tower");
            return;
        }
    }
}
BENCHMARK(BM_TowerLoad)->Unit(benchmark::kMillisecond);

void BM_DoorBoardReload(benchmark::State& state)
{
    TowerRun run;
    ScTower* tower = run.Load();
    // The tower is tested first, as the door board is asked of it.
    if (tower == nullptr || tower->DoorBoardOf() == nullptr) {
        state.SkipWithError("no door board");
        return;
    }
    for (auto _ : state) {
        tower->DoorBoardOf()->Reload();
    }
}
BENCHMARK(BM_DoorBoardReload)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The window has the same size as the one TowerRun gives to Screen.
    return Bench::RunInHeadlessWindow(argc, argv, kW, kH);
}
