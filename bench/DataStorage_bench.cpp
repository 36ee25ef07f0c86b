// PersistChanges of one profile store holding 40 chapters of 12 levels: each save
// serializes the whole model, writes it to a temporary file, syncs and renames it
// on the calling (main) thread. Also the first load of the same file.

#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/storage/DataStorageManager.h"
#include "libs/persistence/testing/TestRecords.h"

#include "platform/core/Log.h"
#include "platform/io/serialization/ObjectJson.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace HLDN::Persistence;
using Mirabon::AccountServices::Storage::DataStorageManager;
using Mirabon::AccountServices::Storage::FileBaseStorageWithId;

// The names run from Chapter0 to Chapter39, and every call builds a model of its own, so the coin
// changes of one benchmark do not reach another.
std::shared_ptr<Testing::Progression> Profile()
{
    auto progression = std::make_shared<Testing::Progression>();
    for (int c = 0; c < 40; ++c) {
        progression->chapters.push_back(*Testing::SampleChapter("Chapter" + std::to_string(c), 12));
    }
    progression->playerCoins = 12345;
    return progression;
}

fs::path Folder()
{
    const fs::path folder = fs::temp_directory_path() / "zovudedu-storage-bench";
    // The benchmarks here share one folder, so it is emptied before a store is made on it;
    // otherwise the load could meet a file of the save benchmark or of an earlier run. A folder
    // that does not exist yet is no error for remove_all.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::shared_ptr<FileBaseStorageWithId> ProfileStore(const fs::path& folder)
{
    // Each call gives a new store with its own storer and serializer, so two stores on one folder
    // have only the file in common. Folder() does not create the "data" directory in this path.
    return std::make_shared<FileBaseStorageWithId>(
        "profile", std::make_shared<ObjectFileStorer>(std::make_shared<JsonUtilitySerializor>(),
                                                      folder / "data" / "profile_auto.json"));
}

void BM_PersistChangesOfAProfile(benchmark::State& state)
{
    // Each benchmark does its own setup, because a filter can run any of them alone and the
    // library may call the function again with more iterations. Nothing before the loop is timed.
    Testing::RegisterTestRecords();
    Platform::Core::LogHub::SetConsoleEcho(false);
    const fs::path folder = Folder();
    auto store = ProfileStore(folder);
    DataStorageManager manager({}, {store});
    manager.Initialize();
    const auto progression = Profile();
    for (auto _ : state) {
        // The coins go from 12345 to 12346 on the first pass and on by one with each later one, so
        // no save repeats the content of the one before.
        progression->playerCoins += 1;
        store->Set("progression", progression);
        manager.PersistChanges();
    }
    // The size is that of the last save. This call throws if there is no file at the path, so it
    // has to come after the loop.
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(folder / "data" / "profile_auto.json"));
    manager.LateDispose();
}
BENCHMARK(BM_PersistChangesOfAProfile)->Unit(benchmark::kMillisecond);

// The serialization alone, without the file.
void BM_SerializeAProfile(benchmark::State& state)
{
    Testing::RegisterTestRecords();
    const auto progression = Profile();
    JsonUtilitySerializor serializor;
    for (auto _ : state) {
        benchmark::DoNotOptimize(serializor.Serialize(*progression));
    }
}
BENCHMARK(BM_SerializeAProfile)->Unit(benchmark::kMillisecond);

void BM_LoadAProfile(benchmark::State& state)
{
    Testing::RegisterTestRecords();
    const fs::path folder = Folder();
    {
        // This store lives only in the inner block: it writes the file directly, without a
        // manager, and is gone before the loop starts.
        auto store = ProfileStore(folder);
        store->Set("progression", Profile());
        store->Save();
    }
    for (auto _ : state) {
        // A new store per pass makes every Load a first load. Its construction and the Get below
        // are therefore part of the measured time.
        auto store = ProfileStore(folder);
        store->Load();
        benchmark::DoNotOptimize(store->Get<Testing::Progression>("progression"));
    }
}
BENCHMARK(BM_LoadAProfile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
