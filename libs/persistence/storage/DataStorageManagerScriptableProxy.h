#pragma once
// Forwards to the application's data-storage manager for code that is handed this
// proxy rather than the manager itself. Without an implementation the calls do
// nothing and Get gives none; the proxy's own events repeat the implementation's.

#include "libs/persistence/storage/IDataStorageManager.h"

#include <memory>

namespace Mirabon::AccountServices::Storage {

class DataStorageManagerScriptableProxy : public IDataStorageManager {
public:
    DataStorageManagerScriptableProxy() = default;
    ~DataStorageManagerScriptableProxy() override { Detach(); }
    DataStorageManagerScriptableProxy(const DataStorageManagerScriptableProxy&) = delete;
    DataStorageManagerScriptableProxy& operator=(const DataStorageManagerScriptableProxy&) = delete;

    const std::shared_ptr<IDataStorageManager>& Implementation() const { return m_Implementation; }
    // Detaches from the previous implementation, then follows the new one's events.
    void SetImplementation(std::shared_ptr<IDataStorageManager> implementation);

    DataModelEvent& onDataModelChanged() override { return m_OnDataModelChanged; }
    DataModelEvent& onDataModelPersisted() override { return m_OnDataModelPersisted; }
    void SetEnabled(const std::string& id, bool enabled) override;
    bool IsEnabled(const std::string& id) const override;
    void SetDirty(const std::string& id, bool dirty) override;
    void PersistChanges() override;
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> Get(const std::string& id) override;

    // Stops forwarding the events; the implementation is kept.
    void Dispose() { Detach(); }

private:
    void Detach();

    std::shared_ptr<IDataStorageManager> m_Implementation;
    DataModelEvent m_OnDataModelChanged;
    DataModelEvent m_OnDataModelPersisted;
    Platform::Core::EventToken m_ChangedToken = 0;
    Platform::Core::EventToken m_PersistedToken = 0;
};

} // namespace Mirabon::AccountServices::Storage
