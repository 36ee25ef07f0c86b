// Stepping one action timeline of 10,000 mixed actions: scalar, 2D and object
// tweens (the object tweens' drivers on the same timeline), parallel groups of
// tweens, and sequences of a counter, a tween, a wait and a delegate that a
// recycler refills and adds again when they finish, so that every pass also
// starts, ends and removes actions. Reports the time per pass and the heap
// allocations per pass once the lists have grown (the target is none).

#include "game/foundation/actions/ActionCounter.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionInterpolatePosition.h"
#include "game/foundation/actions/ActionInterpolateRotation.h"
#include "game/foundation/actions/ActionInterpolateScale.h"
#include "game/foundation/actions/ActionInterpolateTintColor.h"
#include "game/foundation/actions/ActionInterpolateVec.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Eq = Mirabon::Zovudedu::Utilities::InterpolationUtility::Equations;
using Platform::Core::Color;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;

// The clock steps by this much per pass, so a duration of d seconds takes about 60 * d passes.
constexpr double kFrame = 1.0 / 60.0;
// At 1/60 s per pass a tween this long needs 60 million passes to end, so the tweens given it stay
// on the timeline for the whole run.
constexpr float kForever = 1.0e6f;

// Tween callbacks add their values here and the benchmarks hand the total to DoNotOptimize, which
// gives the computed values a visible use.
float g_Sink = 0.0f;

// Spreads the tweens over the easing equations by wrapping the index: 40 gives 40, 41 gives 0
// again. The index must not be negative, since % would keep the sign.
Eq EquationFor(int i)
{
    return static_cast<Eq>(i % 41);
}

// A sequence together with its own references to its four children. The serie loses its children
// as they finish; the array keeps them alive, so a refill adds the same objects again instead of
// allocating new ones.
struct CyclingSerie {
    std::shared_ptr<ActionSerie> serie = std::make_shared<ActionSerie>();
    std::array<std::shared_ptr<ActionBase>, 4> children;

    // Adds the children in array order, which is the order the sequence runs them in. Called on an
    // empty serie only: at construction and by the recycler once GetNbAction() is 0.
    void Fill()
    {
        for (const auto& child : children) {
            serie->AddAction(child);
        }
    }
};

// Owns the actions, the objects they move and the test clock. The recycler's callback captures
// this, so a Timeline must stay at the address where it was built.
class Timeline {
public:
    Timeline()
    {
        // The clock is set before the first action exists, so actions are built and added against
        // the test time and not the real one.
        Time::SetForTesting(m_Time, m_Time, 0);
        auto counter = std::make_shared<ActionCounter::Counter>();

        // The recycler comes first: it adds finished sequences again.
        auto recycler = std::make_shared<ActionDelegate>();
        // Runs once per pass and looks at all 3000 sequences, so this scan is part of the measured
        // time. Returning true keeps the recycler on the timeline, whereas the delegates inside
        // the sequences end by returning false.
        recycler->DoActionEvent.Add([this] {
            for (CyclingSerie& s : m_Series) {
                if (s.serie->GetNbAction() == 0) {
                    s.Fill();
                    manager.Add(s.serie);
                }
            }
            return true;
        });
        manager.Add(recycler);

        // The timeline's 10,000 actions are 1 recycler, 3000 scalar tweens, 1000 vector tweens,
        // 500 object tweens with 500 drivers, 1999 groups and 3000 sequences. A change to one loop
        // count has to be balanced in another to keep that total.
        for (int i = 0; i < 3000; ++i) {
            std::shared_ptr<ActionInterpolate> t;
            t = std::make_shared<ActionInterpolate>(EquationFor(i), 0.0f, 1.0f, kForever);
            // The callback is stored in the tween itself, so it captures a raw pointer; a
            // shared_ptr here would make the tween own itself and never be freed.
            t->updateValueCallback.Add([raw = t.get()] { g_Sink += raw->GetValue(); });
            manager.Add(t);
        }
        for (int i = 0; i < 1000; ++i) {
            manager.Add(std::make_shared<ActionInterpolateVec>(EquationFor(i), Vector2{0, 0}, Vector2{1, 2}, kForever));
        }
        for (int i = 0; i < 500; ++i) {
            auto go = GameObject::Create("bench");
            // Every object gets a renderer, although only the tint tweens are about colour, so the
            // four kinds of tween work on objects of the same make-up.
            go->AddComponent<Platform::Render::Renderer>();
            m_Objects.push_back(go);
            std::shared_ptr<ActionBase> tween;
            // Gives 125 tweens of each kind. For positions i is a multiple of 4, so the last
            // argument, i % 8 == 0, alternates: true for 0, false for 4, true for 8.
            switch (i % 4) {
            case 0:
                tween = std::make_shared<ActionInterpolatePosition>(&manager, go, Vector3{}, Vector3{1, 1, 0}, kForever,
                                                                    EquationFor(i), i % 8 == 0);
                break;
            case 1:
                tween = std::make_shared<ActionInterpolateRotation>(&manager, go, Vector3{}, Vector3{0, 0, 90},
                                                                    kForever, EquationFor(i));
                break;
            case 2:
                tween = std::make_shared<ActionInterpolateScale>(&manager, go, Vector3::one(), Vector3{2, 2, 2},
                                                                 kForever, EquationFor(i));
                break;
            default:
                tween = std::make_shared<ActionInterpolateTintColor>(&manager, go, Color::black(), Color::white(),
                                                                     kForever, EquationFor(i));
                break;
            }
            manager.Add(tween); // its driver is added behind it
        }
        // A group counts as one action of the timeline but steps three tweens, so these groups add
        // 5997 tweens to the work of a pass.
        for (int i = 0; i < 1999; ++i) {
            auto group = std::make_shared<ActionParallel>();
            for (int k = 0; k < 3; ++k) {
                group->AddAction(std::make_shared<ActionInterpolate>(EquationFor(i + k), 0.0f, 1.0f, kForever));
            }
            manager.Add(group);
        }
        // Sized once before the loop, so the reference s and the recycler's view of the elements
        // are never upset by the vector growing.
        m_Series.resize(3000);
        for (int i = 0; i < 3000; ++i) {
            CyclingSerie& s = m_Series[i];
            auto delegate = std::make_shared<ActionDelegate>();
            // The count lives in the callback and is not reset on a refill. It returns false on
            // calls 4, 8, 12 and so on, so each round of the sequence takes four calls.
            delegate->DoActionEvent.Add([n = 0]() mutable { return ++n % 4 != 0; });
            // The durations differ so that the sequences drift apart and their restarts spread
            // over many passes. For i = 0 the tween and wait last 0.2 + 0.05 = 0.25 s, about 15
            // passes; for i = 29 they last 0.47 + 0.15 = 0.62 s, about 37 passes.
            s.children = {
                std::make_shared<ActionCounter>(true, counter),
                std::make_shared<ActionInterpolate>(EquationFor(i), 0.0f, 1.0f, 0.2f + 0.03f * (i % 10)),
                std::make_shared<ActionWait>(0.05f * (1 + i % 3)),
                delegate,
            };
            s.Fill();
            manager.Add(s.serie);
        }
    }

    // The manager drops its actions first, while the sequences and objects still exist. The world
    // and the clock are global, so they are put back for the next Timeline: the library may call a
    // benchmark function several times.
    ~Timeline()
    {
        manager.Clear();
        m_Series.clear();
        m_Objects.clear();
        Platform::Engine::World::Reset();
        Time::Reset();
    }

    // Must come before the manager's passes of each frame, or they would run again at the same
    // time and frame number.
    void NextFrame()
    {
        m_Time += kFrame;
        ++m_FrameCount;
        Time::SetForTesting(m_Time, m_Time, m_FrameCount);
    }

    ActionManager manager;

private:
    double m_Time = 1.0;
    int m_FrameCount = 0;
    std::vector<CyclingSerie> m_Series;
    std::vector<std::shared_ptr<GameObject>> m_Objects;
};

// Long enough for every sequence to have finished and restarted many times,
// so that every list has reached its working size.
constexpr int kWarmUpPasses = 1200;

// Construction and warm-up stand before the state loop and so are not timed.
void BM_UpdatePass(benchmark::State& state)
{
    Timeline timeline;
    // 1200 passes are 20 s of timeline time, enough for even the slowest sequences to go round
    // more than 25 times.
    for (int i = 0; i < kWarmUpPasses; ++i) {
        timeline.NextFrame();
        timeline.manager.Update();
    }
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        timeline.NextFrame();
        state.ResumeTiming();
        // The counter covers the whole program, so it is read right around the update; what
        // NextFrame or the timing calls allocate stays out of the sum.
        const long long before = Bench::AllocationCount();
        timeline.manager.Update();
        allocations += Bench::AllocationCount() - before;
    }
    // A snapshot after the last pass. Sequences that have finished but not yet been added again
    // can make it a little lower than 10,000.
    state.counters["actions"] = timeline.manager.GetNbAction();
    state.counters["allocs_per_pass"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(g_Sink);
}
BENCHMARK(BM_UpdatePass)->Unit(benchmark::kMicrosecond);

// A whole frame of the timeline: fixed step, per-frame step and drawing pass.
void BM_FramePasses(benchmark::State& state)
{
    Timeline timeline;
    // The warm-up makes the same three passes in the same order as the measured loop, so growth
    // caused by any of them is over before counting starts.
    for (int i = 0; i < kWarmUpPasses; ++i) {
        timeline.NextFrame();
        timeline.manager.FixedUpdate();
        timeline.manager.Update();
        timeline.manager.OnGUI();
    }
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        timeline.NextFrame();
        state.ResumeTiming();
        const long long before = Bench::AllocationCount();
        timeline.manager.FixedUpdate();
        timeline.manager.Update();
        timeline.manager.OnGUI();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["actions"] = timeline.manager.GetNbAction();
    // kAvgIterations divides the sum by the iterations: 500 allocations over 1000 frames show as
    // 0.5.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(g_Sink);
}
BENCHMARK(BM_FramePasses)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
