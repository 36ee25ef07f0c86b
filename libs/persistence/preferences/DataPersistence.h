#pragma once
// A store of texts in the engine's key-value preferences, each key written under
// a prefix; the store's own keys are kept under prefix + "KEYS_DATA", joined with
// "+". Keys are therefore refused when empty or holding "+". The store never
// flushes the preferences to disk: its callers do.

#include "libs/persistence/IDataStorage.h"

#include <string>
#include <vector>

namespace HLDN::Persistence {

class DataPersistence : public IDataStorage {
public:
    // Reads the stored key list of the prefix.
    explicit DataPersistence(std::string _prefix);

    std::string Prefix(const std::string& _key) const { return m_Prefix + _key; }
    void LoadKeys();
    void SaveKeys();

    // An empty key or one holding "+" throws ArgumentException and stores nothing.
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& _key, const std::string& _defaultValue) override;
    bool HasKey(const std::string& _key) override;
    void DeleteKey(const std::string& _key) override;
    // Removes this store's keys only; prefix + "KEYS_DATA" is left with an empty text.
    void DeleteAll() override;
    std::vector<std::string> GetAllKeys() override { return m_LKeys; }

    std::string ToString() const override { return "HLDN.Persistence.DataPersistence"; }

protected:
    struct WithoutStoredKeys {};
    DataPersistence(std::string _prefix, WithoutStoredKeys);

    std::vector<std::string> m_LKeys;
    const std::string m_KeyPrefixRepo = "KEYS_DATA";
    const std::string m_Prefix;
};

} // namespace HLDN::Persistence
