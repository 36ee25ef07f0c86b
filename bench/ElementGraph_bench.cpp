// Every stroke of the child becomes elements through AddElt: its two end points,
// then the stroke, with its carrier and its crossings. A board of N strokes
// (placed at random with a fixed seed, so that they cross) is built whole and
// timed stroke for stroke, end points included; beside it, in the same run, the
// loop that only computes every pairwise intersection of the same strokes, which
// is the arithmetic the insertions cannot avoid. Counters: microseconds per
// stroke, crossings made, and the insertion's time over the loop's: on the
// mean, at both their best, and as the median of each board over the loop
// timed right after it, in wall time and in the process's processor time. A
// last row fits how the time grows with N.

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/play/LevelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

enum class Kind { Segment, Line, Circle };

struct Stroke {
    Kind kind;
    Vector2 a;
    Vector2 b;
};

enum class Mix { Segments, FewCurves, Thirds };

// Segments only, one line and one circle in every five strokes, or a third of
// each kind.
std::vector<Stroke> MakeStrokes(int count, Mix mix)
{
    std::mt19937 random(20261227);
    std::uniform_real_distribution<float> pos(0.0f, 1000.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::uniform_real_distribution<float> length(80.0f, 300.0f);
    std::vector<Stroke> strokes;
    for (int i = 0; i < count; ++i) {
        const Vector2 a{pos(random), pos(random)};
        const float t = angle(random);
        const float l = length(random);
        Kind kind = Kind::Segment;
        if (mix == Mix::FewCurves && i % 5 == 1) {
            kind = Kind::Line;
        } else if (mix == Mix::FewCurves && i % 5 == 3) {
            kind = Kind::Circle;
        } else if (mix == Mix::Thirds && i % 3 != 0) {
            kind = i % 3 == 1 ? Kind::Line : Kind::Circle;
        }
        const float scale = kind == Kind::Circle ? 0.4f : 1.0f;
        strokes.push_back({kind, a, a + Vector2{std::cos(t), std::sin(t)} * (l * scale)});
    }
    return strokes;
}

std::shared_ptr<ElementBase> MakeElement(const Stroke& s)
{
    switch (s.kind) {
    case Kind::Line:
        return ElementBase::Make<ElementLine>(s.a, s.b, State::Starter);
    case Kind::Circle:
        return ElementBase::Make<ElementCircle>(s.a, s.b, State::Starter);
    case Kind::Segment:
        break;
    }
    return ElementBase::Make<ElementLineSegment>(s.a, s.b, State::Starter);
}

bool InSegment(Vector2 p, Vector2 a, Vector2 b)
{
    return Vector2::Dot(p - a, b - a) >= 0.0f && Vector2::Dot(p - b, a - b) >= 0.0f;
}

// Every pair once, with the same intersection functions the graph uses.
int PairwiseCrossings(const std::vector<Stroke>& strokes)
{
    int found = 0;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Stroke& s = strokes[i];
            const Stroke& t = strokes[j];
            Vector2 I1;
            Vector2 I2;
            if (s.kind != Kind::Circle && t.kind != Kind::Circle) {
                if (ElementFunction::IntersectLineLine(s.a, s.b, t.a, t.b, I1) &&
                    (s.kind == Kind::Line || InSegment(I1, s.a, s.b)) &&
                    (t.kind == Kind::Line || InSegment(I1, t.a, t.b))) {
                    ++found;
                }
            } else if (s.kind == Kind::Circle && t.kind == Kind::Circle) {
                found += ElementFunction::IntersectCircleCircle(s.a, Vector2::Distance(s.a, s.b), t.a,
                                                                Vector2::Distance(t.a, t.b), I1, I2);
            } else {
                const Stroke& line = s.kind == Kind::Circle ? t : s;
                const Stroke& circle = s.kind == Kind::Circle ? s : t;
                const int n = ElementFunction::IntersectLineCircle(line.a, line.b, circle.a,
                                                                   Vector2::Distance(circle.a, circle.b), I1, I2);
                found += (n >= 1 && (line.kind == Kind::Line || InSegment(I1, line.a, line.b))) ? 1 : 0;
                found += (n >= 2 && (line.kind == Kind::Line || InSegment(I2, line.a, line.b))) ? 1 : 0;
            }
        }
    }
    return found;
}

double ClockSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Thread CPU time: on a shared machine the growth row's boards are set against
// each other without the time others' work takes.
double ThreadSeconds()
{
    return ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
}

// The process's CPU time: what a board and the loop beside it cost the machine,
// whatever else runs on it.
double ProcessSeconds()
{
    return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

struct LoopTime {
    double wall = 1e9;
    double cpu = 1e9;
};

LoopTime PairwiseSeconds(const std::vector<Stroke>& strokes, int runs = 5)
{
    // The best of a few runs: the loop is short and the machine is shared.
    LoopTime best;
    for (int rep = 0; rep < runs; ++rep) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessSeconds();
        benchmark::DoNotOptimize(PairwiseCrossings(strokes));
        best.cpu = std::min(best.cpu, ProcessSeconds() - cpuStart);
        best.wall =
            std::min(best.wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

struct BoardRun {
    double seconds = 0;
    double cpu = 0;
    double processCpu = 0;
    double points = 0;
    double elements = 0;
};

// One board built whole and timed stroke for stroke; the clock of the state
// runs only while the strokes are inserted.
BoardRun InsertBoard(benchmark::State& state, const std::vector<Stroke>& strokes)
{
    state.PauseTiming();
    // The objects of the world before the board: those made for it go with it.
    std::unordered_set<const Platform::Engine::GameObject*> before;
    for (const auto& object : Platform::Engine::World::Instance().Objects()) {
        before.insert(object.get());
    }
    auto level = std::make_unique<LevelController>();
    ElementGraphManager& graph = *level->elementGraphManager;
    // The elements are made before the clock runs: their skins are the
    // tools' cost, not the graph's.
    std::vector<std::shared_ptr<ElementBase>> made;
    for (const Stroke& s : strokes) {
        made.push_back(ElementBase::Make<ElementPoint>(s.a, State::Starter));
        made.push_back(ElementBase::Make<ElementPoint>(s.b, State::Starter));
        made.push_back(MakeElement(s));
    }
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadSeconds();
    const double processStart = ProcessSeconds();
    for (const auto& e : made) {
        benchmark::DoNotOptimize(graph.AddElt(e));
    }
    BoardRun run;
    run.processCpu = ProcessSeconds() - processStart;
    run.cpu = ThreadSeconds() - cpuStart;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    state.PauseTiming();
    run.points = static_cast<double>(graph.GetLPoint().size());
    run.elements = static_cast<double>(graph.GetFullElements(true).size());
    level->actionManager->Clear();
    level.reset();
    // The game leaves a board with its scene, and every object made for the
    // board (a draw-on's sparkle, whose sequence is ended without its current
    // step, the pen's trail) goes with it at the next frame's end. Without that
    // the world grows with every board built here, and every search of it for
    // a component the board asks for at its start grows too.
    const std::vector<std::shared_ptr<Platform::Engine::GameObject>> objects =
        Platform::Engine::World::Instance().Objects();
    for (const auto& object : objects) {
        if (!before.contains(object.get())) {
            Platform::Engine::World::Destroy(object.get());
        }
    }
    Platform::Engine::World::Instance().EndOfFrame();
    state.ResumeTiming();
    return run;
}

void BuildBoard(benchmark::State& state, Mix mix)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<Stroke> strokes = MakeStrokes(count, mix);
    const double pairwise = PairwiseSeconds(strokes).wall;
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
    double points = 0;
    double elements = 0;
    double seconds = 0;
    double fastest = 1e9;
    std::vector<double> paired;
    std::vector<double> pairedCpu;
    int runs = 0;
    for (auto _ : state) {
        const BoardRun run = InsertBoard(state, strokes);
        seconds += run.seconds;
        fastest = std::min(fastest, run.seconds);
        ++runs;
        points = run.points;
        elements = run.elements;
        state.PauseTiming();
        // The machine's speed drifts over a run (it is shared): each board is
        // also set against the loop timed right after it.
        const LoopTime loop = PairwiseSeconds(strokes, 3);
        paired.push_back(run.seconds / loop.wall);
        pairedCpu.push_back(run.processCpu / loop.cpu);
        state.ResumeTiming();
    }
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
    const double board = runs > 0 ? seconds / runs : 0.0;
    state.counters["us_per_stroke"] = board * 1e6 / count;
    state.counters["points"] = points;
    state.counters["elements"] = elements;
    state.counters["pairwise_us"] = pairwise * 1e6;
    state.counters["x_pairwise"] = board / pairwise;
    // Both at their best: the pairwise loop is timed so, and the machine's noise
    // only ever adds time.
    state.counters["x_pairwise_best"] = runs > 0 ? fastest / pairwise : 0.0;
    // The median of the boards each over the loop timed beside it, in wall time
    // and in processor time; the latter leaves out the time the machine gives
    // to others, which a loaded machine adds to either unevenly.
    const auto median = [](std::vector<double>& values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    };
    if (!paired.empty()) {
        state.counters["x_pairwise_paired"] = median(paired);
        state.counters["x_pairwise_cpu"] = median(pairedCpu);
    }
}

void BM_AddSegmentStrokes(benchmark::State& state)
{
    BuildBoard(state, Mix::Segments);
}
BENCHMARK(BM_AddSegmentStrokes)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddMixedStrokes(benchmark::State& state)
{
    BuildBoard(state, Mix::FewCurves);
}
BENCHMARK(BM_AddMixedStrokes)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// Lines cross everywhere, circles twice: the most crossings per stroke.
void BM_AddThirdsStrokes(benchmark::State& state)
{
    BuildBoard(state, Mix::Thirds);
}
BENCHMARK(BM_AddThirdsStrokes)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// How the time of a board of the third-each mix grows with its strokes: the
// exponent of N fitted (least squares over log N) to the best board of 100, 200
// and 300 strokes, in wall time and in the thread's processor time. The
// pairwise loop itself grows as N^2.
void BM_ThirdsGrowth(benchmark::State& state)
{
    const std::vector<int> sizes{100, 200, 300};
    std::vector<std::vector<Stroke>> boards;
    for (const int n : sizes) {
        boards.push_back(MakeStrokes(n, Mix::Thirds));
    }
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
    std::vector<double> wall(sizes.size(), 1e9);
    std::vector<double> cpu(sizes.size(), 1e9);
    for (auto _ : state) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const BoardRun run = InsertBoard(state, boards[i]);
            wall[i] = std::min(wall[i], run.seconds);
            cpu[i] = std::min(cpu[i], run.cpu);
        }
    }
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
    const auto exponent = [&sizes](const std::vector<double>& times) {
        double mx = 0;
        double my = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            mx += std::log(static_cast<double>(sizes[i]));
            my += std::log(times[i]);
        }
        mx /= static_cast<double>(sizes.size());
        my /= static_cast<double>(sizes.size());
        double sxy = 0;
        double sxx = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const double dx = std::log(static_cast<double>(sizes[i])) - mx;
            sxy += dx * (std::log(times[i]) - my);
            sxx += dx * dx;
        }
        return sxy / sxx;
    };
    state.counters["exponent"] = exponent(wall);
    state.counters["exponent_cpu"] = exponent(cpu);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        state.counters["ms_" + std::to_string(sizes[i])] = wall[i] * 1e3;
    }
}
BENCHMARK(BM_ThirdsGrowth)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
