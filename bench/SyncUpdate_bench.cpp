// The main-loop cost of watching synchronisers: 20 profiles, each with three
// synchronisers (one manager per kind), one state stream read per synchroniser
// and one aggregate stream per manager, all polling on every update. Measured:
// one update with nothing changed, and one in which one synchroniser changes.
// Also a profile manager's change with and without observers (one shared
// snapshot per change, none without observers), with heap allocations.

#include "AllocationCounter.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/sync/SynchronizerBase.h"
#include "profiles/sync/SynchronizerManager.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quillet::Synchronization;
using Platform::Async::AsyncEnumerator;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskLoop;
using Quillet::Profiles::IProfile;
using Quillet::Profiles::Profile;
using Key = std::shared_ptr<IProfile>;
using SyncState = SynchronizationState;

// A synchroniser that does no real work: it finishes with whatever state Reach last stored, so a
// benchmark can put it into a chosen state on demand.
class Fixed : public SynchronizerBaseOf<Key> {
public:
    explicit Fixed(Key entity) : SynchronizerBaseOf(std::move(entity), {}, {}) {}
    void Reach(SyncState state)
    {
        // Stored before Synchronize is called, because SynchronizeState ignores the state it is
        // passed and returns this field.
        next = state;
        Task<SyncState> run = Synchronize(state, {});
        (void)run.GetResult();
    }

protected:
    Task<SyncState> SynchronizeState(SyncState, int, CancellationToken) override { co_return next; }

private:
    SyncState next = SyncState::Synchronized;
};

// Create replaces the map entry of an entity that already has one, and the caller gets the same
// object that the map holds. A later change made through the returned pointer is therefore a
// change to the manager's own synchroniser.
class Manager : public SynchronizerManager<Key> {
public:
    std::shared_ptr<ISynchronizerOf<Key>> Create(const Key& entity) override
    {
        auto made = std::make_shared<Fixed>(entity);
        map[entity] = made;
        return made;
    }
};

// Reads one stream to its end, suspended at the co_await whenever no state is ready. The
// enumerator is taken by reference and used again after each suspension, so it has to stay at the
// same address for as long as the coroutine can resume.
Task<> Drain(AsyncEnumerator<SyncState>& e)
{
    for (;;) {
        Task<bool> next = e.MoveNextAsync();
        if (!co_await next) {
            break;
        }
        benchmark::DoNotOptimize(e.Current());
    }
}

// The watched set: 3 managers with 20 synchronisers each make 60 state streams, and one aggregate
// stream per manager brings the total to 63, each with its own reader.
struct Watched {
    std::vector<std::shared_ptr<Manager>> managers;
    std::vector<std::shared_ptr<Fixed>> synchronizers;
    // Held by pointer because the readers keep references to the enumerators: growing the vector
    // moves the pointers, not the enumerators.
    std::vector<std::unique_ptr<AsyncEnumerator<SyncState>>> streams;
    std::vector<Task<>> readers;

    Watched()
    {
        Quillet::Profiles::RegisterTypes();
        Platform::Core::TypeRegistry::Register<Fixed, SynchronizerBase>("Bench.Fixed");
        for (int kind = 0; kind < 3; ++kind) {
            auto manager = std::make_shared<Manager>();
            for (int p = 0; p < 20; ++p) {
                // The downcast holds because Manager::Create makes nothing but Fixed.
                auto s = std::static_pointer_cast<Fixed>(
                    manager->Create(std::make_shared<Profile>("p" + std::to_string(p), "")));
                // Brought to a known state before its stream is opened, so each benchmark starts
                // with everything Synchronized.
                s->Reach(SyncState::Synchronized);
                synchronizers.push_back(s);
                Watch(s->StateStream());
            }
            // Opened after the loop, when all 20 synchronisers of this manager are in its map.
            Watch(SynchronizerManagerExtensions::GetStateStream<Key>(manager));
            managers.push_back(manager);
        }
    }
    ~Watched()
    {
        streams.clear();
        TaskLoop::Reset();
    }

    void Watch(const Platform::Async::AsyncSequence<SyncState>& sequence)
    {
        streams.push_back(std::make_unique<AsyncEnumerator<SyncState>>(sequence.GetAsyncEnumerator()));
        readers.push_back(Drain(*streams.back()));
    }
};

void BM_UpdateWithNothingChanged(benchmark::State& state)
{
    Watched watched;
    TaskLoop& loop = TaskLoop::Instance();
    // One update goes by before the allocation count is read, so the readers' first pass is not
    // charged to the measured updates.
    loop.Update();
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        loop.Update();
    }
    state.counters["allocs/update"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) / state.iterations());
}
BENCHMARK(BM_UpdateWithNothingChanged);

void BM_UpdateWithOneChange(benchmark::State& state)
{
    Watched watched;
    TaskLoop& loop = TaskLoop::Instance();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        // Index 7 is the eighth synchroniser of the first manager. It starts Synchronized and flip
        // is true on the first pass, so the states go NonSynchronized, Synchronized,
        // NonSynchronized: each iteration is a real change. The time covers Reach as well as the
        // update.
        watched.synchronizers[7]->Reach(flip ? SyncState::NonSynchronized : SyncState::Synchronized);
        loop.Update();
    }
}
BENCHMARK(BM_UpdateWithOneChange);

void BM_ProfileManagerUpdate(benchmark::State& state)
{
    // An observer that costs next to nothing, so the figures show the manager's own work of making
    // and handing out the snapshot.
    class Sink final : public Platform::Rx::IObserver<Quillet::Profiles::ProfileManagerStatePtr> {
    public:
        void OnNext(const Quillet::Profiles::ProfileManagerStatePtr& s) override { benchmark::DoNotOptimize(s.get()); }
        void OnError(const std::exception_ptr&) override {}
        void OnCompleted() override {}
    };
    Quillet::Profiles::ProfileManager manager(20);
    for (int p = 0; p < 20; ++p) {
        manager.Add(std::make_shared<Profile>("p" + std::to_string(p), "n"));
    }
    std::vector<std::shared_ptr<Platform::Rx::IDisposable>> subscriptions;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(manager.Subscribe(std::make_shared<Sink>()));
    }
    // Looked up once before the count is taken, so neither the time nor the allocations include
    // the search.
    const auto profile = manager.Get("p3");
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        manager.Update(profile);
    }
    state.counters["allocs/change"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) / state.iterations());
}
// The argument is the number of observers. Comparing 1 with 3 shows whether the cost of a change
// grows with each further observer.
BENCHMARK(BM_ProfileManagerUpdate)->Arg(0)->Arg(1)->Arg(3);

} // namespace

BENCHMARK_MAIN();
