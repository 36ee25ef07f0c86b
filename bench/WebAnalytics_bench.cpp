// One event logged at a full queue of the batching analytics client (100 events,
// the default bound), as the game logs it: the event is queued, the oldest one
// drops, and the whole queue is converted to its stored form and handed to the
// settings store. Also the store's write of that queue to its file.

#include "libs/analytics/amplitudeweb/AmplitudeWebAnalytics.h"
#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace Mirabon::Analytics::AmplitudeWeb;

struct FullQueue {
    FullQueue()
    {
        Platform::Core::LogHub::SetConsoleEcho(false);
        fs::remove_all(folder);
        fs::create_directories(folder);
        store = std::make_shared<Mirabon::AccountServices::Storage::FileBaseStorageWithId>(
            "app", std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                       std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(), folder / "app.json"));
        AmplitudeWebService::Settings settings;
        // The first send never gets an answer here (no loop runs it) and no later one falls due.
        settings.endpoint = "https://127.0.0.1:1/2/httpapi";
        settings.minEventPerBatch = std::numeric_limits<int>::max();
        auto storer = std::make_shared<AmplitudeWebUnsentEventStorer>(store);
        storer->Initialize();
        client =
            std::make_shared<AmplitudeWebAnalytics>(storer, std::make_shared<AmplitudeWebService>(settings), settings);
        client->Initialize("", "Zovudedu");
        client->SetUserProperty("levels_completed", 12);
        client->SetUserProperties({{"game_completion_percentage", 0.33333334f}});
        for (int i = 0; i < settings.maxUnsentEventStorage; ++i) {
            Log(i);
        }
    }
    ~FullQueue()
    {
        Platform::Async::TaskLoop::Instance().CancelAll();
        fs::remove_all(folder);
    }
    void Log(int i)
    {
        client->LogEvent(i % 2 == 0 ? "Start Level" : "Complete Level", {{"level_name", std::string("Ch1Segment")},
                                                                         {"level_index", i},
                                                                         {"level_difficulty", std::string("Normal")}});
    }

    fs::path folder = fs::temp_directory_path() / "zovudedu-analytics-bench";
    std::shared_ptr<Mirabon::AccountServices::Storage::FileBaseStorageWithId> store;
    std::shared_ptr<AmplitudeWebAnalytics> client;
};

void BM_OneEventAtAFullQueue(benchmark::State& state)
{
    FullQueue queue;
    int i = 0;
    for (auto _ : state) {
        queue.Log(++i);
    }
    state.counters["queued"] = queue.client->Events().Count();
}
BENCHMARK(BM_OneEventAtAFullQueue)->Unit(benchmark::kMicrosecond);

void BM_WriteTheFullQueueToItsFile(benchmark::State& state)
{
    FullQueue queue;
    for (auto _ : state) {
        queue.store->Save();
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(queue.folder / "app.json"));
}
BENCHMARK(BM_WriteTheFullQueueToItsFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
