// One frame of the world map (the shipped book, a fresh profile, the first
// floor) with every decoration running (30 drifting clouds in 4 parallax layers,
// the weather tint on the floors and the sky, the boss, the hopping shapes, the
// storm's scroll and glow) beside the same map with the decorations taken off,
// in the same run; and the end video's decoding of one picture with its upload,
// against a 60 Hz frame. Counters: the decorated frame over the bare one, and a
// picture's share of a 60 Hz frame.

#include "game/levels/banks/BookBank.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"
#include "game/scenes/worldmap/decorations/BossScript.h"
#include "game/scenes/worldmap/decorations/CloudScript.h"
#include "game/scenes/worldmap/decorations/HSVEffect.h"
#include "game/scenes/worldmap/decorations/MiniShape.h"
#include "game/scenes/worldmap/decorations/ParallaxItem.h"
#include "game/scenes/worldmap/decorations/ScrollUV.h"
#include "game/scenes/worldmap/decorations/VolcanScript.h"

#include "libs/persistence/storage/DataStorageManager.h"
#include "platform/async/TaskLoop.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/io/DataFolder.h"
#include "platform/render/GlContext.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/screen/Window.h"
#include "platform/video/VideoClip.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::AccountServices::Storage::DataStorageManager;
using Platform::Engine::World;
namespace Scenes = Mirabon::Zovudedu::Scenes;
namespace fs = std::filesystem;

// Compares the world map's frame time with and without its decorations, and measures video
// decoding on its own. Both map benchmarks go through RunMapFrames, which builds a new MapRun,
// checks the scene, and times the frames. The bare run leaves its time per frame in a global that
// the decorated run divides by, so the bare one has to run first. The window belongs to main and
// is shared through a pointer that must be set before a MapRun is built.
constexpr int kW = 1024;
constexpr int kH = 768;
Platform::Screen::Window* g_Window = nullptr;
// Zero means that no bare run has been measured, for example when a filter selects the decorated
// benchmark alone; the ratio is then left out.
double g_BareFrameSeconds = 0.0;

// The map's scene with its banks and a fresh profile, drawn into the window.
struct MapRun {
    MapRun()
    {
        Platform::Io::DataFolder::SetPath(fs::temp_directory_path() / "zov-bench-mapdecorations-data");
        // Path() returns the folder set just above, so the order matters: what an earlier run
        // saved there is deleted before the profile is created.
        fs::remove_all(Platform::Io::DataFolder::Path());
        Platform::Core::LogHub::SetConsoleEcho(false);
        Platform::Engine::Resources::SetLogMisses(false);
        books->Initialize();
        chapterBank->Initialize();
        levels->Initialize();
        manager = std::make_unique<LevelManager>(books, chapterBank);
        manager->Initialize();
        // One store serves both the storage manager and the profile, so the two work on the same
        // saved data.
        store = Scenes::ProfileContext::MakeDefaultStore();
        storage = std::make_shared<DataStorageManager>(DataStorageManager::Settings{},
                                                       std::vector<DataStorageManager::StoragePtr>{store});
        storage->Initialize();
        // Bound before the scene is loaded, so that code asking the container for the storage
        // interface during the build finds this instance.
        Platform::Di::ProjectContext::Container()
            ->Bind<Mirabon::AccountServices::Storage::IDataStorageManager>()
            .FromInstance(storage);
        profile = std::make_unique<Scenes::ProfileContext>(store, manager.get());
        loop.AddClient(&Platform::Async::TaskLoop::Instance());
        loop.AddClient(g_Window);
        loop.AddClient(&World::Instance());
        loop.AddClient(&Platform::Render::RenderPipeline::Instance());
        Platform::Screen::Screen::SetSize(kW, kH);
        Platform::Engine::SceneManager::Register(Scenes::ScWorldMap::SceneName, Scenes::ScWorldMap::BuildScene);
        // The map itself, not the intro cut-scene a fresh profile would see.
        Scenes::Cinematic_Intro::AutoPlay = false;
        Platform::Engine::SceneManager::LoadScene(Scenes::ScWorldMap::SceneName);
        // 30 frames are half a second of game time, run untimed so that the work of the first
        // frames stays out of the measurement.
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
    }
    // Takes down the scene before the services behind it, then resets the statics. The library may
    // call a benchmark function several times while it looks for an iteration count, and each call
    // builds a new MapRun, which must not meet leftovers of the last one.
    ~MapRun()
    {
        World::Reset();
        Platform::Engine::SceneManager::Reset();
        // Cancels pending tasks before the profile and storage are released, so that none of them
        // resumes on objects already gone.
        Platform::Async::TaskLoop::Instance().CancelAll();
        // Released before the manager, to which it holds a plain pointer.
        profile.reset();
        storage->LateDispose();
        Platform::Di::ProjectContext::Reset();
        manager.reset();
        levels->Dispose();
        chapterBank->Dispose();
        books->Dispose();
        Scenes::ScWorldMap::ResetStatics();
        Scenes::BT_Level::ResetStatics();
        Scenes::Cinematic_Intro::AutoPlay = true;
    }
    void Frame()
    {
        clock->Advance(1.0 / 60.0);
        loop.RunFrame();
    }
    // The decorations' objects off and their components on kept objects stopped.
    static void TakeDecorationsOff()
    {
        for (const char* name : {"BG", "Parallax_1", "Parallax_2", "Parallax_3", "Parallax_4", "StormGlow", "Rain"}) {
            // A name that is not found is passed over, so this list gives no sign when an object
            // is renamed in the scene.
            if (auto go = World::Find(name)) {
                go->SetActive(false);
            }
        }
        for (int c = 1; c <= 12; ++c) {
            if (auto go = World::Find("MiniShape_" + std::to_string(c))) {
                go->SetActive(false);
            }
        }
        // Generic because each search returns a list of another component type. Only the component
        // is disabled; its object stays in the scene and is still drawn.
        const auto stop = [](const auto& components) {
            for (const auto& component : components) {
                component->SetEnabled(false);
            }
        };
        stop(World::FindObjectsOfType<Scenes::HSVEffect>(true));
        stop(World::FindObjectsOfType<Scenes::BossScript>(true));
        stop(World::FindObjectsOfType<Scenes::ScrollUV>(true));
        stop(World::FindObjectsOfType<Scenes::CloudScript>(true));
    }
    static int DriftClouds()
    {
        int n = 0;
        for (const auto& cloud : World::FindObjectsOfType<Scenes::CloudScript>()) {
            // The name is compared because CloudScript may also sit on objects other than the
            // drifting clouds.
            n += cloud->gameObject()->name() == "DriftCloud" ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<BookBank> books = std::make_shared<BookBank>();
    std::shared_ptr<ChapterBank> chapterBank = std::make_shared<ChapterBank>();
    std::shared_ptr<LevelBank> levels = std::make_shared<LevelBank>();
    std::unique_ptr<LevelManager> manager;
    std::shared_ptr<Mirabon::AccountServices::Storage::FileBaseStorageWithId> store;
    std::shared_ptr<DataStorageManager> storage;
    std::unique_ptr<Scenes::ProfileContext> profile;
    std::shared_ptr<Platform::Core::VirtualClock> clock = std::make_shared<Platform::Core::VirtualClock>();
    Platform::Core::FrameLoop loop{clock};
};

void RunMapFrames(benchmark::State& state, bool decorated)
{
    MapRun run;
    // The null test comes first, so AllIcons is called only on an existing map.
    if (Scenes::ScWorldMap::Instance() == nullptr || Scenes::ScWorldMap::Instance()->AllIcons().empty()) {
        state.SkipWithError("the map did not build");
        return;
    }
    // Checked in the bare case too, before anything is taken off. Otherwise a map built without
    // decorations would make both runs alike and the ratio meaningless.
    if (World::FindObjectsOfType<Scenes::ParallaxItem>().size() != 4 || MapRun::DriftClouds() != 30) {
        state.SkipWithError("the map lacks its decorations");
        return;
    }
    if (!decorated) {
        MapRun::TakeDecorationsOff();
        // One untimed frame lets the switched-off objects settle before timing starts.
        run.Frame();
    }
    // The function keeps its own wall-clock time because it needs the time per frame itself, to
    // pass it from one benchmark to the other.
    const auto start = std::chrono::steady_clock::now();
    std::int64_t frames = 0;
    for (auto _ : state) {
        run.Frame();
        ++frames;
    }
    // The divisor is at least 1, so a loop that ran no frame gives no division by zero.
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                            static_cast<double>(frames > 0 ? frames : 1);
    if (!decorated) {
        // Each call overwrites the value, so the one left is from the last and usually longest
        // bare run.
        g_BareFrameSeconds = perFrame;
    } else if (g_BareFrameSeconds > 0.0) {
        // With 2 ms for a bare frame and 3 ms for a decorated one, this reports 1.5.
        state.counters["x_bare"] = perFrame / g_BareFrameSeconds;
    }
}

void BM_BareMapFrame(benchmark::State& state)
{
    RunMapFrames(state, false);
}
// Must stay registered before the decorated benchmark, as benchmarks run in order of registration
// by default.
BENCHMARK(BM_BareMapFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_DecoratedMapFrame(benchmark::State& state)
{
    RunMapFrames(state, true);
}
BENCHMARK(BM_DecoratedMapFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// One picture of the end video decoded, converted and uploaded as the player does.
void BM_VideoPictureDecode(benchmark::State& state)
{
    const auto file = Platform::Engine::Resources::FindFile("Video/EndVideo", Platform::Engine::AssetKind::Video);
    if (!file) {
        state.SkipWithError("the end video is missing");
        return;
    }
    auto clip = std::make_unique<Platform::Video::VideoClip>(*file);
    // Sized once from the clip; reopening the same file below keeps the same picture size, so the
    // texture still fits.
    auto texture = Platform::Render::Texture::Create(clip->width(), clip->height());
    // Kept outside the loop so that its memory can be reused from picture to picture.
    std::vector<Platform::Core::Color32> pixels;
    double seconds = 0.0;
    const auto start = std::chrono::steady_clock::now();
    std::int64_t pictures = 0;
    for (auto _ : state) {
        // When the clip has no further picture, it is opened again from the start and its first
        // picture is decoded, so the iteration still has one to upload. The cost of reopening is
        // part of the measured time.
        if (!clip->DecodeNext(pixels, seconds)) {
            clip = std::make_unique<Platform::Video::VideoClip>(*file);
            clip->DecodeNext(pixels, seconds);
        }
        texture->SetPixels32(pixels);
        texture->Apply();
        ++pictures;
    }
    const double perPicture = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                              static_cast<double>(pictures > 0 ? pictures : 1);
    // Dividing by a frame of 1/60 s is the same as multiplying by 60: 5 ms for a picture gives
    // 0.3, or 30 percent of the frame.
    state.counters["share_of_60hz_frame"] = perPicture * 60.0;
}
BENCHMARK(BM_VideoPictureDecode)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the window is created, because SDL reads its driver variables when it
    // starts up. Variables already set by the caller are kept.
    Bench::UseHeadlessEnvironment();
    Platform::Screen::Window window(Bench::HeadlessWindow(kW, kH));
    Platform::Render::KeepGlDriverLoaded();
    // The reason for not using RunInHeadlessWindow, which keeps its window to itself. The window
    // is a local of main and so outlives all the benchmarks run below.
    g_Window = &window;
    return Bench::RunBenchmarks(argc, argv);
}
