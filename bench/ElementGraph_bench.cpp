// Every stroke of the child becomes an element through AddElt: the duplicate
// test, the carrier work and the intersection search walk the whole board, so
// the cost of one insertion grows with the board. A board is built stroke by
// stroke (two end points, then the segment between them, placed at random with
// a fixed seed so that strokes cross) up to a size, and the insertion of one more
// segment is timed there, with its carrier and its intersection points.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/LevelController.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

class Board {
public:
    Board() : m_Level(std::make_unique<LevelController>()), m_Random(20261227) {}

    ElementGraphManager& Graph() { return *m_Level->elementGraphManager; }
    // Board elements, carrier pieces included.
    std::size_t Size() { return Graph().GetFullElements(true).size(); }

    // The end points of a random stroke, inserted as the tools insert them.
    std::shared_ptr<ElementLineSegment> NextStroke()
    {
        std::uniform_real_distribution<float> pos(0.0f, 1000.0f);
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
        std::uniform_real_distribution<float> length(80.0f, 300.0f);
        const Vector2 a{pos(m_Random), pos(m_Random)};
        const float t = angle(m_Random);
        const float l = length(m_Random);
        const Vector2 b = a + Vector2{std::cos(t), std::sin(t)} * l;
        Graph().AddElt(ElementBase::Make<ElementPoint>(a, State::Starter));
        Graph().AddElt(ElementBase::Make<ElementPoint>(b, State::Starter));
        return ElementBase::Make<ElementLineSegment>(a, b, State::Starter);
    }

    void ClearTimeline() { m_Level->actionManager->Clear(); }

    void GrowTo(std::size_t size)
    {
        while (Size() < size) {
            Graph().AddElt(NextStroke());
            ClearTimeline();
        }
    }

private:
    std::unique_ptr<LevelController> m_Level;
    std::mt19937 m_Random;
};

void BM_AddSegmentStroke(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
    auto board = std::make_unique<Board>();
    board->GrowTo(size);
    std::size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (board->Size() > size + size / 5 + 10) {
            // Back to the size asked, so that every timed insertion sees about it.
            board = std::make_unique<Board>();
            board->GrowTo(size);
        }
        const auto stroke = board->NextStroke();
        const std::size_t before = board->Graph().GetLPoint().size();
        state.ResumeTiming();

        benchmark::DoNotOptimize(board->Graph().AddElt(stroke));

        state.PauseTiming();
        points += board->Graph().GetLPoint().size() - before;
        board->ClearTimeline();
        state.ResumeTiming();
    }
    state.counters["crossings"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
    board.reset();
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
}
BENCHMARK(BM_AddSegmentStroke)->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
