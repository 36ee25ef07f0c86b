#pragma once
// A store of texts kept in the platform's secure credential store, for values
// that hold credentials (the login state). Every change is written at once, so
// Save and Load do nothing; typed records other than texts are refused, since a
// record would leave the secure store's care as soon as someone serialised it
// elsewhere.

#include "libs/persistence/IFullDataStorage.h"
#include "platform/io/SecureStore.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Persistence {

class SecureDataStorage : public IFullDataStorage {
public:
    using IFullDataStorage::Get;

    explicit SecureDataStorage(std::shared_ptr<Platform::Io::ISecureStore> store);

    FullDataStorageEvent& OnDataChanged() override { return m_OnDataChanged; }

    // Texts only (a text wrapper); anything else throws InvalidOperationException.
    void Set(const std::string& key, Object value) override;
    // The text as a text wrapper; an absent key throws KeyNotFoundException.
    Object Get(const std::string& key) override;
    Object GetAs(const std::string& key, const Platform::Core::TypeInfo& type) override;

    // Each throws Platform::Io::IoError when the secure store fails.
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> GetAllKeys() override;

    void Save() override {}
    void Load() override {}

    const std::shared_ptr<Platform::Io::ISecureStore>& Store() const { return m_Store; }
    std::string ToString() const override { return "HLDN.Persistence.SecureDataStorage"; }

private:
    std::shared_ptr<Platform::Io::ISecureStore> m_Store;
    FullDataStorageEvent m_OnDataChanged;
};

} // namespace HLDN::Persistence
