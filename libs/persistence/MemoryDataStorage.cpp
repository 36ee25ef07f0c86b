#include "libs/persistence/MemoryDataStorage.h"

#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/files/FileBaseDataStorage.h"

namespace HLDN::Persistence {

MemoryDataStorage::MemoryDataStorage()
{
    RegisterPersistenceTypes();
}

void MemoryDataStorage::SetString(const std::string& key, const std::string& value)
{
    Set(key, std::make_shared<FileBaseDataStorage::StringWrapper>(value));
}

MemoryDataStorage::Object MemoryDataStorage::Get(const std::string& key)
{
    const auto it = memory.find(key);
    if (it == memory.end()) {
        throw KeyNotFoundException(key);
    }
    return it->second;
}

MemoryDataStorage::Object MemoryDataStorage::GetAs(const std::string& key, const Platform::Core::TypeInfo& type)
{
    Object value = Get(key);
    if (!value) {
        return value;
    }
    const Platform::Core::TypeInfo* exact = Platform::Core::TypeRegistry::OfObject(*value);
    if (exact == nullptr || !exact->IsOrExtends(type)) {
        throw InvalidCastException("Unable to cast object of type '" +
                                   (exact != nullptr ? exact->FullName() : std::string("an unregistered type")) +
                                   "' to type '" + type.FullName() + "'.");
    }
    return value;
}

std::string MemoryDataStorage::GetString(const std::string& key, const std::string& defaultValue)
{
    const auto it = memory.find(key);
    if (it == memory.end() || !it->second) {
        return defaultValue;
    }
    const Platform::Io::Serializable& value = *it->second;
    const Platform::Core::TypeInfo* exact = Platform::Core::TypeRegistry::OfObject(value);
    if (exact != nullptr && exact->Name().find("StringWrapper") != std::string::npos) {
        const auto* text = dynamic_cast<const FileBaseDataStorage::Wrapper<std::string>*>(&value);
        return text != nullptr ? text->wrapped : defaultValue;
    }
    return value.ToString();
}

std::vector<std::string> MemoryDataStorage::GetAllKeys()
{
    std::vector<std::string> keys;
    for (const auto& entry : memory) {
        keys.push_back(entry.first);
    }
    return keys;
}

} // namespace HLDN::Persistence
