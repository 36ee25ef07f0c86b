// The board's input components ask the button manager, several times a frame,
// whether the pointer is on a button: the first question of a frame walks the
// registered buttons, repeats are answered from the frame's cache. Also the cost
// of one input step over many idle buttons.

#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Mirabon::Zovudedu::Display::Buttons::Button;
using Mirabon::Zovudedu::Display::Buttons::ButtonManager;
using Platform::Core::Vector2;

std::shared_ptr<ButtonManager> ManagerWith(int count)
{
    Platform::Engine::World::Reset();
    auto manager = Platform::Engine::GameObject::Create("Buttons")->AddComponent<ButtonManager>();
    for (int i = 0; i < count; ++i) {
        // A grid of 40 x 40 buttons along the top, none at the point asked.
        const float x = static_cast<float>(20 + (i % 25) * 40) / 1024.0f;
        const float y = static_cast<float>(20 + (i / 25) * 40) / 768.0f;
        manager->buttons.push_back(
            std::make_shared<Button>(std::string("B").append(std::to_string(i)), Vector2{x, y}, Vector2{40, 40}));
    }
    return manager;
}

void BM_PokFirstOfFrame(benchmark::State& state)
{
    auto manager = ManagerWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        manager->m_PokHist.clear(); // as at the start of a new frame
        benchmark::DoNotOptimize(manager->Pok({512.0f, 700.0f}));
    }
    Platform::Engine::World::Reset();
}
BENCHMARK(BM_PokFirstOfFrame)->Arg(50)->Arg(200);

void BM_PokRepeatInFrame(benchmark::State& state)
{
    auto manager = ManagerWith(static_cast<int>(state.range(0)));
    manager->Pok({512.0f, 700.0f});
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->Pok({512.0f, 700.0f}));
    }
    Platform::Engine::World::Reset();
}
BENCHMARK(BM_PokRepeatInFrame)->Arg(50)->Arg(200);

void BM_InputStepIdleButtons(benchmark::State& state)
{
    auto manager = ManagerWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& b : manager->buttons) {
            b->Update();
        }
    }
    Platform::Engine::World::Reset();
}
BENCHMARK(BM_InputStepIdleButtons)->Arg(200);

} // namespace

BENCHMARK_MAIN();
