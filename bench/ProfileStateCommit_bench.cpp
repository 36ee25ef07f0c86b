// The commit of a playing profile's store of 40 chapters of 12 levels: what each
// write of that store costs on top of the write itself (the whole store copied
// into a model, serialized and measured for its metadata), and the write with it.

#include "game/levels/progress/PlayerStatus.h"
#include "game/scenes/ProfileStateManager.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/session/ProfileSessionManagerStub.h"

#include "libs/persistence/files/DataPersistenceObjectModel.h"
#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/storage/DataStorageManager.h"

#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace Progression = Mirabon::Zovudedu::Core::Progression;
namespace Session = Quillet::Profiles::Session;
using Mirabon::AccountServices::Storage::DataStorageManager;
using Mirabon::AccountServices::Storage::FileBaseStorageWithId;
using Mirabon::Zovudedu::Scenes::ProfileStateManager;

// Makes 40 * 12 = 480 level records, each won with 3 coins. A level id joins its chapter's id and
// its index, as in Chapter3_11, so no two are alike.
std::shared_ptr<Progression::PlayerStatus> FullProgress()
{
    auto status = std::make_shared<Progression::PlayerStatus>();
    for (int c = 0; c < 40; ++c) {
        auto chapter = std::make_shared<Progression::ChapterStatus>();
        chapter->id = "Chapter" + std::to_string(c);
        for (int l = 0; l < 12; ++l) {
            auto level = std::make_shared<Progression::LevelStatus>();
            level->id = chapter->id + "_" + std::to_string(l);
            level->isWon = true;
            level->coins = 3;
            chapter->levels.push_back(level);
        }
        status->chapters.push_back(chapter);
    }
    return status;
}

// Removes what an earlier run left and creates the data subfolder that the profile path below
// points into. The files stay after the benchmark and are cleared by the next call.
fs::path Folder()
{
    const fs::path folder = fs::temp_directory_path() / "zovudedu-state-commit-bench";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    return folder;
}

// The commit alone, from a model holding the store's records.
void BM_CommitOfAFullProfile(benchmark::State& state)
{
    // The state types are registered before anything is serialized. Both benchmarks do this
    // themselves, so either can be run alone with a filter.
    Mirabon::Zovudedu::Scenes::RegisterProfileStateTypes();
    HLDN::Persistence::DataPersistenceObjectModel model;
    // The progress is stored under the same key that the write benchmark uses, so both commits
    // carry the same kind of record.
    model.GetData()["progression"] = FullProgress();
    HLDN::Persistence::JsonUtilitySerializor serializer;
    for (auto _ : state) {
        // The result is not used otherwise, so DoNotOptimize keeps the compiler from dropping the
        // work.
        benchmark::DoNotOptimize(ProfileStateManager::Commit::FromModel(model, serializer));
    }
}
BENCHMARK(BM_CommitOfAFullProfile)->Unit(benchmark::kMillisecond);

// A write of the playing profile's store and the commit it publishes.
void BM_WriteAndCommitOfAPlayingProfile(benchmark::State& state)
{
    Mirabon::Zovudedu::Scenes::RegisterProfileStateTypes();
    // Keeps console output for each write out of the measured time.
    Platform::Core::LogHub::SetConsoleEcho(false);
    const fs::path folder = Folder();
    // Maps an id to its file, so "auto" gives data/profile_auto.json. The folder is captured by
    // value, so copies of the lambda do not depend on the local variable.
    const auto path = [folder](const std::string& id) { return folder / "data" / ("profile_" + id + ".json"); };
    auto serializer = std::make_shared<HLDN::Persistence::JsonUtilitySerializor>();
    // The store's id and file use "auto", the id of the profile made below; the state manager gets
    // the same path function, so both refer to one file.
    auto store = std::make_shared<FileBaseStorageWithId>(
        "auto", std::make_shared<HLDN::Persistence::ObjectFileStorer>(serializer, path("auto")));
    auto storageManager = std::make_shared<DataStorageManager>(DataStorageManager::Settings{},
                                                               std::vector<DataStorageManager::StoragePtr>{store});
    storageManager->Initialize();
    auto profile = std::make_shared<Quillet::Profiles::Profile>("auto", "");
    auto profiles = std::make_shared<Quillet::Profiles::ProfileManager>(4);
    profiles->Add(profile);
    auto sessions = std::make_shared<Session::ProfileSessionManagerStub>(profiles);
    // GetResult completes the start of the session before going on, because the state manager is
    // built from the session that TryGet looks up next.
    Session::Start(*sessions, profile).GetResult();
    ProfileStateManager stateManager(Session::TryGet(*sessions, profile), storageManager, serializer, path);
    const auto progress = FullProgress();
    for (auto _ : state) {
        // The coin total goes up by one each pass, so every write carries data that differs from
        // the last, at almost the same size.
        progress->SetCoins(progress->Coins() + 1);
        store->Set("progression", progress);
        // Writes the store within the timed loop, and the state manager's commit comes with it.
        // The difference from the benchmark above is roughly the cost of the write itself.
        storageManager->PersistChanges();
    }
    // Read after the last write; file_size throws if the file is not there, so a store that wrote
    // nothing cannot pass unnoticed.
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(path("auto")));
    // The state manager works on top of the storage manager, so it is disposed first.
    stateManager.Dispose();
    storageManager->LateDispose();
}
BENCHMARK(BM_WriteAndCommitOfAPlayingProfile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
