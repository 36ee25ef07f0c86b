#pragma once
// The one writer of the application's typed stores. Stores are registered under
// an id, usually their text form; a store is loaded when it is registered, marked dirty when it
// reports a change, and every dirty enabled store is saved at pause, loss of
// focus, quit, unregistering, the configured scene loads and unloads, and when a
// caller asks.
//
// A first load never stops the start: a missing folder or file and a damaged
// file leave the store as it is (the file store keeps a damaged file aside); an
// input/output error is retried once after a short wait on the manager's clock,
// and a store whose file still cannot be read is registered switched off, so
// that nothing is written over the unread file until someone enables it again.

#include "libs/persistence/storage/IDataStorageManager.h"
#include "libs/persistence/SceneField.h"

#include "platform/core/Clock.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Storage {

class DataStorageManager : public IDataStorageManager {
public:
    using StoragePtr = std::shared_ptr<HLDN::Persistence::IFullDataStorage>;

    class Settings : public Platform::Io::Serializable {
    public:
        bool debug = false;
        std::vector<HLDN::SceneField> persistOnUnloadedScenes;
        std::vector<HLDN::SceneField> persistOnLoadedScenes;
        bool persistOnFocusLost = true;
        bool persistOnPause = true;
        bool persistOnQuit = true;
        bool persistOnRemoval = true;

        void VisitFields(Platform::Io::FieldVisitor& fields) override;
        static const Platform::Core::TypeInfo& Type();
    };

    struct DataStorageState {
        std::string id;
        bool changed = false;
        bool enabled = true;
        StoragePtr storage;
        Platform::Core::EventToken changedToken = 0;
    };

    // The wait before the one retry of a first load that met an input/output error.
    static constexpr double RetryWaitSeconds = 0.5;

    // The clock serves the retry's wait; a real one when none is given.
    DataStorageManager(Settings settings, std::vector<StoragePtr> storages,
                       std::shared_ptr<Platform::Core::IClock> clock = nullptr);
    ~DataStorageManager() override;
    DataStorageManager(const DataStorageManager&) = delete;
    DataStorageManager& operator=(const DataStorageManager&) = delete;

    // Subscribes to the scene and application events, then registers `storages`.
    void Initialize();
    // Unsubscribes, saves what is dirty and forgets every store without removal saves.
    void LateDispose();

    DataModelEvent& onDataModelChanged() override { return m_OnDataModelChanged; }
    DataModelEvent& onDataModelPersisted() override { return m_OnDataModelPersisted; }

    // Nothing (and no load) when `id` is registered already.
    void Add(const StoragePtr& storage, const std::string& id, bool initialize);
    void InitializeAndAdd(const StoragePtr& dataStorage, const std::string& id) { Add(dataStorage, id, true); }
    // Every registration of this very store object.
    void Remove(const HLDN::Persistence::IFullDataStorage& dataStorage);
    void Remove(const std::string& id);
    bool Contains(const HLDN::Persistence::IFullDataStorage& dataStorage) const;
    bool Contains(const std::string& id) const;
    StoragePtr Get(const std::string& id) override;
    void Clear(const std::string& id);
    void SetDirty(const std::string& id, bool changed) override;
    bool IsDirty(const std::string& id) const;
    void SetEnabled(const std::string& id, bool enabled) override;
    bool IsEnabled(const std::string& id) const override;
    void PersistChanges() override;

private:
    std::shared_ptr<DataStorageState> Find(const std::string& id) const;
    // The first load; false when the store's file could not be read at all.
    bool Initialize(HLDN::Persistence::IFullDataStorage& dataStorage);
    void PersistChanges(DataStorageState& dataStorageState);
    // Saves it first when the settings ask; nothing when it is no longer registered.
    void Remove(const std::shared_ptr<DataStorageState>& state);
    void OnStorageChanged(const std::shared_ptr<DataStorageState>& state);
    void Unsubscribe();
    void Debug(const std::string& text) const;

    DataModelEvent m_OnDataModelChanged;
    DataModelEvent m_OnDataModelPersisted;
    // The registry, in registration order.
    std::vector<std::shared_ptr<DataStorageState>> storageStateMap;
    const Settings settings;
    const std::vector<StoragePtr> storages;
    const std::shared_ptr<Platform::Core::IClock> m_Clock;

    Platform::Core::EventToken m_SceneLoadedToken = 0;
    Platform::Core::EventToken m_SceneUnloadedToken = 0;
    Platform::Core::EventToken m_PauseToken = 0;
    Platform::Core::EventToken m_FocusToken = 0;
    Platform::Core::EventToken m_QuitToken = 0;
    bool m_Subscribed = false;
    bool m_QuitSeen = false;
};

} // namespace Mirabon::AccountServices::Storage
