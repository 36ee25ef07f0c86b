#pragma once
// A typed store that lives in memory only: Save and Load do nothing, and no
// change is ever reported (so the data-storage manager never writes it).

#include "libs/persistence/IFullDataStorage.h"

#include <map>
#include <string>
#include <vector>

namespace HLDN::Persistence {

class MemoryDataStorage : public IFullDataStorage {
public:
    using IFullDataStorage::Get;

    MemoryDataStorage();
    ~MemoryDataStorage() override = default;

    FullDataStorageEvent& OnDataChanged() override { return m_OnDataChanged; }

    void Set(const std::string& key, Object value) override { memory[key] = std::move(value); }
    void SetString(const std::string& key, const std::string& value) override;
    Object Get(const std::string& key) override;
    // No reload and no retry: another type throws InvalidCastException at once.
    Object GetAs(const std::string& key, const Platform::Core::TypeInfo& type) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool HasKey(const std::string& key) override { return memory.count(key) != 0; }
    void DeleteKey(const std::string& key) override { memory.erase(key); }
    void DeleteAll() override { memory.clear(); }
    std::vector<std::string> GetAllKeys() override;

    void Save() override {}
    void Load() override {}

    void Dispose() { memory.clear(); }

    std::string ToString() const override { return "HLDN.Persistence.MemoryDataStorage"; }

private:
    std::map<std::string, Object, std::less<>> memory;
    FullDataStorageEvent m_OnDataChanged;
};

} // namespace HLDN::Persistence
