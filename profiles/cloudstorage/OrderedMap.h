#pragma once
// A small map from text keys that keeps its entries in the order they were first
// added: resource metadata (a few dozen keys at most) and listings. Lookups are
// exact and linear.

#include "profiles/cloudstorage/CloudStorageExceptions.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillet::CloudStorage {

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto& entry : entries) {
            Set(entry.first, entry.second);
        }
    }

    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const V* Find(std::string_view key) const
    {
        const auto it = Locate(key);
        return it == m_Entries.end() ? nullptr : &it->second;
    }
    // The value under the key; a missing key throws KeyNotFoundException.
    const V& At(std::string_view key) const
    {
        if (const V* value = Find(key)) {
            return *value;
        }
        throw KeyNotFoundException(std::string(key));
    }

    // Replaces the value in its place, or appends a new entry.
    void Set(std::string key, V value)
    {
        const auto it = Locate(key);
        if (it != m_Entries.end()) {
            m_Entries[static_cast<std::size_t>(it - m_Entries.begin())].second = std::move(value);
        } else {
            m_Entries.emplace_back(std::move(key), std::move(value));
        }
    }
    // Appends unless the key is there already.
    bool TryAdd(std::string key, V value)
    {
        if (Contains(key)) {
            return false;
        }
        m_Entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    bool Remove(std::string_view key)
    {
        const auto it = Locate(key);
        if (it == m_Entries.end()) {
            return false;
        }
        m_Entries.erase(it);
        return true;
    }

    bool operator==(const OrderedMap& other) const = default;

private:
    typename std::vector<Entry>::const_iterator Locate(std::string_view key) const
    {
        return std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> m_Entries;
};

} // namespace Quillet::CloudStorage
