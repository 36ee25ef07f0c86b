// One frame of a drag's walk: from the finger back toward anchor 1 in unit
// steps, as if with a point search at each step. The finger is 1,000 board
// units from anchor 1 among 100 points that lie beside the path, so the walk
// runs its whole length and meets only anchor 1.
#include "game/construction/display/drawing/ShapeManager.h"
#include "game/construction/display/input/InputRuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/levels/play/LevelController.h"

#include "platform/engine/World.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Mirabon::Zovudedu::Core::Display::InputRuleManager;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;

void BM_WalkOneFrame(benchmark::State& state)
{
    LevelController level;
    auto& graph = *level.elementGraphManager;
    const Vector2 anchor{100, 400};
    std::shared_ptr<ElementPoint> first;
    for (int i = 0; i < 100; ++i) {
        // Anchor 1, then rows of points 60 units off the path on both sides.
        const Vector2 at = i == 0 ? anchor : Vector2{100.0f + 10.0f * static_cast<float>(i), i % 2 ? 340.0f : 460.0f};
        auto p = ElementBase::Make<ElementPoint>(at, ElementBase::State::Starter);
        p->SetMinimized(false);
        graph.AddElt(p, 0, {}, true, false);
        if (i == 0) {
            first = p;
        }
    }
    InputRuleManager input(&level);
    input.anchor1 = first;
    const Vector2 finger{1100, 400};
    for (auto _ : state) {
        benchmark::DoNotOptimize(input.WalkToAnchor1(finger));
    }
    state.counters["points"] = static_cast<double>(graph.GetLPoint().size());
    input.anchor1 = nullptr;
}
BENCHMARK(BM_WalkOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
