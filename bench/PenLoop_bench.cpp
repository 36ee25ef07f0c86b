// One pen move of a proof drag as the proof input runs it: the stroke so far is
// thinned and its three newest segments are tested against every older one.
// The stroke is a spiral of 1,000 points 4 units apart (none thinned away) that
// never crosses itself, so every move does the whole work. Counter:
// microseconds per move (goal under 100).

#include "game/foundation/input/MouseController.h"
#include "game/proofs/ComboInputManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Mirabon::Zovudedu::Core::Proofs::ComboInputManager;
using Platform::Core::Vector2;

void BM_PenLoopTestMove(benchmark::State& state)
{
    std::vector<Vector2> stroke;
    float angle = 0.0f;
    while (stroke.size() < 1000) {
        const float radius = 30.0f + 3.0f * angle;
        stroke.emplace_back(512.0f + radius * std::cos(angle), 384.0f + radius * std::sin(angle));
        angle += 4.0f / radius;
    }
    Mirabon::Zovudedu::Input::MouseController pointer;
    pointer.m_DragDist = 4000.0f;
    ComboInputManager input;
    input.mouseController = &pointer;
    bool loops = false;
    for (auto _ : state) {
        loops = input.StopDragMove(stroke);
        benchmark::DoNotOptimize(loops);
    }
    state.counters["us_per_move"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["points"] = static_cast<double>(stroke.size());
    state.counters["loops"] = loops ? 1.0 : 0.0;
}
BENCHMARK(BM_PenLoopTestMove);

} // namespace

BENCHMARK_MAIN();
