#pragma once
// A store of texts under texts. Keys are compared exactly (case-sensitive).

#include <string>
#include <vector>

namespace HLDN::Persistence {

class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    // An absent key is no error.
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // A new list; the caller owns it.
    virtual std::vector<std::string> GetAllKeys() = 0;

    // The store's text form, under which the data-storage manager registers it.
    virtual std::string ToString() const = 0;
};

} // namespace HLDN::Persistence
