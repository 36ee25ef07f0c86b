/*
 * Keeps a registry of stores and saves the dirty, enabled ones when a scene, application or caller
 * event asks for it. Initialize subscribes to those events and registers the given stores; Add
 * loads a store and then follows its change event, which marks its registration dirty. The
 * triggers end in PersistChanges, which saves, clears the mark and raises the persisted event.
 * Handlers of that event may call back into the manager, so the loops that save walk copies and
 * check the registry again. Subscriptions capture the manager itself and have to be removed before
 * it goes, by LateDispose or the destructor.
 */
#include "libs/persistence/storage/DataStorageManager.h"

#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/io/IoError.h"

#include <algorithm>
#include <optional>

namespace Mirabon::AccountServices::Storage {

using HLDN::Persistence::IFullDataStorage;
using HLDN::Persistence::MissingSave;
using Platform::Core::Format;

namespace {

constexpr const char* ClassName = "DataStorageManager";

// Exact, case-sensitive comparison. An empty list matches no scene, so with default settings the
// scene events save nothing.
bool Lists(const std::vector<HLDN::SceneField>& scenes, const std::string& name)
{
    return std::any_of(scenes.begin(), scenes.end(),
                       [&](const HLDN::SceneField& scene) { return scene.SceneName() == name; });
}

} // namespace

void DataStorageManager::Settings::VisitFields(Platform::Io::FieldVisitor& fields)
{
    // The quoted names are what a visitor gets to see, so renaming one changes the serial form
    // while renaming the C++ member does not.
    fields.Field("debug", debug);
    fields.Field("persistOnUnloadedScenes", persistOnUnloadedScenes);
    fields.Field("persistOnLoadedScenes", persistOnLoadedScenes);
    fields.Field("persistOnFocusLost", persistOnFocusLost);
    fields.Field("persistOnPause", persistOnPause);
    fields.Field("persistOnQuit", persistOnQuit);
    fields.Field("persistOnRemoval", persistOnRemoval);
}

const Platform::Core::TypeInfo& DataStorageManager::Settings::Type()
{
    // The base is named in the registration below, so its own type is set up first.
    Platform::Io::Serializable::RootType();
    static const Platform::Core::TypeInfo& type =
        Platform::Core::TypeRegistry::Register<Settings, Platform::Io::Serializable>(
            "Mirabon.AccountServices.Storage.DataStorageManager.Settings");
    return type;
}

DataStorageManager::DataStorageManager(Settings settings_, std::vector<StoragePtr> storages_,
                                       std::shared_ptr<Platform::Core::IClock> clock)
    : settings(std::move(settings_)), storages(std::move(storages_)),
      m_Clock(clock ? std::move(clock) : std::make_shared<Platform::Core::RealClock>())
{
}

// Saves nothing: changes still pending are dropped unless LateDispose ran before. After
// LateDispose the registry is empty and the flag is down, so both steps find nothing to do.
DataStorageManager::~DataStorageManager()
{
    Unsubscribe();
    for (const auto& state : storageStateMap) {
        state->storage->OnDataChanged().Remove(state->changedToken);
    }
}

void DataStorageManager::Debug(const std::string& text) const
{
    if (settings.debug) {
        Platform::Core::Log(std::string(ClassName) + ": " + text);
    }
}

void DataStorageManager::Initialize()
{
    Debug("Initialize");
    // A second call adds no second set of handlers, and the loop at the end then skips the ids
    // that are already registered.
    if (!m_Subscribed) {
        m_Subscribed = true;
        m_SceneUnloadedToken = Platform::Engine::SceneManager::sceneUnloaded().Add([this](const std::string& name) {
            if (Lists(settings.persistOnUnloadedScenes, name)) {
                Debug("OnSceneUnloaded: " + name);
                PersistChanges();
            }
        });
        m_SceneLoadedToken = Platform::Engine::SceneManager::sceneLoaded().Add(
            [this](Platform::Engine::Scene& scene, Platform::Engine::LoadSceneMode) {
                if (Lists(settings.persistOnLoadedScenes, scene.name)) {
                    Debug("OnSceneLoaded: " + scene.name);
                    PersistChanges();
                }
            });
        m_PauseToken = Platform::Core::Application::OnPause().Add([this](bool paused) {
            Debug(Format("{0} {1} {2}", "OnPause", "paused", paused));
            if (paused && settings.persistOnPause) {
                PersistChanges();
            }
        });
        m_FocusToken = Platform::Core::Application::OnFocus().Add([this](bool hasFocus) {
            Debug(Format("{0} {1} {2}", "OnApplicationFocus", "hasFocus", hasFocus));
            if (!hasFocus && settings.persistOnFocusLost) {
                PersistChanges();
            }
        });
        m_QuitToken = Platform::Core::Application::OnQuit().Add([this] {
            // The mark is not reset by Unsubscribe, so one manager reacts to one quit at most,
            // even after subscribing again.
            if (m_QuitSeen) {
                return;
            }
            m_QuitSeen = true;
            Debug("OnApplicationQuit");
            if (settings.persistOnQuit) {
                PersistChanges();
            }
        });
    }
    for (const StoragePtr& storage : storages) {
        // The id is taken from the store before Add can test the pointer, so the constructor's
        // list must not hold a null.
        Add(storage, storage->ToString(), true);
    }
}

void DataStorageManager::Unsubscribe()
{
    if (!m_Subscribed) {
        return;
    }
    // Lowering the flag makes repeated calls harmless, as when the destructor follows LateDispose.
    m_Subscribed = false;
    Platform::Engine::SceneManager::sceneUnloaded().Remove(m_SceneUnloadedToken);
    Platform::Engine::SceneManager::sceneLoaded().Remove(m_SceneLoadedToken);
    Platform::Core::Application::OnPause().Remove(m_PauseToken);
    Platform::Core::Application::OnFocus().Remove(m_FocusToken);
    Platform::Core::Application::OnQuit().Remove(m_QuitToken);
}

void DataStorageManager::LateDispose()
{
    Debug("LateDispose");
    Unsubscribe();
    // Comes after unsubscribing, so a scene or application event raised during the saves starts no
    // second pass, and before the clearing, which would leave nothing to save.
    PersistChanges();
    for (const auto& state : storageStateMap) {
        state->storage->OnDataChanged().Remove(state->changedToken);
    }
    storageStateMap.clear();
}

std::shared_ptr<DataStorageManager::DataStorageState> DataStorageManager::Find(const std::string& id) const
{
    for (const auto& state : storageStateMap) {
        if (state->id == id) {
            return state;
        }
    }
    return nullptr;
}

// True means the matter is settled, which includes a missing or damaged file; false needs an
// input/output error on both attempts, and Add then registers the store disabled.
bool DataStorageManager::Initialize(IFullDataStorage& dataStorage)
{
    const std::string text = dataStorage.ToString();
    // Returns the text of an input/output error worth a retry; logs everything else.
    const auto missingFolder = [&] {
        Platform::Core::LogWarning(Format("{0}: dataStorage directory does not exist {1}", ClassName, text));
    };
    const auto missingFile = [&] {
        Platform::Core::LogWarning(Format("{0}: dataStorage file does not exist {1}", ClassName, text));
    };
    const auto attempt = [&]() -> std::optional<std::string> {
        // Asked first: a store never saved is the common case, not an error.
        switch (dataStorage.WhatLoadMisses()) {
        case MissingSave::Folder:
            missingFolder();
            return std::nullopt;
        case MissingSave::File:
            missingFile();
            return std::nullopt;
        case MissingSave::Nothing:
            break;
        }
        try {
            // A file can vanish between the question above and this call, so the missing cases are
            // caught here too, ahead of the IoError clause that asks for a retry.
            dataStorage.Load();
        } catch (const Platform::Io::DirectoryNotFoundError&) {
            missingFolder();
        } catch (const Platform::Io::FileNotFoundError&) {
            missingFile();
        } catch (const Platform::Io::IoError& e) {
            return std::string(e.what());
        } catch (const std::exception& e) {
            // A damaged file, and anything unexpected, leaves the store as it was.
            Platform::Core::LogError(
                Format("{0}: Could not load dataStorage {1} \n {2} \n Reset model.", ClassName, text, e.what()));
            Platform::Core::LogException(e);
        }
        return std::nullopt;
    };

    std::optional<std::string> ioError = attempt();
    if (!ioError) {
        return true;
    }
    Platform::Core::LogError(
        Format("{0}: Could not load dataStorage {1} \n {2} \n Retry loading.", ClassName, text, *ioError));
    // With Now() at 10.0 the target is 10.5. The wait takes place inside the registration, so the
    // stores after this one are loaded later by the same span.
    m_Clock->WaitUntil(m_Clock->Now() + RetryWaitSeconds);
    // The second attempt may also end in a missing or damaged file, which counts as settled like
    // the first time.
    ioError = attempt();
    if (!ioError) {
        return true;
    }
    Platform::Core::LogError(Format("{0}: Could not load dataStorage {1}\n {2}", ClassName, text, *ioError));
    Platform::Core::LogWarning(Format("{0}: dataStorage {1} is not saved until it is enabled again", ClassName, text));
    return false;
}

void DataStorageManager::Add(const StoragePtr& storage, const std::string& id, bool initialize)
{
    // The first registration of an id wins; a later store under the same id is dropped without a
    // log line.
    if (!storage || Contains(id)) {
        return;
    }
    // Without `initialize` the load is skipped and the store starts enabled.
    const bool readable = !initialize || Initialize(*storage);
    // Asked again because code run by the load may have registered the same id meanwhile. Find
    // returns the first match, so a second entry would be out of reach by id.
    if (Contains(id)) {
        return;
    }
    auto state = std::make_shared<DataStorageState>();
    state->id = id;
    state->enabled = readable;
    state->storage = storage;
    // The registration itself is marked, so a store followed under an id other than
    // its own name is still saved.
    const std::weak_ptr<DataStorageState> registration = state;
    // Subscribed after the load, so changes the store reports while loading do not mark it dirty.
    // The handler holds the registration weakly: a strong pointer would close a ring from state to
    // store to event to handler and back, and keep them all alive.
    state->changedToken = storage->OnDataChanged().Add([this, registration](IFullDataStorage&) {
        if (const std::shared_ptr<DataStorageState> changed = registration.lock()) {
            OnStorageChanged(changed);
        }
    });
    storageStateMap.push_back(std::move(state));
}

void DataStorageManager::Remove(const IFullDataStorage& dataStorage)
{
    // By identity: another store that only shares a registered one's name is not it.
    const std::vector<std::shared_ptr<DataStorageState>> states = storageStateMap;
    for (const auto& state : states) {
        if (state->storage.get() == &dataStorage) {
            Remove(state);
        }
    }
}

void DataStorageManager::Remove(const std::string& id)
{
    if (const std::shared_ptr<DataStorageState> state = Find(id)) {
        Remove(state);
    }
}

// `state` must refer to a pointer outside the registry vector, as the callers' local copies do,
// because the erase below shifts or destroys the vector's own elements.
void DataStorageManager::Remove(const std::shared_ptr<DataStorageState>& state)
{
    // A persisted-event handler run by an earlier removal in the same loop may already have taken
    // this one out.
    if (std::find(storageStateMap.begin(), storageStateMap.end(), state) == storageStateMap.end()) {
        return;
    }
    Debug(Format("Removing storage {0}, changed {1}, persist on removal {2}", state->storage->ToString(),
                 state->changed, settings.persistOnRemoval));
    if (state->changed && state->enabled && settings.persistOnRemoval) {
        // A failed save is logged and does not stop the removal, so the manager will not try that
        // store again.
        PersistChanges(*state);
    }
    state->storage->OnDataChanged().Remove(state->changedToken);
    // Searches by value instead of reusing the position found above, since handlers run by the
    // save may have changed the vector; if the entry is gone already, nothing is erased.
    storageStateMap.erase(std::remove(storageStateMap.begin(), storageStateMap.end(), state), storageStateMap.end());
}

bool DataStorageManager::Contains(const IFullDataStorage& dataStorage) const
{
    return std::any_of(storageStateMap.begin(), storageStateMap.end(),
                       [&](const auto& state) { return state->storage.get() == &dataStorage; });
}

bool DataStorageManager::Contains(const std::string& id) const
{
    return Find(id) != nullptr;
}

// Null for an unknown id. The result shares ownership, so it stays valid after the store is
// unregistered.
DataStorageManager::StoragePtr DataStorageManager::Get(const std::string& id)
{
    const std::shared_ptr<DataStorageState> state = Find(id);
    return state ? state->storage : nullptr;
}

void DataStorageManager::Clear(const std::string& id)
{
    // The registration and its flags stay; just the store's content is asked to go.
    if (const std::shared_ptr<DataStorageState> state = Find(id)) {
        state->storage->DeleteAll();
    }
}

// Sets the mark without raising the changed event. Passing false withholds the store from saving
// until its next reported change.
void DataStorageManager::SetDirty(const std::string& id, bool changed)
{
    if (const std::shared_ptr<DataStorageState> state = Find(id)) {
        state->changed = changed;
    }
}

bool DataStorageManager::IsDirty(const std::string& id) const
{
    const std::shared_ptr<DataStorageState> state = Find(id);
    return state && state->changed;
}

// Neither loads nor saves by itself. A change reported while disabled still sets the dirty mark,
// so it goes out with the first pass after enabling.
void DataStorageManager::SetEnabled(const std::string& id, bool enabled)
{
    if (const std::shared_ptr<DataStorageState> state = Find(id)) {
        state->enabled = enabled;
    }
}

bool DataStorageManager::IsEnabled(const std::string& id) const
{
    const std::shared_ptr<DataStorageState> state = Find(id);
    return state && state->enabled;
}

void DataStorageManager::PersistChanges()
{
    Debug(Format("PersistChanges: {0} storages", storageStateMap.size()));
    // A persisted-event handler may register or unregister stores: walk a copy, and
    // skip states that left the registry meanwhile.
    const std::vector<std::shared_ptr<DataStorageState>> states = storageStateMap;
    for (const auto& state : states) {
        // If A and B are dirty and A's handler removes B, B is still in the copy but is passed
        // over here. A store added during the pass waits for the next one.
        const bool registered =
            std::find(storageStateMap.begin(), storageStateMap.end(), state) != storageStateMap.end();
        if (registered && state->changed && state->enabled) {
            PersistChanges(*state);
        }
    }
}

void DataStorageManager::PersistChanges(DataStorageState& dataStorageState)
{
    // Holds the store through the save and the event, even if a handler drops its registration.
    const StoragePtr storage = dataStorageState.storage;
    Debug(Format("{0} in dirty storage {1}", "PersistChanges", storage->ToString()));
    try {
        storage->Save();
    } catch (const std::exception& e) {
        Platform::Core::LogException(e, "Saving " + storage->ToString());
        // The dirty mark stays set, so the next trigger tries again, and no persisted event is
        // raised for a save that failed.
        return;
    }
    // Cleared before the event, so a change made by a handler marks the store dirty again instead
    // of being wiped afterwards.
    dataStorageState.changed = false;
    try {
        m_OnDataModelPersisted.Invoke(dataStorageState.id, storage);
    } catch (const std::exception& e) {
        // The save has already succeeded, so a throwing handler is logged and the pass goes on
        // with the remaining stores.
        Platform::Core::LogException(e, "A handler of the persisted store " + dataStorageState.id);
    }
}

void DataStorageManager::OnStorageChanged(const std::shared_ptr<DataStorageState>& state)
{
    const StoragePtr keep = state->storage;
    Debug(Format("Storage Changed {0})", keep->ToString()));
    // Set before the event, so a handler that calls PersistChanges finds this store dirty and
    // saves it at once if it is enabled.
    state->changed = true;
    m_OnDataModelChanged.Invoke(state->id, keep);
}

} // namespace Mirabon::AccountServices::Storage
