/*
 * Holds the unsent events as one State record and moves it in and out of a keyed store. Initialize
 * has to come first: until then the record is the empty one the object starts with, and a save
 * would put it over the stored queue. Afterwards GetUnsentEvents rebuilds events from the record,
 * and saving hands the current record to the store again.
 */
#include "libs/analytics/amplitudeweb/AmplitudeWebUnsentEventStorer.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace Mirabon::Analytics::AmplitudeWeb {

namespace {

constexpr const char* ClassName = "AmplitudeWebUnsentEventStorer";

} // namespace

void AmplitudeWebUnsentEventStorer::RegisterTypes()
{
    // A function-local static is initialised once, so constructing several storers registers the
    // type a single time.
    static const bool registered = [] {
        using Platform::Core::TypeRegistry;
        using Platform::Io::Serializable;
        Serializable::RootType();
        TypeRegistry::Register<State, Serializable>(
            "Mirabon.Analytics.AmplitudeWeb.AmplitudeWebUnsentEventStorer+State");
        return true;
    }();
    (void)registered;
}

AmplitudeWebUnsentEventStorer::AmplitudeWebUnsentEventStorer(
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage_,
    std::shared_ptr<const Mirabon::AccountServices::Storage::IDataStorageManager> storageManager_)
    : dataStorage(std::move(dataStorage_)), storageManager(std::move(storageManager_))
{
    // Only the store is required; without a manager, Write saves to disk without asking.
    if (!dataStorage) {
        throw std::invalid_argument("dataStorage");
    }
    RegisterTypes();
}

void AmplitudeWebUnsentEventStorer::Initialize()
{
    Load();
    Save();
}

void AmplitudeWebUnsentEventStorer::Load()
{
    std::shared_ptr<State> stored;
    if (dataStorage->HasKey(StorageKey)) {
        // A record that cannot be read loses the queue, not the game.
        try {
            stored = dataStorage->Get<State>(StorageKey);
        } catch (const std::exception& e) {
            Platform::Core::LogError(std::string(ClassName) +
                                     " The stored event queue cannot be read, a new one starts: " + e.what());
        }
    }
    // The result is still null when the key is missing or reading threw. The fallback keeps state
    // non-null, which the other methods rely on when they dereference it unchecked.
    state = stored ? stored : std::make_shared<State>();
    Platform::Core::Log(std::string(ClassName) + " Restored event queue of " +
                        std::to_string(state->unsentEvents.size()));
}

void AmplitudeWebUnsentEventStorer::Save()
{
    dataStorage->Set(StorageKey, state);
}

std::vector<AmplitudeEvent> AmplitudeWebUnsentEventStorer::GetUnsentEvents() const
{
    std::vector<AmplitudeEvent> events;
    events.reserve(state->unsentEvents.size());
    for (const auto& stored : state->unsentEvents) {
        events.push_back(stored.ToEvent());
    }
    return events;
}

void AmplitudeWebUnsentEventStorer::Dispose()
{
    // Unlike Write, this does not ask the store to write to disk at once.
    Save();
    Platform::Core::Log(std::string(ClassName) + " Storing event queue of " +
                        std::to_string(state->unsentEvents.size()));
}

} // namespace Mirabon::Analytics::AmplitudeWeb
