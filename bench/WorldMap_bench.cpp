// The world map over a book of 5 and of 12 chapters of 12 levels each (written to a
// resource folder of its own, shadowing the shipped book): the scene's load up to
// its first frame, and one frame while the camera glides between floors. A frame
// at rest must build no icon: the run fails when one does.

#include "HeadlessBench.h"

#include "game/levels/banks/BookBank.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/worldmap/ChapterSelect.h"
#include "game/scenes/worldmap/ScWorldMap.h"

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

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::AccountServices::Storage::DataStorageManager;
using Mirabon::Zovudedu::Scenes::BT_Level;
using Mirabon::Zovudedu::Scenes::ProfileContext;
using Mirabon::Zovudedu::Scenes::ScWorldMap;
namespace fs = std::filesystem;

constexpr int kW = 1024;
constexpr int kH = 768;
// Laid out by WriteBook as two rows of six markers on each floor.
constexpr int kLevels = 12;

// A book of that many chapters of 12 levels, with the level markers of each floor.
fs::path WriteBook(int chapters)
{
    // The chapter count is part of the name, so the runs with 5 and with 12 chapters have separate
    // folders.
    const fs::path root = fs::temp_directory_path() / ("zov-bench-worldmap-" + std::to_string(chapters));
    fs::remove_all(root);
    fs::create_directories(root / "LD/Book");
    fs::create_directories(root / "LD/Chapter");
    fs::create_directories(root / "Images/WorldMap");
    std::string book = "{\"m_BookName\":\"Book1\",\"m_LChapPtoNames\":[";
    // Collects the markers of all floors in one object with a key per chapter, Chapter_0,
    // Chapter_1 and so on, while each chapter's level list goes to a file of its own.
    std::string positions = "{";
    for (int c = 0; c < chapters; ++c) {
        const std::string name = "BenchChapter" + std::to_string(c);
        book += (c ? ",\"" : "\"") + name + "\"";
        std::string ids;
        positions += (c ? ",\"Chapter_" : "\"Chapter_") + std::to_string(c) + "\":[";
        for (int i = 0; i < kLevels; ++i) {
            // Chapter and level number together keep the ids distinct over the whole book, as in
            // B0L7 and B1L7.
            const std::string id = "B" + std::to_string(c) + "L" + std::to_string(i);
            ids += (i ? ",\"" : "\"") + id + "\"";
            char marker[64];
            // One marker is the level's number and id, then x and y. Level 7 of chapter 0 is in
            // column 1 of row 1: x is -32.5 + 13 = -19.5 and y is 0 + 20 + 16 = 36, which gives
            // ["007#B0L7",-19.5,36.0]. The six columns run from -32.5 to 32.5, and each chapter is
            // shifted up the y axis by one floor height.
            std::snprintf(marker, sizeof marker, "[\"%03d#%s\",%.1f,%.1f]", i, id.c_str(), -32.5 + 13.0 * (i % 6),
                          c * ScWorldMap::kFloorHeight + 20.0 + 16.0 * (i / 6));
            positions += (i ? "," : "") + std::string(marker);
        }
        positions += "]";
        // Closed at the end of the statement, so the chapter is on disk before the banks are
        // initialised.
        std::ofstream(root / "LD/Chapter" / (name + ".txt"))
            << "{\"Name\":\"" << name << "\",\"Background\":\"\",\"Foreground\":\"\",\"Music\":\"\",\"m_LLvlID\":["
            << ids << "],\"m_LLevelTutoInfo\":[]}";
    }
    // Book and positions are written after the loop, when every chapter has been added, and the
    // closing brackets are supplied here.
    std::ofstream(root / "LD/Book/Book1.txt") << book << "]}";
    std::ofstream(root / "Images/WorldMap/LevelPosition.json") << positions << "}";
    return root;
}

// The surroundings of one map scene for a given number of chapters. It replaces process-wide state
// while it lives, so two of these must not exist at once.
struct MapRun {
    explicit MapRun(int chapters) : bookRoot(WriteBook(chapters))
    {
        Platform::Io::DataFolder::SetPath(fs::temp_directory_path() / "zov-bench-worldmap-data");
        Platform::Core::LogHub::SetConsoleEcho(false);
        Platform::Engine::Resources::SetLogMisses(false);
        // The bench folder goes to the front of a copy, so its book and level positions are found
        // before the shipped ones, and kept still holds the list to restore.
        auto roots = kept;
        roots.insert(roots.begin(), bookRoot.string());
        Platform::Engine::Resources::SetRoots(roots);
        // Needs the new roots in place, because the banks read the book and chapters through them.
        books->Initialize();
        chapterBank->Initialize();
        levels->Initialize();
        // Built on the two banks after they have been filled.
        manager = std::make_unique<LevelManager>(books, chapterBank);
        manager->Initialize();
        store = ProfileContext::MakeDefaultStore();
        storage = std::make_shared<DataStorageManager>(DataStorageManager::Settings{},
                                                       std::vector<DataStorageManager::StoragePtr>{store});
        storage->Initialize();
        Platform::Di::ProjectContext::Container()
            ->Bind<Mirabon::AccountServices::Storage::IDataStorageManager>()
            .FromInstance(storage);
        // Uses the same store as the storage manager and a plain pointer to the level manager,
        // which must therefore outlive it.
        profile = std::make_unique<ProfileContext>(store, manager.get());
        loop.AddClient(&Platform::Async::TaskLoop::Instance());
        loop.AddClient(&Platform::Engine::World::Instance());
        Platform::Screen::Screen::SetSize(kW, kH);
        Platform::Engine::SceneManager::Register(ScWorldMap::SceneName, ScWorldMap::BuildScene);
    }
    // Takes things down in order of use: the world with the map's objects, the pending tasks, the
    // profile, the storage, the level manager, and last the banks that it reads.
    ~MapRun()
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
        // Static members survive the end of this object, so both classes are reset by hand;
        // otherwise the run with 12 chapters could start from what the run with 5 left.
        ScWorldMap::ResetStatics();
        BT_Level::ResetStatics();
        // Restored before the folder goes, and in time for the next MapRun to copy the original
        // roots.
        Platform::Engine::Resources::SetRoots(kept);
        fs::remove_all(bookRoot);
    }
    // Advances the simulated time by a fixed sixtieth of a second before running the loop, so the
    // glide takes the same number of frames at any real speed.
    void Frame()
    {
        clock->Advance(1.0 / 60.0);
        loop.RunFrame();
    }
    // Includes the first frame, so that what the scene puts off until then is part of the measured
    // load. Callers reach the map through ScWorldMap::Instance() afterwards.
    void Load()
    {
        Platform::Engine::SceneManager::LoadScene(ScWorldMap::SceneName);
        Frame();
    }
    // Counts the icons in the whole world, not those of one run. BM_GlideFrame compares two counts
    // to see whether frames at rest have added icons.
    static std::size_t IconCount() { return Platform::Engine::World::FindObjectsOfType<BT_Level>(true).size(); }

    // Read before the constructor body changes the roots.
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
    // Declared after clock because it is initialised from it.
    Platform::Core::FrameLoop loop{clock};
};

void BM_MapLoad(benchmark::State& state)
{
    MapRun run(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        run.Load();
    }
    // Checked once after the timing, for the last load. Without it, a book that failed to load
    // would pass as a very fast map.
    if (ScWorldMap::Instance() == nullptr || ScWorldMap::Instance()->ChapterCount() != state.range(0)) {
        state.SkipWithError("the map did not build every floor");
    }
}
BENCHMARK(BM_MapLoad)->Arg(5)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_GlideFrame(benchmark::State& state)
{
    MapRun run(static_cast<int>(state.range(0)));
    run.Load();
    // Thirty frames are half a second of simulated time, in which the opening of the scene can
    // settle before the icons are counted.
    for (int i = 0; i < 30; ++i) {
        run.Frame();
    }
    // Kept for the whole benchmark, which holds because the scene is not loaded again after this
    // point.
    auto* select = ScWorldMap::Instance()->chapterSelect();
    const std::size_t icons = MapRun::IconCount();
    for (int i = 0; i < 5; ++i) {
        run.Frame();
    }
    // Returns before the timed loop, so a run that fails here reports the error and no frame
    // times.
    if (MapRun::IconCount() != icons) {
        state.SkipWithError("a frame at rest built icons");
        return;
    }
    int floor = 0;
    for (auto _ : state) {
        // Each glide runs from one end of the tower to the other.
        if (!select->m_IsScrolling) {
            // With 5 chapters the targets go 4, 0, 4, 0: floor starts at 0, so the first glide
            // heads for the top floor. A new target is given only once the last glide has stopped.
            floor = floor == 0 ? ScWorldMap::Instance()->ChapterCount() - 1 : 0;
            select->Target = floor;
            select->ScrollSpeed = 10.0f;
        }
        run.Frame();
    }
}
// The two sizes of book show whether the cost of a frame grows with the number of floors.
BENCHMARK(BM_GlideFrame)->Arg(5)->Arg(12)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Opens the window at the size that MapRun gives to Screen.
    return Bench::RunInHeadlessWindow(argc, argv, kW, kH);
}
