// While a level tracks a named shape, every insertion runs the shape detector
// over the whole board without a filter; the traced-shape recogniser runs it with
// the three or four traced corners. The board is a strip of equilateral
// triangles (every triangle of it is a polygon to find), built stroke by stroke
// up to a number of segments, and one detection is timed there.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeDetector2.h"
#include "game/elements/skins/SkinManager.h"
#include "game/levels/play/LevelController.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

constexpr float kSide = 100.0f;
constexpr int kWidth = 8;
const float kHeight = kSide * std::sqrt(3.0f) * 0.5f;

// Lattice point i of row j; each row is shifted half a side from the one below.
Vector2 At(int i, int j)
{
    return {60.0f + i * kSide + (j % 2) * kSide * 0.5f, 60.0f + j * kHeight};
}

// The segments in drawing order, one band of triangles (rows j and j + 1) after
// the other: each new lower side with the two slopes above it, then the upper
// side that joins the new apex to the previous one.
std::vector<std::pair<Vector2, Vector2>> Strip(int segments)
{
    std::vector<std::pair<Vector2, Vector2>> list;
    for (int j = 0; static_cast<int>(list.size()) < segments; ++j) {
        // On odd rows the upper row is shifted left of the lower one.
        const int up = j % 2 == 0 ? 0 : 1;
        for (int i = 0; i < kWidth; ++i) {
            if (j == 0) {
                list.emplace_back(At(i, j), At(i + 1, j));
            }
            list.emplace_back(At(i, j), At(i + up, j + 1));
            list.emplace_back(At(i + up, j + 1), At(i + 1, j));
            if (i > 0 || up == 1) {
                list.emplace_back(At(i + up - 1, j + 1), At(i + up, j + 1));
            }
        }
    }
    list.resize(static_cast<std::size_t>(segments));
    return list;
}

std::unique_ptr<LevelController> MakeBoard(int segments)
{
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
    auto board = std::make_unique<LevelController>();
    auto& graph = *board->elementGraphManager;
    for (const auto& [a, b] : Strip(segments)) {
        graph.AddElt(ElementBase::Make<ElementPoint>(a, State::Starter), 0, {}, false, false);
        graph.AddElt(ElementBase::Make<ElementPoint>(b, State::Starter), 0, {}, false, false);
        graph.AddElt(ElementBase::Make<ElementLineSegment>(a, b, State::Starter), 0, {}, false, false);
    }
    return board;
}

void Detect(benchmark::State& state, const std::string& name, bool withFilter)
{
    const int segments = static_cast<int>(state.range(0));
    auto board = MakeBoard(segments);
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<Vector2> filter{At(1, 0), At(2, 0), At(1, 1)};
        const auto polygons = board->shapeDetector->DetectShape(name, withFilter ? &filter : nullptr);
        found = polygons.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["segments"] = segments;
    state.counters["points"] = static_cast<double>(board->elementGraphManager->GetLPoint().size());
    state.counters["found"] = static_cast<double>(found);
}

// The neighbour table that every search starts with.
void BM_GenerateVoisin(benchmark::State& state)
{
    const int segments = static_cast<int>(state.range(0));
    auto board = MakeBoard(segments);
    for (auto _ : state) {
        std::map<std::string, std::vector<std::string>> table;
        board->elementGraphManager->GenerateVoisin(table, nullptr);
        benchmark::DoNotOptimize(table);
    }
}

void BM_DetectEquilateralTriangles(benchmark::State& state)
{
    Detect(state, "TriEquil", false);
}

void BM_DetectSquares(benchmark::State& state)
{
    Detect(state, "carre", false);
}

void BM_DetectTracedTriangle(benchmark::State& state)
{
    Detect(state, "shape", true);
}

} // namespace

BENCHMARK(BM_GenerateVoisin)->Arg(20)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetectEquilateralTriangles)->Arg(20)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetectSquares)->Arg(20)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetectTracedTriangle)->Arg(20)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
