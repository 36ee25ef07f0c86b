// One frame of a draw-on on a board of 200 points: the point search around the
// sparkle, the coin test and the sparkle's step. The draw-on is given a very
// long duration so that it runs through every iteration, its sparkle moving
// along a 400-unit segment among the points.
#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/drawing/ActionDrawLine3.h"

#include "platform/core/Time.h"
#include "platform/screen/Screen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Mirabon::Zovudedu::Actions::ActionDrawLine3;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementLineSegment;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;

void BM_DrawOnFrame(benchmark::State& state)
{
    Platform::Screen::Screen::SetSize(1024, 768);
    Mirabon::Zovudedu::Utilities::GUIUtility::RefreshVisibleScreenState();
    LevelController level;
    auto& graph = *level.elementGraphManager;
    for (int i = 0; i < 200; ++i) {
        const Vector2 at{50.0f + 45.0f * static_cast<float>(i % 20), 100.0f + 55.0f * static_cast<float>(i / 20)};
        graph.AddElt(ElementBase::Make<ElementPoint>(at, ElementBase::State::Starter), 0, {}, true, false);
    }
    auto segment =
        ElementBase::Make<ElementLineSegment>(Vector2{50, 320}, Vector2{905, 320}, ElementBase::State::Constructed);
    graph.AddElt(segment, 0, {}, true, false);
    auto points = std::make_shared<std::vector<Vector2>>();
    for (const auto& p : graph.GetLPoint()) {
        if (p->m_Pos.y == 320.0f) {
            points->push_back(p->m_Pos);
        }
    }
    ActionDrawLine3 drawOn(&level, segment, 1.0e6f, true, true, points);
    double t = 1.0;
    Platform::Core::Time::SetForTesting(t, t, 1);
    drawOn.StartAction();
    for (auto _ : state) {
        t += 1.0;
        Platform::Core::Time::SetForTesting(t, t, static_cast<int>(t));
        benchmark::DoNotOptimize(drawOn.Update_LL());
    }
    drawOn.EndAction();
    state.counters["points"] = static_cast<double>(graph.GetLPoint().size());
}
BENCHMARK(BM_DrawOnFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
