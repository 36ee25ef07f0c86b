// One frame of a marker drag as the proof engine runs it: every marker of the
// dragged marker's group parallel to it moves to the finger's projection on its
// own line and is tested for group fusion against the markers on that line. The
// board holds 40 markers in 8 groups, 5 to a group, 8 to each of 5 parallel
// carrier lines; no marker comes near enough to another to fuse, so every frame
// does the same work. Counter: microseconds per frame (goal under 200).

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/levels/play/LevelController.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

void BM_MarkerDragFrame(benchmark::State& state)
{
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
    Mirabon::Zovudedu::Utilities::ColorManager::Init();
    auto level = std::make_unique<LevelController>();
    auto& graph = *level->elementGraphManager;
    auto& macs = *graph.elementMacaronManager;
    const Vector2 centre{512, 384};
    // Five parallel lines, each carrying one marker of every group, 100 apart
    // along it: every moving marker meets the seven others of its line.
    const Vector2 dir = Vector2{1.0f, 0.2f}.normalized();
    const Vector2 normal{-dir.y, dir.x};
    for (int k = 0; k < 5; ++k) {
        const Vector2 p = centre + normal * (static_cast<float>(k - 2) * 120.0f);
        graph.AddElt(ElementBase::Make<ElementLine>(p - dir * 600.0f, p + dir * 600.0f, State::Constructed), 0, false,
                     false);
        for (int g = 0; g < 8; ++g) {
            auto m = ElementBase::Make<ElementMacaron>(p + dir * (static_cast<float>(g) * 100.0f - 350.0f), dir);
            m->SetGroupID(g);
            graph.AddElt(m, 0, false, false);
        }
    }
    const auto dragged = macs.GetMacaronFromGroupID(0).front();
    const Vector2 dragStart = dragged->m_Pnt;
    const auto moving = macs.GetMacaronFromGroupID(dragged->m_GroupID, dragged.get());
    int frame = 0;
    for (auto _ : state) {
        // The finger wavers by a unit about where the drag began.
        const Vector2 finger = dragStart + Vector2{(frame++ % 2 == 0) ? 1.0f : -1.0f, 0.0f};
        for (const auto& m : moving) {
            m->SetPos(finger);
            macs.TransformedMacaron(m, dragStart);
        }
        benchmark::ClobberMemory();
    }
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["moving"] = static_cast<double>(moving.size());
    state.counters["markers"] = static_cast<double>(macs.m_LMac.size());
}
BENCHMARK(BM_MarkerDragFrame);

} // namespace

BENCHMARK_MAIN();
