/*
 * Keeps named texts in the shared preferences and remembers in memory which names belong to this
 * store. That list is read once at construction and written back whenever a key is added or
 * removed, which lets a later store with the same prefix find the same keys. Reading a value goes
 * straight to the preferences without consulting the list.
 */
#include "libs/persistence/preferences/DataPersistence.h"

#include "libs/persistence/StorageExceptions.h"

#include "platform/io/Preferences.h"

#include <algorithm>

namespace HLDN::Persistence {

using Platform::Io::Preferences;

DataPersistence::DataPersistence(std::string _prefix) : m_Prefix(std::move(_prefix))
{
    LoadKeys();
}

DataPersistence::DataPersistence(std::string _prefix, WithoutStoredKeys) : m_Prefix(std::move(_prefix)) {}

void DataPersistence::LoadKeys()
{
    const std::string listKey = Prefix(m_KeyPrefixRepo);
    if (!Preferences::HasKey(listKey)) {
        return;
    }
    const std::string text = Preferences::GetString(listKey);
    m_LKeys.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        // For "a+b" the first round takes "a" and moves start to 2. The second finds no '+', so
        // end becomes the length 3, "b" is taken and start 4 ends the loop.
        const std::size_t end = std::min(text.find('+', start), text.size());
        // An empty list is no key at all.
        if (end > start) {
            m_LKeys.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
}

void DataPersistence::SaveKeys()
{
    std::string joined;
    for (std::size_t i = 0; i < m_LKeys.size(); ++i) {
        if (i > 0) {
            joined += '+';
        }
        joined += m_LKeys[i];
    }
    Preferences::SetString(Prefix(m_KeyPrefixRepo), joined);
}

void DataPersistence::SetString(const std::string& key, const std::string& value)
{
    // A key "a+b" would come back from LoadKeys as the two keys "a" and "b".
    if (key.empty() || key.find('+') != std::string::npos) {
        throw ArgumentException("A preference key must not be empty nor hold '+': '" + key + "'");
    }
    Preferences::SetString(Prefix(key), value);
    // Overwriting a known key leaves the list alone, so it holds no duplicates and keeps the order
    // of first use.
    if (std::find(m_LKeys.begin(), m_LKeys.end(), key) == m_LKeys.end()) {
        m_LKeys.push_back(key);
        SaveKeys();
    }
}

std::string DataPersistence::GetString(const std::string& _key, const std::string& _defaultValue)
{
    return Preferences::GetString(Prefix(_key), _defaultValue);
}

bool DataPersistence::HasKey(const std::string& _key)
{
    return Preferences::HasKey(Prefix(_key));
}

void DataPersistence::DeleteKey(const std::string& _key)
{
    // Returning early keeps an absent key from causing a rewrite of the list.
    if (!Preferences::HasKey(Prefix(_key))) {
        return;
    }
    Preferences::DeleteKey(Prefix(_key));
    m_LKeys.erase(std::remove(m_LKeys.begin(), m_LKeys.end(), _key), m_LKeys.end());
    SaveKeys();
}

void DataPersistence::DeleteAll()
{
    // Goes by the list in memory, so preferences outside it stay untouched.
    for (const std::string& key : m_LKeys) {
        Preferences::DeleteKey(Prefix(key));
    }
    m_LKeys.clear();
    SaveKeys();
}

} // namespace HLDN::Persistence
