// One scene change through the loading shield and one through the screen-capture
// fade (which reads back a 1920 x 1080 frame): the frames it costs and the
// longest of them.

#include "HeadlessBench.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/scenes/FadeLevelManager.h"
#include "game/scenes/FadeLevelWithCurrentScreenSimple.h"
#include "game/scenes/GOLoader.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/ScLoading.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <tuple>
#include <memory>
#include <string>

namespace {

// Each benchmark builds a Game, which registers two alike scenes and the loading scene, hooks the
// task loop and the world to a frame loop on a virtual clock, and loads the first scene. An
// iteration then calls Change, which asks the current ScBase for the other level and runs frames
// until the benchmark's own condition holds. The engine keeps its state in statics, so ~Game
// clears them before another Game is built in the same process.
constexpr int kW = 1920;
constexpr int kH = 1080;

using namespace Mirabon::Zovudedu::Scenes;
using Platform::Engine::GameObject;
using Platform::Engine::SceneManager;

// Both scene builders add one, because Change starts through ScBase::m_ScBaseInst.
class Controller : public ScBase {
public:
    Controller() : ScBase("Controller") {}
};

struct Game {
    Game()
    {
        Platform::Screen::Screen::SetSize(kW, kH);
        for (const char* name : {"ScWorldMap", "ScTower"}) {
            SceneManager::Register(name, [](Platform::Engine::Scene&) {
                GameObject::Create("Buttons")->AddComponent<Mirabon::Zovudedu::Display::Buttons::ButtonManager>();
                GameObject::Create("Root")->AddComponent<Controller>();
            });
        }
        SceneManager::Register(ScLoading::SceneName, [](Platform::Engine::Scene&) { ScLoading::BuildScene(); });
        loop.AddClient(&Platform::Async::TaskLoop::Instance());
        loop.AddClient(&Platform::Engine::World::Instance());
        // No frame runs between this load and the first Change, which dereferences m_ScBaseInst,
        // so the Controller must exist by the time this returns.
        SceneManager::LoadScene("ScWorldMap");
    }
    ~Game()
    {
        Platform::Engine::World::Reset();
        SceneManager::Reset();
        ScBase::ResetStatics();
        GOLoader::ResetStatics();
        FadeLevelManager::ResetInstance();
    }
    // Frames until the change is over; the longest one in milliseconds.
    std::pair<int, double> Change(const std::string& to, bool fade, const std::function<bool()>& done)
    {
        ScBase::m_ScBaseInst->LoadLevel(to, fade);
        int frames = 0;
        double longest = 0.0;
        // At least one frame runs before done is asked. A change that does not finish stops at
        // 1000 frames instead of hanging.
        do {
            // Game time moves by a thirtieth of a second whatever the frame really costs, so a
            // half-second effect takes about 15 frames on a fast or a slow machine.
            clock->Advance(1.0 / 30.0);
            const auto start = std::chrono::steady_clock::now();
            loop.RunFrame();
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            ++frames;
        } while (!done() && frames < 1000);
        return {frames, longest};
    }
    std::shared_ptr<Platform::Core::VirtualClock> clock = std::make_shared<Platform::Core::VirtualClock>();
    // Members are initialised in declaration order, so clock has to stay above loop.
    Platform::Core::FrameLoop loop{clock};
};

void Report(benchmark::State& state, int frames, double longest)
{
    // These are the last iteration's values, since the callers overwrite them on each pass.
    state.counters["frames"] = frames;
    state.counters["longest_ms"] = longest;
}

void BM_ChangeThroughTheShield(benchmark::State& state)
{
    Game game;
    GameObject::Create(GOLoader::ObjectName)->AddComponent<GOLoader>();
    std::string to = "ScTower";
    int frames = 0;
    double longest = 0.0;
    for (auto _ : state) {
        // The lambda holds to by reference; it is switched only after Change returns, so the
        // comparison uses this change's target.
        std::tie(frames, longest) = game.Change(to, true, [&] {
            auto* scene = SceneManager::GetActiveScene();
            return !GOLoader::m_IsLoading && scene != nullptr && scene->name == to;
        });
        to = to == "ScTower" ? "ScWorldMap" : "ScTower";
    }
    Report(state, frames, longest);
}
BENCHMARK(BM_ChangeThroughTheShield)->Unit(benchmark::kMillisecond);

void BM_ChangeThroughTheCaptureFade(benchmark::State& state)
{
    Game game;
    auto object = GameObject::Create("FadeLevel");
    object->AddComponent<FadeLevelManager>();
    // Declared after game, so this reference is released before ~Game resets the world.
    auto fade = object->AddComponent<FadeLevelWithCurrentScreenSimple>();
    std::string to = "ScTower";
    int frames = 0;
    double longest = 0.0;
    for (auto _ : state) {
        std::tie(frames, longest) = game.Change(to, true, [&] {
            auto* scene = SceneManager::GetActiveScene();
            return fade->IsFadeLevelCompleted() && scene != nullptr && scene->name == to;
        });
        to = to == "ScTower" ? "ScWorldMap" : "ScTower";
    }
    Report(state, frames, longest);
}
BENCHMARK(BM_ChangeThroughTheCaptureFade)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return Bench::RunInHeadlessWindow(argc, argv, kW, kH);
}
