// A profile list of 100 rows whose status icons watch their synchronisers:
// making the rows with their containers and watches, a refresh that restarts
// every watch, and one frame with the 100 watches polling beside one without them.

#include "accounts/installers/ProfileListItemInstallers.h"
#include "accounts/views/SyncStatusTestDoubles.h"
#include "accounts/views/SynchronizationStatusViewController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::AccountServices::Profiles;
namespace QP = Quillet::Profiles;
namespace T = Mirabon::AccountServices::Profiles::Templates;

// The number of synchronizers, of watches and of items reported per iteration all come from this
// value.
constexpr int kProfiles = 100;

// Holds what the four benchmarks share: a content panel, a container with the row factories
// installed, and one synchronizer per profile. Rows are made separately, so a benchmark can choose
// rows with or without watches.
struct List {
    Platform::Testing::TestLoop loop;
    std::shared_ptr<Platform::Di::DiContainer> scene = std::make_shared<Platform::Di::DiContainer>();
    std::shared_ptr<Platform::Engine::GameObject> canvas;
    std::shared_ptr<Platform::Engine::GameObject> content;
    std::vector<std::shared_ptr<ProfileSynchronizerOf>> synchronizers;
    std::vector<std::shared_ptr<ProfileListItemView>> rows;

    List()
    {
        // The world is a shared instance, so objects left by an earlier benchmark are cleared
        // before this canvas is made.
        Platform::Engine::World::Reset();
        canvas = Platform::Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::Ui::Canvas>();
        content = T::Panel("Content", canvas->transform(), 0, 0, 640, 480);
        auto installer = content->AddComponent<ProfileListItemViewFactoryInstaller>();
        installer->profileListItemViewPrefab = Testing::RowWithIcon({"edit", "delete", "synchronize"});
        // The row factories become available through this installer, so it must run, and the
        // container be initialized, before MakeRows or its counterpart resolves one.
        scene->Install(*installer);
        scene->Initialize();
        // The stub factory is needed only while the loop runs; the synchronizers it made are kept
        // by the vector.
        QP::Synchronization::ProfileSynchronizerFactoryStub stubs;
        for (int i = 0; i < kProfiles; ++i) {
            synchronizers.push_back(stubs.Create(
                std::make_shared<QP::Profile>("profile-" + std::to_string(i), "Pupil " + std::to_string(i))));
        }
    }
    // The row references are dropped and the world's objects destroyed before the container that
    // built the rows is disposed.
    ~List()
    {
        rows.clear();
        Platform::Engine::World::Reset();
        scene->Dispose();
    }

    // Appends one row per synchronizer in the same order, so rows[i] belongs to synchronizers[i]
    // as long as the vector was empty before. The refresh benchmark indexes both that way.
    void MakeRows()
    {
        const auto factory = scene->Resolve<ProfileWithSynchronizationFactory>();
        for (const auto& s : synchronizers) {
            rows.push_back(factory->Create(s, content->transform()));
        }
    }
    // Takes the bare profile from each synchronizer with Entity and uses the plain factory, so the
    // same 100 profiles get rows that have nothing to watch.
    void MakeRowsWithoutSynchronizers()
    {
        const auto factory = scene->Resolve<ProfileListItemViewFactory>();
        for (const auto& s : synchronizers) {
            rows.push_back(factory->Create(s->Entity(), content->transform()));
        }
    }
    // Clearing the vector keeps rows from piling up across passes, and the extra frame lets the
    // world process the removals before new rows are made.
    void DestroyRows()
    {
        for (const auto& row : rows) {
            Platform::Engine::World::Destroy(row->gameObject());
        }
        rows.clear();
        loop.Step(0.02);
    }
};

// The timed part is making the rows plus their first frame; taking them down again is paused.
void BM_MakeRowsWithWatches(benchmark::State& state)
{
    List list;
    for (auto _ : state) {
        list.MakeRows();
        list.loop.Step(0.02);
        state.PauseTiming();
        list.DestroyRows();
        state.ResumeTiming();
    }
    // Gives a rate per row: 10 iterations count as 1000 items.
    state.SetItemsProcessed(state.iterations() * kProfiles);
}
BENCHMARK(BM_MakeRowsWithWatches)->Unit(benchmark::kMillisecond);

// A list refresh: every row's watch stopped and a new one started, then a frame.
void BM_RefreshRestartsEveryWatch(benchmark::State& state)
{
    List list;
    list.MakeRows();
    list.loop.Step(0.02);
    // All slots start null, which is why the first pass has nothing to dispose.
    std::vector<std::shared_ptr<SynchronizationStatusViewController>> watches(kProfiles);
    for (auto _ : state) {
        for (int i = 0; i < kProfiles; ++i) {
            if (watches[i]) {
                // The old watch is stopped before its successor starts, so two watches from this
                // vector do not drive the same icon at once.
                watches[i]->Dispose();
            }
            // The icon is looked up again on every pass, so the cost of this search is part of the
            // refresh time.
            auto icon = list.rows[i]->gameObject()->GetComponentInChildren<SynchronizationStatusView>(true);
            watches[i] = std::make_shared<SynchronizationStatusViewController>(list.synchronizers[i], icon);
            watches[i]->Initialize();
        }
        list.loop.Step(0.02);
    }
    // The loop has filled every slot by now. The watches are stopped while list, with its icons
    // and synchronizers, is still alive.
    for (const auto& w : watches) {
        w->Dispose();
    }
    state.SetItemsProcessed(state.iterations() * kProfiles);
}
BENCHMARK(BM_RefreshRestartsEveryWatch)->Unit(benchmark::kMillisecond);

// The rows are made and given their first frame outside the loop, so only the steady cost of
// polling is measured.
void BM_FrameWithWatches(benchmark::State& state)
{
    List list;
    list.MakeRows();
    list.loop.Step(0.02);
    for (auto _ : state) {
        list.loop.Step(0.02);
    }
}
BENCHMARK(BM_FrameWithWatches)->Unit(benchmark::kMicrosecond);

// The same frame over the same rows without synchronisers: what the watches add is the difference.
void BM_FrameWithoutWatches(benchmark::State& state)
{
    List list;
    // Everything but the factory matches the benchmark above, including the 0.02 s step, so the
    // two times can be subtracted.
    list.MakeRowsWithoutSynchronizers();
    list.loop.Step(0.02);
    for (auto _ : state) {
        list.loop.Step(0.02);
    }
}
BENCHMARK(BM_FrameWithoutWatches)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
