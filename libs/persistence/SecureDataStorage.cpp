/*
 * Adapts a secure store of plain texts to the storage interface that deals in typed records. Set
 * unwraps a text wrapper and passes the text on, while Get wraps the stored text again, so the
 * store itself never sees a record. Changes go straight to the store, and the listeners are told
 * after it has accepted them.
 */
#include "libs/persistence/SecureDataStorage.h"

#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/files/FileBaseDataStorage.h"

namespace HLDN::Persistence {

SecureDataStorage::SecureDataStorage(std::shared_ptr<Platform::Io::ISecureStore> store) : m_Store(std::move(store))
{
    // GetAs looks up the wrapper's type in the registry, so the library's types must be there
    // before the first read.
    RegisterPersistenceTypes();
}

void SecureDataStorage::Set(const std::string& key, Object value)
{
    // A null value fails this cast too and gets the same exception as a record of another type.
    const auto text = std::dynamic_pointer_cast<FileBaseDataStorage::StringWrapper>(value);
    if (!text) {
        throw InvalidOperationException("The secure store holds texts only");
    }
    SetString(key, text->wrapped);
}

SecureDataStorage::Object SecureDataStorage::Get(const std::string& key)
{
    const auto text = m_Store->Get(key);
    if (!text) {
        throw KeyNotFoundException(key);
    }
    // Each call builds a new wrapper, so changing the returned one does not change the stored
    // text.
    return std::make_shared<FileBaseDataStorage::StringWrapper>(*text);
}

SecureDataStorage::Object SecureDataStorage::GetAs(const std::string& key, const Platform::Core::TypeInfo& type)
{
    Object value = Get(key);
    const Platform::Core::TypeInfo* exact = Platform::Core::TypeRegistry::OfObject(*value);
    if (exact == nullptr || !exact->IsOrExtends(type)) {
        throw InvalidCastException("Unable to cast object of type '" +
                                   (exact != nullptr ? exact->FullName() : std::string("an unregistered type")) +
                                   "' to type '" + type.FullName() + "'.");
    }
    return value;
}

void SecureDataStorage::SetString(const std::string& key, const std::string& value)
{
    // If the store throws, the event is not raised.
    m_Store->Set(key, value);
    m_OnDataChanged.Invoke(*this);
}

std::string SecureDataStorage::GetString(const std::string& key, const std::string& defaultValue)
{
    // The default stands in for an absent key only; a stored empty text is returned as it is.
    return m_Store->Get(key).value_or(defaultValue);
}

bool SecureDataStorage::HasKey(const std::string& key)
{
    return m_Store->Get(key).has_value();
}

void SecureDataStorage::DeleteKey(const std::string& key)
{
    m_Store->Delete(key);
    m_OnDataChanged.Invoke(*this);
}

void SecureDataStorage::DeleteAll()
{
    for (const std::string& key : m_Store->Keys()) {
        m_Store->Delete(key);
    }
    // Raised once for the whole run, not per key. A Delete that throws leaves the earlier keys
    // deleted and skips the event.
    m_OnDataChanged.Invoke(*this);
}

std::vector<std::string> SecureDataStorage::GetAllKeys()
{
    return m_Store->Keys();
}

} // namespace HLDN::Persistence
